#include "Vierecke.h"

#include "Geometrie.h"

#include <cmath>

namespace {

bool Null(const Bruch& b) { return b.Zaehler == 0; }
bool Null(const Vektor& v) { return Null(v.x1) && Null(v.x2) && Null(v.x3); }
bool Fehler() { return M().Rechenfehler == 1; }

// a = -b, field by field (the fractions are reduced); no negation that could overflow.
bool Gegenvektor(const Vektor& a, const Vektor& b) {
    auto gegen = [](const Bruch& x, const Bruch& y) {
        return static_cast<std::int64_t>(x.Zaehler) == -static_cast<std::int64_t>(y.Zaehler) && x.Nenner == y.Nenner;
    };
    return gegen(a.x1, b.x1) && gegen(a.x2, b.x2) && gegen(a.x3, b.x3);
}

struct Gleit {
    double x1, x2, x3;
};
Gleit G(const Punkt& p) { return {Gleitwert(p.x1), Gleitwert(p.x2), Gleitwert(p.x3)}; }
Gleit Differenz(const Gleit& p, const Gleit& q) { return {q.x1 - p.x1, q.x2 - p.x2, q.x3 - p.x3}; }
double Skalar(const Gleit& a, const Gleit& b) { return a.x1 * b.x1 + a.x2 * b.x2 + a.x3 * b.x3; }
double Laenge(const Gleit& a) { return std::sqrt(Skalar(a, a)); }

// (|seite| + |gegenseite|) * h / 2, h the part of `schraeg` (a vector from line `seite` to the
// opposite side) that stands perpendicular on `seite`.
double Flaeche(const Gleit& seite, const Gleit& gegenseite, const Gleit& schraeg) {
    const double t = Skalar(seite, schraeg) / Skalar(seite, seite);
    const Gleit lot{schraeg.x1 - t * seite.x1, schraeg.x2 - t * seite.x2, schraeg.x3 - t * seite.x3};
    return (Laenge(seite) + Laenge(gegenseite)) * Laenge(lot) / 2;
}

// The products of a cross product's component, each factor a fraction n/d: a/b * c/d - e/f * g/h = 0
// exactly when a*c*f*h = e*g*b*d; four 32-bit factors fit into 128 bits.
bool KomponenteNull(const Bruch& a, const Bruch& c, const Bruch& e, const Bruch& g) {
    using I = __int128;
    return I(a.Zaehler) * c.Zaehler * e.Nenner * g.Nenner == I(e.Zaehler) * g.Zaehler * a.Nenner * c.Nenner;
}

}  // namespace

bool ExaktParallel(const Vektor& a, const Vektor& b) {
    return KomponenteNull(a.x2, b.x3, a.x3, b.x2) && KomponenteNull(a.x3, b.x1, a.x1, b.x3) &&
           KomponenteNull(a.x1, b.x2, a.x2, b.x1);
}

Viereckpruefung ViereckPruefen(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D, bool rechteckPruefen) {
    Viereckpruefung v;
    auto abbrechen = [&v] {
        v.abgebrochen = Fehler();
        return v.abgebrochen;
    };
    v.AB = VektorPQ(A, B);
    if (abbrechen()) return v;
    v.BC = VektorPQ(B, C);
    if (abbrechen()) return v;
    v.CD = VektorPQ(C, D);
    if (abbrechen()) return v;
    v.DA = VektorPQ(D, A);
    if (abbrechen()) return v;
    if (Null(v.AB) || Null(v.BC) || Null(v.CD) || Null(v.DA)) {
        v.art = Viereckart::NichtDefiniert;
        return v;
    }
    v.n = Kreuzprodukt(v.AB, v.BC);
    if (abbrechen()) return v;
    const Bruch spat = Skalarprodukt(v.n, v.CD);
    if (abbrechen()) return v;
    if (!Null(spat)) {
        v.art = Viereckart::NichtEben;
        return v;
    }
    const Vektor p = Kreuzprodukt(v.AB, v.CD);
    if (abbrechen()) return v;
    const Vektor q = Kreuzprodukt(v.BC, v.DA);
    if (abbrechen()) return v;
    if (!Null(p) && !Null(q)) {
        v.art = Viereckart::Normal;
        return v;
    }
    // A, B, C on one line and a pair of parallel sides: all four corners lie on that line.
    if (Null(v.n)) {
        v.art = Viereckart::NichtDefiniert;
        return v;
    }
    v.abParallelCd = Null(p);
    if (Gegenvektor(v.AB, v.CD)) {
        v.art = Viereckart::Parallelogramm;
        if (!rechteckPruefen) return v;
        const Bruch s = Skalarprodukt(v.AB, v.BC);
        if (abbrechen()) return v;
        if (Null(s)) v.art = Viereckart::Rechteck;
    } else {
        v.art = Viereckart::Trapez;
    }
    return v;
}

double TrapezFlaeche(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D, bool abParallelCd) {
    const Gleit a = G(A), b = G(B), c = G(C), d = G(D);
    if (abParallelCd) return Flaeche(Differenz(a, b), Differenz(c, d), Differenz(d, a));
    return Flaeche(Differenz(b, c), Differenz(d, a), Differenz(a, b));
}
