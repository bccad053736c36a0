// The conversion of an exact value to a double: always the nearest double, a tie to the even
// neighbour, also for values far beyond a 32-bit fraction, where truncating would be one place low.
#include "Exakt.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

// 2^k as an exact value.
Exakt Zweihoch(long k) {
    mpz_class z = 1;
    if (k >= 0) {
        mpz_mul_2exp(z.get_mpz_t(), z.get_mpz_t(), static_cast<mp_bitcnt_t>(k));
        return Exakt(z);
    }
    mpz_mul_2exp(z.get_mpz_t(), z.get_mpz_t(), static_cast<mp_bitcnt_t>(-k));
    return Exakt(mpz_class(1), z);
}

Exakt Dezimal(const char* ziffern) { return Exakt(mpz_class(ziffern)); }

TEST(Gleitwert, GivesTheNearestDoubleWithTiesToEven) {
    const Exakt p53 = Zweihoch(53);
    const double d53 = 9007199254740992.0;  // 2^53
    struct Fall {
        std::string was;
        Exakt wert;
        double erwartet;
    };
    const Fall faelle[] = {
        {"a fraction of 32-bit parts", Exakt(-7, 3), -7.0 / 3.0},
        {"2^53 + 3 lies halfway, the even neighbour is above", p53 + 3, d53 + 4},
        {"the same below zero", -(p53 + 3), -(d53 + 4)},
        {"2^53 + 1 lies halfway, the even neighbour is below", p53 + 1, d53},
        {"just above a halfway case", p53 + 1 + Exakt(1, 3), d53 + 2},
        {"just below a halfway case", p53 + 3 - Exakt(1, 3), d53 + 2},
        {"10^23 lies nearer above the truncated double", Dezimal("100000000000000000000000"), 1e23},
        {"10^20 is a double", Dezimal("100000000000000000000"), 1e20},
        {"a halfway case over a large power of two", (p53 + 3) / Zweihoch(60), (d53 + 4) / 1152921504606846976.0},
        {"one tenth over 2^40 rounds up", Exakt(1, 10) / Zweihoch(40), std::ldexp(0.1, -40)},
        {"one third over 2^40", Exakt(-1, 3) / Zweihoch(40), std::ldexp(-1.0 / 3.0, -40)},
        {"a large numerator over a large denominator", Dezimal("100000000000000000000000") / Zweihoch(80),
         std::ldexp(1e23, -80)},
        {"the smallest subnormal", Zweihoch(-1074), std::numeric_limits<double>::denorm_min()},
        {"halfway between 0 and the smallest subnormal", Zweihoch(-1075), 0.0},
        {"just above that halfway case", Zweihoch(-1075) + Zweihoch(-1200), std::numeric_limits<double>::denorm_min()},
        {"1.5 smallest subnormals go to 2", 3 * Zweihoch(-1075), 2 * std::numeric_limits<double>::denorm_min()},
        {"far below every double", -Zweihoch(-5000), -0.0},
        {"the largest double", Zweihoch(1024) - Zweihoch(971), DBL_MAX},
        {"just below halfway to 2^1024", Zweihoch(1024) - Zweihoch(970) - 1, DBL_MAX},
        {"halfway to 2^1024 rounds to infinity", Zweihoch(1024) - Zweihoch(970), HUGE_VAL},
        {"far above every double", -Zweihoch(5000), -HUGE_VAL},
    };
    for (const Fall& f : faelle) {
        const double g = Gleitwert(f.wert);
        EXPECT_EQ(g, f.erwartet) << f.was;
        EXPECT_EQ(std::signbit(g), std::signbit(f.erwartet)) << f.was;
    }
}

}  // namespace
