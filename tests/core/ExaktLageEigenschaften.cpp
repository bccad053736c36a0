// The exact constructions and position tests the position windows chain, against an independent
// rational reference (Boost.Multiprecision): equal values whenever every shown value fits, and one
// report with nothing converted whenever one does not.
#include "Exakt.h"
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

RC_GTEST_PROP(ExaktLage, LineAndPlaneMeetWhereTheReferenceSays, ()) {
    const Punkt A = *punkt(), Q = *punkt();
    const Vektor u = *punkt(), n = *punkt();
    ExPunkt S;
    Exakt t;
    const ExSchnitt lage = ExSchnittGeradeEbene(Ex(A), Ex(u), Ex(Q), Ex(n), S, &t);
    const RV rA = Ref(A), ru = Ref(u), rQ = Ref(Q), rn = Ref(n);
    const R k = dot(ru, rn), z = dot(minus(rQ, rA), rn);
    if (k == 0) {
        RC_ASSERT(lage == (z == 0 ? ExSchnitt::LiegtIn : ExSchnitt::Parallel));
        // The zero normal spans no plane: nothing lies in it.
        RC_ASSERT(PunktInEbene(Ex(A), Ex(n), Ex(Q)) == (z == 0 && !null(rn)));
        return;
    }
    RC_ASSERT(lage == ExSchnitt::Punkt);
    RC_ASSERT(R(t.get_str()) == z / k);
    Umwandeln(plus(rA, mal(z / k, ru)), S);
    RC_ASSERT(PunktInEbene(S, Ex(n), Ex(Q)));
}

RC_GTEST_PROP(ExaktLage, FeetReflectionsAndDistances, ()) {
    const Punkt P = *punkt(), A = *punkt();
    const Vektor u = *punkt();
    RC_PRE(!null(Ref(u)));
    const RV rP = Ref(P), rA = Ref(A), ru = Ref(u);
    // Foot on the line, and on the plane through A with normal u; the mirror image 2L - P.
    const RV Fg = plus(rA, mal(dot(minus(rP, rA), ru) / dot(ru, ru), ru));
    const RV Fe = plus(rP, mal(dot(minus(rA, rP), ru) / dot(ru, ru), ru));
    Umwandeln(Fg, ExLotfusspunktGerade(Ex(P), Ex(A), Ex(u)));
    const ExPunkt L = ExLotfusspunktEbene(Ex(P), Ex(u), Ex(A));
    Umwandeln(Fe, L);
    Umwandeln(minus(mal(R(2), Fe), rP), ExPlus(ExMal(Exakt(2), L), ExMal(Exakt(-1), Ex(P))));
    RC_ASSERT(PunktAufGerade(Ex(P), Ex(A), Ex(u)) == null(kreuz(minus(rP, rA), ru)));
    const double d = std::sqrt(static_cast<double>(dot(minus(Fe, rP), minus(Fe, rP))));
    RC_ASSERT(std::fabs(ExAbstandEbene(Ex(P), Ex(u), Ex(A)) - d) <= 1e-9 * (1 + d));
    RC_ASSERT(std::fabs(AbstandPunktEbene(P, u, A) - d) <= 1e-9 * (1 + d));
}

RC_GTEST_PROP(ExaktLage, IntegerDirectionAgreesWithTheFractionRoutine, ()) {
    Vektor v = *punkt();
    const ExVektor g = ExGanzzahlig(Ex(v));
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
