/*
 * Exact geometry on rationals: integer normalization of directions and equations, the normal
 * point, the line-plane intersection, feet of perpendiculars, squared distances and membership
 * tests. Distances stay squared and exact and are rounded once through Gleitwert before the square
 * root. The overloads taking stored Punkt values test every denominator, convert with Ex and
 * delegate to the exact versions.
 */
#include "ExaktGeometrie.h"

#include <cmath>

namespace {

int Negative(const Exakt& a, const Exakt& b, const Exakt& c) { return (sgn(a) < 0) + (sgn(b) < 0) + (sgn(c) < 0); }

// Integers in the proportion of the given values with greatest common divisor 1 (all zero stays).
void Teilerfremd(std::initializer_list<Exakt*> werte) {
    mpz_class kgv = 1;
    // The least common multiple of the denominators makes every value whole. For (1/2, 1/3, -1) it
    // is 6, giving (3, 2, -6).
    for (const Exakt* w : werte) mpz_lcm(kgv.get_mpz_t(), kgv.get_mpz_t(), w->get_den().get_mpz_t());
    mpz_class g = 0;
    for (Exakt* w : werte) {
        *w *= kgv;
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), w->get_num().get_mpz_t());
    }
    // g is 0 only when every value is 0, which is left unchanged instead of being divided by zero.
    if (g == 0) return;
    for (Exakt* w : werte) *w /= g;
}

}  // namespace

ExVektor ExGanzzahlig(const ExVektor& v) {
    ExVektor r = v;
    // (-2, -4, 6) becomes (2, 4, -6) and then (1, 2, -3) after the divisor 2.
    if (Negative(r.x1, r.x2, r.x3) > 1) r = ExMal(-1, r);
    Teilerfremd({&r.x1, &r.x2, &r.x3});
    // A lone non-zero component keeps its sign through the divisor: +1 on its axis.
    const int nullen = (sgn(r.x1) == 0) + (sgn(r.x2) == 0) + (sgn(r.x3) == 0);
    // (0, -5, 0) has only one negative, so it is not flipped; it shortens to (0, -1, 0) and
    // becomes (0, 1, 0) here.
    if (nullen == 2) r = ExVektor{abs(r.x1), abs(r.x2), abs(r.x3)};
    return r;
}

void ExVorzeichenregel(Exakt& a, Exakt& b, Exakt& c, Exakt& d) {
    const int negativ = Negative(a, b, c);
    const int null = (sgn(a) == 0) + (sgn(b) == 0) + (sgn(c) == 0);
    if (!(negativ > 1 || (negativ == 1 && null == 2))) return;
    a = -a;
    b = -b;
    c = -c;
    d = -d;
}

void ExGleichungVereinfachen(Exakt& a, Exakt& b, Exakt& c, Exakt& d) {
    // The four values are scaled by one common factor, so the equation keeps the same solution
    // set.
    Teilerfremd({&a, &b, &c, &d});
    ExVorzeichenregel(a, b, c, d);
}

ExPunkt ExNormalenpunkt(const ExVektor& n, const Exakt& d) {
    // The first non-zero coefficient picks the axis, matching NormalenpunktAusGleichung.
    if (sgn(n.x1) != 0) return {d / n.x1, 0, 0};
    if (sgn(n.x2) != 0) return {0, d / n.x2, 0};
    return {0, 0, d / n.x3};
}

ExSchnitt ExSchnittGeradeEbene(const ExPunkt& A, const ExVektor& u, const ExPunkt& Q, const ExVektor& n, ExPunkt& S,
                               Exakt* t) {
    const Exakt un = ExSkalarprodukt(u, n);
    const Exakt wn = ExSkalarprodukt(ExVektorPQ(A, Q), n);
    // S and *t are left untouched unless the result is Punkt.
    if (sgn(un) == 0) return sgn(wn) == 0 ? ExSchnitt::LiegtIn : ExSchnitt::Parallel;
    const Exakt s = wn / un;
    S = ExPlus(A, ExMal(s, u));
    if (t != nullptr) *t = s;
    return ExSchnitt::Punkt;
}

void ExRichtungen(const ExVektor& n, ExVektor& u, ExVektor& v) {
    if (sgn(n.x1) != 0) {
        // Both directions are orthogonal to n: n.u = -a*b + b*a = 0 and n.v = a*c - c*a = 0.
        u = {-n.x2, n.x1, 0};
        v = {n.x3, 0, -n.x1};
    } else if (sgn(n.x2) != 0) {
        // With a = 0, n.u = 0 and n.v = b*c - c*b = 0.
        u = {n.x2, 0, 0};
        v = {0, n.x3, -n.x2};
    } else {
        u = {1, 0, 0};
        v = {0, 1, 0};
    }
    u = ExGanzzahlig(u);
    v = ExGanzzahlig(v);
}

ExPunkt ExLotfusspunktEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q) {
    // t = n.(Q - P) / n.n moves P along n onto the plane; n must not be zero.
    const Exakt t = ExSkalarprodukt(ExVektorPQ(P, Q), n) / ExSkalarprodukt(n, n);
    return ExPlus(P, ExMal(t, n));
}

ExPunkt ExLotfusspunktGerade(const ExPunkt& P, const ExPunkt& A, const ExVektor& u) {
    const Exakt t = ExSkalarprodukt(ExVektorPQ(A, P), u) / ExSkalarprodukt(u, u);
    return ExPlus(A, ExMal(t, u));
}

Exakt ExAbstandQuadrat(const ExPunkt& P, const ExPunkt& Q) {
    const ExVektor d = ExVektorPQ(P, Q);
    return ExSkalarprodukt(d, d);
}

Exakt ExAbstandQuadratEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q) {
    const Exakt D = ExSkalarprodukt(n, ExVektorPQ(Q, P));
    // (n.(P - Q))^2 / n.n is the squared distance, kept exact until ExAbstandEbene rounds it.
    return D * D / ExSkalarprodukt(n, n);
}

double ExAbstand(const ExPunkt& P, const ExPunkt& Q) { return std::sqrt(Gleitwert(ExAbstandQuadrat(P, Q))); }

double ExAbstandEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q) {
    return std::sqrt(Gleitwert(ExAbstandQuadratEbene(P, n, Q)));
}

bool PunktInEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q) {
    // A zero normal gives false rather than accepting every point.
    return !IstNull(n) && sgn(ExSkalarprodukt(n, ExVektorPQ(Q, P))) == 0;
}

bool PunktAufGerade(const ExPunkt& P, const ExPunkt& A, const ExVektor& u) {
    return !IstNull(u) && IstNull(ExKreuzprodukt(ExVektorPQ(A, P), u));
}

bool PunktInEbene(const Punkt& P, const Vektor& n, const Punkt& Q) {
    // A zero denominator gives false here without any report, because Gueltig does not call
    // OperandenGueltig.
    return Gueltig(P) && Gueltig(n) && Gueltig(Q) && PunktInEbene(Ex(P), Ex(n), Ex(Q));
}

// The plane's Normalenpunkt serves as its known point.
bool PunktInEbene(const Punkt& P, const Ebene& E) { return PunktInEbene(P, E.Normalenvektor, E.Normalenpunkt); }

bool PunktAufGerade(const Punkt& P, const Punkt& A, const Vektor& u) {
    return Gueltig(P) && Gueltig(A) && Gueltig(u) && PunktAufGerade(Ex(P), Ex(A), Ex(u));
}

bool PunktAufGerade(const Punkt& P, const Gerade& g) { return PunktAufGerade(P, g.Aufpunkt, g.Richtung); }
