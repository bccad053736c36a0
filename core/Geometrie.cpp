#include "Geometrie.h"

#include "Exakt.h"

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
Punkt AufGerade(const Punkt& A, const Bruch& t, const Vektor& u) {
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

// The exact value as a result: reported (once) and 0/0 when it does not fit.
Bruch Ergebnis(const Exakt& q) {
    Bruch r;
    AlsBruch(q, r);
    return r;
}

// A product x*n whose factor has denominator 0 is reported as its double quotient would be:
// 0/0 as an overflow, anything else as a division by zero. true when both are valid.
bool TermGueltig(const Bruch& x, const Bruch& n) {
    if (Gueltig(x) && Gueltig(n)) return true;
    double r;
    return Quotient(static_cast<double>(x.Zaehler) * n.Zaehler, static_cast<double>(x.Nenner) * n.Nenner, r);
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
    if (Gueltig(a) && Gueltig(b)) return Ergebnis(ExSkalarprodukt(Ex(a), Ex(b)));
    // Operands with denominator 0 carry their markers through the fraction steps.
    const Bruch p1 = BruchMal(a.x1, b.x1);
    const Bruch p2 = BruchMal(a.x2, b.x2);
    const Bruch s = BruchPlus(p1, p2);
    const Bruch p3 = BruchMal(a.x3, b.x3);
    return BruchPlus(s, p3);
}

Vektor Kreuzprodukt(const Vektor& a, const Vektor& b) {
    if (Gueltig(a) && Gueltig(b)) {
        const ExVektor c = ExKreuzprodukt(Ex(a), Ex(b));
        return Vektor{Ergebnis(c.x1), Ergebnis(c.x2), Ergebnis(c.x3), {}};
    }
    Vektor r;
    r.x1 = KreuzKomponente(a.x2, b.x3, a.x3, b.x2);
    r.x2 = KreuzKomponente(a.x3, b.x1, a.x1, b.x3);
    r.x3 = KreuzKomponente(a.x1, b.x2, a.x2, b.x1);
    return r;
}

Bruch Spatprodukt(const Vektor& a, const Vektor& b, const Vektor& c) {
    Bruch r;
    if (Gueltig(a) && Gueltig(b) && Gueltig(c)) {
        r = Ergebnis(ExSpatprodukt(Ex(a), Ex(b), Ex(c)));
    } else {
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
        r = BruchMinus(plus, minus);
    }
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
    if (Gueltig(a) && Gueltig(b)) {
        const ExVektor ea = Ex(a), eb = Ex(b);
        if (!IstNull(ExKreuzprodukt(ea, eb))) return Ungueltig;
        for (int i = 0; i < 3; ++i)
            if (sgn(Koordinate(eb, i)) != 0) return Ergebnis(Koordinate(ea, i) / Koordinate(eb, i));
        return Unendlich;
    }
    const Vektor c = Kreuzprodukt(a, b);
    if (c.x1.Zaehler != 0 || c.x2.Zaehler != 0 || c.x3.Zaehler != 0) return Ungueltig;
    if (b.x1.Zaehler != 0) return BruchDurch(a.x1, b.x1);
    if (b.x2.Zaehler != 0) return BruchDurch(a.x2, b.x2);
    if (b.x3.Zaehler != 0) return BruchDurch(a.x3, b.x3);
    return Unendlich;
}

Vektor VektorGanzzahlig(Vektor& v) {
    // The numerators times the other two denominators, in wide integers; then the shortest
    // integer vector of that direction, which only has to fit at the end.
    const auto z = [](const Bruch& x, const Bruch& y, const Bruch& w) {
        return Exakt(mpz_class(x.Zaehler) * y.Nenner * w.Nenner);
    };
    const ExVektor g = ExGanzzahlig(ExVektor{z(v.x1, v.x2, v.x3), z(v.x2, v.x1, v.x3), z(v.x3, v.x1, v.x2)});
    Punkt r;
    // A failure leaves all fields 0 in the result and in the argument.
    if (!AlsPunkt(g, r)) r = AlleFelder(Ungueltig);
    v.x1 = r.x1;
    v.x2 = r.x2;
    v.x3 = r.x3;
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
    // B = b2*a1 - b1*a2 and C = c2*a1 - c1*a2, each as one unreduced fraction over the product of
    // its four denominators, in wide integers.
    using Z = mpz_class;
    const auto determinante = [&a1, &a2](const Bruch& x1, const Bruch& x2, Z& zaehler, Z& nenner) {
        zaehler = Z(x2.Zaehler) * a1.Zaehler * a2.Nenner * x1.Nenner - Z(x1.Zaehler) * a2.Zaehler * a1.Nenner * x2.Nenner;
        nenner = Z(x2.Nenner) * a1.Nenner * a2.Nenner * x1.Nenner;
    };
    Z Bz, Bn, Cz, Cn;
    determinante(b1, b2, Bz, Bn);
    determinante(c1, c2, Cz, Cn);
    if (Bz == 0) return Ungueltig;
    // C / B as BruchDurch forms it: a zero divisor gives 1/0.
    const Z q = Cn * Bz;
    if (q == 0) return Unendlich;
    Exakt t(Cz * Bn, q);
    t.canonicalize();
    return Ergebnis(t);
}

namespace {

// The written computation of SchnittGeradeEbene for operands with denominator 0.
Punkt SchnittMitMarken(const Punkt& A, const Vektor& u, const Punkt& Q, const Vektor& n) {
    const Bruch un = Skalarprodukt(u, n);
    const Bruch wn = Skalarprodukt(VektorPQ(A, Q), n);
    if (un.Zaehler == 0) return AlleFelder(wn.Zaehler == 0 ? Ungueltig : Unendlich);
    return AufGerade(A, BruchDurch(wn, un), u);
}

}  // namespace

Punkt SchnittGeradeEbene(const Punkt& A, const Vektor& u, const Punkt& Q, const Vektor& n) {
    if (!(Gueltig(A) && Gueltig(u) && Gueltig(Q) && Gueltig(n))) return SchnittMitMarken(A, u, Q, n);
    ExPunkt S;
    switch (ExSchnittGeradeEbene(Ex(A), Ex(u), Ex(Q), Ex(n), S)) {
        case ExSchnitt::LiegtIn: return AlleFelder(Ungueltig);
        case ExSchnitt::Parallel: return AlleFelder(Unendlich);
        case ExSchnitt::Punkt: break;
    }
    Punkt r;
    AlsPunkt(S, r);
    return r;
}

Punkt LotfusspunktEbene(const Punkt& P, const Vektor& n, const Punkt& Q) { return SchnittGeradeEbene(P, n, Q, n); }

Punkt LotfusspunktGerade(const Punkt& P, const Punkt& A, const Vektor& u) {
    if (Gueltig(P) && Gueltig(A) && Gueltig(u)) {
        Punkt r = AlleFelder(Ungueltig);
        // A zero direction divides 0 by 0.
        if (IstNull(Ex(u)))
            Melde(FehlerArt::Ueberlauf);
        else
            AlsPunkt(ExLotfusspunktGerade(Ex(P), Ex(A), Ex(u)), r);
        return r;
    }
    const Bruch zaehler = Skalarprodukt(VektorPQ(A, P), u);
    const Bruch nenner = Skalarprodukt(u, u);
    return AufGerade(A, BruchDurch(zaehler, nenner), u);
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
    if (!TermGueltig(A.x2, n.x2) || !TermGueltig(A.x1, n.x1) || !TermGueltig(A.x3, n.x3) ||
        !TermGueltig(P.x1, n.x1) || !TermGueltig(P.x2, n.x2) || !TermGueltig(P.x3, n.x3))
        return 0;
    // D = n.A - n.P exactly; only the measure itself is a double.
    const ExVektor en = Ex(n);
    const double D = Gleitwert(Exakt(abs(ExSkalarprodukt(en, ExVektorPQ(Ex(P), Ex(A))))));
    const double n1 = Gleitwert(n.x1), n2 = Gleitwert(n.x2), n3 = Gleitwert(n.x3);
    double r;
    if (!Quotient(D, std::sqrt(n2 * n2 + n1 * n1 + n3 * n3), r)) return 0;
    return r;
}
