#include "Zeichenbereich.h"

#include <cmath>

namespace {

// The power of ten of the tick distance: the whole part of log10 U for U >= 1.
double Zehnerpotenz(double U) {
    return std::pow(10.0, std::nearbyint(((std::log(5 * U) - std::log(5.0)) / std::log(10.0)) - 0.499999));
}

}  // namespace

double Teilung(double U) {
    if (!(U > 0) || !std::isfinite(U)) return 1;
    const double schritt = std::nearbyint(Zehnerpotenz(U));
    return std::isfinite(schritt) && schritt >= 1 ? schritt : 1;
}

bool EinheitZeichenbar(double U) {
    // The fallback of 1 would leave up to 5·U ticks to draw: only a real power of ten will do.
    return U > 0 && std::isfinite(U) && std::isfinite(5 * U) && std::isfinite(Zehnerpotenz(U));
}
