// The sphere computations and the two sphere forms against an independent exact reference
// (Boost's cpp_rational, as Referenz.h holds it): whenever every result fits a 32-bit fraction the
// values are equal and nothing is reported; whenever one does not fit there is exactly one report
// and nothing is given.
#include "Geometrie.h"
#include "Kugelformen.h"
#include "Kugelrechnung.h"
#include "KernRecorder.h"
#include "Referenz.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <array>
#include <cmath>
#include <optional>

using namespace referenz;

namespace {

// Equal value, reduced, the sign on the numerator.
bool Gleich(const Bruch& b, const Q& q) {
    // The result must also be reduced and have a positive denominator, so 2/4 or 1/-2 fails here
    // even when its value matches q.
    return b.Nenner > 0 && boost::multiprecision::gcd(cpp_int(b.Zaehler), cpp_int(b.Nenner)) == 1 && R(b) == q;
}
bool Gleich(const Punkt& p, const RV& q) { return Gleich(p.x1, q[0]) && Gleich(p.x2, q[1]) && Gleich(p.x3, q[2]); }

// School-size fractions (integers -9..9, denominators up to 12), now and then a value near 2^31.
rc::Gen<Bruch> bruch() {
    // Numerators -9..9 and denominators 1..12, reduced by Kuerzen.
    auto klein = rc::gen::apply(
        [](int z, int n) {
            Bruch b{z, n};
            return Kuerzen(b);
        },
        rc::gen::inRange(-9, 10), rc::gen::inRange(1, 13));
    // Values chosen so that products and sums can leave 32 bits: for example 46341^2 = 2147488281
    // exceeds 2^31 - 1.
    auto gross = rc::gen::apply(
        [](std::int32_t z, std::int32_t n) {
            Bruch b{z, n};
            return Kuerzen(b);
        },
        rc::gen::element<std::int32_t>(2147483647, -2147483647, 1073741823, 46341, -65536, 123456789),
        rc::gen::element<std::int32_t>(1, 1, 2, 3, 65536, 2147483647));
    // About one fraction in thirteen is a large one.
    return rc::gen::weightedOneOf<Bruch>({{12, klein}, {1, gross}});
}
rc::Gen<Punkt> punkt() {
    return rc::gen::apply([](Bruch a, Bruch b, Bruch c) { return Punkt{a, b, c, {}}; }, bruch(), bruch(), bruch());
}

// Runs f on a fresh core; checks the report count against whether everything fits.
template <typename F>
void Pruefen(bool passt, F&& f) {
    // Created before f runs, so every report from f lands in rec and is counted after f returns.
    KernRecorder rec;
    f();
    // Fitting results must come with no report, non-fitting ones with exactly one.
    RC_ASSERT(rec.meldungen.size() == (passt ? 0u : 1u));
}

// The centre of the sphere through four points by Gaussian elimination; nothing when singular.
std::optional<RV> VierPunkteRef(const RV& a, const std::array<RV, 3>& p) {
    // A centre X at equal distance from a and p_i satisfies 2(a - p_i)·X = |a|^2 - |p_i|^2; each
    // row i of the 3x4 augmented matrix holds one such equation.
    Q m[3][4];
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) m[i][k] = 2 * (a[k] - p[i][k]);
        m[i][3] = Dot(a, a) - Dot(p[i], p[i]);
    }
    // Gauss-Jordan elimination with a search for a nonzero pivot. A column with no nonzero pivot
    // left means the points lie in one plane or repeat, so there is no unique centre.
    for (int k = 0; k < 3; ++k) {
        int z = k;
        while (z < 3 && m[z][k] == 0) ++z;
        if (z == 3) return std::nullopt;
        // Moves the pivot row into place before eliminating.
        for (int q = 0; q < 4; ++q) std::swap(m[k][q], m[z][q]);
        // Clears column k in every other row, not only in the rows below, so the matrix ends
        // diagonal and each coordinate is read off directly below.
        for (int r = 0; r < 3; ++r) {
            if (r == k || m[r][k] == 0) continue;
            const Q f = m[r][k] / m[k][k];
            for (int q = 0; q < 4; ++q) m[r][q] -= f * m[k][q];
        }
    }
    return RV{m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sphere constructions

RC_GTEST_PROP(KugelKonstruktionenExakt, CentreAndPointGiveTheSquaredDistance, ()) {
    const Punkt m = *punkt();
    // In one case of six p equals m, which gives r2 = 0.
    const Punkt p = *rc::gen::weightedOneOf<Punkt>({{5, punkt()}, {1, rc::gen::just(m)}});
    const Q r2 = Dot(R(p) - R(m), R(p) - R(m));
    // r2 = 0 counts as fitting because that case is NichtDefiniert with no report.
    const bool passt = r2 == 0 || Passt(r2);
    Pruefen(passt, [&] {
        const KugelAusDaten k = KugelMittelpunktPunkt(m, p);
        if (r2 == 0) {
            RC_ASSERT(k.status == KugelRechnung::NichtDefiniert);
        } else if (passt) {
            RC_ASSERT(k.status == KugelRechnung::Ok);
            RC_ASSERT(Gleich(k.r2, r2));
            RC_ASSERT(Gleich(k.mitte, R(m)));
        } else {
            RC_ASSERT(k.status == KugelRechnung::Ueberlauf);
        }
    });
}

RC_GTEST_PROP(KugelKonstruktionenExakt, FourPointsGiveTheCentreOfTheSystemAndItsSquaredRadius, ()) {
    const Punkt A = *punkt(), B = *punkt(), C = *punkt();
    // Now and then a point in the plane of the other three, or a point twice.
    const Punkt D = *rc::gen::weightedOneOf<Punkt>(
        {{6, punkt()}, {1, rc::gen::just(A)}, {1, rc::gen::just(Punkt{Bruch{1, 1}, Bruch{0, 1}, Bruch{0, 1}, {}})}});
    // The reference solves with A as the base point and B, C, D as the other three.
    const auto X = VierPunkteRef(R(A), {R(B), R(C), R(D)});
    const Q r2 = X ? Dot(R(A) - *X, R(A) - *X) : Q(0);
    // A singular system also counts as fitting, so it must give NichtDefiniert with no report.
    const bool passt = !X || (Passt(*X) && Passt(r2));
    Pruefen(passt, [&] {
        const KugelAusDaten k = KugelDurchVierPunkte(A, B, C, D);
        if (!X) {
            RC_ASSERT(k.status == KugelRechnung::NichtDefiniert);
        } else if (passt) {
            RC_ASSERT(k.status == KugelRechnung::Ok);
            RC_ASSERT(Gleich(k.mitte, *X));
            RC_ASSERT(Gleich(k.r2, r2));
        } else {
            RC_ASSERT(k.status == KugelRechnung::Ueberlauf);
            // An overflow leaves r2 with denominator 0.
            RC_ASSERT(k.r2.Nenner == 0);
        }
    });
}

RC_GTEST_PROP(KugelKonstruktionenExakt, CentreAndTangentPlaneGiveTheFootAndSquaredDistance, ()) {
    const Punkt m = *punkt(), q = *punkt();
    Punkt n = *punkt();
    // A zero normal vector is rejected as a precondition.
    RC_PRE(!Null(R(n)));
    const RV F = Fuss(R(m), R(n), R(q));
    const Q r2 = Dot(F - R(m), F - R(m));
    // r2 = 0 counts as fitting, so a centre on the plane must come with no report.
    const bool passt = Passt(F) && (r2 == 0 || Passt(r2));
    Pruefen(passt, [&] {
        const KugelMitTangentialebene k = KugelMittelpunktEbene(m, n, q);
        if (!passt) {
            RC_ASSERT(k.status == KugelRechnung::Ueberlauf);
            // On overflow the foot point comes back with denominator 0 in x1.
            RC_ASSERT(k.F.x1.Nenner == 0);
            return;
        }
        RC_ASSERT(Gleich(k.F, F));
        // The foot is checked even when r2 = 0; only the status tells that there is no sphere.
        RC_ASSERT(k.status == (r2 == 0 ? KugelRechnung::NichtDefiniert : KugelRechnung::Ok));
        if (r2 != 0) RC_ASSERT(Gleich(k.r2, r2));
    });
}

RC_GTEST_PROP(KugelKonstruktionenExakt, TangentPlaneAtAPointOfTheSphere, ()) {
    const Punkt m = *punkt(), b = *punkt();
    // The normal of the tangent plane at b is b - m.
    const RV n = R(b) - R(m);
    const Q s = Dot(n, n);
    Kugel k;
    k.Mittelpunkt = m;
    // Mostly the sphere through B (when |B - M|^2 fits), sometimes another one.
    if (Passt(s) && *rc::gen::inRange(0, 4) > 0)
        k.RadiusQuadrat = Bruch{static_cast<std::int32_t>(numerator(s)), static_cast<std::int32_t>(denominator(s))};
    else
        k.RadiusQuadrat = *bruch();
    const bool auf = R(k.RadiusQuadrat) == s;
    RV u, v;
    // The reference plane is n·x = d, with d = b·n; Richtungen gives the two directions the test
    // expects for it.
    Richtungen(n, u, v);
    const Q d = Dot(R(b), n);
    // Cases that end before any arithmetic (b off the sphere, or b at the centre) count as
    // fitting.
    const bool passt = !auf || Null(n) || (Passt(n) && Passt(u) && Passt(v) && Passt(d));
    Pruefen(passt, [&] {
        const TangentialebeneImPunkt t = TangentialebeneAn(k, b);
        if (!auf) {
            RC_ASSERT(t.status == TangentialebeneImPunkt::NichtAufKugel);
        } else if (Null(n)) {
            RC_ASSERT(t.status == TangentialebeneImPunkt::NichtDefiniert);
        } else if (passt) {
            RC_ASSERT(t.status == TangentialebeneImPunkt::Ok);
            RC_ASSERT(Gleich(t.n, n));
            RC_ASSERT(Gleich(t.u, u));
            RC_ASSERT(Gleich(t.v, v));
            RC_ASSERT(Gleich(t.d, d));
        } else {
            RC_ASSERT(t.status == TangentialebeneImPunkt::Ueberlauf);
        }
    });
}

RC_GTEST_PROP(KugelKonstruktionenExakt, SpheresThroughACircleLieOnTheNormal, ()) {
    const Punkt ms = *punkt();
    const Punkt n = *punkt();
    RC_PRE(!Null(R(n)));
    // The window passes only positive r^2 and r'^2.
    const auto positiv = [](Bruch b) {
        // Turns the numerator nonzero and positive, so every r^2 and r'^2 reaches the computation.
        if (b.Zaehler == 0) b.Zaehler = 1;
        if (b.Zaehler < 0) b.Zaehler = -b.Zaehler;
        return b;
    };
    const Bruch r2 = positiv(*bruch()), rs2 = positiv(*bruch());
    // With t^2 = r^2 - r'^2 > 0 the centres are ms ± lambda*n, where lambda = sqrt(t^2 / |n|^2).
    const Q t2 = R(r2) - R(rs2);
    std::optional<RV> m1, m2;
    if (t2 > 0) {
        const Q q = t2 / Dot(R(n), R(n));
        const cpp_int wz = boost::multiprecision::sqrt(numerator(q)), wn = boost::multiprecision::sqrt(denominator(q));
        Q lambda;
        // The root is exact when numerator and denominator are both perfect squares: q = 9/4 gives
        // lambda = 3/2.
        if (wz * wz == numerator(q) && wn * wn == denominator(q)) {
            lambda = Q(wz, wn);
        } else {
            // Otherwise lambda is rounded to thousandths. For example q = 2 gives sqrt =
            // 1.41421..., rounded to 1414/1000.
            const double qd = Passt(q) ? static_cast<double>(numerator(q)) / static_cast<double>(denominator(q))
                                       : static_cast<double>(q);
            lambda = Q(cpp_int(std::nearbyint(std::sqrt(qd) * 1000)), 1000);
        }
        m1 = R(ms) + lambda * R(n);
        m2 = R(ms) - lambda * R(n);
    }
    const bool passt = !m1 || (Passt(*m1) && Passt(*m2));
    Pruefen(passt, [&] {
        const KugelnDurchKreis k = KugelnDurchKreisBerechnen(ms, n, r2, rs2);
        // t^2 <= 0 leaves m1 empty; that must be NichtDefiniert.
        if (!m1) {
            RC_ASSERT(k.status == KugelRechnung::NichtDefiniert);
        } else if (passt) {
            RC_ASSERT(k.status == KugelRechnung::Ok);
            RC_ASSERT(Gleich(k.M1, *m1));
            RC_ASSERT(Gleich(k.M2, *m2));
        } else {
            RC_ASSERT(k.status == KugelRechnung::Ueberlauf);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Positions

RC_GTEST_PROP(KugelLagenExakt, PlaneOfTwoSpheresIsTheRadicalPlaneWithCoprimeIntegerNormal, ()) {
    Kugel k1, k2;
    k1.Mittelpunkt = *punkt();
    // In one case of seven both centres are equal, which leaves the plane undefined.
    k2.Mittelpunkt = *rc::gen::weightedOneOf<Punkt>({{6, punkt()}, {1, rc::gen::just(k1.Mittelpunkt)}});
    k1.RadiusQuadrat = *bruch();
    k2.RadiusQuadrat = *bruch();
    const RV m1 = R(k1.Mittelpunkt), m2 = R(k2.Mittelpunkt);
    // From |x - m1|^2 - r1^2 = |x - m2|^2 - r2^2 follows w·x = d with w = 2(m2 - m1) and d =
    // |m2|^2 - |m1|^2 + r1^2 - r2^2.
    const RV w = Q(2) * (m2 - m1);
    RV u, v;
    Richtungen(w, u, v);
    Q d = (Dot(m2, m2) - Dot(m1, m1)) + (R(k1.RadiusQuadrat) - R(k2.RadiusQuadrat));

    KernRecorder rec;
    const ExPotenzebene e = PotenzebeneExakt(k1, k2);
    // The exact computation never reports, whatever the size of the values.
    RC_ASSERT(rec.meldungen.empty());
    RC_ASSERT(e.definiert == !Null(w));
    const auto gleich = [](const ExPunkt& a, const RV& b) {
        const auto g = [](const Exakt& x, const Q& y) {
            // Exakt and the reference are compared through their numerator and denominator written
            // as decimal strings.
            return Q(cpp_int(x.get_num().get_str()), cpp_int(x.get_den().get_str())) == y;
        };
        return g(a.x1, b[0]) && g(a.x2, b[1]) && g(a.x3, b[2]);
    };
    // u and v are checked even when the plane is undefined.
    RC_ASSERT(gleich(e.u, u));
    RC_ASSERT(gleich(e.v, v));
    if (!e.definiert) return;
    // The expected normal n is Ganz(w); d is scaled by n[i]/w[i] at the first nonzero component of
    // w, so n·x = d is the same plane as w·x = d. For example, if n has half the size of w, d is
    // halved.
    const RV n = Ganz(w);
    int i = 0;
    while (w[i] == 0) ++i;
    d *= n[i] / w[i];
    RC_ASSERT(gleich(e.n, n));
    RC_ASSERT(gleich({e.d, Exakt(0), Exakt(0)}, RV{d, 0, 0}));
    // Q lies on the plane, F is the foot from M1 and r'^2 = r1^2 - |F - M1|^2.
    RC_ASSERT(gleich({ExSkalarprodukt(e.n, e.Q), Exakt(0), Exakt(0)}, RV{d, 0, 0}));
    // The foot from m1 on n·x = d is m1 + ((d - n·m1)/|n|^2)·n.
    const RV F = m1 + ((d - Dot(n, m1)) / Dot(n, n)) * n;
    RC_ASSERT(gleich(e.F, F));
    // The radius of the intersection circle follows from r1^2 minus the squared distance from m1
    // to the plane.
    RC_ASSERT(gleich({e.rs2, Exakt(0), Exakt(0)}, RV{R(k1.RadiusQuadrat) - Dot(F - m1, F - m1), 0, 0}));
}

RC_GTEST_PROP(KugelLagenExakt, ConversionGivesAllResultsOrNoneWithOneReport, ()) {
    const Punkt a = *punkt(), b = *punkt();
    const Bruch c = *bruch();
    // Products that may leave 32 bits.
    const ExPunkt p = ExPlus(Ex(a), ExMal(Ex(c), Ex(b)));
    const Exakt q = ExSkalarprodukt(Ex(a), Ex(b));
    const RV pr = R(a) + R(c) * R(b);
    const Q qr = Dot(R(a), R(b));
    const bool passt = Passt(pr) && Passt(qr);
    Pruefen(passt, [&] {
        Punkt P;
        // 7/7 is a marker: it stays untouched if the conversion gives nothing.
        Bruch Q{7, 7};
        // AlleAlsPunkt returns true only if every value fits.
        RC_ASSERT(AlleAlsPunkt({{&p, &P}}, {{&q, &Q}}) == passt);
        if (passt) {
            RC_ASSERT(Gleich(P, pr));
            RC_ASSERT(Gleich(Q, qr));
        } else {
            // On failure no output is written and the point is marked by denominator 0, so a
            // partial result can never be taken for a valid one.
            RC_ASSERT((Q == Bruch{7, 7}));
            RC_ASSERT(P.x1.Nenner == 0);
        }
    });
}

RC_GTEST_PROP(KugelLagenExakt, PlaneDistanceAgreesWithTheExactValue, ()) {
    const Punkt a = *punkt(), p = *punkt(), n = *punkt();
    RC_PRE(!Null(R(n)));
    KernRecorder rec;
    // A distance goes through doubles and never reports.
    const double d = AbstandPunktEbene(a, n, p);
    RC_ASSERT(rec.meldungen.empty());
    const Q z = Dot(R(a) - R(p), R(n));
    // Reference distance: |(a - p)·n| / |n|.
    const double exakt = std::fabs(static_cast<double>(z)) / std::sqrt(static_cast<double>(Dot(R(n), R(n))));
    // A relative tolerance of 1e-9, which becomes absolute for distances below 1.
    RC_ASSERT(std::fabs(d - exakt) <= 1e-9 * std::max(1.0, exakt));
}

// ---------------------------------------------------------------------------------------------
// The two forms of a sphere

RC_GTEST_PROP(KugelformenExakt, BothFormsAgreeWithTheReference, ()) {
    const Punkt m = *punkt();
    const Bruch r2 = *bruch();
    const RV mr = R(m);
    // Expanded form of the centre form: (a, b, c) = -2m and d = r2 - |m|^2.
    const RV abc = Q(-2) * mr;
    const Q d = R(r2) - Dot(mr, mr);
    const auto text = [](const Bruch& b) { return BruchText(b); };

    // From the centre form.
    {
        // A sphere needs a positive r^2 numerator; zero or negative gives NichtDefiniert with no
        // report.
        const bool definiert = r2.Zaehler > 0;
        const bool passt = !definiert || (Passt(abc) && Passt(d));
        Pruefen(passt, [&] {
            // The values go through BruchText, so this also exercises the parser on every
            // generated fraction.
            const KugelUmformung u = KugelAusMittelform(text(m.x1), text(m.x2), text(m.x3), text(r2));
            if (!definiert) {
                RC_ASSERT(u.status == KugelStatus::NichtDefiniert);
            } else if (passt) {
                RC_ASSERT(u.status == KugelStatus::Kugel);
                RC_ASSERT(Gleich(Punkt{u.f.a, u.f.b, u.f.c, {}}, abc));
                RC_ASSERT(Gleich(u.f.d, d));
                RC_ASSERT(Gleich(Punkt{u.f.m1, u.f.m2, u.f.m3, {}}, mr));
            } else {
                RC_ASSERT(u.status == KugelStatus::Rechenfehler);
            }
        });
    }
    // From a stored record.
    {
        Kugel k;
        k.Mittelpunkt = m;
        k.RadiusQuadrat = r2;
        // A stored record is not checked for a positive r^2: whenever it fits, the status must be
        // Kugel.
        const bool passt = Passt(abc) && Passt(d);
        Pruefen(passt, [&] {
            const KugelUmformung u = KugelGleichungAus(k);
            RC_ASSERT(u.status == (passt ? KugelStatus::Kugel : KugelStatus::Rechenfehler));
            if (passt) RC_ASSERT(Gleich(u.f.d, d));
        });
    }
    // From the expanded equation with a, b, c = the given values and d = r2.
    {
        // The same numbers read as the equation's a, b, c and d: the centre is -(a, b, c)/2 and
        // r^2 = d + |centre|^2.
        const RV mm = Q(-1, 2) * mr;
        const Q rr = R(r2) + Dot(mm, mm);
        // Only a positive r^2 gives a sphere.
        const bool definiert = rr > 0;
        const bool passt = !definiert || (Passt(mm) && Passt(rr));
        Pruefen(passt, [&] {
            const KugelUmformung u = KugelAusGleichung(text(m.x1), text(m.x2), text(m.x3), text(r2));
            if (!definiert) {
                RC_ASSERT(u.status == KugelStatus::NichtDefiniert);
            } else if (passt) {
                RC_ASSERT(u.status == KugelStatus::Kugel);
                RC_ASSERT(Gleich(Punkt{u.f.m1, u.f.m2, u.f.m3, {}}, mm));
                RC_ASSERT(Gleich(u.f.r2, rr));
            } else {
                RC_ASSERT(u.status == KugelStatus::Rechenfehler);
            }
        });
    }
}
