// Fixture of the vector computation and measuring windows: the started main window, a store filled
// with the test's points and vectors, and a window opened through its menu item.
#pragma once

#include "Hauptfensterfixture.h"
#include "Zustand.h"

#include <initializer_list>
#include <string>

inline Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
inline Vektor V(Bruch a, Bruch b, Bruch c, const std::string& name = "") { return Vektor{a, b, c, name}; }
inline Vektor V(int a, int b, int c, const std::string& name = "") { return V(B(a), B(b), B(c), name); }

// A record as "x1 | x2 | x3 | name", for comparing stored objects.
inline std::string Inhalt(const Punkt& p) {
    return BruchText(p.x1) + " | " + BruchText(p.x2) + " | " + BruchText(p.x3) + " | " + p.Name;
}

inline const QString Ueberlauf = "         Zahlen zu gross (>2147483648)";
inline const QString Warnung = "Warnung : ein Fehler ist aufgetreten";

class VektorRechnungen : public Hauptfensterfixture {
protected:
    static void vektoren(std::initializer_list<Vektor> vs) {
        for (const Vektor& v : vs) M().Vektoren[++M().AnzVektoren] = v;
    }
    static void punkte(std::initializer_list<Punkt> ps) {
        for (const Punkt& p : ps) M().Punkte[++M().AnzPunkte] = p;
    }
    // The next arithmetic-error report is answered.
    void ueberlaufErwarten() { nutzer.meldung(Antwort::Weiter, Ueberlauf, Warnung); }
};
