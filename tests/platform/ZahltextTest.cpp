/*
 * Checks GanzRunden, which rounds to an int with halves going to the even neighbour and gives no
 * value outside int range or for NaN; StellenRunden, which rounds to a count of decimals; and
 * ZahlText, which writes at most 15 significant digits with no exponent and the given decimal
 * separator.
 */
#include "Runden.h"
#include "Zahltext.h"

#include <gtest/gtest.h>

namespace {

TEST(Runden, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> faelle[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.4999, 1}, {2.6, 3}};
    for (auto [x, n] : faelle) EXPECT_EQ(GanzRunden(x), n) << x;
    // 3e9 is above 2147483647, the largest int.
    EXPECT_FALSE(GanzRunden(3e9).has_value());
    EXPECT_FALSE(GanzRunden(std::nan("")).has_value());
    // 0.0625 is exact in binary, so at three places it is a true tie and goes to the even 0.062.
    EXPECT_DOUBLE_EQ(StellenRunden(0.0625, 3), 0.062);
    EXPECT_DOUBLE_EQ(StellenRunden(2.71828, 3), 2.718);
}

TEST(ZahlText, FifteenDigitsNoExponentLocaleSeparator) {
    struct Fall {
        double x;
        const char* komma;
        const char* punkt;
    };
    const Fall faelle[] = {
        {3, "3", "3"},
        {-0.0, "0", "0"},
        {0, "0", "0"},
        {2.5, "2,5", "2.5"},
        {-1.25, "-1,25", "-1.25"},
        {1.0 / 3, "0,333333333333333", "0.333333333333333"},
        {2.0 / 3, "0,666666666666667", "0.666666666666667"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {1.5e-7, "0,00000015", "0.00000015"},
        {123456789.125, "123456789,125", "123456789.125"},
        {1.41421356237309504, "1,4142135623731", "1.4142135623731"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZahlText(f.x, ',').toStdString(), f.komma) << f.x;
        EXPECT_EQ(ZahlText(f.x, '.').toStdString(), f.punkt) << f.x;
    }
}

}  // namespace
