/*
 * Tests the two ways of writing a sphere, as a centre with r^2 and as an expanded equation x1^2 +
 * x2^2 + x3^2 + a*x1 + b*x2 + c*x3 = d, each read from four text boxes and each giving the other.
 * KugelAusMittelform computes a, b, c = -2*m and d = r2 - |m|^2. KugelAusGleichung goes back with
 * m = -(a, b, c)/2 and r2 = d + |m|^2. KugelGleichungAus starts from a stored Kugel. The fixture's
 * KernRecorder collects reports, so each test can check that bad input gives NichtDefiniert
 * without a report and that overflow gives Rechenfehler with exactly one report.
 */
#include "KernRecorder.h"
#include "Kugelformen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Bruch B(std::int32_t z, std::int32_t n = 1) { return {z, n}; }

// Named bool constants so the table rows say which form is the source instead of a bare true or
// false.
constexpr bool Mittelform = true, Gleichung = false;

// For a centre-form source e1..e4 hold the expected a, b, c, d; for an equation source they hold
// m1, m2, m3, r2. Rows that are not a sphere leave them empty.
struct Fall {
    const char* name;
    bool mittelform;             // the source form: centre and r^2, or the expanded equation
    std::string t1, t2, t3, t4;  // its four boxes
    KugelStatus status;
    Bruch e1, e2, e3, e4;  // the other form, for a sphere
};

class Kugelformen : public ::testing::Test {
protected:
    // Held by the fixture, so every test in this suite runs with a recorder; its meldungen and
    // titel are what the tests inspect.
    KernRecorder rec;
};

TEST_F(Kugelformen, EitherFormGivesTheOther) {
    // Worked example, first row: centre (1, 0, -1/2) and r2 = 4 give a = -2, b = 0, c = 1, d = 4 -
    // 1 - 1/4 = 11/4. Row "just a point": a = -2 gives m = (1, 0, 0) and r2 = -1 + 1 = 0, so a
    // result must have r2 > 0 to be a sphere.
    const Fall faelle[] = {
        {"example", Mittelform, "1", "0", "-1/2", "4", KugelStatus::Kugel, B(-2), B(0), B(1), B(11, 4)},
        {"empty centre is the origin", Mittelform, "", "", "", "9", KugelStatus::Kugel, B(0), B(0), B(0), B(9)},
        {"decimal comma", Mittelform, "0,5", "", "", "1", KugelStatus::Kugel, B(-1), B(0), B(0), B(3, 4)},
        {"decimal point and fractions", Mittelform, "-1.25", "2/6", "3", "1/3", KugelStatus::Kugel, B(5, 2),
         B(-2, 3), B(-6), B(-1489, 144)},
        {"r2 zero", Mittelform, "1", "2", "3", "0", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"r2 empty", Mittelform, "1", "2", "3", "", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"r2 negative", Mittelform, "1", "2", "3", "-4", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"letter after number", Mittelform, "1,5x", "0", "0", "4", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"letter in r2", Mittelform, "1", "0", "0", "4a", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"zero denominator", Mittelform, "1/0", "0", "0", "4", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"example back", Gleichung, "-2", "0", "1", "11/4", KugelStatus::Kugel, B(1), B(0), B(-1, 2), B(4)},
        {"origin", Gleichung, "", "", "", "9", KugelStatus::Kugel, B(0), B(0), B(0), B(9)},
        {"odd coefficients", Gleichung, "3", "-1,5", "2/3", "0", KugelStatus::Kugel, B(-3, 2), B(3, 4), B(-1, 3),
         B(421, 144)},
        {"all zero", Gleichung, "0", "0", "0", "0", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"all empty", Gleichung, "", "", "", "", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"negative r2", Gleichung, "0", "0", "0", "-1", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"just a point", Gleichung, "-2", "0", "0", "-1", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"letter", Gleichung, "-2", "x", "0", "4", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
        {"number then letter", Gleichung, "1,5x", "0", "0", "4", KugelStatus::NichtDefiniert, {}, {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        const KugelUmformung u =
            f.mittelform ? KugelAusMittelform(f.t1, f.t2, f.t3, f.t4) : KugelAusGleichung(f.t1, f.t2, f.t3, f.t4);
        EXPECT_EQ(u.status, f.status) << f.name;
        // For a status other than Kugel the outputs are not checked.
        if (f.status != KugelStatus::Kugel) continue;
        const Bruch soll[] = {f.e1, f.e2, f.e3, f.e4};
        // Picks the output opposite to the source form, so each row checks only the values it
        // converted to.
        const Bruch ist[] = {f.mittelform ? u.f.a : u.f.m1, f.mittelform ? u.f.b : u.f.m2,
                             f.mittelform ? u.f.c : u.f.m3, f.mittelform ? u.f.d : u.f.r2};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ist[i], soll[i]) << f.name << " " << i;
    }
    // After all rows, including every malformed or degenerate one, nothing was reported and
    // M().Rechenfehler is still 0.
    EXPECT_TRUE(rec.meldungen.empty());
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Kugelformen, BothWaysGiveBackTheSameSphere) {
    // "2,25" goes through the decimal-comma path of the parser.
    const char* werte[] = {"0", "1", "-1", "1/2", "-7/3", "2,25", "100"};
    const char* radien[] = {"1", "1/9", "50", "7/2"};
    for (const char* x : werte)
        for (const char* y : werte)
            for (const char* r : radien) {
                // The third coordinate is fixed at -3/4, so every triple also has a non-integer
                // coordinate.
                const KugelUmformung hin = KugelAusMittelform(x, y, "-3/4", r);
                ASSERT_EQ(hin.status, KugelStatus::Kugel);
                // BruchText turns the computed coefficients back into text, so the return trip
                // goes through the same parser a user's input would.
                const KugelUmformung her = KugelAusGleichung(BruchText(hin.f.a), BruchText(hin.f.b), BruchText(hin.f.c),
                                                            BruchText(hin.f.d));
                ASSERT_EQ(her.status, KugelStatus::Kugel) << x << " " << y << " " << r;
                // The centre and r2 computed on the way back must equal the values the first call
                // gave.
                EXPECT_EQ(her.f.m1, hin.f.m1);
                EXPECT_EQ(her.f.m2, hin.f.m2);
                EXPECT_EQ(her.f.m3, hin.f.m3);
                EXPECT_EQ(her.f.r2, hin.f.r2);
            }
}

// Every step that can leave the 32-bit range is reported once, and nothing comes out as a sphere.
TEST_F(Kugelformen, OverflowIsReportedOnceAndGivesNoSphere) {
    struct Ueberlauf {
        const char* name;
        bool mittelform;
        std::string t1, t2, t3, t4;
    };
    // Worked examples: 2^30 doubled is 2^31 and no longer fits; 50000^2 = 2.5e9 does not fit;
    // 46340^2 = 2147395600 fits, but the sum of two such squares does not; in the equation rows,
    // -70000 halves to 35000 with square 1.225e9, and two of these overflow only at the second
    // sum.
    const Ueberlauf faelle[] = {
        {"parser", true, "99999999999", "99999999999", "0", "1"},
        {"doubling a centre coordinate", true, "1073741824", "0", "0", "1"},
        {"coordinate doubled to -2^31", true, "-1073741824", "0", "0", "1"},
        {"squaring a coordinate", true, "0", "50000", "0", "1"},
        {"difference of r2 and the squares", true, "46340", "46340", "0", "1"},
        {"coefficient -2^31", false, "-2147483648", "0", "0", "1"},
        {"halving", false, "1/2147483647", "0", "0", "1"},
        {"squaring a centre coordinate", false, "0", "-100000", "0", "1"},
        {"sum of d and the squares", false, "-2", "0", "0", "2147483647"},
        {"second sum", false, "0", "-70000", "-70000", "1"},
    };
    for (const Ueberlauf& f : faelle) {
        // Cleared for each row, so the count below belongs to this row alone.
        rec.meldungen.clear();
        const KugelUmformung u =
            f.mittelform ? KugelAusMittelform(f.t1, f.t2, f.t3, f.t4) : KugelAusGleichung(f.t1, f.t2, f.t3, f.t4);
        EXPECT_EQ(u.status, KugelStatus::Rechenfehler) << f.name;
        EXPECT_EQ(rec.meldungen.size(), 1u) << f.name;
        // The overflow shows up as one report in the recorder, while M().Rechenfehler stays 0.
        EXPECT_EQ(M().Rechenfehler, 0) << f.name;
    }
    // The title of the last report.
    EXPECT_EQ(rec.titel.back(), "Warnung : ein Fehler ist aufgetreten");
}

TEST_F(Kugelformen, StoredSphereGivesItsExpandedEquation) {
    Kugel k;
    k.Mittelpunkt = {B(1), B(0), B(-1, 2), "M"};
    k.RadiusQuadrat = B(4);
    KugelUmformung u = KugelGleichungAus(k);
    EXPECT_EQ(u.status, KugelStatus::Kugel);
    EXPECT_EQ(u.f.a, B(-2));
    EXPECT_EQ(u.f.b, B(0));
    EXPECT_EQ(u.f.c, B(1));
    EXPECT_EQ(u.f.d, B(11, 4));

    // 50000^2 leaves 32 bits, so a stored record also gives Rechenfehler with one report.
    k.Mittelpunkt.x2 = B(50000);
    u = KugelGleichungAus(k);
    EXPECT_EQ(u.status, KugelStatus::Rechenfehler);
    EXPECT_EQ(rec.meldungen.size(), 1u);

    // A zero denominator gives NichtDefiniert; the report count staying at 1 shows that this adds
    // no report.
    k.Mittelpunkt.x2 = B(1, 0);
    EXPECT_EQ(KugelGleichungAus(k).status, KugelStatus::NichtDefiniert);
    EXPECT_EQ(rec.meldungen.size(), 1u);
    EXPECT_EQ(M().Rechenfehler, 0);
}

}  // namespace
