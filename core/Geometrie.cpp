#include "Geometrie.h"

#include <climits>
#include <cmath>

namespace {

constexpr Bruch Ungueltig{0, 0};
constexpr Bruch Unendlich{1, 0};

Punkt AlleFelder(const Bruch& b) {
    Punkt p;
    p.x1 = p.x2 = p.x3 = b;
    return p;
}

// One coordinate of a cross product: a*b - c*d.
Bruch KreuzKomponente(const Bruch& a, const Bruch& b, const Bruch& c, const Bruch& d) {
    const Bruch l = BruchMal(a, b);
    const Bruch r = BruchMal(c, d);
    return BruchMinus(l, r);
}

// (x*y)*z.
Bruch Dreifach(const Bruch& x, const Bruch& y, const Bruch& z) { return BruchMal(BruchMal(x, y), z); }

// A + t*u, componentwise.
Punkt PunktAufGerade(const Punkt& A, const Bruch& t, const Vektor& u) {
    Punkt r;
    r.x1 = BruchPlus(A.x1, BruchMal(t, u.x1));
    r.x2 = BruchPlus(A.x2, BruchMal(t, u.x2));
    r.x3 = BruchPlus(A.x3, BruchMal(t, u.x3));
    return r;
}

// p / q in double precision; a zero q is reported (0/0 as overflow, else division by zero).
bool Quotient(double p, double q, double& r) {
    if (q == 0) {
        Melde(p == 0 ? FehlerArt::Ueberlauf : FehlerArt::DivisionDurchNull);
        return false;
    }
    r = p / q;
    return true;
}

bool Wert(const Bruch& b, double& r) { return Quotient(b.Zaehler, b.Nenner, r); }

bool Werte(const Punkt& p, double& x1, double& x2, double& x3) {
    return Wert(p.x1, x1) && Wert(p.x2, x2) && Wert(p.x3, x3);
}

// Product of several 32-bit factors, left to right, every step checked.
bool Produkt(std::initializer_list<std::int32_t> faktoren, std::int32_t& r) {
    r = 1;
    for (std::int32_t f : faktoren)
        if (!MalGeprueft(r, f, r)) return false;
    return true;
}

// x*n as (x.Zaehler*n.Zaehler) / (x.Nenner*n.Nenner) with checked integer products.
bool Term(const Bruch& x, const Bruch& n, double& r) {
    std::int32_t p, q;
    if (!MalGeprueft(x.Zaehler, n.Zaehler, p) || !MalGeprueft(x.Nenner, n.Nenner, q)) {
        Melde(FehlerArt::Ueberlauf);
        return false;
    }
    return Quotient(p, q, r);
}

// b2*a1 - b1*a2 as one unreduced fraction over the product of the four denominators.
bool Determinante(const Bruch& a1, const Bruch& a2, const Bruch& b1, const Bruch& b2, Bruch& r) {
    std::int32_t l, rr;
    return Produkt({b2.Zaehler, a1.Zaehler, a2.Nenner, b1.Nenner}, l) &&
           Produkt({b1.Zaehler, a2.Zaehler, a1.Nenner, b2.Nenner}, rr) && MinusGeprueft(l, rr, r.Zaehler) &&
           Produkt({b2.Nenner, a1.Nenner, a2.Nenner, b1.Nenner}, r.Nenner);
}

}  // namespace

Vektor VektorPQ(const Punkt& P, const Punkt& Q) {
    Vektor r;
    r.x1 = BruchMinus(Q.x1, P.x1);
    r.x2 = BruchMinus(Q.x2, P.x2);
    r.x3 = BruchMinus(Q.x3, P.x3);
    return r;
}

Punkt PunktPlusVektor(const Punkt& X, const Vektor& v) {
    Punkt r;
    r.x1 = BruchPlus(X.x1, v.x1);
    r.x2 = BruchPlus(X.x2, v.x2);
    r.x3 = BruchPlus(X.x3, v.x3);
    return r;
}

Bruch Skalarprodukt(const Vektor& a, const Vektor& b) {
    const Bruch p1 = BruchMal(a.x1, b.x1);
    const Bruch p2 = BruchMal(a.x2, b.x2);
    const Bruch s = BruchPlus(p1, p2);
    const Bruch p3 = BruchMal(a.x3, b.x3);
    return BruchPlus(s, p3);
}

Vektor Kreuzprodukt(const Vektor& a, const Vektor& b) {
    Vektor r;
    r.x1 = KreuzKomponente(a.x2, b.x3, a.x3, b.x2);
    r.x2 = KreuzKomponente(a.x3, b.x1, a.x1, b.x3);
    r.x3 = KreuzKomponente(a.x1, b.x2, a.x2, b.x1);
    return r;
}

Bruch Spatprodukt(const Vektor& a, const Vektor& b, const Vektor& c) {
    const Bruch p1 = Dreifach(a.x1, b.x2, c.x3);
    const Bruch p2 = Dreifach(b.x1, c.x2, a.x3);
    const Bruch s1 = BruchPlus(p1, p2);
    const Bruch p3 = Dreifach(c.x1, a.x2, b.x3);
    const Bruch plus = BruchPlus(s1, p3);
    const Bruch m1 = Dreifach(a.x1, c.x2, b.x3);
    const Bruch m2 = Dreifach(b.x1, a.x2, c.x3);
    const Bruch s2 = BruchPlus(m1, m2);
    const Bruch m3 = Dreifach(c.x1, b.x2, a.x3);
    const Bruch minus = BruchPlus(s2, m3);
    Bruch r = BruchMinus(plus, minus);
    // A failed computation keeps its invalid 0/0, so that it cannot pass for "coplanar".
    if (r.Zaehler == 0 && r.Nenner != 0) r = Bruch{0, 1};
    return r;
}

std::uint8_t PunkteGleich(const Punkt& a, const Punkt& b) {
    const bool gleich = a.x1.Zaehler == b.x1.Zaehler && a.x2.Zaehler == b.x2.Zaehler && a.x3.Zaehler == b.x3.Zaehler &&
                        a.x1.Nenner == b.x1.Nenner && a.x2.Nenner == b.x2.Nenner && a.x3.Nenner == b.x3.Nenner;
    return gleich ? 1 : 0;
}

Bruch Vielfaches(const Vektor& a, const Vektor& b) {
    const Vektor c = Kreuzprodukt(a, b);
    if (c.x1.Zaehler != 0 || c.x2.Zaehler != 0 || c.x3.Zaehler != 0) return Ungueltig;
    if (b.x1.Zaehler != 0) return BruchDurch(a.x1, b.x1);
    if (b.x2.Zaehler != 0) return BruchDurch(a.x2, b.x2);
    if (b.x3.Zaehler != 0) return BruchDurch(a.x3, b.x3);
    return Unendlich;
}

Vektor VektorGanzzahlig(Vektor& v) {
    // A failure leaves all fields 0 in the result and in the argument.
    const auto scheitern = [&v](FehlerArt art = FehlerArt::Ueberlauf) {
        Melde(art);
        Vektor r = AlleFelder(Ungueltig);
        v.x1 = v.x2 = v.x3 = Ungueltig;
        return r;
    };
    const int negativ = (v.x1.Zaehler < 0) + (v.x2.Zaehler < 0) + (v.x3.Zaehler < 0);
    if (negativ > 1) {
        if (v.x1.Zaehler == INT_MIN || v.x2.Zaehler == INT_MIN || v.x3.Zaehler == INT_MIN) return scheitern();
        v.x1.Zaehler = -v.x1.Zaehler;
        v.x2.Zaehler = -v.x2.Zaehler;
        v.x3.Zaehler = -v.x3.Zaehler;
    }
    std::int32_t z1, z2, z3;
    if (!Produkt({v.x1.Zaehler, v.x2.Nenner, v.x3.Nenner}, z1) || !Produkt({v.x2.Zaehler, v.x1.Nenner, v.x3.Nenner}, z2) ||
        !Produkt({v.x3.Zaehler, v.x1.Nenner, v.x2.Nenner}, z3))
        return scheitern();
    if (z1 != 0 || z2 != 0 || z3 != 0) {
        const std::int32_t g = ggT(ggT(z1, z2), z3);
        // ggT could not be formed (-2147483648 with a partner): the division by it fails.
        if (g == 0) return scheitern(FehlerArt::DivisionDurchNull);
        // g is positive, or it is the lone non-zero component itself (quotient 1).
        z1 /= g;
        z2 /= g;
        z3 /= g;
    }
    v.x1 = Bruch{z1, 1};
    v.x2 = Bruch{z2, 1};
    v.x3 = Bruch{z3, 1};
    Vektor r = v;
    r.Name.clear();
    return r;
}

Bruch ZweiGleichungen(const Vektor& a, const Vektor& b, const Vektor& c) {
    Bruch a1 = a.x1, a2 = a.x2, b1 = b.x1, b2 = b.x2, c1 = c.x1, c2 = c.x2;
    if (a1.Zaehler == 0) {
        if (a2.Zaehler == 0) return Ungueltig;
        std::swap(a1, a2);
        std::swap(b1, b2);
        std::swap(c1, c2);
    }
    Bruch B, C;
    if (!Determinante(a1, a2, b1, b2, B) || !Determinante(a1, a2, c1, c2, C)) {
        Melde(FehlerArt::Ueberlauf);
        return Ungueltig;
    }
    if (B.Zaehler == 0) return Ungueltig;
    return BruchDurch(C, B);
}

Punkt SchnittGeradeEbene(const Punkt& A, const Vektor& u, const Punkt& Q, const Vektor& n) {
    const Bruch un = Skalarprodukt(u, n);
    const Bruch wn = Skalarprodukt(VektorPQ(A, Q), n);
    if (un.Zaehler == 0) return AlleFelder(wn.Zaehler == 0 ? Ungueltig : Unendlich);
    return PunktAufGerade(A, BruchDurch(wn, un), u);
}

Punkt LotfusspunktEbene(const Punkt& P, const Vektor& n, const Punkt& Q) { return SchnittGeradeEbene(P, n, Q, n); }

Punkt LotfusspunktGerade(const Punkt& P, const Punkt& A, const Vektor& u) {
    const Bruch zaehler = Skalarprodukt(VektorPQ(A, P), u);
    const Bruch nenner = Skalarprodukt(u, u);
    return PunktAufGerade(A, BruchDurch(zaehler, nenner), u);
}

double AbstandPunktPunkt(const Punkt& P, const Punkt& Q) {
    double p1, p2, p3, q1, q2, q3;
    if (!Werte(P, p1, p2, p3) || !Werte(Q, q1, q2, q3)) return 0;
    const double d1 = p1 - q1, d2 = p2 - q2, d3 = p3 - q3;
    return std::sqrt(d2 * d2 + d1 * d1 + d3 * d3);
}

double AbstandPunktGerade(const Punkt& P, const Punkt& A, const Vektor& u) {
    double p1, p2, p3, a1, a2, a3, u1, u2, u3, t;
    if (!Werte(P, p1, p2, p3) || !Werte(A, a1, a2, a3) || !Werte(u, u1, u2, u3)) return 0;
    const double z = (p1 - a1) * u1 + (p2 - a2) * u2 + (p3 - a3) * u3;
    if (!Quotient(z, u1 * u1 + u2 * u2 + u3 * u3, t)) return 0;
    const double f1 = a1 + t * u1, f2 = a2 + t * u2, f3 = a3 + t * u3;
    const double d1 = f1 - p1, d2 = f2 - p2, d3 = f3 - p3;
    return std::sqrt(d1 * d1 + d2 * d2 + d3 * d3);
}

double AbstandPunktEbene(const Punkt& A, const Vektor& n, const Punkt& P) {
    double a2, a1, a3, p1, p2, p3, n1, n2, n3, r;
    if (!Term(A.x2, n.x2, a2) || !Term(A.x1, n.x1, a1) || !Term(A.x3, n.x3, a3) || !Term(P.x1, n.x1, p1) ||
        !Term(P.x2, n.x2, p2) || !Term(P.x3, n.x3, p3))
        return 0;
    const double D = a2 + a1 + a3 - p1 - p2 - p3;
    if (!Wert(n.x2, n2) || !Wert(n.x1, n1) || !Wert(n.x3, n3)) return 0;
    if (!Quotient(std::fabs(D), std::sqrt(n2 * n2 + n1 * n1 + n3 * n3), r)) return 0;
    return r;
}
