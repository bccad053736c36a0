// An exact reference for the geometry routines, independent of the program's own exact type:
// Boost's cpp_rational. Shared by the property tests and the fuzz target of the core.
#pragma once

#include "Koordinaten.h"
#include "Zustand.h"

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <climits>

namespace referenz {

using boost::multiprecision::cpp_int;
using Q = boost::multiprecision::cpp_rational;
using RV = std::array<Q, 3>;

// z / n for n != 0 (formed as a quotient: this Boost's two-part constructor refuses n < 0).
inline Q Wert(std::int64_t z, std::int64_t n) { return Q(cpp_int(z)) / Q(cpp_int(n)); }
inline Q R(const Bruch& b) { return Wert(b.Zaehler, b.Nenner); }
inline RV R(const Punkt& p) { return {R(p.x1), R(p.x2), R(p.x3)}; }

inline bool Passt(const Q& q) {
    const cpp_int z = numerator(q), n = denominator(q);
    return z >= INT_MIN && z <= INT_MAX && n <= INT_MAX;
}
inline bool Passt(const RV& v) { return Passt(v[0]) && Passt(v[1]) && Passt(v[2]); }
inline Bruch Als(const Q& q) { return Bruch{static_cast<std::int32_t>(numerator(q)), static_cast<std::int32_t>(denominator(q))}; }
inline Punkt Als(const RV& v) { return P(Als(v[0]), Als(v[1]), Als(v[2])); }

inline RV operator+(const RV& a, const RV& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline RV operator-(const RV& a, const RV& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline RV operator*(const Q& k, const RV& v) { return {k * v[0], k * v[1], k * v[2]}; }
inline Q Dot(const RV& a, const RV& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline RV Cross(const RV& a, const RV& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline bool Null(const RV& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

// Integers in the same proportion with greatest common divisor 1.
template <std::size_t N>
std::array<Q, N> Primitiv(std::array<Q, N> w) {
    cpp_int l = 1, g = 0;
    for (const Q& x : w) l = boost::multiprecision::lcm(l, denominator(x));
    for (Q& x : w) {
        x *= l;
        g = boost::multiprecision::gcd(g, numerator(x));
    }
    if (g != 0)
        for (Q& x : w) x /= g;
    return w;
}

// The shortest integer vector with the sign rule of VektorGanzzahlig.
inline RV Ganz(RV v) {
    const int negativ = (v[0] < 0) + (v[1] < 0) + (v[2] < 0);
    if (negativ > 1) v = Q(-1) * v;
    v = Primitiv(v);
    if ((v[0] == 0) + (v[1] == 0) + (v[2] == 0) == 2)
        for (Q& x : v) x = abs(x);
    return v;
}

// The sign rule of a simplified plane equation.
inline void Vorzeichen(std::array<Q, 4>& w) {
    const int negativ = (w[0] < 0) + (w[1] < 0) + (w[2] < 0);
    const int null = (w[0] == 0) + (w[1] == 0) + (w[2] == 0);
    if (negativ > 1 || (negativ == 1 && null == 2))
        for (Q& x : w) x = -x;
}

// The two directions of the parameter form made from a plane's normal n, each made integer by Ganz:
// (-b, a, 0) and (c, 0, -a) when a is not 0, else (b, 0, 0) and (0, c, -b) when b is not 0, else
// the first two axes.
inline void Richtungen(const RV& n, RV& u, RV& v) {
    if (n[0] != 0) {
        u = {-n[1], n[0], 0};
        v = {n[2], 0, -n[0]};
    } else if (n[1] != 0) {
        u = {n[1], 0, 0};
        v = {0, n[2], -n[1]};
    } else {
        u = {1, 0, 0};
        v = {0, 1, 0};
    }
    u = Ganz(u);
    v = Ganz(v);
}

inline RV Fuss(const RV& X, const RV& n, const RV& Q0) { return X + (Dot(Q0 - X, n) / Dot(n, n)) * n; }

}  // namespace referenz
