/*
 * Tests BruchAusText, which turns a typed text into a Bruch: plain integers, decimals with a point
 * or a comma, and fractions, each reduced. A table of cases gives the expected value and which
 * message, if any, KernRecorder must capture; a rejected text yields {0, 0}. Further tests check
 * that an overflow reports only once, and cover the digit test IstKeineZiffer and the comma
 * replacement KommaZuPunkt.
 */
#include "KernRecorder.h"
#include "Parser.h"

#include <gtest/gtest.h>

namespace {

// Which message a case expects from the parse.
enum class Bericht { Keiner, Ueberlauf, Division };

struct Fall {
    const char* text;
    Bruch erwartet;
    Bericht bericht;
};

class Parser : public ::testing::TestWithParam<Fall> {};

// An overflow must leave exactly one message and Rechenfehler = 1; the other cases expect no
// message at all and the flag still at 0.
TEST_P(Parser, ReadsTypedNumbers) {
    KernRecorder rec;
    const Fall& f = GetParam();
    EXPECT_EQ(BruchAusText(f.text), f.erwartet) << "‹" << f.text << "›";
    switch (f.bericht) {
    case Bericht::Keiner:
        EXPECT_TRUE(rec.meldungen.empty()) << f.text;
        EXPECT_EQ(M().Rechenfehler, 0);
        break;
    case Bericht::Ueberlauf:
        ASSERT_EQ(rec.meldungen.size(), 1u) << f.text;
        EXPECT_EQ(rec.meldungen[0], "         Zahlen zu gross (>2147483648)");
        EXPECT_EQ(M().Rechenfehler, 1);
        break;
    case Bericht::Division:
        ASSERT_EQ(rec.meldungen.size(), 1u) << f.text;
        EXPECT_EQ(rec.meldungen[0], "      Division durch Null");
        EXPECT_EQ(rec.fehlerFenster, 1);
        break;
    }
}

// What any rejected text yields, whether it fails on its syntax or overflows.
constexpr Bruch abgelehnt{0, 0};

// "6/8" reduces to 3/4 and "3.10" to 31/10; nine decimals fit (denominator 10^9) but ten overflow;
// "-214748364.8" gives -2147483648/10, reduced to -1073741824/5; "5/0" and "-5/0" both give {1, 0}
// without a report, while "0/0" is rejected; any space is rejected.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Parser,
    ::testing::Values(
        Fall{"", {0, 1}, Bericht::Keiner}, Fall{"7", {7, 1}, Bericht::Keiner}, Fall{"+7", {7, 1}, Bericht::Keiner},
        Fall{"-007", {-7, 1}, Bericht::Keiner}, Fall{"0", {0, 1}, Bericht::Keiner}, Fall{"-0", {0, 1}, Bericht::Keiner},
        Fall{"00", {0, 1}, Bericht::Keiner}, Fall{"2147483647", {2147483647, 1}, Bericht::Keiner},
        Fall{"-2147483648", {INT32_MIN, 1}, Bericht::Keiner}, Fall{"2147483648", abgelehnt, Bericht::Ueberlauf},
        Fall{"99999999999999999999", abgelehnt, Bericht::Ueberlauf}, Fall{"1.5", {3, 2}, Bericht::Keiner},
        Fall{"1,5", {3, 2}, Bericht::Keiner}, Fall{"-1,25", {-5, 4}, Bericht::Keiner}, Fall{"3.10", {31, 10}, Bericht::Keiner},
        Fall{"0.000", {0, 1}, Bericht::Keiner}, Fall{"-0.0", {0, 1}, Bericht::Keiner},
        Fall{"0.123456789", {123456789, 1000000000}, Bericht::Keiner},
        Fall{"0.1234567890", abgelehnt, Bericht::Ueberlauf}, Fall{"6/8", {3, 4}, Bericht::Keiner},
        Fall{"-6/8", {-3, 4}, Bericht::Keiner}, Fall{"0/5", {0, 1}, Bericht::Keiner}, Fall{"5/0", {1, 0}, Bericht::Keiner},
        Fall{"-5/0", {1, 0}, Bericht::Keiner}, Fall{"0/0", abgelehnt, Bericht::Keiner}, Fall{"-00/0", abgelehnt, Bericht::Keiner},
        Fall{"3000000000/3", abgelehnt, Bericht::Ueberlauf}, Fall{"5/3000000000", abgelehnt, Bericht::Ueberlauf},
        Fall{"-2147483648/3", {INT32_MIN, 3}, Bericht::Keiner}, Fall{"-214748364.8", {-1073741824, 5}, Bericht::Keiner},
        Fall{"+", abgelehnt, Bericht::Keiner}, Fall{"-", abgelehnt, Bericht::Keiner}, Fall{".5", abgelehnt, Bericht::Keiner},
        Fall{"-.5", abgelehnt, Bericht::Keiner}, Fall{"5.", abgelehnt, Bericht::Keiner}, Fall{"5,", abgelehnt, Bericht::Keiner},
        Fall{"5/", abgelehnt, Bericht::Keiner}, Fall{"5/-2", abgelehnt, Bericht::Keiner}, Fall{"5/ 2", abgelehnt, Bericht::Keiner},
        Fall{"1./2", abgelehnt, Bericht::Keiner}, Fall{" 5", abgelehnt, Bericht::Keiner}, Fall{"5 ", abgelehnt, Bericht::Keiner},
        Fall{"/2", abgelehnt, Bericht::Keiner}, Fall{"x", abgelehnt, Bericht::Keiner}, Fall{"12a", abgelehnt, Bericht::Keiner},
        Fall{"1e5", abgelehnt, Bericht::Keiner}, Fall{"1.5.2", abgelehnt, Bericht::Keiner},
        Fall{"1/2/3", abgelehnt, Bericht::Keiner}, Fall{"1.5/2", abgelehnt, Bericht::Keiner},
        Fall{"3/4 ", abgelehnt, Bericht::Keiner}, Fall{"--5", abgelehnt, Bericht::Keiner}, Fall{"+-5", abgelehnt, Bericht::Keiner},
        Fall{"\xc2\xbd", abgelehnt, Bericht::Keiner}));

// The first overflow leaves Rechenfehler at 1, and the second overflow in the same test adds no
// further message.
TEST(Parser, OverflowReportsOncePerComputation) {
    KernRecorder rec;
    BruchAusText("2147483648");
    BruchAusText("5/3000000000");
    EXPECT_EQ(rec.meldungen.size(), 1u);
}

// Returns 1 for exactly one ASCII digit and -1 for everything else, including the neighbours '/'
// and ':', the empty text and a lone UTF-8 lead byte.
TEST(IstKeineZiffer, OnlyTheTenAsciiDigits) {
    for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(IstKeineZiffer(std::string(1, c)), 1);
    for (const char* z : {"", "a", "/", ":", " ", "\xc3"}) EXPECT_EQ(IstKeineZiffer(z), -1) << z;
}

// The argument is changed in place and also returned; a text without commas comes back as it was.
TEST(KommaZuPunkt, ReplacesEveryCommaInPlace) {
    std::string a = "2,5", b = "2.5", c = "1,2,3";
    EXPECT_EQ(KommaZuPunkt(a), "2.5");
    EXPECT_EQ(a, "2.5");
    EXPECT_EQ(KommaZuPunkt(b), "2.5");
    EXPECT_EQ(KommaZuPunkt(c), "1.2.3");
}

}  // namespace
