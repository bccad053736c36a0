// Properties of the plane forms on small fractions, where no overflow can occur.
#include "Ebenenformen.h"
#include "Geometrie.h"
#include "KernRecorder.h"
#include "Koordinaten.h"

#include <gtest/gtest.h>
#include <numeric>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <vector>

namespace {

// Draws reduced fractions with numerators from -9 to 9 (inRange excludes its upper bound) and
// denominators from {1, 2, 3, 4, 6}. Dividing by the gcd keeps the sign in the numerator and turns
// every zero into 0/1: (-4, 6) gives -2/3, and (0, 4) gives 0/1.
rc::Gen<Bruch> kleinerBruch() {
    return rc::gen::map(rc::gen::pair(rc::gen::inRange<std::int32_t>(-9, 10), rc::gen::elementOf(std::vector<std::int32_t>{1, 2, 3, 4, 6})),
                        [](std::pair<std::int32_t, std::int32_t> p) {
                            // The gcd is never 0 because the denominator is at least 1.
                            const std::int32_t t = std::gcd(p.first, p.second);
                            return Bruch{p.first / t, p.second / t};
                        });
}

// The same fraction generator feeds all three coordinates, and the result also serves as a vector
// below.
rc::Gen<Punkt> kleinerPunkt() {
    const auto b = kleinerBruch();
    return rc::gen::map(rc::gen::tuple(b, b, b), [](std::tuple<Bruch, Bruch, Bruch> t) {
        return P(std::get<0>(t), std::get<1>(t), std::get<2>(t));
    });
}

// IstNull looks at numerators only. Ganzzahlig counts a component as whole only with denominator
// 1, so it relies on the fractions being reduced as the generators make them.
bool IstNull(const Vektor& v) { return v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0; }
bool Ganzzahlig(const Vektor& v) { return v.x1.Nenner == 1 && v.x2.Nenner == 1 && v.x3.Nenner == 1; }

// Zero vectors are rejected and redrawn, so these properties never pass a zero normal or
// direction.
rc::Gen<Vektor> kleinerVektorNichtNull() {
    return rc::gen::suchThat(kleinerPunkt(), [](const Vektor& v) { return !IstNull(v); });
}

// Zero in the form the generators and dot products produce, compared with == below.
const Bruch Null{0, 1};

// n . x = d
bool AufEbene(const Punkt& x, const Vektor& n, const Bruch& d) { return Skalarprodukt(n, x) == d; }
bool Senkrecht(const Vektor& a, const Vektor& b) { return Skalarprodukt(a, b) == Null; }

// Copies both forms of a converted plane into an input, so a later conversion sees a typed
// equation and a typed parameter form at once. The normal point is not carried over.
EbenenEingabe Eingabe(const Ebene& e) {
    EbenenEingabe r;
    r.n = e.Normalenvektor;
    r.d = e.d;
    r.P = e.Aufpunkt;
    r.u = e.u;
    r.v = e.v;
    return r;
}

// A nonzero normal and any right-hand side must always give a parameter form. Its point solves n .
// x = d, and both directions are perpendicular to n, whole-numbered and independent (their cross
// product is not zero). The recorder must collect no report.
RC_GTEST_PROP(EbenenformenEigenschaften, ParameterFormFromEquationLiesInThePlane, ()) {
    KernRecorder rec;
    const Vektor n = *kleinerVektorNichtNull();
    const Bruch d = *kleinerBruch();
    Parameterform p;
    RC_ASSERT(ParameterformAusGleichung(n, d, p));
    RC_ASSERT(AufEbene(p.P, n, d));
    RC_ASSERT(Senkrecht(p.u, n));
    RC_ASSERT(Senkrecht(p.v, n));
    RC_ASSERT(!IstNull(Kreuzprodukt(p.u, p.v)));  // independent
    RC_ASSERT(Ganzzahlig(p.u) && Ganzzahlig(p.v));
    RC_ASSERT(rec.meldungen.empty());
}

// The zero normal leaves no typed equation that could fit, so a new one must be formed from the
// parameter form. Draws with parallel directions are discarded by RC_PRE rather than counted as
// failures.
RC_GTEST_PROP(EbenenformenEigenschaften, EquationFromParameterFormHoldsTheWholePlane, ()) {
    KernRecorder rec;
    EbenenEingabe e;
    e.n = P(0, 0, 0);
    e.d = Null;
    e.P = *kleinerPunkt();
    e.u = *kleinerVektorNichtNull();
    e.v = *kleinerVektorNichtNull();
    RC_PRE(!IstNull(Kreuzprodukt(e.u, e.v)));
    const EbenenUmformung r = EbeneAusParameterform(e);
    RC_ASSERT(r.fehler == EbenenFehler::Keiner);
    const Ebene& E = r.ebene;
    // The formed normal must be whole and nonzero, and both the typed point and the computed
    // normal point must solve the formed equation.
    RC_ASSERT(Ganzzahlig(E.Normalenvektor) && !IstNull(E.Normalenvektor));
    RC_ASSERT(Senkrecht(E.u, E.Normalenvektor) && Senkrecht(E.v, E.Normalenvektor));
    RC_ASSERT(AufEbene(E.Aufpunkt, E.Normalenvektor, E.d));
    RC_ASSERT(AufEbene(E.Normalenpunkt, E.Normalenvektor, E.d));
    RC_ASSERT(rec.meldungen.empty());
}

// A converted plane handed back with both forms keeps both, whichever form is the source, and so
// does one whose equation is scaled by a factor other than 0.
RC_GTEST_PROP(EbenenformenEigenschaften, ConvertedPairFitsFromEitherSide, ()) {
    KernRecorder rec;
    const Vektor n = *kleinerVektorNichtNull();
    const Bruch d = *kleinerBruch();
    EbenenEingabe e;
    e.n = n;
    e.d = d;
    // Empty parameter boxes span no plane, so the equation source has to form its own parameter
    // form.
    e.P = e.u = e.v = P(0, 0, 0);
    const EbenenUmformung aus = EbeneAusGleichung(e);
    RC_ASSERT(aus.fehler == EbenenFehler::Keiner);

    EbenenEingabe zurueck = Eingabe(aus.ebene);
    // Scaling by a nonzero k describes the same plane, e.g. 2x1 = 4 times -1/2 gives -x1 = -2. r1
    // must keep the scaled equation exactly as typed rather than reducing it.
    const Bruch k = *rc::gen::suchThat(kleinerBruch(), [](const Bruch& b) { return b.Zaehler != 0; });
    zurueck.n = P(BruchMal(n.x1, k), BruchMal(n.x2, k), BruchMal(n.x3, k));
    zurueck.d = BruchMal(d, k);
    const EbenenUmformung r1 = EbeneAusParameterform(zurueck);
    RC_ASSERT(r1.fehler == EbenenFehler::Keiner);
    RC_ASSERT(r1.andereFormPasst);
    RC_ASSERT(r1.ebene.Normalenvektor == zurueck.n && r1.ebene.d == zurueck.d);

    // With the scaled equation as the source, the parameter form made from the unscaled one still
    // fits and must be kept unchanged.
    const EbenenUmformung r2 = EbeneAusGleichung(zurueck);
    RC_ASSERT(r2.fehler == EbenenFehler::Keiner);
    RC_ASSERT(r2.andereFormPasst);
    RC_ASSERT(r2.ebene.Aufpunkt == zurueck.P && r2.ebene.u == zurueck.u && r2.ebene.v == zurueck.v);
    RC_ASSERT(rec.meldungen.empty());
}

RC_GTEST_PROP(EbenenformenEigenschaften, SimplifiedEquationIsTheSamePlaneInCoprimeIntegers, ()) {
    KernRecorder rec;
    Bruch w[4] = {*kleinerBruch(), *kleinerBruch(), *kleinerBruch(), *kleinerBruch()};
    // An all-zero normal is no plane and is left out here.
    RC_PRE(w[0].Zaehler != 0 || w[1].Zaehler != 0 || w[2].Zaehler != 0);
    Bruch e[4] = {w[0], w[1], w[2], w[3]};
    RC_ASSERT(GleichungVereinfachen(e[0], e[1], e[2], e[3]) == EbenenFehler::Keiner);
    // gcd(0, x) is |x|, so g starts at 0 and ends as the gcd of all four whole numbers.
    std::int32_t g = 0;
    for (int i = 0; i < 4; ++i) {
        RC_ASSERT(e[i].Nenner == 1);
        g = std::gcd(g, e[i].Zaehler);
        // (a, b, c, d) and (a', b', c', d') are proportional: every 2 x 2 minor is 0.
        for (int j = 0; j < 4; ++j) RC_ASSERT(BruchMal(w[i], e[j]) == BruchMal(w[j], e[i]));
    }
    // Coprime and proportional: (1/2, 1, 0, 3/2), for instance, can only end as (1, 2, 0, 3).
    RC_ASSERT(g == 1);
    // The sign rule has nothing left to turn, and a second simplification changes nothing.
    Bruch s[4] = {e[0], e[1], e[2], e[3]};
    // Vorzeichenregel reports success and leaves the already simplified values as they are.
    RC_ASSERT(Vorzeichenregel(s[0], s[1], s[2], s[3]));
    RC_ASSERT(s[0] == e[0] && s[1] == e[1] && s[2] == e[2] && s[3] == e[3]);
    RC_ASSERT(GleichungVereinfachen(s[0], s[1], s[2], s[3]) == EbenenFehler::Keiner);
    RC_ASSERT(s[0] == e[0] && s[1] == e[1] && s[2] == e[2] && s[3] == e[3]);
    RC_ASSERT(rec.meldungen.empty());
}

}  // namespace
