/*
 * Exact position tests between lines, planes and points, a few rounded measures, and all-or-none
 * conversion back into 32-bit fractions. A caller checks the stored operands with ExaktLesen,
 * computes in Exakt without overflow, and stores the results through AlleAlsBruch or AlleAlsPunkt,
 * which check every value before writing any.
 */
#include "ExaktFenster.h"

#include <cmath>

bool ExaktLesen(std::initializer_list<const Punkt*> punkte) {
    for (const Punkt* p : punkte)
        if (!OperandenGueltig({p->x1, p->x2, p->x3})) return false;
    return true;
}

ExGeradeEbene ExLageGeradeEbene(const ExPunkt& A, const ExVektor& u, const ExPunkt& Q, const ExVektor& n) {
    const Exakt k = ExSkalarprodukt(u, n);
    const Exakt z = ExSkalarprodukt(ExVektorPQ(A, Q), n);
    // k = u.n is 0 when the line runs parallel to the plane, and z then separates a line lying in
    // the plane from a line parallel to it.
    if (sgn(k) == 0) return {sgn(z) == 0 ? ExLage::LiegtIn : ExLage::Parallel, Exakt(0), A};
    // t solves n.(A + t*u - Q) = 0: A = origin, u = (0, 0, 1), Q = (0, 0, 2) and n = (0, 0, 1)
    // give t = 2 and S = (0, 0, 2).
    const Exakt t = z / k;
    return {ExLage::Schneidet, t, ExPlus(A, ExMal(t, u))};
}

bool ExLiegtInEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q) {
    return sgn(ExSkalarprodukt(ExVektorPQ(Q, P), n)) == 0;
}

ExPunkt ExLotEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q) {
    // For a non-zero n the line through P along n has n.n > 0, so it always meets the plane and S
    // is the foot.
    return ExLageGeradeEbene(P, n, Q, n).S;
}

ExPunkt ExLotGerade(const ExPunkt& P, const ExPunkt& A, const ExVektor& u) {
    const Exakt t = ExSkalarprodukt(ExVektorPQ(A, P), u) / ExSkalarprodukt(u, u);
    return ExPlus(A, ExMal(t, u));
}

bool ExLiegtAufGerade(const ExPunkt& P, const ExPunkt& A, const ExVektor& u) {
    return IstNull(ExKreuzprodukt(ExVektorPQ(A, P), u));
}

// The conversion uses mpq_class::get_d, not Gleitwert.
double ExLaenge(const ExVektor& v) { return std::sqrt(ExSkalarprodukt(v, v).get_d()); }

double ExAbstand(const ExPunkt& P, const ExPunkt& Q) { return ExLaenge(ExVektorPQ(P, Q)); }

double ExAbstandPunktEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q) {
    return std::fabs(ExSkalarprodukt(ExVektorPQ(Q, P), n).get_d()) / ExLaenge(n);
}

ExVektor ExRichtungGanzzahlig(const ExVektor& v) {
    ExVektor r = v;
    const int negativ = (sgn(v.x1) < 0) + (sgn(v.x2) < 0) + (sgn(v.x3) < 0);
    // The sign is settled before scaling because the divisor from mpz_gcd is never negative.
    if (negativ > 1) r = ExMal(Exakt(-1), r);
    if (IstNull(r)) return r;
    // Times the least common multiple of the denominators, then divided by the gcd of the numerators.
    mpz_class kgv = 1, ggt = 0;
    for (const Exakt* x : {&r.x1, &r.x2, &r.x3}) mpz_lcm(kgv.get_mpz_t(), kgv.get_mpz_t(), x->get_den().get_mpz_t());
    mpz_class z[3];
    int i = 0, nichtNull = 0;
    for (const Exakt* x : {&r.x1, &r.x2, &r.x3}) {
        z[i] = x->get_num() * (kgv / x->get_den());
        mpz_gcd(ggt.get_mpz_t(), ggt.get_mpz_t(), z[i].get_mpz_t());
        nichtNull += sgn(z[i]) != 0;
        ++i;
    }
    // r is not zero here, so ggt is positive. For (1/2, -1/3, 0) the multiple 6 gives (3, -2, 0),
    // and ggt 1 leaves it so.
    for (mpz_class& x : z) x /= ggt;
    // A lone non-zero component becomes 1, whatever its sign.
    if (nichtNull == 1)
        for (mpz_class& x : z) x = abs(x);
    return {Exakt(z[0]), Exakt(z[1]), Exakt(z[2])};
}

bool AlleAlsBruch(std::initializer_list<std::pair<const Exakt*, Bruch*>> werte) {
    for (const auto& w : werte)
        if (!Passt(*w.first)) {
            Melde(FehlerArt::Ueberlauf);
            return false;
        }
    // Every value was tested with Passt, so AlsBruch cannot fail or report a second time.
    for (const auto& w : werte) AlsBruch(*w.first, *w.second);
    return true;
}

bool AlleAlsPunkt(std::initializer_list<std::pair<const ExPunkt*, Punkt*>> punkte) {
    for (const auto& p : punkte)
        if (!Passt(*p.first)) {
            Melde(FehlerArt::Ueberlauf);
            return false;
        }
    for (const auto& p : punkte) AlsPunkt(*p.first, *p.second);
    return true;
}
