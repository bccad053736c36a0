// Shared by the tests of the position dialogs: a started main window, stored lines and planes made
// from a few integers, and the exact checks of a result read back from the boxes.
#pragma once

#include "Bruch.h"
#include "Ebenenformen.h"
#include "Geometrie.h"
#include "Hauptfensterfixture.h"
#include "Parser.h"
#include "Runden.h"
#include "Zahltext.h"
#include "Zustand.h"

#include <climits>
#include <string>

namespace lage {

inline Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
inline Punkt P(int a, int b, int c) { return Punkt{B(a), B(b), B(c), {}}; }

// Line number k: x = A + t * u.
inline int GeradeSpeichern(const Punkt& A, const Vektor& u, const std::string& name = "") {
    Modul& m = M();
    Gerade g;
    g.Aufpunkt = A;
    g.Richtung = u;
    g.Name = name;
    m.Geraden[++m.AnzGeraden] = g;
    return m.AnzGeraden;
}

// Plane number k: n . x = d, with its parameter form as the editor would compute it.
inline int EbeneSpeichern(const Vektor& n, const Bruch& d, const std::string& name = "") {
    EbenenEingabe e;
    e.n = n;
    e.d = d;
    EbenenUmformung f = EbeneAusGleichung(e);
    EXPECT_EQ(f.fehler, EbenenFehler::Keiner);
    Modul& m = M();
    f.ebene.Name = name;
    m.Ebenen[++m.AnzEbenen] = f.ebene;
    return m.AnzEbenen;
}

inline void PunkteFuellen(int anzahl) {
    Modul& m = M();
    for (int i = 1; i <= anzahl; ++i) m.Punkte[i] = P(i, 0, 0);
    m.AnzPunkte = static_cast<std::uint8_t>(anzahl);
}

inline Punkt AusKaesten(QLineEdit* a, QLineEdit* b, QLineEdit* c) {
    return Punkt{BruchAusText(S(a->text())), BruchAusText(S(b->text())), BruchAusText(S(c->text())), {}};
}

// The fraction after "t = " at the end of a label.
inline Bruch ParameterAus(const QString& text) {
    const int i = text.lastIndexOf("t = ");
    return i < 0 ? Bruch{0, 0} : BruchAusText(S(text.mid(i + 4)));
}

// A + t * u, exactly.
inline Punkt AufGerade(const Punkt& A, const Bruch& t, const Vektor& u) {
    return Punkt{BruchPlus(A.x1, BruchMal(t, u.x1)), BruchPlus(A.x2, BruchMal(t, u.x2)),
                 BruchPlus(A.x3, BruchMal(t, u.x3)), {}};
}

inline bool Gleich(const Punkt& a, const Punkt& b) { return a.x1 == b.x1 && a.x2 == b.x2 && a.x3 == b.x3; }

// The decimal text of a measure under the test's locale ("1.414" or "1,414").
inline QString Dezimal(const char* mitPunkt) { return QString(mitPunkt).replace('.', LokalesKomma()); }

// Opens a position dialog through its menu item.
class Lagefixture : public Hauptfensterfixture {
protected:
    template <typename W>
    W& oeffnenUeber(QAction* punkt, const char* name) {
        punkt->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), name);
        return Fenster::instanz<W>();
    }
};

inline const QString FehlerTitel = "Warnung : ein Fehler ist aufgetreten";
inline const QString Ueberlauf = "         Zahlen zu gross (>2147483648)";

}  // namespace lage
