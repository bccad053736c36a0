// The conversion of an exact value to a double against two references: the double is nearer to the
// value than both its neighbours (a tie only with an even last digit), decided exactly; and, in
// the range of normal doubles, Boost's correctly rounded conversion of a cpp_rational.
#include "Exakt.h"
#include "Referenz.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// An integer of up to 8 words of 32 bits, not 0.
mpz_class GrosseZahl(const std::vector<std::uint32_t>& woerter) {
    mpz_class z = 0;
    for (std::uint32_t w : woerter) z = z * 4294967296UL + w;
    return z == 0 ? mpz_class(1) : z;
}

rc::Gen<Exakt> wert() {
    const auto woerter = rc::gen::mapcat(rc::gen::inRange<std::size_t>(1, 9), [](std::size_t n) {
        return rc::gen::container<std::vector<std::uint32_t>>(n, rc::gen::arbitrary<std::uint32_t>());
    });
    const auto bruch = rc::gen::map(rc::gen::tuple(woerter, woerter, rc::gen::arbitrary<bool>()), [](const auto& t) {
        Exakt q(GrosseZahl(std::get<0>(t)), GrosseZahl(std::get<1>(t)));
        q.canonicalize();
        return std::get<2>(t) ? Exakt(-q) : q;
    });
    // Exactly halfway between two doubles: an odd integer of 54 bits times a power of two.
    const auto halbwegs = rc::gen::map(
        rc::gen::tuple(rc::gen::inRange<std::uint64_t>(std::uint64_t{1} << 52, std::uint64_t{1} << 53),
                       rc::gen::inRange<int>(-1100, 900)),
        [](const std::tuple<std::uint64_t, int>& t) {
            Exakt q = Exakt(mpz_class(std::to_string(std::get<0>(t) * 2 + 1)));
            mpz_class p = 1;
            mpz_mul_2exp(p.get_mpz_t(), p.get_mpz_t(), static_cast<mp_bitcnt_t>(std::abs(std::get<1>(t))));
            return std::get<1>(t) >= 0 ? Exakt(q * p) : Exakt(q / p);
        });
    return rc::gen::weightedOneOf<Exakt>({{3, bruch}, {1, halbwegs}});
}

// The last bit of the significand of a finite double.
bool Ungerade(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return (bits & 1) != 0;
}

RC_GTEST_PROP(Gleitwert, IsTheNearestDoubleTiesToEven, ()) {
    const Exakt q = *wert();
    const double d = Gleitwert(q);
    RC_ASSERT(std::isfinite(d));
    const Exakt abstand = abs(q - Exakt(d));
    for (const double nachbar : {std::nextafter(d, -HUGE_VAL), std::nextafter(d, HUGE_VAL)}) {
        if (!std::isfinite(nachbar)) continue;
        const Exakt anderer = abs(q - Exakt(nachbar));
        RC_ASSERT(abstand <= anderer);
        if (abstand == anderer) RC_ASSERT(!Ungerade(d));
    }
    if (std::fabs(d) >= DBL_MIN) {
        const referenz::Q r = referenz::Q(referenz::cpp_int(q.get_num().get_str())) /
                              referenz::Q(referenz::cpp_int(q.get_den().get_str()));
        RC_ASSERT(r.convert_to<double>() == d);
    }
}

}  // namespace
