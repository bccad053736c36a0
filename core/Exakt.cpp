#include "Exakt.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// q as a Bruch; q fits (Passt).
Bruch Gepasst(const Exakt& q) {
    return Bruch{static_cast<std::int32_t>(q.get_num().get_si()), static_cast<std::int32_t>(q.get_den().get_si())};
}

// q's coordinates into r (its name stays); q fits.
void PunktSetzen(const ExPunkt& q, Punkt& r) {
    r.x1 = Gepasst(q.x1);
    r.x2 = Gepasst(q.x2);
    r.x3 = Gepasst(q.x3);
}

}  // namespace

Exakt Ex(const Bruch& b) {
    Exakt q(b.Zaehler, b.Nenner);
    if (b.Nenner != 1) q.canonicalize();  // a whole number is canonical already
    return q;
}

ExPunkt Ex(const Punkt& p) { return ExPunkt{Ex(p.x1), Ex(p.x2), Ex(p.x3)}; }

bool Passt(const Exakt& q) {
    // A canonical mpq has a positive denominator; fits_sint_p is the range of a C long, so the
    // 32-bit bounds are tested by comparison.
    const mpz_class& z = q.get_num();
    const mpz_class& n = q.get_den();
    return z >= INT32_MIN && z <= INT32_MAX && n <= INT32_MAX;
}

bool Passt(const ExPunkt& p) { return Passt(p.x1) && Passt(p.x2) && Passt(p.x3); }

double Gleitwert(const Exakt& q) {
    // Both parts are exact doubles, and the division rounds to nearest.
    if (Passt(q)) return static_cast<double>(q.get_num().get_si()) / static_cast<double>(q.get_den().get_si());
    const int vorzeichen = sgn(q);
    const mpz_class a = abs(q.get_num());
    const mpz_class& n = q.get_den();
    // 2^e <= a/n < 2^(e+1).
    long e = static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2)) - static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2));
    mpz_class zwei;
    if (e >= 0)
        mpz_mul_2exp(zwei.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
    else
        mpz_mul_2exp(zwei.get_mpz_t(), a.get_mpz_t(), static_cast<mp_bitcnt_t>(-e));
    if ((e >= 0 && a < zwei) || (e < 0 && zwei < n)) --e;
    // Beyond the largest double, or below half the smallest one.
    if (e > 1024) return vorzeichen * HUGE_VAL;
    if (e < -1076) return vorzeichen * 0.0;
    // The unit of the last place: 53 significant bits, fewer for a subnormal result.
    const long stelle = std::max(e - 52, -1074L);
    // m = floor(a / (n * 2^stelle)) with the remainder r of the divisor t.
    mpz_class z = a, t = n;
    if (stelle >= 0)
        mpz_mul_2exp(t.get_mpz_t(), t.get_mpz_t(), static_cast<mp_bitcnt_t>(stelle));
    else
        mpz_mul_2exp(z.get_mpz_t(), z.get_mpz_t(), static_cast<mp_bitcnt_t>(-stelle));
    mpz_class m, r;
    mpz_fdiv_qr(m.get_mpz_t(), r.get_mpz_t(), z.get_mpz_t(), t.get_mpz_t());
    // To nearest, a tie to the even neighbour.
    const int halb = cmp(mpz_class(r * 2), t);
    if (halb > 0 || (halb == 0 && mpz_odd_p(m.get_mpz_t()))) ++m;
    // m has at most 54 bits, so it converts exactly; the scaling is exact or overflows to infinity.
    return vorzeichen * std::ldexp(static_cast<double>(m.get_si()), static_cast<int>(stelle));
}

bool AlsBruch(const Exakt& q, Bruch& r) {
    if (!Passt(q)) {
        Melde(FehlerArt::Ueberlauf);
        r = Bruch{0, 0};
        return false;
    }
    r = Gepasst(q);
    return true;
}

bool AlsPunkt(const ExPunkt& q, Punkt& r) {
    if (!Passt(q)) {
        Melde(FehlerArt::Ueberlauf);
        r.x1 = r.x2 = r.x3 = Bruch{0, 0};
        return false;
    }
    PunktSetzen(q, r);
    return true;
}

bool AlleAlsBruch(std::initializer_list<Ziel> ziele) {
    for (const Ziel& z : ziele) {
        if (!Passt(*z.first)) {
            Melde(FehlerArt::Ueberlauf);
            return false;
        }
    }
    for (const Ziel& z : ziele) *z.second = Gepasst(*z.first);
    return true;
}

bool AlleAlsPunkt(std::initializer_list<PunktZiel> punkte, std::initializer_list<Ziel> weitere) {
    for (const PunktZiel& p : punkte) {
        if (!Passt(*p.first)) {
            Melde(FehlerArt::Ueberlauf);
            return false;
        }
    }
    if (!AlleAlsBruch(weitere)) return false;
    for (const PunktZiel& p : punkte) PunktSetzen(*p.first, *p.second);
    return true;
}

bool OperandenGueltig(std::initializer_list<Bruch> werte) {
    for (const Bruch& b : werte) {
        if (b.Nenner == 0) {
            Melde(b.Zaehler == 0 ? FehlerArt::Ueberlauf : FehlerArt::DivisionDurchNull);
            return false;
        }
    }
    return true;
}

bool PunkteGueltig(std::initializer_list<const Punkt*> punkte, std::initializer_list<Bruch> weitere) {
    for (const Punkt* p : punkte)
        if (!OperandenGueltig({p->x1, p->x2, p->x3})) return false;
    return OperandenGueltig(weitere);
}

ExVektor ExVektorPQ(const ExPunkt& P, const ExPunkt& Q) { return {Q.x1 - P.x1, Q.x2 - P.x2, Q.x3 - P.x3}; }

ExPunkt ExPlus(const ExPunkt& a, const ExVektor& b) { return {a.x1 + b.x1, a.x2 + b.x2, a.x3 + b.x3}; }

ExVektor ExMal(const Exakt& k, const ExVektor& v) { return {k * v.x1, k * v.x2, k * v.x3}; }

Exakt ExSkalarprodukt(const ExVektor& a, const ExVektor& b) { return a.x1 * b.x1 + a.x2 * b.x2 + a.x3 * b.x3; }

ExVektor ExKreuzprodukt(const ExVektor& a, const ExVektor& b) {
    return {a.x2 * b.x3 - a.x3 * b.x2, a.x3 * b.x1 - a.x1 * b.x3, a.x1 * b.x2 - a.x2 * b.x1};
}

Exakt ExSpatprodukt(const ExVektor& a, const ExVektor& b, const ExVektor& c) {
    return ExSkalarprodukt(ExKreuzprodukt(a, b), c);
}

bool IstNull(const ExVektor& v) { return sgn(v.x1) == 0 && sgn(v.x2) == 0 && sgn(v.x3) == 0; }

bool operator==(const ExPunkt& a, const ExPunkt& b) { return a.x1 == b.x1 && a.x2 == b.x2 && a.x3 == b.x3; }
