// Properties of the exact vector routines on small fractions, where no overflow can occur.
#include "Geometrie.h"
#include "KernRecorder.h"
#include "Koordinaten.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

namespace {

// A reduced fraction with a numerator from -g to g and a denominator out of the given ones.
rc::Gen<Bruch> kleinerBruch(std::int32_t g = 9, std::vector<std::int32_t> nenner = {1, 2, 3, 4, 6}) {
    // The numerator comes from inRange, whose upper bound is exclusive, so g + 1 lets it reach g;
    // with the defaults that is -9 to 9 over the denominators 1, 2, 3, 4 and 6.
    return rc::gen::map(rc::gen::pair(rc::gen::inRange<std::int32_t>(-g, g + 1), rc::gen::elementOf(nenner)),
                        [](std::pair<std::int32_t, std::int32_t> p) {
                            // Dividing by the gcd reduces the pair, e.g. 4/6 becomes 2/3; a zero
                            // numerator gives t equal to the denominator and so 0/1, and since
                            // every denominator is positive t is never zero and the sign stays on
                            // the numerator.
                            const std::int32_t t = std::gcd(p.first, p.second);
                            return Bruch{p.first / t, p.second / t};
                        });
}

rc::Gen<Punkt> kleinerPunkt(std::int32_t g = 9, std::vector<std::int32_t> nenner = {1, 2, 3, 4, 6}) {
    const auto b = kleinerBruch(g, std::move(nenner));
    return rc::gen::map(rc::gen::tuple(b, b, b),
                        [](std::tuple<Bruch, Bruch, Bruch> t) { return P(std::get<0>(t), std::get<1>(t), std::get<2>(t)); });
}

// Only numerators are checked, which is enough for generated values because their denominators are
// never zero.
bool IstNull(const Vektor& v) { return v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0; }

rc::Gen<Vektor> kleinerVektorNichtNull(std::int32_t g = 9, std::vector<std::int32_t> nenner = {1, 2, 3, 4, 6}) {
    // suchThat keeps drawing until the vector is not zero, which happens only when all three
    // numerators are zero.
    return rc::gen::suchThat(kleinerPunkt(g, std::move(nenner)), [](const Vektor& v) { return !IstNull(v); });
}

// Reflections go twice through feet of perpendiculars: smaller values keep them in 32 bits.
rc::Gen<Punkt> spiegelPunkt() { return kleinerPunkt(5, {1, 2}); }
rc::Gen<Vektor> spiegelVektor() { return kleinerVektorNichtNull(5, {1, 2}); }

// Exact reference arithmetic in 128 bits, so that the checks themselves cannot overflow.
using i128 = __int128;
// A fraction with numerator z and denominator n, brought to lowest terms by Norm after each
// operation.
struct R {
    i128 z, n;
};
// Euclid on the absolute values gives the gcd; 0/0 falls back to 1, and a negative denominator
// makes the divisor negative so both signs flip, e.g. Norm(2, -4) is -1/2 and Norm(0, 5) is 0/1,
// so zero always has numerator 0 and tests on .z alone suffice.
R Norm(i128 z, i128 n) {
    i128 a = z < 0 ? -z : z, b = n < 0 ? -n : n;
    while (b != 0) {
        const i128 t = a % b;
        a = b;
        b = t;
    }
    if (a == 0) a = 1;
    if (n < 0) a = -a;
    return {z / a, n / a};
}
R operator+(R a, R b) { return Norm(a.z * b.n + b.z * a.n, a.n * b.n); }
R operator-(R a, R b) { return Norm(a.z * b.n - b.z * a.n, a.n * b.n); }
R operator*(R a, R b) { return Norm(a.z * b.z, a.n * b.n); }
struct V {
    R x1, x2, x3;
};
// Copies numerator and denominator unchanged; only the operators' results are normalised.
V Genau(const Punkt& p) { return {{p.x1.Zaehler, p.x1.Nenner}, {p.x2.Zaehler, p.x2.Nenner}, {p.x3.Zaehler, p.x3.Nenner}}; }
V operator-(const V& a, const V& b) { return {a.x1 - b.x1, a.x2 - b.x2, a.x3 - b.x3}; }
R Punktprodukt(const V& a, const V& b) { return a.x1 * b.x1 + a.x2 * b.x2 + a.x3 * b.x3; }
// Every cross-product component is zero exactly when a and b are parallel, which also holds when
// either is the zero vector.
bool GenauParallel(const V& a, const V& b) {
    return (a.x2 * b.x3 - a.x3 * b.x2).z == 0 && (a.x3 * b.x1 - a.x1 * b.x3).z == 0 && (a.x1 * b.x2 - a.x2 * b.x1).z == 0;
}
// (p - q) . n == 0
bool Senkrecht(const Punkt& p, const Punkt& q, const Vektor& n) { return Punktprodukt(Genau(p) - Genau(q), Genau(n)).z == 0; }
// p - q is a multiple of u
bool Parallel(const Punkt& p, const Punkt& q, const Vektor& u) { return GenauParallel(Genau(p) - Genau(q), Genau(u)); }

// P + (F - P) + (F - P): the mirror image of P at the foot F.
Punkt Spiegeln(const Punkt& p, const Punkt& f) {
    const Vektor pf = VektorPQ(p, f);
    return P(BruchPlus(f.x1, pf.x1), BruchPlus(f.x2, pf.x2), BruchPlus(f.x3, pf.x3));
}

RC_GTEST_PROP(GeometrieEigenschaften, FootOnPlaneLiesInThePlaneBelowThePoint, ()) {
    KernRecorder rec;
    const Punkt p = *kleinerPunkt(), q = *kleinerPunkt();
    const Vektor n = *kleinerVektorNichtNull();
    // The foot must lie in the plane through q (f - q perpendicular to n) and straight below p (f
    // - p along n), with no error flagged.
    const Punkt f = LotfusspunktEbene(p, n, q);
    RC_ASSERT(M().Rechenfehler == 0);
    RC_ASSERT(Senkrecht(f, q, n));
    RC_ASSERT(Parallel(f, p, n));
}

RC_GTEST_PROP(GeometrieEigenschaften, FootOnLineLiesOnTheLineBesideThePoint, ()) {
    KernRecorder rec;
    const Punkt p = *kleinerPunkt(), a = *kleinerPunkt();
    const Vektor u = *kleinerVektorNichtNull();
    const Punkt f = LotfusspunktGerade(p, a, u);
    RC_ASSERT(M().Rechenfehler == 0);
    // On the line means f - a is a multiple of u; being the foot means f - p is perpendicular to
    // u.
    RC_ASSERT(Parallel(f, a, u));
    RC_ASSERT(Senkrecht(f, p, u));
    // The plane through p with normal u meets the line in the same foot.
    RC_ASSERT(LotfusspunktEbene(a, u, p) == f);
}

RC_GTEST_PROP(GeometrieEigenschaften, ReflectingTwiceAtAPlaneOrALineGivesThePointBack, ()) {
    KernRecorder rec;
    const Punkt p = *spiegelPunkt(), q = *spiegelPunkt();
    const Vektor n = *spiegelVektor();
    // The same n serves as plane normal and as line direction through q; each reflection finds the
    // foot and doubles the step to it.
    const auto anEbene = [&](const Punkt& x) { return Spiegeln(x, LotfusspunktEbene(x, n, q)); };
    const auto anGerade = [&](const Punkt& x) { return Spiegeln(x, LotfusspunktGerade(x, q, n)); };
    RC_ASSERT(anEbene(anEbene(p)) == p);
    RC_ASSERT(anGerade(anGerade(p)) == p);
    // The flag is read after all four reflections, so an overflow in any of them fails the test.
    RC_ASSERT(M().Rechenfehler == 0);
}

RC_GTEST_PROP(GeometrieEigenschaften, IntersectionLiesOnLineAndPlaneOrIsAMarker, ()) {
    KernRecorder rec;
    const Punkt a = *kleinerPunkt(), q = *kleinerPunkt();
    const Vektor u = *kleinerVektorNichtNull(), n = *kleinerVektorNichtNull();
    const Punkt s = SchnittGeradeEbene(a, u, q, n);
    RC_ASSERT(M().Rechenfehler == 0);
    // A nonzero u . n means one common point; otherwise the line is parallel and the result is the
    // all-0/0 marker when a lies in the plane, else the all-1/0 marker.
    if (Skalarprodukt(u, n).Zaehler != 0) {
        RC_ASSERT(Senkrecht(s, q, n));
        RC_ASSERT(Parallel(s, a, u));
    } else if (Skalarprodukt(VektorPQ(a, q), n).Zaehler == 0) {
        RC_ASSERT(s == P(B(0, 0), B(0, 0), B(0, 0)));
    } else {
        RC_ASSERT(s == P(B(1, 0), B(1, 0), B(1, 0)));
    }
}

RC_GTEST_PROP(GeometrieEigenschaften, IntegerVectorIsCoprimeAndParallel, ()) {
    KernRecorder rec;
    const Vektor v = *kleinerVektorNichtNull();
    Vektor w = v;
    const Vektor r = VektorGanzzahlig(w);
    RC_ASSERT(M().Rechenfehler == 0);
    RC_ASSERT(r == w);
    RC_ASSERT(r.x1.Nenner == 1 && r.x2.Nenner == 1 && r.x3.Nenner == 1);
    RC_ASSERT(std::gcd(std::gcd(r.x1.Zaehler, r.x2.Zaehler), r.x3.Zaehler) == 1);
    RC_ASSERT(GenauParallel(Genau(r), Genau(v)));
    RC_ASSERT(!IstNull(r));
    // The sign is normalised so that at most one component stays negative.
    RC_ASSERT((r.x1.Zaehler < 0) + (r.x2.Zaehler < 0) + (r.x3.Zaehler < 0) <= 1);
    // Applied again it changes nothing.
    Vektor nochmal = r;
    RC_ASSERT(VektorGanzzahlig(nochmal) == r);
}

RC_GTEST_PROP(GeometrieEigenschaften, TripleProductIsCrossThenDot, ()) {
    KernRecorder rec;
    const Vektor a = *kleinerPunkt(), b = *kleinerPunkt(), c = *kleinerPunkt();
    const V x = Genau(a), y = Genau(b), z = Genau(c);
    const V kreuz{x.x2 * y.x3 - x.x3 * y.x2, x.x3 * y.x1 - x.x1 * y.x3, x.x1 * y.x2 - x.x2 * y.x1};
    // The reference is (a x b) . c in 128 bits; since Norm leaves it reduced with a positive
    // denominator, comparing both parts requires Spatprodukt to return the same normal form.
    const R det = Punktprodukt(kreuz, z);
    const Bruch s = Spatprodukt(a, b, c);
    RC_ASSERT(i128(s.Zaehler) == det.z);
    RC_ASSERT(i128(s.Nenner) == det.n);
    RC_ASSERT(M().Rechenfehler == 0);
}

RC_GTEST_PROP(GeometrieEigenschaften, MultipleGivesBackItsFactor, ()) {
    KernRecorder rec;
    const Vektor b = *kleinerVektorNichtNull();
    const Bruch k = *kleinerBruch();
    const Vektor a = P(BruchMal(k, b.x1), BruchMal(k, b.x2), BruchMal(k, b.x3));
    // When k is zero, a is the zero vector and the expected factor is 0/1, the form kleinerBruch
    // produces.
    RC_ASSERT(Vielfaches(a, b) == k);
    RC_ASSERT(M().Rechenfehler == 0);
}

RC_GTEST_PROP(GeometrieEigenschaften, TwoEquationsGiveBackT, ()) {
    KernRecorder rec;
    const Vektor a = *kleinerPunkt(), b = *kleinerPunkt();
    const Bruch s = *kleinerBruch(), t = *kleinerBruch();
    const Vektor c = P(BruchPlus(BruchMal(s, a.x1), BruchMal(t, b.x1)), BruchPlus(BruchMal(s, a.x2), BruchMal(t, b.x2)), B(0));
    const Bruch det = BruchMinus(BruchMal(a.x1, b.x2), BruchMal(a.x2, b.x1));
    const Bruch r = ZweiGleichungen(a, b, c);
    RC_ASSERT(M().Rechenfehler == 0);
    // With a nonzero determinant the two equations in s and t have one solution, so the drawn t
    // comes back exactly; otherwise the 0/0 marker is expected.
    if (det.Zaehler != 0)
        RC_ASSERT(r == t);
    else
        RC_ASSERT(r == B(0, 0));
}

RC_GTEST_PROP(GeometrieEigenschaften, DistancesAgreeWithTheFeet, ()) {
    KernRecorder rec;
    const Punkt p = *kleinerPunkt(), q = *kleinerPunkt();
    const Vektor n = *kleinerVektorNichtNull();
    // The measure must match the distance to the computed foot; q and n are reused as point and
    // direction of the line.
    const double zurEbene = AbstandPunktEbene(p, n, q);
    const double zumFuss = AbstandPunktPunkt(p, LotfusspunktEbene(p, n, q));
    RC_ASSERT(std::abs(zurEbene - zumFuss) < 1e-9);
    const double zurGerade = AbstandPunktGerade(p, q, n);
    const double zumLot = AbstandPunktPunkt(p, LotfusspunktGerade(p, q, n));
    RC_ASSERT(std::abs(zurGerade - zumLot) < 1e-9);
    RC_ASSERT(M().Rechenfehler == 0);
}

}  // namespace
