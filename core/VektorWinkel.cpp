#include "VektorWinkel.h"

#include "Exakt.h"

#include <cmath>

Gleitvektor Gleitbild(const Punkt& p) {
    auto wert = [](const Bruch& b) { return b.Nenner == 0 ? 0.0 : Gleitwert(b); };
    return {wert(p.x1), wert(p.x2), wert(p.x3)};
}

Gleitvektor GleitDifferenz(const Gleitvektor& p, const Gleitvektor& q) {
    return {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
}

VektorWinkel WinkelZwischen(const Gleitvektor& a, const Gleitvektor& b) {
    const double d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    const double L = la * lb;
    if (L == 0) return {VektorWinkel::NichtDefiniert, 0};
    const double c = d / L;
    if (c == 0) return {VektorWinkel::Rechtwinklig, 90};
    // Rounding may leave |c| just above 1; the sine then comes from the absolute value.
    const double s = std::sqrt(std::fabs(1 - c * c));
    const double proGrad = 180 / (4 * std::atan(1.0));
    double w = proGrad * std::atan(s / c);
    // c = -1 exactly: the arctangent is -0.
    if (w == 0 && d < 0) w = 180;
    if (w < 0) w = w + 180;
    return {VektorWinkel::Grad, w};
}

ExPunkt ExaktBild(const Punkt& p) {
    const auto wert = [](const Bruch& x) { return Gueltig(x) ? Ex(x) : Exakt(0); };
    return {wert(p.x1), wert(p.x2), wert(p.x3)};
}

VektorWinkel WinkelExakt(const ExVektor& a, const ExVektor& b, const Gleitvektor& ga, const Gleitvektor& gb) {
    if (IstNull(a) || IstNull(b)) return {VektorWinkel::NichtDefiniert, 0};
    const int s = sgn(ExSkalarprodukt(a, b));
    if (s == 0) return {VektorWinkel::Rechtwinklig, 90};
    if (IstNull(ExKreuzprodukt(a, b))) return {VektorWinkel::Grad, s > 0 ? 0.0 : 180.0};
    VektorWinkel w = WinkelZwischen(ga, gb);
    // Images that round to the zero vector: the measure comes from the exact vectors instead.
    if (w.art == VektorWinkel::NichtDefiniert)
        w = WinkelZwischen({Gleitwert(a.x1), Gleitwert(a.x2), Gleitwert(a.x3)},
                           {Gleitwert(b.x1), Gleitwert(b.x2), Gleitwert(b.x3)});
    // A cosine that rounds to 0 is still not a right angle.
    if (w.art != VektorWinkel::Grad) w = {VektorWinkel::Grad, 90};
    return w;
}

VektorWinkel WinkelExakt(const Vektor& a, const Vektor& b) {
    return WinkelExakt(ExaktBild(a), ExaktBild(b), Gleitbild(a), Gleitbild(b));
}
