/*
 * Tests the exact fraction routines through KernRecorder, which collects the message boxes and
 * error windows they open. A table checks the four operations: the reduced result on success, {0,
 * 0} with one "Zahlen zu gross" box and Rechenfehler = 1 on overflow, and {1, 0} without a box for
 * division by zero. Further tests check that a report appears once per computation until
 * Rechenfehler is set back to 0. Others cover the sign rules of ggT and Kuerzen, BruchText, and
 * the whole-or-nothing conversion of exact values back into fractions and points.
 */
#include "Bruch.h"
#include "Exakt.h"
#include "KernRecorder.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The report text is compared character for character, leading spaces included.
const std::string Ueberlauf = "         Zahlen zu gross (>2147483648)";
const std::string Division = "      Division durch Null";

// One table row: the operation as a function pointer, both operands, the expected result, and
// whether one overflow box must appear.
struct Fall {
    const char* name;
    Bruch (*op)(const Bruch&, const Bruch&);
    Bruch a, b, erwartet;
    bool meldung;  // an overflow report is expected
};

class Rechnen : public ::testing::TestWithParam<Fall> {};

// Besides the result, the box count, its text and title, and Rechenfehler are checked;
// Rechenfehler is 1 after a report and 0 otherwise.
TEST_P(Rechnen, GivesReducedResultAndReportsOnlyOverflow) {
    KernRecorder rec;
    const Fall& f = GetParam();
    EXPECT_EQ(f.op(f.a, f.b), f.erwartet) << f.name;
    if (f.meldung) {
        ASSERT_EQ(rec.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(rec.meldungen[0], Ueberlauf);
        EXPECT_EQ(rec.titel[0], "Warnung : ein Fehler ist aufgetreten");
        EXPECT_EQ(M().Rechenfehler, 1);
    } else {
        EXPECT_TRUE(rec.meldungen.empty()) << f.name;
        EXPECT_EQ(M().Rechenfehler, 0);
    }
}

// Rows such as "summe passt, produkte nicht" show that only the reduced result counts. 1/65536 +
// 1/65536 has the product denominator 2^32 but reduces to 1/32768 without a report, while "nenner
// 2^32" gives 1/2^32, which is reported.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Rechnen,
    ::testing::Values(Fall{"plus", BruchPlus, {1, 2}, {1, 3}, {5, 6}, false},
                      Fall{"minus gleich", BruchMinus, {1, 2}, {1, 2}, {0, 1}, false},
                      Fall{"mal", BruchMal, {2, 3}, {3, 4}, {1, 2}, false},
                      Fall{"durch negativ", BruchDurch, {1, 2}, {-1, 4}, {-2, 1}, false},
                      Fall{"durch null", BruchDurch, {3, 4}, {0, 1}, {1, 0}, false},
                      Fall{"null durch null", BruchDurch, {0, 1}, {0, 1}, {1, 0}, false},
                      Fall{"nenner 2^32", BruchMal, {1, 65536}, {1, 65536}, {0, 0}, true},
                      Fall{"klein mal gross", BruchMal, {65536, 1}, {1, 65536}, {1, 1}, false},
                      Fall{"summe passt, produkte nicht", BruchPlus, {1, 65536}, {1, 65536}, {1, 32768}, false},
                      Fall{"gekuerzt passend", BruchMal, {INT_MAX, 65536}, {65536, INT_MAX}, {1, 1}, false},
                      Fall{"kleinste zahl bleibt", BruchMinus, {INT_MIN + 1, 1}, {1, 1}, {INT_MIN, 1}, false},
                      Fall{"kleinste zahl halbiert", BruchDurch, {INT_MIN, 1}, {2, 1}, {-1073741824, 1}, false},
                      Fall{"nenner 2^31", BruchDurch, {1, 1}, {INT_MIN, 1}, {0, 0}, true},
                      Fall{"ungueltig plus", BruchPlus, {1, 0}, {1, 2}, {1, 0}, false},
                      Fall{"null mal ungueltig", BruchMal, {0, 1}, {1, 0}, {0, 0}, true},
                      Fall{"durch ungueltig", BruchDurch, {3, 4}, {1, 0}, {0, 1}, false},
                      Fall{"summe zu gross", BruchPlus, {INT_MAX, 1}, {1, 1}, {0, 0}, true},
                      Fall{"differenz zu klein", BruchMinus, {INT_MIN, 1}, {1, 1}, {0, 0}, true}));

// The second overflow adds no box while Rechenfehler is still set; after the reset to 0 the third
// one does.
TEST(Fehlermeldung, OneBoxPerComputationUntilTheCallerResets) {
    KernRecorder rec;
    BruchMal({1, 65536}, {1, 65536});
    BruchMal({1, 65536}, {1, 65536});
    EXPECT_EQ(rec.meldungen.size(), 1u);
    M().Rechenfehler = 0;
    BruchMal({1, 65536}, {1, 65536});
    EXPECT_EQ(rec.meldungen.size(), 2u);
}

// A Rechenfehler of 2 does not hold back the box, and the report sets it to 1.
TEST(Fehlermeldung, FailedSaveFlagStillGetsABox) {
    KernRecorder rec;
    M().Rechenfehler = 2;
    BruchMal({1, 65536}, {1, 65536});
    EXPECT_EQ(rec.meldungen.size(), 1u);
    EXPECT_EQ(M().Rechenfehler, 1);
}

// ggT keeps the sign of a lone nonzero argument and is positive for two nonzero ones; ggT(INT_MIN,
// 2) gives 0 and opens an error window rather than a message box.
TEST(GgT, SignRulesAndTheSmallestInteger) {
    KernRecorder rec;
    EXPECT_EQ(ggT(0, 0), 0);
    EXPECT_EQ(ggT(0, -4), -4);
    EXPECT_EQ(ggT(-4, 0), -4);
    EXPECT_EQ(ggT(-12, 18), 6);
    EXPECT_EQ(ggT(17, 5), 1);
    EXPECT_EQ(rec.fehlerFenster, 0);
    EXPECT_EQ(ggT(INT_MIN, 2), 0);
    EXPECT_EQ(rec.fehlerFenster, 1);
    EXPECT_EQ(ggT(INT_MIN, 0), INT_MIN);  // a lone argument comes back as it is
    EXPECT_TRUE(rec.meldungen.empty());
    EXPECT_EQ(M().Rechenfehler, 0);
}

// Kuerzen returns the reduced fraction with a positive denominator but changes the argument only
// by moving the sign: 6/-4 becomes -6/4 and -3/2 is returned. Any nonzero numerator over 0 gives
// 1/0.
TEST(Kuerzen, MovesTheSignOntoTheArgumentAndReduces) {
    KernRecorder rec;
    Bruch b{6, -4};
    EXPECT_EQ(Kuerzen(b), (Bruch{-3, 2}));
    EXPECT_EQ(b, (Bruch{-6, 4}));
    Bruch c{0, 7}, d{5, 0}, e{-5, 0};
    EXPECT_EQ(Kuerzen(c), (Bruch{0, 1}));
    EXPECT_EQ(Kuerzen(d), (Bruch{1, 0}));
    EXPECT_EQ(Kuerzen(e), (Bruch{1, 0}));
    EXPECT_TRUE(rec.meldungen.empty());
}

TEST(Kuerzen, ZeroOverZeroIsAnOverflow) {
    KernRecorder rec;
    Bruch b{0, 0};
    EXPECT_EQ(Kuerzen(b), (Bruch{0, 0}));
    ASSERT_EQ(rec.meldungen.size(), 1u);
    EXPECT_EQ(rec.meldungen[0], Ueberlauf);
}

// Moving the sign of INT_MIN/-1 or of 3/INT_MIN would need 2^31; Rechenfehler is reset between the
// two so that the second report gets its own box.
TEST(Kuerzen, NegatingTheSmallestIntegerIsReportedNotWrapped) {
    KernRecorder rec;
    Bruch b{INT_MIN, -1};
    EXPECT_EQ(Kuerzen(b), (Bruch{0, 0}));
    ASSERT_EQ(rec.meldungen.size(), 1u);
    EXPECT_EQ(rec.meldungen[0], Ueberlauf);
    Bruch c{3, INT_MIN};
    M().Rechenfehler = 0;
    EXPECT_EQ(Kuerzen(c), (Bruch{0, 0}));
    EXPECT_EQ(rec.meldungen.size(), 2u);
}

// INT_MIN has only factors of 2, so over 3 it stays as it is and over 6 it halves to
// -1073741824/3.
TEST(Kuerzen, TheSmallestIntegerIsReducedLikeAnyOther) {
    KernRecorder rec;
    Bruch b{INT_MIN, 3};
    EXPECT_EQ(Kuerzen(b), (Bruch{INT_MIN, 3}));
    Bruch c{INT_MIN, 6};
    EXPECT_EQ(Kuerzen(c), (Bruch{-1073741824, 3}));
    EXPECT_EQ(rec.fehlerFenster, 0);
    EXPECT_TRUE(rec.meldungen.empty());
}

TEST(Rechnen, NegativeDivisorWithSmallestNumeratorIsReported) {
    KernRecorder rec;
    // p = -2147483648, q = -1 after reduction: negating would leave the range.
    EXPECT_EQ(BruchDurch({INT_MIN, 1}, {-1, 1}), (Bruch{0, 0}));
    EXPECT_EQ(rec.meldungen.size(), 1u);
}

TEST(BruchText, NumeratorAloneForWholeNumbers) {
    EXPECT_EQ(BruchText({3, 1}), "3");
    EXPECT_EQ(BruchText({-4, 1}), "-4");
    EXPECT_EQ(BruchText({1, 2}), "1/2");
    EXPECT_EQ(BruchText({-3, 4}), "-3/4");
    EXPECT_EQ(BruchText({5, 0}), "5/0");
}

}  // namespace

// Converting an exact result back: only what does not fit a reduced 32-bit fraction is reported.
TEST(AlsBruch, ReportsExactlyTheValuesThatDoNotFit) {
    struct Fall {
        const char* text;  // a value GMP reads
        Bruch erwartet;
        bool passt;
    };
    const Fall faelle[] = {
        {"0", {0, 1}, true},
        {"-2147483648", {INT_MIN, 1}, true},
        {"2147483647/2147483646", {INT_MAX, INT_MAX - 1}, true},
        {"-1/2147483647", {-1, INT_MAX}, true},
        {"4294967296/8589934592", {1, 2}, true},  // reduced before the check
        {"2147483648", {0, 0}, false},
        {"-2147483649", {0, 0}, false},
        {"1/2147483648", {0, 0}, false},
        {"-1/2147483648", {0, 0}, false},
    };
    for (const Fall& f : faelle) {
        KernRecorder rec;
        Exakt q(f.text);
        // GMP does not reduce a fraction read from text; canonicalize reduces it first, so the
        // 4294967296/8589934592 row reaches AlsBruch as 1/2.
        q.canonicalize();
        // Starting from 7/7 lets the test see the target overwritten, either with the value or
        // with {0, 0} when it does not fit.
        Bruch r{7, 7};
        EXPECT_EQ(AlsBruch(q, r), f.passt) << f.text;
        EXPECT_EQ(r, f.erwartet) << f.text;
        EXPECT_EQ(rec.meldungen.size(), f.passt ? 0u : 1u) << f.text;
    }
}

// Only the second coordinate is too large, yet x1 and x3 both end as {0, 0}; the name is kept.
TEST(AlsBruch, APointIsStoredWholeOrNotAtAll) {
    KernRecorder rec;
    Punkt p{{1, 1}, {2, 1}, {3, 1}, "P"};
    ExPunkt q{Exakt(1, 2), Exakt("4294967296"), Exakt(5)};
    EXPECT_FALSE(AlsPunkt(q, p));
    EXPECT_EQ(p.x1, (Bruch{0, 0}));
    EXPECT_EQ(p.x3, (Bruch{0, 0}));
    EXPECT_EQ(p.Name, "P");
    EXPECT_EQ(rec.meldungen.size(), 1u);
    // A second failure in the same computation shows nothing more.
    EXPECT_FALSE(AlsPunkt(q, p));
    EXPECT_EQ(rec.meldungen.size(), 1u);
}
