// Rounding as the program has always rounded: an exact half goes to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

// Nearest integer, ties to even; nothing when x is not finite or leaves the 32-bit range.
inline std::optional<std::int32_t> GanzRunden(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double r = std::nearbyint(x);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// x rounded to n decimal places by rounding the scaled value (0.0625 gives 0.062).
inline double StellenRunden(double x, int n) {
    const double f = std::pow(10.0, n);
    return std::nearbyint(x * f) / f;
}
