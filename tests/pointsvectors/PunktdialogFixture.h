// Fixture of the point and vector construction windows: the started main window, a store filled
// record by record, and the opening of a window through its menu item.
#pragma once

#include "Fenster.h"
#include "Hauptfensterfixture.h"
#include "Zustand.h"

#include <QLocale>

#include <initializer_list>
#include <string>

inline Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
inline Punkt P(Bruch a, Bruch b, Bruch c, const std::string& name = "") { return Punkt{a, b, c, name}; }
inline Punkt P(int a, int b, int c, const std::string& name = "") { return P(B(a), B(b), B(c), name); }

class Punktdialoge : public Hauptfensterfixture {
protected:
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        Hauptfensterfixture::TearDown();
    }

    // Stores the record as the next object of its kind; returns its number.
    static int punkt(const Punkt& p) {
        Modul& s = M();
        s.Punkte[++s.AnzPunkte] = p;
        return s.AnzPunkte;
    }
    static int vektor(const Vektor& v) {
        Modul& s = M();
        s.Vektoren[++s.AnzVektoren] = v;
        return s.AnzVektoren;
    }
    static int gerade(const Punkt& a, const Vektor& u) {
        Modul& s = M();
        s.Geraden[++s.AnzGeraden] = Gerade{a, u, {}, ""};
        return s.AnzGeraden;
    }
    // Fills the point store up to 100.
    static void punkteVoll() {
        while (M().AnzPunkte < MaxObjekte) punkt(P(1, 1, 1));
    }

    // The next arithmetic-error report is answered.
    void rechenfehlerErwarten() { nutzer.meldung(Antwort::OK, std::nullopt, "Warnung : ein Fehler ist aufgetreten"); }
};
