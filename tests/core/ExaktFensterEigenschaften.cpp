// The exact constructions and position tests of the position windows against an independent
// rational reference (Boost.Multiprecision): equal values whenever every shown value fits, and one
// report with nothing converted whenever one does not.
#include "ExaktFenster.h"
#include "ExaktReferenz.h"
#include "Geometrie.h"
#include "KernRecorder.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <cmath>

namespace {

using namespace referenz;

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
