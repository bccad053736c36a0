// The exact constructions and position tests of the position windows against an independent
// rational reference (Boost.Multiprecision): equal values whenever every shown value fits, and one
// report with nothing converted whenever one does not.
#include "ExaktFenster.h"
#include "Geometrie.h"
#include "KernRecorder.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <array>

namespace {

using R = boost::multiprecision::cpp_rational;
using RV = std::array<R, 3>;

R Ref(const Bruch& b) { return R(b.Zaehler) / R(b.Nenner); }
RV Ref(const Punkt& p) { return {Ref(p.x1), Ref(p.x2), Ref(p.x3)}; }
R dot(const RV& a, const RV& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
RV minus(const RV& a, const RV& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
RV plus(const RV& a, const RV& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
RV mal(const R& k, const RV& a) { return {k * a[0], k * a[1], k * a[2]}; }
RV kreuz(const RV& a, const RV& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
bool null(const RV& a) { return a[0] == 0 && a[1] == 0 && a[2] == 0; }

bool passt(const R& q) {
    using boost::multiprecision::cpp_int;
    const cpp_int z = numerator(q), n = denominator(q);
    return z >= INT32_MIN && z <= INT32_MAX && n <= INT32_MAX;
}
bool passt(const RV& v) { return passt(v[0]) && passt(v[1]) && passt(v[2]); }
bool gleich(const Bruch& b, const R& r) { return Ref(b) == r; }
bool gleich(const Punkt& p, const RV& r) { return gleich(p.x1, r[0]) && gleich(p.x2, r[1]) && gleich(p.x3, r[2]); }

// School numbers, fractions with denominators up to 12, and now and then one near 2^31.
rc::Gen<Bruch> bruch() {
    return rc::gen::weightedOneOf<Bruch>({
        {6, rc::gen::map(rc::gen::inRange(-9, 10), [](int z) { return Bruch{z, 1}; })},
        {3, rc::gen::map(rc::gen::pair(rc::gen::inRange(-9, 10), rc::gen::inRange(1, 13)),
                         [](std::pair<int, int> p) {
                             Bruch b{p.first, p.second};
                             return Kuerzen(b);
                         })},
        {1, rc::gen::element(Bruch{2147483647, 1}, Bruch{-2147483647, 1}, Bruch{1, 2147483647}, Bruch{65536, 1},
                             Bruch{1, 65536}, Bruch{46341, 1})},
    });
}
rc::Gen<Punkt> punkt() {
    return rc::gen::weightedOneOf<Punkt>({
        {8, rc::gen::map(rc::gen::tuple(bruch(), bruch(), bruch()),
                         [](std::tuple<Bruch, Bruch, Bruch> t) {
                             return Punkt{std::get<0>(t), std::get<1>(t), std::get<2>(t), {}};
                         })},
        {1, rc::gen::just(Punkt{{0, 1}, {0, 1}, {0, 1}, {}})},
    });
}

// A value of the reference converted as a window converts it: one report exactly when it does not fit.
void Umwandeln(const RV& ref, const ExPunkt& x) {
    KernRecorder k;
    Punkt p;
    const bool ok = AlleAlsPunkt({{&x, &p}});
    RC_ASSERT(ok == passt(ref));
    RC_ASSERT(k.meldungen.size() == (ok ? 0U : 1U));
    if (ok) RC_ASSERT(gleich(p, ref));
}

RC_GTEST_PROP(ExaktFenster, LineAndPlaneMeetWhereTheReferenceSays, ()) {
    const Punkt A = *punkt(), Q = *punkt();
    const Vektor u = *punkt(), n = *punkt();
    const ExGeradeEbene s = ExLageGeradeEbene(Ex(A), Ex(u), Ex(Q), Ex(n));
    const RV rA = Ref(A), ru = Ref(u), rQ = Ref(Q), rn = Ref(n);
    const R k = dot(ru, rn), z = dot(minus(rQ, rA), rn);
    if (k == 0) {
        RC_ASSERT(s.lage == (z == 0 ? ExLage::LiegtIn : ExLage::Parallel));
        RC_ASSERT(ExLiegtInEbene(Ex(A), Ex(n), Ex(Q)) == (z == 0));
        return;
    }
    RC_ASSERT(s.lage == ExLage::Schneidet);
    const RV S = plus(rA, mal(z / k, ru));
    Umwandeln(S, s.S);
    RC_ASSERT(ExLiegtInEbene(s.S, Ex(n), Ex(Q)));
}

RC_GTEST_PROP(ExaktFenster, FeetReflectionsAndDistances, ()) {
    const Punkt P = *punkt(), A = *punkt();
    const Vektor u = *punkt();
    RC_PRE(!null(Ref(u)));
    const RV rP = Ref(P), rA = Ref(A), ru = Ref(u);
    // Foot on the line, and on the plane through A with normal u; the mirror image 2L - P.
    const RV Fg = plus(rA, mal(dot(minus(rP, rA), ru) / dot(ru, ru), ru));
    const RV Fe = plus(rP, mal(dot(minus(rA, rP), ru) / dot(ru, ru), ru));
    Umwandeln(Fg, ExLotGerade(Ex(P), Ex(A), Ex(u)));
    const ExPunkt L = ExLotEbene(Ex(P), Ex(u), Ex(A));
    Umwandeln(Fe, L);
    Umwandeln(minus(mal(R(2), Fe), rP), ExPlus(ExMal(Exakt(2), L), ExMal(Exakt(-1), Ex(P))));
    RC_ASSERT(ExLiegtAufGerade(Ex(P), Ex(A), Ex(u)) == null(kreuz(minus(rP, rA), ru)));
    const double d = std::sqrt(static_cast<double>(dot(minus(Fe, rP), minus(Fe, rP))));
    RC_ASSERT(std::fabs(ExAbstandPunktEbene(Ex(P), Ex(u), Ex(A)) - d) <= 1e-9 * (1 + d));
}

RC_GTEST_PROP(ExaktFenster, IntegerDirectionAgreesWithTheFractionRoutine, ()) {
    Vektor v = *punkt();
    const ExVektor g = ExRichtungGanzzahlig(Ex(v));
    const RV rv = Ref(v), rg = {R(g.x1.get_str()), R(g.x2.get_str()), R(g.x3.get_str())};
    RC_ASSERT(null(kreuz(rv, rg)));
    RC_ASSERT(null(rv) == null(rg));
    for (const Exakt* x : {&g.x1, &g.x2, &g.x3}) RC_ASSERT(x->get_den() == 1);
    // Where the 32-bit routine succeeds it gives the same vector.
    KernRecorder k;
    VektorGanzzahlig(v);
    if (k.meldungen.empty() && k.fehlerFenster == 0) RC_ASSERT(gleich(v, rg));
}

}  // namespace
