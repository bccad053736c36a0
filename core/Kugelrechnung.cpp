#include "Kugelrechnung.h"

#include "Bruch.h"

#include <cmath>
#include <cstdint>

namespace {

const Exakt& Komponente(const ExVektor& v, int i) { return i == 0 ? v.x1 : i == 1 ? v.x2 : v.x3; }

// The root of a non-negative integer when it is a perfect square.
bool GanzeWurzel(const mpz_class& z, mpz_class& w) {
    if (sgn(z) < 0 || mpz_perfect_square_p(z.get_mpz_t()) == 0) return false;
    mpz_sqrt(w.get_mpz_t(), z.get_mpz_t());
    return true;
}

// Every coordinate a fraction; a record with a denominator 0 (only a data file can bring one) is
// reported as OperandenGueltig reports it.
bool Gueltig(std::initializer_list<const Punkt*> punkte, std::initializer_list<Bruch> weitere = {}) {
    for (const Punkt* p : punkte)
        if (!OperandenGueltig({p->x1, p->x2, p->x3})) return false;
    return OperandenGueltig(weitere);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Conversion

bool AlleUmwandeln(std::initializer_list<Ziel> ziele) {
    for (const Ziel& z : ziele) {
        if (!Passt(*z.first)) {
            Melde(FehlerArt::Ueberlauf);
            return false;
        }
    }
    for (const Ziel& z : ziele) AlsBruch(*z.first, *z.second);
    return true;
}

bool PunkteUmwandeln(std::initializer_list<std::pair<const ExPunkt*, Punkt*>> punkte, std::initializer_list<Ziel> weitere) {
    for (const auto& p : punkte) {
        if (!Passt(*p.first)) {
            Melde(FehlerArt::Ueberlauf);
            return false;
        }
    }
    if (!AlleUmwandeln(weitere)) return false;
    for (const auto& p : punkte) AlsPunkt(*p.first, *p.second);
    return true;
}

double Gleitwert(const Exakt& q) {
    if (Passt(q)) return static_cast<double>(q.get_num().get_si()) / static_cast<double>(q.get_den().get_si());
    return q.get_d();
}

// ---------------------------------------------------------------------------------------------
// Vector rules

void ExRichtungen(const ExVektor& n, ExVektor& u, ExVektor& v) {
    const Exakt null(0), eins(1);
    if (sgn(n.x1) != 0) {
        u = {-n.x2, n.x1, null};
        v = {n.x3, null, -n.x1};
    } else if (sgn(n.x2) != 0) {
        u = {n.x2, null, null};
        v = {null, n.x3, -n.x2};
    } else {
        u = {eins, null, null};
        v = {null, eins, null};
    }
    u = ExGanzzahlig(u);
    v = ExGanzzahlig(v);
}

double AbstandEbeneGleit(const Punkt& A, const Vektor& n, const Punkt& P) {
    // Each term x*n as (x.Zaehler*n.Zaehler) / (x.Nenner*n.Nenner), in the order of AbstandPunktEbene.
    const auto term = [](const Bruch& x, const Bruch& k) {
        const std::int64_t p = std::int64_t{x.Zaehler} * k.Zaehler;
        const std::int64_t q = std::int64_t{x.Nenner} * k.Nenner;
        return static_cast<double>(p) / static_cast<double>(q);
    };
    const double a2 = term(A.x2, n.x2), a1 = term(A.x1, n.x1), a3 = term(A.x3, n.x3);
    const double p1 = term(P.x1, n.x1), p2 = term(P.x2, n.x2), p3 = term(P.x3, n.x3);
    const double D = a2 + a1 + a3 - p1 - p2 - p3;
    const double n2 = Gleitwert(n.x2), n1 = Gleitwert(n.x1), n3 = Gleitwert(n.x3);
    return std::fabs(D) / std::sqrt(n2 * n2 + n1 * n1 + n3 * n3);
}

// ---------------------------------------------------------------------------------------------
// Sphere constructions

KugelAusDaten KugelMittelpunktPunkt(const Punkt& Mitte, const Punkt& P) {
    KugelAusDaten k;
    if (!Gueltig({&Mitte, &P})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    const Exakt r2 = ExAbstandQuadrat(Ex(Mitte), Ex(P));
    if (sgn(r2) == 0) return k;
    if (!AlleUmwandeln({{&r2, &k.r2}})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    k.mitte = Mitte;
    k.status = KugelRechnung::Ok;
    return k;
}

KugelAusDaten KugelDurchVierPunkte(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D) {
    KugelAusDaten k;
    if (!Gueltig({&A, &B, &C, &D})) {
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
    const Exakt det = ExSpatprodukt(z[0], z[1], z[2]);
    if (sgn(det) == 0) return k;
    ExVektor summe = ExMal(R[0], ExKreuzprodukt(z[1], z[2]));
    summe = ExPlus(summe, ExMal(R[1], ExKreuzprodukt(z[2], z[0])));
    summe = ExPlus(summe, ExMal(R[2], ExKreuzprodukt(z[0], z[1])));
    const ExPunkt X = ExMal(1 / det, summe);
    const Exakt r2 = ExAbstandQuadrat(a, X);
    if (!PunkteUmwandeln({{&X, &k.mitte}}, {{&r2, &k.r2}})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    k.status = KugelRechnung::Ok;
    return k;
}

KugelMitTangentialebene KugelMittelpunktEbene(const Punkt& Mitte, const Vektor& n, const Punkt& P) {
    KugelMitTangentialebene k;
    if (!Gueltig({&Mitte, &n, &P})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    const ExPunkt m = Ex(Mitte);
    const ExPunkt F = ExLotfusspunktEbene(m, Ex(n), Ex(P));
    const Exakt r2 = ExAbstandQuadrat(m, F);
    const bool definiert = sgn(r2) != 0;
    // M in the plane: F = M is still shown.
    const bool passt = definiert ? PunkteUmwandeln({{&F, &k.F}}, {{&r2, &k.r2}}) : PunkteUmwandeln({{&F, &k.F}});
    k.status = !passt ? KugelRechnung::Ueberlauf : definiert ? KugelRechnung::Ok : KugelRechnung::NichtDefiniert;
    return k;
}

TangentialebeneImPunkt TangentialebeneAn(const Kugel& k, const Punkt& B) {
    TangentialebeneImPunkt t;
    if (!Gueltig({&k.Mittelpunkt, &B}, {k.RadiusQuadrat})) {
        t.status = TangentialebeneImPunkt::Ueberlauf;
        return t;
    }
    const ExPunkt b = Ex(B);
    const ExVektor n = ExVektorPQ(Ex(k.Mittelpunkt), b);
    if (ExSkalarprodukt(n, n) != Ex(k.RadiusQuadrat)) {
        t.status = TangentialebeneImPunkt::NichtAufKugel;
        return t;
    }
    if (IstNull(n)) return t;
    ExVektor u, v;
    ExRichtungen(n, u, v);
    const Exakt d = ExSkalarprodukt(b, n);
    if (!PunkteUmwandeln({{&n, &t.n}, {&u, &t.u}, {&v, &t.v}}, {{&d, &t.d}})) {
        t.status = TangentialebeneImPunkt::Ueberlauf;
        return t;
    }
    t.status = TangentialebeneImPunkt::Ok;
    return t;
}

KugelnDurchKreis KugelnDurchKreisBerechnen(const Punkt& Ms, const Vektor& n, const Bruch& r2, const Bruch& rs2) {
    KugelnDurchKreis k;
    if (!Gueltig({&Ms, &n}, {r2, rs2})) {
        k.status = KugelRechnung::Ueberlauf;
        return k;
    }
    const Exakt t2 = Ex(r2) - Ex(rs2);
    if (sgn(t2) <= 0) return k;
    const ExVektor en = Ex(n);
    const Exakt q = t2 / ExSkalarprodukt(en, en);
    Exakt lambda;
    mpz_class wz, wn;
    if (GanzeWurzel(q.get_num(), wz) && GanzeWurzel(q.get_den(), wn)) {
        lambda = Exakt(wz, wn);
        lambda.canonicalize();
    } else {
        // The root rounded to three places, as its text would parse back (0.707 is 707/1000).
        lambda = Exakt(mpz_class(std::nearbyint(std::sqrt(Gleitwert(q)) * 1000)), mpz_class(1000));
        lambda.canonicalize();
    }
    const ExVektor schritt = ExMal(lambda, en);
    const ExPunkt ms = Ex(Ms);
    const ExPunkt m1 = ExPlus(ms, schritt), m2 = ExPlus(ms, ExMal(Exakt(-1), schritt));
    k.status = PunkteUmwandeln({{&m1, &k.M1}, {&m2, &k.M2}}) ? KugelRechnung::Ok : KugelRechnung::Ueberlauf;
    return k;
}

// ---------------------------------------------------------------------------------------------
// Two spheres

ExPotenzebene PotenzebeneExakt(const Kugel& K1, const Kugel& K2) {
    ExPotenzebene e;
    const ExPunkt m1 = Ex(K1.Mittelpunkt), m2 = Ex(K2.Mittelpunkt);
    const ExVektor w = ExMal(Exakt(2), ExVektorPQ(m1, m2));
    ExRichtungen(w, e.u, e.v);
    const Exakt d = (ExSkalarprodukt(m2, m2) - ExSkalarprodukt(m1, m1)) + (Ex(K1.RadiusQuadrat) - Ex(K2.RadiusQuadrat));
    e.definiert = !IstNull(w);
    if (!e.definiert) {
        e.d = d;
        return e;
    }
    // n is the shortest integer vector of w (turned round with more than one negative component,
    // a single component made 1); d goes with the same factor.
    e.n = ExGanzzahlig(w);
    int i = 0;
    while (sgn(Komponente(w, i)) == 0) ++i;
    e.d = d * (Komponente(e.n, i) / Komponente(w, i));
    const Exakt null(0);
    if (sgn(e.n.x1) != 0)
        e.Q = {e.d / e.n.x1, null, null};
    else if (sgn(e.n.x2) != 0)
        e.Q = {null, e.d / e.n.x2, null};
    else
        e.Q = {null, null, e.d / e.n.x3};
    e.F = ExLotfusspunktEbene(m1, e.n, e.Q);
    e.rs2 = Ex(K1.RadiusQuadrat) - ExAbstandQuadrat(e.F, m1);
    return e;
}
