/*
 * Builds spheres, tangent planes and the power plane of two spheres exactly in Exakt from stored
 * Punkt, Vektor and Bruch values. Each construction first checks its inputs with PunkteGueltig and
 * keeps every intermediate step in Exakt. It converts only its final results back, together in one
 * AlleAlsPunkt or AlleAlsBruch call, so an overflow yields Ueberlauf. Result records default to
 * NichtDefiniert, so early returns on a degenerate case set no status.
 */
#include "Kugelrechnung.h"

#include "Bruch.h"

#include <cmath>

namespace {

// The root of a non-negative integer when it is a perfect square.
bool GanzeWurzel(const mpz_class& z, mpz_class& w) {
    // A negative value or a non-square fails; for a square, mpz_sqrt gives the exact root, e.g. 49
    // gives 7.
    if (sgn(z) < 0 || mpz_perfect_square_p(z.get_mpz_t()) == 0) return false;
    mpz_sqrt(w.get_mpz_t(), z.get_mpz_t());
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sphere constructions

KugelAusDaten KugelMittelpunktPunkt(const Punkt& Mitte, const Punkt& P) {
    KugelAusDaten k;
    if (!PunkteGueltig({&Mitte, &P})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    const Exakt r2 = ExAbstandQuadrat(Ex(Mitte), Ex(P));
    // M = P gives radius 0, and the default NichtDefiniert stays.
    if (sgn(r2) == 0) return k;
    if (!AlleAlsBruch({{&r2, &k.r2}})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    k.mitte = Mitte;
    k.status = KugelRechnung::Ok;
    return k;
}

KugelAusDaten KugelDurchVierPunkte(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D) {
    KugelAusDaten k;
    if (!PunkteGueltig({&A, &B, &C, &D})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    const ExPunkt a = Ex(A);
    const ExPunkt p[3] = {Ex(B), Ex(C), Ex(D)};
    // Row i: z_i . X = R_i with z_i = 2(A - Pi), R_i = |A|^2 - |Pi|^2; by Cramer's rule
    // X = (R_0 z_1 x z_2 + R_1 z_2 x z_0 + R_2 z_0 x z_1) / det.
    ExVektor z[3];
    Exakt R[3];
    for (int i = 0; i < 3; ++i) {
        z[i] = ExMal(Exakt(2), ExVektorPQ(p[i], a));
        R[i] = ExSkalarprodukt(a, a) - ExSkalarprodukt(p[i], p[i]);
    }
    // Example: A = (1,0,0), B = (-1,0,0), C = (0,1,0), D = (0,0,1) give rows (4,0,0), (2,-2,0),
    // (2,0,-2), all R = 0, det = 16, hence X = (0,0,0) and r^2 = 1.
    const Exakt det = ExSpatprodukt(z[0], z[1], z[2]);
    if (sgn(det) == 0) return k;
    ExVektor summe = ExMal(R[0], ExKreuzprodukt(z[1], z[2]));
    summe = ExPlus(summe, ExMal(R[1], ExKreuzprodukt(z[2], z[0])));
    summe = ExPlus(summe, ExMal(R[2], ExKreuzprodukt(z[0], z[1])));
    const ExPunkt X = ExMal(1 / det, summe);
    const Exakt r2 = ExAbstandQuadrat(a, X);
    if (!AlleAlsPunkt({{&X, &k.mitte}}, {{&r2, &k.r2}})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    k.status = KugelRechnung::Ok;
    return k;
}

KugelMitTangentialebene KugelMittelpunktEbene(const Punkt& Mitte, const Vektor& n, const Punkt& P) {
    KugelMitTangentialebene k;
    if (!PunkteGueltig({&Mitte, &n, &P})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    const ExPunkt m = Ex(Mitte);
    const ExPunkt F = ExLotfusspunktEbene(m, Ex(n), Ex(P));
    const Exakt r2 = ExAbstandQuadrat(m, F);
    // With r^2 = 0 only F is converted, and k.r2 keeps its default.
    const bool definiert = sgn(r2) != 0;
    // M in the plane: F = M is still shown.
    const bool passt = definiert ? AlleAlsPunkt({{&F, &k.F}}, {{&r2, &k.r2}}) : AlleAlsPunkt({{&F, &k.F}});
    k.status = !passt ? KugelRechnung::Ueberlauf : definiert ? KugelRechnung::Ok : KugelRechnung::NichtDefiniert;
    return k;
}

TangentialebeneImPunkt TangentialebeneAn(const Kugel& k, const Punkt& B) {
    TangentialebeneImPunkt t;
    if (!PunkteGueltig({&k.Mittelpunkt, &B}, {k.RadiusQuadrat})) {
        t.status = TangentialebeneImPunkt::Ueberlauf;
        return t;
    }
    const ExPunkt b = Ex(B);
    const ExVektor n = ExVektorPQ(Ex(k.Mittelpunkt), b);
    // Exact equality with the stored r^2: a point off the sphere by any amount gives NichtAufKugel
    // before anything is converted.
    if (ExSkalarprodukt(n, n) != Ex(k.RadiusQuadrat)) {
        t.status = TangentialebeneImPunkt::NichtAufKugel;
        return t;
    }
    // Reached only for r^2 = 0 with B = M; the normal would be zero.
    if (IstNull(n)) return t;
    ExVektor u, v;
    ExRichtungen(n, u, v);
    const Exakt d = ExSkalarprodukt(b, n);
    if (!AlleAlsPunkt({{&n, &t.n}, {&u, &t.u}, {&v, &t.v}}, {{&d, &t.d}})) {
        t.status = TangentialebeneImPunkt::Ueberlauf;
        return t;
    }
    t.status = TangentialebeneImPunkt::Ok;
    return t;
}

KugelnDurchKreis KugelnDurchKreisBerechnen(const Punkt& Ms, const Vektor& n, const Bruch& r2, const Bruch& rs2) {
    KugelnDurchKreis k;
    if (!PunkteGueltig({&Ms, &n}, {r2, rs2})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    const Exakt t2 = Ex(r2) - Ex(rs2);
    if (sgn(t2) <= 0) return k;
    const ExVektor en = Ex(n);
    const Exakt q = t2 / ExSkalarprodukt(en, en);
    Exakt lambda;
    mpz_class wz, wn;
    // Example: r2 = 5, rs2 = 1, n = (0,0,2) give q = 4/4 = 1, lambda = 1 and centres M' +-
    // (0,0,2), at distance 2 = sqrt(4).
    if (GanzeWurzel(q.get_num(), wz) && GanzeWurzel(q.get_den(), wn))
        lambda = Exakt(wz, wn);
    else
        // The root rounded to three places, as its text would parse back (0.707 is 707/1000).
        lambda = Exakt(mpz_class(std::nearbyint(std::sqrt(Gleitwert(q)) * 1000)), mpz_class(1000));
    // An Exakt built from two integers is not reduced by GMP; this reduces e.g. a rounded 250/1000
    // to 1/4.
    lambda.canonicalize();
    const ExVektor schritt = ExMal(lambda, en);
    const ExPunkt ms = Ex(Ms);
    const ExPunkt m1 = ExPlus(ms, schritt), m2 = ExPlus(ms, ExMal(Exakt(-1), schritt));
    k.status = AlleAlsPunkt({{&m1, &k.M1}, {&m2, &k.M2}}) ? KugelRechnung::Ok : KugelRechnung::Ueberlauf;
    return k;
}

// ---------------------------------------------------------------------------------------------
// The expanded equation

ExKugelgleichung ExAusmultipliziert(const ExPunkt& m, const Exakt& r2) {
    // From |x - m|^2 = r^2 expanded: |x|^2 - 2m.x + |m|^2 = r^2.
    return {ExMal(Exakt(-2), m), r2 - ExSkalarprodukt(m, m)};
}

// ---------------------------------------------------------------------------------------------
// Two spheres

ExPotenzebene PotenzebeneExakt(const Kugel& K1, const Kugel& K2) {
    ExPotenzebene e;
    const ExPunkt m1 = Ex(K1.Mittelpunkt), m2 = Ex(K2.Mittelpunkt);
    const ExVektor w = ExMal(Exakt(2), ExVektorPQ(m1, m2));
    ExRichtungen(w, e.u, e.v);
    // Subtracting both expanded equations gives 2(M2 - M1).x = |M2|^2 - |M1|^2 + r1^2 - r2^2; w
    // and d are its sides.
    const Exakt d = (ExSkalarprodukt(m2, m2) - ExSkalarprodukt(m1, m1)) + (Ex(K1.RadiusQuadrat) - Ex(K2.RadiusQuadrat));
    e.definiert = !IstNull(w);
    if (!e.definiert) {
        e.d = d;
        return e;
    }
    // n is the shortest integer vector of w (turned round with more than one negative component,
    // a single component made 1); d goes with the same factor.
    e.n = ExGanzzahlig(w);
    // w is not zero here, so the loop stops; n is a multiple of w, so d scaled by n_i/w_i keeps
    // the plane. Example: M1 = 0, M2 = (2,0,0), both r^2 = 4 give w = (4,0,0), d = 4, then n =
    // (1,0,0), d = 1, Q = F = (1,0,0), r'^2 = 3.
    int i = 0;
    while (sgn(Koordinate(w, i)) == 0) ++i;
    e.d = d * (Koordinate(e.n, i) / Koordinate(w, i));
    e.Q = ExNormalenpunkt(e.n, e.d);
    e.F = ExLotfusspunktEbene(m1, e.n, e.Q);
    e.rs2 = Ex(K1.RadiusQuadrat) - ExAbstandQuadrat(e.F, m1);
    return e;
}
