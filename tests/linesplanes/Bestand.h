// Objects put into the store for the tests of the line and plane dialogs, written as the user
// types them ("1/2", "-3").
#pragma once

#include "Ebenenformen.h"
#include "Geometrie.h"
#include "Objektspeicher.h"
#include "Parser.h"
#include "Zustand.h"

#include <gtest/gtest.h>
#include <string>

inline Punkt T(const char* x1, const char* x2, const char* x3) {
    return Punkt{BruchAusText(x1), BruchAusText(x2), BruchAusText(x3), {}};
}

inline void PunktSpeichern(const Punkt& p, std::string name = {}) { ASSERT_TRUE(PunktHinzufuegen(p, name)); }
inline void VektorSpeichern(const Vektor& v, std::string name = {}) { ASSERT_TRUE(VektorHinzufuegen(v, name)); }
inline void GeradeSpeichern(const Punkt& A, const Vektor& u, std::string name = {}) {
    ASSERT_TRUE(GeradeHinzufuegen(Gerade{A, u, {}, {}}, name));
}
// The plane n.x = d as the plane editor stores it from its equation.
inline void EbeneSpeichern(const Vektor& n, const char* d, std::string name = {}) {
    EbenenEingabe e;
    e.n = n;
    e.d = BruchAusText(d);
    const EbenenUmformung u = EbeneAusGleichung(e);
    ASSERT_EQ(u.fehler, EbenenFehler::Keiner);
    ASSERT_TRUE(EbeneHinzufuegen(u.ebene, name));
}

// Whether X lies in the plane: n.X = d, exactly.
inline bool LiegtIn(const Punkt& X, const Ebene& e) { return Skalarprodukt(e.Normalenvektor, X) == e.d; }
// Whether a and b are parallel (neither the zero vector).
inline bool Parallel(const Vektor& a, const Vektor& b) {
    const Vektor k = Kreuzprodukt(a, b);
    return k.x1.Zaehler == 0 && k.x2.Zaehler == 0 && k.x3.Zaehler == 0;
}
