// An exact reference independent of the program's arithmetic (Boost.Multiprecision), and the
// random values the property tests draw: school numbers, fractions with denominators up to 12,
// now and then one near 2^31, so that results sometimes do not fit 32 bits.
#pragma once

#include "Bruch.h"
#include "Zustand.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <rapidcheck.h>

#include <array>
#include <cstdint>
#include <string>

namespace referenz {

using R = boost::multiprecision::cpp_rational;
using RV = std::array<R, 3>;

inline R Ref(const Bruch& b) { return R(b.Zaehler) / R(b.Nenner); }
inline RV Ref(const Punkt& p) { return {Ref(p.x1), Ref(p.x2), Ref(p.x3)}; }
inline R dot(const RV& a, const RV& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline RV minus(const RV& a, const RV& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline RV plus(const RV& a, const RV& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline RV mal(const R& k, const RV& a) { return {k * a[0], k * a[1], k * a[2]}; }
inline RV kreuz(const RV& a, const RV& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline bool null(const RV& a) { return a[0] == 0 && a[1] == 0 && a[2] == 0; }

// Whether q is a reduced 32-bit fraction.
inline bool passt(const R& q) {
    using boost::multiprecision::cpp_int;
    const cpp_int z = numerator(q), n = denominator(q);
    return z >= INT32_MIN && z <= INT32_MAX && n <= INT32_MAX;
}
inline bool passt(const RV& v) { return passt(v[0]) && passt(v[1]) && passt(v[2]); }
// The text the program shows for q: the numerator alone when the denominator is 1.
inline std::string text(const R& q) {
    const std::string z = numerator(q).str();
    return denominator(q) == 1 ? z : z + "/" + denominator(q).str();
}
// q as a Bruch; only for values that fit.
inline Bruch alsBruch(const R& q) {
    return Bruch{static_cast<std::int32_t>(numerator(q)), static_cast<std::int32_t>(denominator(q))};
}
inline bool gleich(const Bruch& b, const R& r) { return Ref(b) == r; }
inline bool gleich(const Punkt& p, const RV& r) { return gleich(p.x1, r[0]) && gleich(p.x2, r[1]) && gleich(p.x3, r[2]); }

inline rc::Gen<Bruch> bruch() {
    return rc::gen::weightedOneOf<Bruch>({
        {6, rc::gen::map(rc::gen::inRange(-9, 10), [](int z) { return Bruch{z, 1}; })},
        {3, rc::gen::map(rc::gen::pair(rc::gen::inRange(-9, 10), rc::gen::inRange(1, 13)),
                         [](std::pair<int, int> p) {
                             Bruch b{p.first, p.second};
                             return Kuerzen(b);
                         })},
        {1, rc::gen::element(Bruch{2147483647, 1}, Bruch{-2147483647, 1}, Bruch{1, 2147483647}, Bruch{65536, 1},
                             Bruch{1, 65536}, Bruch{46341, 1})},
    });
}
inline rc::Gen<Punkt> punkt() {
    return rc::gen::weightedOneOf<Punkt>({
        {8, rc::gen::map(rc::gen::tuple(bruch(), bruch(), bruch()),
                         [](std::tuple<Bruch, Bruch, Bruch> t) {
                             return Punkt{std::get<0>(t), std::get<1>(t), std::get<2>(t), {}};
                         })},
        {1, rc::gen::just(Punkt{{0, 1}, {0, 1}, {0, 1}, {}})},
    });
}

}  // namespace referenz
