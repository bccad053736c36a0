// The geometry routines against an independent exact reference (Boost's cpp_rational): on school
// values, degenerate cases and values near the 32-bit limits (-2147483648 among them), every routine
// gives the exact result without a report whenever its results fit, and otherwise reports exactly
// once and gives (or stores) nothing. The common divisor with -2147483648 never fails.
#include "Ebenenformen.h"
#include "Ebenenkonstruktion.h"
#include "Exakt.h"
#include "Geometrie.h"
#include "KernRecorder.h"
#include "Koordinaten.h"
#include "Referenz.h"
#include "Listentexte.h"
#include "Spiegelrechnung.h"

#include <array>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <type_traits>

namespace {

using namespace referenz;
using boost::multiprecision::cpp_int;

// ----- inputs -----

// Small integers, fractions with denominators up to 12, and values near the limits.
rc::Gen<Bruch> zahl() {
    // Numerators are mostly -9 to 9 (weight 6 of 7) and otherwise one of the limit values.
    // Denominators are mostly 1 to 12 and otherwise 65536, 65537 or 2147483647. Reducing never
    // enlarges a numerator or a denominator, so Als always gets a value that fits; 65536/65536,
    // for example, becomes 1.
    const auto klein = rc::gen::inRange<std::int32_t>(-9, 10);
    const auto gross = rc::gen::element<std::int32_t>(INT_MIN, INT_MIN + 1, INT_MAX, 65536, -65536, 46341, 1 << 30,
                                                      (1 << 30) + 1, 2000000000, -2000000000);
    const auto zaehler = rc::gen::weightedOneOf<std::int32_t>({{6, klein}, {1, gross}});
    const auto nenner = rc::gen::weightedOneOf<std::int32_t>(
        {{6, rc::gen::inRange<std::int32_t>(1, 13)}, {1, rc::gen::element<std::int32_t>(65536, 65537, INT_MAX)}});
    return rc::gen::map(rc::gen::pair(zaehler, nenner), [](std::pair<std::int32_t, std::int32_t> p) {
        return Als(Wert(p.first, p.second));
    });
}

// The same fraction generator drives every coordinate. General points have weight 8, against 1
// each for the zero vector and for (x, 0, x).
rc::Gen<Punkt> punkt() {
    const auto b = zahl();
    // Now and then a zero vector or a repeated coordinate, for the degenerate cases.
    return rc::gen::weightedOneOf<Punkt>(
        {{8, rc::gen::map(rc::gen::tuple(b, b, b),
                          [](std::tuple<Bruch, Bruch, Bruch> t) { return P(std::get<0>(t), std::get<1>(t), std::get<2>(t)); })},
         {1, rc::gen::just(P(0, 0, 0))},
         {1, rc::gen::map(b, [](Bruch x) { return P(x, B(0), x); })}});
}

// Rejects points whose exact reference value is the zero vector.
rc::Gen<Punkt> nichtNull() { return rc::gen::suchThat(punkt(), [](const Punkt& p) { return !Null(R(p)); }); }

// What a routine's run must show: the values when they fit, else one report.
struct Lauf {
    // One recorder per run; the checks below read what it collected.
    KernRecorder rec;
    // Besides having no report, the run must leave no pending arithmetic error and no error
    // window.
    void keineMeldung() const {
        RC_ASSERT(rec.meldungen.empty());
        RC_ASSERT(M().Rechenfehler == 0);
        RC_ASSERT(rec.fehlerFenster == 0);
    }
    // Exactly one report and still no error window; the pending-error counter is not checked here.
    void eineMeldung() const {
        RC_ASSERT(rec.meldungen.size() == 1u);
        RC_ASSERT(rec.fehlerFenster == 0);
    }
    // A result r whose exact value is `exakt`: that value without a report when it fits, else one
    // report (and, when given, `sonst` as the result).
    template <typename T, typename E>
    void ergebnis(const T& r, const E& exakt,
                  const std::optional<std::type_identity_t<T>>& sonst = std::nullopt) const {
        // type_identity_t keeps sonst out of deducing T, so T comes from r alone and a plain Bruch
        // converts to the optional. Passt tells whether the exact value fits 32-bit fractions.
        if (Passt(exakt)) {
            keineMeldung();
            RC_ASSERT(r == Als(exakt));
        } else {
            eineMeldung();
            if (sonst) RC_ASSERT(r == *sonst);
        }
    }
};

// ----- vector routines -----

RC_GTEST_PROP(ExaktEigenschaften, DotCrossAndTripleProducts, ()) {
    // A scalar result that does not fit must come back as B(0, 0). For the cross product no
    // fallback value is checked, only the single report.
    const Vektor a = *punkt(), b = *punkt(), c = *punkt();
    {
        Lauf l;
        const Q s = Dot(R(a), R(b));
        const Bruch r = Skalarprodukt(a, b);
        l.ergebnis(r, s, B(0, 0));
    }
    {
        Lauf l;
        const RV k = Cross(R(a), R(b));
        const Vektor r = Kreuzprodukt(a, b);
        l.ergebnis(r, k);
    }
    {
        Lauf l;
        const Q s = Dot(Cross(R(a), R(b)), R(c));
        const Bruch r = Spatprodukt(a, b, c);
        l.ergebnis(r, s, B(0, 0));
    }
}

RC_GTEST_PROP(ExaktEigenschaften, MultipleAndShortestIntegerVector, ()) {
    const Vektor b = *nichtNull();
    const Q k = Wert(*rc::gen::inRange(-9, 10), *rc::gen::inRange(1, 5));
    const bool parallel = *rc::gen::arbitrary<bool>();
    // Half the draws make a = k * b, so the parallel branch is reached. A draw whose a does not
    // fit is skipped.
    const RV ra = parallel ? k * R(b) : R(*punkt());
    if (!Passt(ra)) return;
    const Vektor a = Als(ra);
    {
        Lauf l;
        // If a and b are not parallel, the result is B(0, 0) without a report. If they are, the
        // factor comes from the first nonzero component of b: a = (0, 3, 6) and b = (0, 1, 2) give
        // 3/1.
        const Bruch r = Vielfaches(a, b);
        if (!Null(Cross(ra, R(b)))) {
            l.keineMeldung();
            RC_ASSERT(r == B(0, 0));
        } else {
            const RV rb = R(b);
            const Q f = rb[0] != 0 ? ra[0] / rb[0] : rb[1] != 0 ? ra[1] / rb[1] : ra[2] / rb[2];
            l.ergebnis(r, f);
        }
    }
    {
        Lauf l;
        Vektor v = a;
        v.Name = "v";
        const RV g = Ganz(R(a));
        // VektorGanzzahlig changes v in place and returns it, compared against the reference's
        // whole multiple Ganz. On overflow v becomes three B(0, 0) boxes and keeps its name.
        const Vektor r = VektorGanzzahlig(v);
        if (Passt(g)) {
            l.keineMeldung();
            RC_ASSERT(r == Als(g));
            RC_ASSERT(v == P(r.x1, r.x2, r.x3, "v"));
        } else {
            l.eineMeldung();
            RC_ASSERT(v == P(B(0, 0), B(0, 0), B(0, 0), "v"));
        }
    }
}

RC_GTEST_PROP(ExaktEigenschaften, LineMeetsPlaneAndFeetOfPerpendiculars, ()) {
    const Punkt A = *punkt(), Q0 = *punkt(), X = *punkt();
    const Vektor u = *nichtNull(), n = *nichtNull();
    {
        Lauf l;
        // A parallel line (u . n = 0) gives three B(0, 0) when it lies in the plane and three B(1,
        // 0) when it misses it, with no report. Otherwise the result is S = A + ((Q0 - A) . n / u
        // . n) u. For example, A = 0, u = (1, 0, 0), Q0 = (2, 0, 0) and n = (1, 0, 0) give (2, 0,
        // 0).
        const Punkt r = SchnittGeradeEbene(A, u, Q0, n);
        const Q un = Dot(R(u), R(n)), wn = Dot(R(Q0) - R(A), R(n));
        if (un == 0) {
            l.keineMeldung();
            RC_ASSERT(r == (wn == 0 ? P(B(0, 0), B(0, 0), B(0, 0)) : P(B(1, 0), B(1, 0), B(1, 0))));
        } else {
            const RV S = R(A) + (wn / un) * R(u);
            l.ergebnis(r, S);
        }
    }
    {
        Lauf l;
        const Punkt r = LotfusspunktGerade(X, A, u);
        // The foot is A plus the projection of X - A onto u; u . u is never 0 because u is drawn
        // nonzero.
        const RV F = R(A) + (Dot(R(X) - R(A), R(u)) / Dot(R(u), R(u))) * R(u);
        l.ergebnis(r, F);
    }
    {
        // The exact predicates of the windows agree with the reference.
        Lauf l;
        // These predicates never report. When the reference foot in the plane fits, PunktInEbene
        // must accept it.
        RC_ASSERT(PunktInEbene(X, n, Q0) == (Dot(R(X) - R(Q0), R(n)) == 0));
        RC_ASSERT(PunktAufGerade(X, A, u) == Null(Cross(R(X) - R(A), R(u))));
        const RV F = Fuss(R(X), R(n), R(Q0));
        if (Passt(F)) RC_ASSERT(PunktInEbene(Als(F), n, Q0));
        l.keineMeldung();
    }
}

RC_GTEST_PROP(ExaktEigenschaften, TwoEquations, ()) {
    const Vektor a = *punkt(), b = *punkt(), c = *punkt();
    Lauf l;
    const Bruch r = ZweiGleichungen(a, b, c);
    // These are copies, so swapping components here leaves a, b and c untouched.
    RV ra = R(a), rb = R(b), rc = R(c);
    // When a's first component is 0, the first two components swap roles for all three vectors. If
    // it is still 0, or the determinant b1 a0 - b0 a1 is 0, the routine must give B(0, 0) without
    // a report.
    if (ra[0] == 0) {
        std::swap(ra[0], ra[1]);
        std::swap(rb[0], rb[1]);
        std::swap(rc[0], rc[1]);
    }
    const Q det = rb[1] * ra[0] - rb[0] * ra[1];
    if (ra[0] == 0 || det == 0) {
        l.keineMeldung();
        RC_ASSERT(r == B(0, 0));
        return;
    }
    // Example: a = (1, 0, 0), b = (0, 1, 0) and c = (2, 3, 0) give det = 1 and t = (3*1 - 2*0) / 1
    // = 3.
    const Q t = (rc[1] * ra[0] - rc[0] * ra[1]) / det;
    l.ergebnis(r, t);
}

// ----- distances -----

RC_GTEST_PROP(ExaktEigenschaften, DistanceOfAPointFromAPlaneIsNeverRefused, ()) {
    const Punkt A = *punkt(), P0 = *punkt();
    const Vektor n = *nichtNull();
    Lauf l;
    // The distance is a double, so no input may cause a report. It must match |D| / |n| within a
    // relative 1e-9 and be exactly 0 just when D is.
    const double d = AbstandPunktEbene(A, n, P0);
    l.keineMeldung();
    const Q D = Dot(R(A) - R(P0), R(n));
    const double erwartet = std::fabs(static_cast<double>(D)) / std::sqrt(static_cast<double>(Dot(R(n), R(n))));
    RC_ASSERT(std::fabs(d - erwartet) <= 1e-9 * std::max(1.0, erwartet));
    RC_ASSERT((d == 0) == (D == 0));
}

// ----- plane forms and constructions -----

RC_GTEST_PROP(ExaktEigenschaften, SimplifiedEquation, ()) {
    Bruch w[4] = {*zahl(), *zahl(), *zahl(), *zahl()};
    if (w[0].Zaehler == 0 && w[1].Zaehler == 0 && w[2].Zaehler == 0) return;
    // Reference: Primitiv, then the sign rule. When any of the four values does not fit, the
    // routine must leave the inputs as they were, return Rechenfehler and report once.
    std::array<Q, 4> e = Primitiv(std::array<Q, 4>{R(w[0]), R(w[1]), R(w[2]), R(w[3])});
    Vorzeichen(e);
    const bool passt = Passt(e[0]) && Passt(e[1]) && Passt(e[2]) && Passt(e[3]);
    const Bruch vorher[4] = {w[0], w[1], w[2], w[3]};
    Lauf l;
    const EbenenFehler f = GleichungVereinfachen(w[0], w[1], w[2], w[3]);
    for (int i = 0; i < 4; ++i) RC_ASSERT(w[i] == (passt ? Als(e[i]) : vorher[i]));
    if (passt) {
        RC_ASSERT(f == EbenenFehler::Keiner);
        l.keineMeldung();
    } else {
        RC_ASSERT(f == EbenenFehler::Rechenfehler);
        l.eineMeldung();
    }
}

RC_GTEST_PROP(ExaktEigenschaften, PlaneFromItsParameterFormAndFromDirections, ()) {
    const Punkt A = *punkt();
    const Vektor u = *punkt(), v = *punkt();
    const RV w = Cross(R(u), R(v));
    // The reference normal is the whole multiple of u x v, with d = n . A. The normal point NP
    // sits on the first axis where n is nonzero, at d / n[i].
    const RV n = Ganz(w);
    const Q d = Dot(n, R(A));
    RV NP{0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (n[i] != 0) {
            NP[i] = d / n[i];
            break;
        }
    // The conversion needs n, d and NP to fit, while EbeneAusRichtungen below needs only n and d.
    const bool passt = Passt(n) && Passt(d) && Passt(NP);
    {
        Lauf l;
        EbenenEingabe e;
        e.P = A;
        e.u = u;
        e.v = v;
        e.n = P(B(1, 0), B(0), B(0));  // no typed equation to keep
        e.d = B(0);
        const EbenenUmformung r = EbeneAusParameterform(e);
        // Parallel or zero directions give NichtDefiniert with no report.
        if (Null(w)) {
            RC_ASSERT(r.fehler == EbenenFehler::NichtDefiniert);
            l.keineMeldung();
        } else if (passt) {
            RC_ASSERT(r.fehler == EbenenFehler::Keiner);
            RC_ASSERT(r.ebene.Normalenvektor == Als(n));
            RC_ASSERT(r.ebene.d == Als(d));
            RC_ASSERT(r.ebene.Normalenpunkt == Als(NP));
            l.keineMeldung();
        } else {
            RC_ASSERT(r.fehler == EbenenFehler::Rechenfehler);
            l.eineMeldung();
        }
    }
    {
        Lauf l;
        Ebene E;
        E.Name = "alt";
        // On overflow E is left untouched, which is checked through its name.
        const EbenenFehler f = EbeneAusRichtungen(A, u, v, E);
        if (Null(w)) {
            RC_ASSERT(f == EbenenFehler::NichtDefiniert);
            l.keineMeldung();
        } else if (Passt(n) && Passt(d)) {
            RC_ASSERT(f == EbenenFehler::Keiner);
            RC_ASSERT(E.Normalenvektor == Als(n));
            RC_ASSERT(E.d == Als(d));
            l.keineMeldung();
        } else {
            RC_ASSERT(f == EbenenFehler::Rechenfehler);
            RC_ASSERT(E.Name == "alt");
            l.eineMeldung();
        }
    }
}

RC_GTEST_PROP(ExaktEigenschaften, WholeNumberEquationAndDirectionsFromANormal, ()) {
    const Punkt A = *punkt();
    const Vektor n = *nichtNull();
    {
        // Reference: the whole normal m, d = m . A, then every value times d's denominator and the
        // sign rule. For example, n = (1, 0, 0) and A = (1/2, 0, 0) give (2, 0, 0, 1).
        const RV m = Ganz(R(n));
        const Q d = Dot(m, R(A));
        const Q nenner = Q(denominator(d));
        std::array<Q, 4> e{nenner * m[0], nenner * m[1], nenner * m[2], d * nenner};
        Vorzeichen(e);
        const bool passt = Passt(e[0]) && Passt(e[1]) && Passt(e[2]) && Passt(e[3]);
        Lauf l;
        Vektor nn = n;
        Bruch dd = B(7);
        // The routine returns whether its values fit; on failure nn and dd keep their old values,
        // 7 included.
        RC_ASSERT(GleichungGanzzahlig(A, nn, dd) == passt);
        if (passt) {
            l.keineMeldung();
            RC_ASSERT(nn == P(Als(e[0]), Als(e[1]), Als(e[2])));
            RC_ASSERT(dd == Als(e[3]));
        } else {
            l.eineMeldung();
            RC_ASSERT(nn == n);
            RC_ASSERT(dd == B(7));
        }
    }
    {
        RV u, v;
        Richtungen(R(n), u, v);
        RV Qn{0, 0, 0};
        Lauf l;
        Parameterform p;
        p.P.Name = "alt";
        // With d = 0 the point must be the origin, and only u and v must fit. On failure p is left
        // untouched, which is checked through the point's name.
        const bool ok = ParameterformAusGleichung(n, B(0), p);
        RC_ASSERT(ok == (Passt(u) && Passt(v)));
        if (ok) {
            l.keineMeldung();
            RC_ASSERT(p.u == Als(u));
            RC_ASSERT(p.v == Als(v));
            RC_ASSERT(p.P == Als(Qn));
        } else {
            l.eineMeldung();
            RC_ASSERT(p.P.Name == "alt");
        }
    }
}

// ----- reflections -----

RC_GTEST_PROP(ExaktEigenschaften, PointAndLineMirroredAtAPlane, ()) {
    const Punkt X = *punkt(), Q0 = *punkt();
    const Vektor n = *nichtNull(), u = *nichtNull();
    {
        // Reference mirror: the foot L, the step D = L - X, and the image L + D.
        const RV L = Fuss(R(X), R(n), R(Q0));
        const RV D = L - R(X);
        const RV bild = L + D;
        Lauf l;
        const Spiegelschritt s = Spiegeln(X, n, Q0);
        if (Passt(L) && Passt(D) && Passt(bild)) {
            l.keineMeldung();
            RC_ASSERT(s.fertig());
            RC_ASSERT(s.L == Als(L));
            RC_ASSERT(s.D == Als(D));
            RC_ASSERT(s.bild == Als(bild));
        } else {
            l.eineMeldung();
            RC_ASSERT(s.geschafft == 0);
        }
    }
    {
        const RV rA = R(X), ru = R(u), rn = R(n), rQ = R(Q0);
        const Q un = Dot(ru, rn);
        RV aufpunkt, richtung = ru;
        // A line parallel to the plane keeps its direction and mirrors its point. Otherwise the
        // image passes through the meeting point S. Its direction is the mirror of a second point
        // B0, minus S, made whole, with B0 = A + u when A is S itself.
        if (un == 0) {
            aufpunkt = Q(2) * Fuss(rA, rn, rQ) - rA;
        } else {
            const RV S = rA + (Dot(rQ - rA, rn) / un) * ru;
            const RV B0 = S == rA ? rA + ru : rA;
            aufpunkt = S;
            richtung = Ganz(Q(2) * Fuss(B0, rn, rQ) - B0 - S);
        }
        Lauf l;
        const GeradenSpiegelung g = GeradeSpiegeln(X, u, n, Q0);
        // lage is checked whether or not the values fit. If u . n != 0 the line meets the plane;
        // otherwise it lies in the plane when A does, and is parallel when A does not.
        RC_ASSERT(g.lage == (un != 0                                ? GeradeZuEbene::Schneidet
                             : Dot(rA - rQ, rn) == 0 ? GeradeZuEbene::LiegtIn
                                                                    : GeradeZuEbene::Parallel));
        if (Passt(aufpunkt) && Passt(richtung)) {
            l.keineMeldung();
            RC_ASSERT(g.fertig);
            RC_ASSERT(g.aufpunkt == Als(aufpunkt));
            RC_ASSERT(g.richtung == Als(richtung));
        } else {
            l.eineMeldung();
            RC_ASSERT(!g.fertig);
        }
    }
}

// ----- list texts -----

// The reference's text of a fraction: "-3/4", "5".
std::string Text(const Q& q) {
    // The sign sits in the numerator, and a denominator of 1 is left out.
    std::string s = numerator(q).str();
    if (denominator(q) != 1) s += "/" + denominator(q).str();
    return s;
}

// The expanded equation is written exactly and never reports; it tells the spheres whose values
// (centre, r^2, 2*m with either sign, the right-hand side) all fit 32-bit fractions.
RC_GTEST_PROP(ExaktEigenschaften, ExpandedSphereEquationIsExactAndFitsWhenEveryValueDoes, ()) {
    Kugel k;
    k.Mittelpunkt = *punkt();
    k.RadiusQuadrat = *rc::gen::suchThat(zahl(), [](Bruch b) { return b.Zaehler != 0; });
    const RV m = R(k.Mittelpunkt);
    // The right-hand side is r^2 - m . m; a centre of (1, 2, 0) and r^2 = 9 give 9 - 5 = 4.
    const Q rechts = R(k.RadiusQuadrat) - Dot(m, m);
    bool passt = Passt(rechts);
    for (const Q& x : m) passt = passt && Passt(Q(2) * x) && Passt(Q(-2) * x);
    Lauf l;
    M().Kugeln[1] = k;
    // KugelAllgText reads the sphere from slot 1 of M().Kugeln. The text after its last "= " must
    // be the exact right-hand side.
    const std::string t = KugelAllgText("K", 1);
    l.keineMeldung();
    RC_ASSERT(t.substr(t.rfind("= ") + 2) == Text(rechts));
    RC_ASSERT(KugelGleichungenPassen(k) == passt);
}

}  // namespace
