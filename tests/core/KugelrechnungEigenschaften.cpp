// The sphere computations and the two sphere forms against an independent exact reference
// (Boost's cpp_rational): whenever every result fits a 32-bit fraction the values are equal and
// nothing is reported; whenever one does not fit there is exactly one report and nothing is given.
#include "Geometrie.h"
#include "Kugelformen.h"
#include "Kugelrechnung.h"
#include "KernRecorder.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <array>
#include <cmath>
#include <optional>

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;
using R3 = std::array<cpp_rational, 3>;

cpp_rational Rat(const Bruch& b) { return cpp_rational(cpp_int(b.Zaehler), cpp_int(b.Nenner)); }
R3 Rat(const Punkt& p) { return {Rat(p.x1), Rat(p.x2), Rat(p.x3)}; }

bool PasstRef(const cpp_rational& q) {
    return numerator(q) >= INT32_MIN && numerator(q) <= INT32_MAX && denominator(q) <= INT32_MAX;
}
bool PasstRef(const R3& p) { return PasstRef(p[0]) && PasstRef(p[1]) && PasstRef(p[2]); }
// Equal value, reduced, the sign on the numerator.
bool Gleich(const Bruch& b, const cpp_rational& q) {
    return b.Nenner > 0 && boost::multiprecision::gcd(cpp_int(b.Zaehler), cpp_int(b.Nenner)) == 1 && Rat(b) == q;
}
bool Gleich(const Punkt& p, const R3& q) { return Gleich(p.x1, q[0]) && Gleich(p.x2, q[1]) && Gleich(p.x3, q[2]); }

R3 Minus(const R3& a, const R3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
R3 Plus(const R3& a, const R3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
R3 Mal(const cpp_rational& k, const R3& a) { return {k * a[0], k * a[1], k * a[2]}; }
cpp_rational Dot(const R3& a, const R3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// School-size fractions (integers -9..9, denominators up to 12), now and then a value near 2^31.
rc::Gen<Bruch> bruch() {
    auto klein = rc::gen::apply(
        [](int z, int n) {
            Bruch b{z, n};
            return Kuerzen(b);
        },
        rc::gen::inRange(-9, 10), rc::gen::inRange(1, 13));
    auto gross = rc::gen::apply(
        [](std::int32_t z, std::int32_t n) {
            Bruch b{z, n};
            return Kuerzen(b);
        },
        rc::gen::element<std::int32_t>(2147483647, -2147483647, 1073741823, 46341, -65536, 123456789),
        rc::gen::element<std::int32_t>(1, 1, 2, 3, 65536, 2147483647));
    return rc::gen::weightedOneOf<Bruch>({{12, klein}, {1, gross}});
}
rc::Gen<Punkt> punkt() {
    return rc::gen::apply([](Bruch a, Bruch b, Bruch c) { return Punkt{a, b, c, {}}; }, bruch(), bruch(), bruch());
}

// Runs f on a fresh core; checks the report count against whether everything fits.
template <typename F>
void Pruefen(bool passt, F&& f) {
    KernRecorder rec;
    f();
    RC_ASSERT(rec.meldungen.size() == (passt ? 0u : 1u));
}

// The centre of the sphere through four points by Gaussian elimination; nothing when singular.
std::optional<R3> VierPunkteRef(const R3& a, const std::array<R3, 3>& p) {
    cpp_rational m[3][4];
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) m[i][k] = 2 * (a[k] - p[i][k]);
        m[i][3] = Dot(a, a) - Dot(p[i], p[i]);
    }
    for (int k = 0; k < 3; ++k) {
        int z = k;
        while (z < 3 && m[z][k] == 0) ++z;
        if (z == 3) return std::nullopt;
        for (int q = 0; q < 4; ++q) std::swap(m[k][q], m[z][q]);
        for (int r = 0; r < 3; ++r) {
            if (r == k || m[r][k] == 0) continue;
            const cpp_rational f = m[r][k] / m[k][k];
            for (int q = 0; q < 4; ++q) m[r][q] -= f * m[k][q];
        }
    }
    return R3{m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}

// The shortest integer vector of v's direction with the program's sign rules.
R3 GanzzahligRef(R3 v) {
    if ((v[0] < 0) + (v[1] < 0) + (v[2] < 0) > 1) v = Mal(-1, v);
    int nichtNull = 0, einzig = 0;
    for (int i = 0; i < 3; ++i)
        if (v[i] != 0) ++nichtNull, einzig = i;
    if (nichtNull == 0) return v;
    if (nichtNull == 1) {
        R3 e{0, 0, 0};
        e[einzig] = 1;
        return e;
    }
    cpp_int l = 1;
    for (const auto& x : v) l = boost::multiprecision::lcm(l, denominator(x));
    cpp_int g = 0;
    for (const auto& x : v) g = boost::multiprecision::gcd(g, numerator(cpp_rational(x * l)));
    return Mal(cpp_rational(l, g), v);
}

void RichtungenRef(const R3& n, R3& u, R3& v) {
    if (n[0] != 0) {
        u = {-n[1], n[0], 0};
        v = {n[2], 0, -n[0]};
    } else if (n[1] != 0) {
        u = {n[1], 0, 0};
        v = {0, n[2], -n[1]};
    } else {
        u = {1, 0, 0};
        v = {0, 1, 0};
    }
    u = GanzzahligRef(u);
    v = GanzzahligRef(v);
}

R3 LotfussEbeneRef(const R3& p, const R3& n, const R3& q) { return Plus(p, Mal(Dot(Minus(q, p), n) / Dot(n, n), n)); }

bool IstNullRef(const R3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sphere constructions

RC_GTEST_PROP(KugelKonstruktionenExakt, CentreAndPointGiveTheSquaredDistance, ()) {
    const Punkt m = *punkt();
    const Punkt p = *rc::gen::weightedOneOf<Punkt>({{5, punkt()}, {1, rc::gen::just(m)}});
    const cpp_rational r2 = Dot(Minus(Rat(p), Rat(m)), Minus(Rat(p), Rat(m)));
    const bool passt = r2 == 0 || PasstRef(r2);
    Pruefen(passt, [&] {
        const KugelAusDaten k = KugelMittelpunktPunkt(m, p);
        if (r2 == 0) {
            RC_ASSERT(k.status == KugelRechnung::NichtDefiniert);
        } else if (passt) {
            RC_ASSERT(k.status == KugelRechnung::Ok);
            RC_ASSERT(Gleich(k.r2, r2));
            RC_ASSERT(Gleich(k.mitte, Rat(m)));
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
    const auto X = VierPunkteRef(Rat(A), {Rat(B), Rat(C), Rat(D)});
    const cpp_rational r2 = X ? Dot(Minus(Rat(A), *X), Minus(Rat(A), *X)) : cpp_rational(0);
    const bool passt = !X || (PasstRef(*X) && PasstRef(r2));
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
            RC_ASSERT(k.r2.Nenner == 0);
        }
    });
}

RC_GTEST_PROP(KugelKonstruktionenExakt, CentreAndTangentPlaneGiveTheFootAndSquaredDistance, ()) {
    const Punkt m = *punkt(), q = *punkt();
    Punkt n = *punkt();
    RC_PRE(!IstNullRef(Rat(n)));
    const R3 F = LotfussEbeneRef(Rat(m), Rat(n), Rat(q));
    const cpp_rational r2 = Dot(Minus(F, Rat(m)), Minus(F, Rat(m)));
    const bool passt = PasstRef(F) && (r2 == 0 || PasstRef(r2));
    Pruefen(passt, [&] {
        const KugelMitTangentialebene k = KugelMittelpunktEbene(m, n, q);
        if (!passt) {
            RC_ASSERT(k.status == KugelRechnung::Ueberlauf);
            RC_ASSERT(k.F.x1.Nenner == 0);
            return;
        }
        RC_ASSERT(Gleich(k.F, F));
        RC_ASSERT(k.status == (r2 == 0 ? KugelRechnung::NichtDefiniert : KugelRechnung::Ok));
        if (r2 != 0) RC_ASSERT(Gleich(k.r2, r2));
    });
}

RC_GTEST_PROP(KugelKonstruktionenExakt, TangentPlaneAtAPointOfTheSphere, ()) {
    const Punkt m = *punkt(), b = *punkt();
    const R3 n = Minus(Rat(b), Rat(m));
    const cpp_rational s = Dot(n, n);
    Kugel k;
    k.Mittelpunkt = m;
    // Mostly the sphere through B (when |B - M|^2 fits), sometimes another one.
    if (PasstRef(s) && *rc::gen::inRange(0, 4) > 0)
        k.RadiusQuadrat = Bruch{static_cast<std::int32_t>(numerator(s)), static_cast<std::int32_t>(denominator(s))};
    else
        k.RadiusQuadrat = *bruch();
    const bool auf = Rat(k.RadiusQuadrat) == s;
    R3 u, v;
    RichtungenRef(n, u, v);
    const cpp_rational d = Dot(Rat(b), n);
    const bool passt = !auf || IstNullRef(n) || (PasstRef(n) && PasstRef(u) && PasstRef(v) && PasstRef(d));
    Pruefen(passt, [&] {
        const TangentialebeneImPunkt t = TangentialebeneAn(k, b);
        if (!auf) {
            RC_ASSERT(t.status == TangentialebeneImPunkt::NichtAufKugel);
        } else if (IstNullRef(n)) {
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
    RC_PRE(!IstNullRef(Rat(n)));
    // The window passes only positive r^2 and r'^2.
    const auto positiv = [](Bruch b) {
        if (b.Zaehler == 0) b.Zaehler = 1;
        if (b.Zaehler < 0) b.Zaehler = -b.Zaehler;
        return b;
    };
    const Bruch r2 = positiv(*bruch()), rs2 = positiv(*bruch());
    const cpp_rational t2 = Rat(r2) - Rat(rs2);
    std::optional<R3> m1, m2;
    if (t2 > 0) {
        const cpp_rational q = t2 / Dot(Rat(n), Rat(n));
        const cpp_int wz = boost::multiprecision::sqrt(numerator(q)), wn = boost::multiprecision::sqrt(denominator(q));
        cpp_rational lambda;
        if (wz * wz == numerator(q) && wn * wn == denominator(q)) {
            lambda = cpp_rational(wz, wn);
        } else {
            const double qd = PasstRef(q) ? static_cast<double>(numerator(q)) / static_cast<double>(denominator(q))
                                          : static_cast<double>(q);
            lambda = cpp_rational(cpp_int(std::nearbyint(std::sqrt(qd) * 1000)), 1000);
        }
        m1 = Plus(Rat(ms), Mal(lambda, Rat(n)));
        m2 = Minus(Rat(ms), Mal(lambda, Rat(n)));
    }
    const bool passt = !m1 || (PasstRef(*m1) && PasstRef(*m2));
    Pruefen(passt, [&] {
        const KugelnDurchKreis k = KugelnDurchKreisBerechnen(ms, n, r2, rs2);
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
    k2.Mittelpunkt = *rc::gen::weightedOneOf<Punkt>({{6, punkt()}, {1, rc::gen::just(k1.Mittelpunkt)}});
    k1.RadiusQuadrat = *bruch();
    k2.RadiusQuadrat = *bruch();
    const R3 m1 = Rat(k1.Mittelpunkt), m2 = Rat(k2.Mittelpunkt);
    const R3 w = Mal(2, Minus(m2, m1));
    R3 u, v;
    RichtungenRef(w, u, v);
    cpp_rational d = (Dot(m2, m2) - Dot(m1, m1)) + (Rat(k1.RadiusQuadrat) - Rat(k2.RadiusQuadrat));

    KernRecorder rec;
    const ExPotenzebene e = PotenzebeneExakt(k1, k2);
    RC_ASSERT(rec.meldungen.empty());
    RC_ASSERT(e.definiert == !IstNullRef(w));
    const auto gleich = [](const ExPunkt& a, const R3& b) {
        const auto g = [](const Exakt& x, const cpp_rational& y) {
            return cpp_rational(cpp_int(x.get_num().get_str()), cpp_int(x.get_den().get_str())) == y;
        };
        return g(a.x1, b[0]) && g(a.x2, b[1]) && g(a.x3, b[2]);
    };
    RC_ASSERT(gleich(e.u, u));
    RC_ASSERT(gleich(e.v, v));
    if (!e.definiert) return;
    const R3 n = GanzzahligRef(w);
    int i = 0;
    while (w[i] == 0) ++i;
    d *= n[i] / w[i];
    RC_ASSERT(gleich(e.n, n));
    RC_ASSERT(gleich({e.d, Exakt(0), Exakt(0)}, R3{d, 0, 0}));
    // Q lies on the plane, F is the foot from M1 and r'^2 = r1^2 - |F - M1|^2.
    RC_ASSERT(gleich({ExSkalarprodukt(e.n, e.Q), Exakt(0), Exakt(0)}, R3{d, 0, 0}));
    const R3 F = Plus(m1, Mal((d - Dot(n, m1)) / Dot(n, n), n));
    RC_ASSERT(gleich(e.F, F));
    RC_ASSERT(gleich({e.rs2, Exakt(0), Exakt(0)}, R3{Rat(k1.RadiusQuadrat) - Dot(Minus(F, m1), Minus(F, m1)), 0, 0}));
}

RC_GTEST_PROP(KugelLagenExakt, ConversionGivesAllResultsOrNoneWithOneReport, ()) {
    const Punkt a = *punkt(), b = *punkt();
    const Bruch c = *bruch();
    // Products that may leave 32 bits.
    const ExPunkt p = ExPlus(Ex(a), ExMal(Ex(c), Ex(b)));
    const Exakt q = ExSkalarprodukt(Ex(a), Ex(b));
    const R3 pr = Plus(Rat(a), Mal(Rat(c), Rat(b)));
    const cpp_rational qr = Dot(Rat(a), Rat(b));
    const bool passt = PasstRef(pr) && PasstRef(qr);
    Pruefen(passt, [&] {
        Punkt P;
        Bruch Q{7, 7};
        RC_ASSERT(AlleAlsPunkt({{&p, &P}}, {{&q, &Q}}) == passt);
        if (passt) {
            RC_ASSERT(Gleich(P, pr));
            RC_ASSERT(Gleich(Q, qr));
        } else {
            RC_ASSERT((Q == Bruch{7, 7}));
            RC_ASSERT(P.x1.Nenner == 0);
        }
    });
}

RC_GTEST_PROP(KugelLagenExakt, PlaneDistanceAgreesWithTheExactValue, ()) {
    const Punkt a = *punkt(), p = *punkt(), n = *punkt();
    RC_PRE(!IstNullRef(Rat(n)));
    KernRecorder rec;
    const double d = AbstandPunktEbene(a, n, p);
    RC_ASSERT(rec.meldungen.empty());
    const cpp_rational z = Dot(Minus(Rat(a), Rat(p)), Rat(n));
    const double exakt = std::fabs(static_cast<double>(z)) / std::sqrt(static_cast<double>(Dot(Rat(n), Rat(n))));
    RC_ASSERT(std::fabs(d - exakt) <= 1e-9 * std::max(1.0, exakt));
}

// ---------------------------------------------------------------------------------------------
// The two forms of a sphere

RC_GTEST_PROP(KugelformenExakt, BothFormsAgreeWithTheReference, ()) {
    const Punkt m = *punkt();
    const Bruch r2 = *bruch();
    const R3 mr = Rat(m);
    const R3 abc = Mal(-2, mr);
    const cpp_rational d = Rat(r2) - Dot(mr, mr);
    const auto text = [](const Bruch& b) { return BruchText(b); };

    // From the centre form.
    {
        const bool definiert = r2.Zaehler > 0;
        const bool passt = !definiert || (PasstRef(abc) && PasstRef(d));
        Pruefen(passt, [&] {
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
        const bool passt = PasstRef(abc) && PasstRef(d);
        Pruefen(passt, [&] {
            const KugelUmformung u = KugelGleichungAus(k);
            RC_ASSERT(u.status == (passt ? KugelStatus::Kugel : KugelStatus::Rechenfehler));
            if (passt) RC_ASSERT(Gleich(u.f.d, d));
        });
    }
    // From the expanded equation with a, b, c = the given values and d = r2.
    {
        const R3 mm = Mal(cpp_rational(-1, 2), mr);
        const cpp_rational rr = Rat(r2) + Dot(mm, mm);
        const bool definiert = rr > 0;
        const bool passt = !definiert || (PasstRef(mm) && PasstRef(rr));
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
