/*
 * Classifies a quadrilateral ABCD exactly and measures its area in doubles. ViereckPruefen works
 * on the exact Ex types and reports, besides the kind, the normal AB x BC and which pair of sides
 * is parallel. TrapezFlaeche takes that `abParallelCd` back and uses the local Gleit helpers to
 * work out the height and the area. It expects a figure that ViereckPruefen has already found to
 * be a trapezoid or parallelogram.
 */
#include "Vierecke.h"

#include "Exakt.h"
#include "Geometrie.h"

#include <cmath>

namespace {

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
    // t is the projection parameter of `schraeg` onto `seite`, so `seite` must not be the zero
    // vector. For example, seite (4,0,0), gegenseite (-2,0,0) and schraeg (1,3,0) give t = 0.25,
    // lot (0,3,0) and area (4+2)*3/2 = 9.
    const double t = Skalar(seite, schraeg) / Skalar(seite, seite);
    const Gleit lot{schraeg.x1 - t * seite.x1, schraeg.x2 - t * seite.x2, schraeg.x3 - t * seite.x3};
    return (Laenge(seite) + Laenge(gegenseite)) * Laenge(lot) / 2;
}

}  // namespace

Viereckpruefung ViereckPruefen(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D, bool rechteckPruefen) {
    Viereckpruefung v;
    if (!PunkteGueltig({&A, &B, &C, &D})) {
        v.abgebrochen = true;
        return v;
    }
    const ExPunkt a = Ex(A), b = Ex(B), c = Ex(C), d = Ex(D);
    const ExVektor AB = ExVektorPQ(a, b), BC = ExVektorPQ(b, c), CD = ExVektorPQ(c, d), DA = ExVektorPQ(d, a);
    // The reference is bound to v.n, so the returned record carries the normal whatever verdict
    // follows.
    const ExVektor& n = v.n = ExKreuzprodukt(AB, BC);
    v.art = [&] {
        if (IstNull(AB) || IstNull(BC) || IstNull(CD) || IstNull(DA)) return Viereckart::NichtDefiniert;
        // When A, B and C are collinear, n is zero and this test cannot fire, so such figures go
        // on to the later checks.
        if (sgn(ExSkalarprodukt(n, CD)) != 0) return Viereckart::NichtEben;
        const bool abCd = IstNull(ExKreuzprodukt(AB, CD));
        if (!abCd && !IstNull(ExKreuzprodukt(BC, DA))) return Viereckart::Normal;
        // A, B, C on one line and a pair of parallel sides: all four corners lie on that line.
        if (IstNull(n)) return Viereckart::NichtDefiniert;
        // This is set only past the collinearity check, so for every earlier verdict it stays
        // false.
        v.abParallelCd = abCd;
        // Exact vector equality AB = -CD means the opposite sides are equally long and run in
        // opposite directions.
        if (!(AB == ExMal(-1, CD))) return Viereckart::Trapez;
        // A right angle at B means AB·BC = 0.
        if (rechteckPruefen && sgn(ExSkalarprodukt(AB, BC)) == 0) return Viereckart::Rechteck;
        return Viereckart::Parallelogramm;
    }();
    return v;
}

double TrapezFlaeche(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D, bool abParallelCd) {
    const Gleit a = G(A), b = G(B), c = G(C), d = G(D);
    if (abParallelCd) return Flaeche(Differenz(a, b), Differenz(c, d), Differenz(d, a));
    return Flaeche(Differenz(b, c), Differenz(d, a), Differenz(a, b));
}
