/*
 * Example-based tests of the fraction geometry routines: each test holds a KernRecorder while
 * calling them, then checks with OhneMeldung or EineMeldung that there was either no report and
 * M().Rechenfehler stayed 0, or exactly one report with a fixed text and the flag at 1.
 * Parameterised tables cover Vielfaches, VektorGanzzahlig, ZweiGleichungen and the distance
 * functions, each case naming itself in failure output. Overflow cases use denominators of 65536
 * so that one product reaches 2^32, just outside 32 bits, showing which intermediate values may
 * leave that range and which results must not.
 */
#include "Geometrie.h"
#include "KernRecorder.h"
#include "Koordinaten.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The leading spaces belong to the report texts, which EineMeldung compares exactly.
const std::string Ueberlauf = "         Zahlen zu gross (>2147483648)";
const std::string Division = "      Division durch Null";

// Markers of SchnittGeradeEbene: all 1/0 for a parallel line outside the plane, all 0/0 for a line
// lying in it.
const Punkt Parallel = P(B(1, 0), B(1, 0), B(1, 0));
const Punkt InDerEbene = P(B(0, 0), B(0, 0), B(0, 0));

// Checks that no report was made and the error flag stayed clear.
void OhneMeldung(const KernRecorder& rec) {
    EXPECT_TRUE(rec.meldungen.empty());
    EXPECT_EQ(M().Rechenfehler, 0);
}

// Checks that exactly one report with the given text was made.
void EineMeldung(const KernRecorder& rec, const std::string& text) {
    // ASSERT ends the test when the count differs, so meldungen[0] is never read from an empty
    // list.
    ASSERT_EQ(rec.meldungen.size(), 1u);
    EXPECT_EQ(rec.meldungen[0], text);
    EXPECT_EQ(M().Rechenfehler, 1);
}

TEST(Geometrie, ProductsOfSimpleVectors) {
    KernRecorder rec;
    EXPECT_EQ(Kreuzprodukt(P(1, 0, 0), P(0, 1, 0)), P(0, 0, 1));
    EXPECT_EQ(Kreuzprodukt(P(0, 1, 0), P(1, 0, 0)), P(0, 0, -1));
    // (1/2, 1, 0) x (2, 3, 5) = (1*5 - 0*3, 0*2 - 1/2*5, 1/2*3 - 1*2) = (5, -5/2, -1/2); the dot
    // product is 1 + 3 + 0 = 4.
    EXPECT_EQ(Kreuzprodukt(P(B(1, 2), B(1), B(0)), P(2, 3, 5)), P(B(5), B(-5, 2), B(-1, 2)));
    EXPECT_EQ(Skalarprodukt(P(B(1, 2), B(1), B(0)), P(2, 3, 5)), B(4));
    EXPECT_EQ(Spatprodukt(P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)), B(1));
    EXPECT_EQ(Spatprodukt(P(1, 2, 3), P(2, 0, 1), P(3, 2, 4)), B(0));  // third = first + second
    EXPECT_EQ(Spatprodukt(P(0, 1, 0), P(1, 0, 0), P(0, 0, 1)), B(-1));
    EXPECT_EQ(VektorPQ(P(1, 2, 3), P(B(3, 2), B(0), B(3))), P(B(1, 2), B(-2), B(0)));
    OhneMeldung(rec);
}

TEST(Geometrie, ResultsCarryNoName) {
    KernRecorder rec;
    // Both inputs are named; every result must come back with an empty Name.
    const Punkt a = P(B(1), B(2), B(3), "A"), b = P(B(0), B(1), B(0), "B");
    EXPECT_EQ(VektorPQ(a, b).Name, "");
    EXPECT_EQ(Kreuzprodukt(a, b).Name, "");
    EXPECT_EQ(LotfusspunktGerade(a, b, b).Name, "");
    EXPECT_EQ(SchnittGeradeEbene(a, b, b, a).Name, "");
}

TEST(Geometrie, FailedTripleProductStaysInvalid) {
    KernRecorder rec;
    // a1 * b2 has the denominator 2^32.
    const Bruch r = Spatprodukt(P(B(1, 65536), B(0), B(0)), P(B(0), B(1, 65536), B(0)), P(0, 0, 1));
    EXPECT_EQ(r, B(0, 0));
    EineMeldung(rec, Ueberlauf);
}

TEST(Geometrie, PunkteGleichComparesEveryField) {
    KernRecorder rec;
    EXPECT_EQ(PunkteGleich(P(B(1, 2), B(0), B(0)), P(B(1, 2), B(0), B(0))), 1);
    EXPECT_EQ(PunkteGleich(P(B(1, 2), B(0), B(0)), P(B(1, 2), B(0), B(1))), 0);
    EXPECT_EQ(PunkteGleich(P(B(1, 2), B(0), B(0)), P(B(1, 3), B(0), B(0))), 0);
    // Points with different names but equal coordinates still count as equal.
    EXPECT_EQ(PunkteGleich(P(B(1, 2), B(0), B(0), "A"), P(B(1, 2), B(0), B(0), "B")), 1);
}

struct VielfachesFall {
    const char* name;
    Vektor a, b;
    // Expected factor, or a marker: 1/0 when b is the zero vector, 0/0 when a and b are not
    // parallel.
    Bruch k;
};

class VielfachesTabelle : public ::testing::TestWithParam<VielfachesFall> {};

TEST_P(VielfachesTabelle, GivesFactorOrMarkerWithoutReport) {
    KernRecorder rec;
    const auto& f = GetParam();
    EXPECT_EQ(Vielfaches(f.a, f.b), f.k) << f.name;
    OhneMeldung(rec);
}

// A zero a gives the factor 0 and a zero b the 1/0 marker; with a leading zero component the
// factor comes from a later one, as 3/1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VielfachesTabelle,
    ::testing::Values(VielfachesFall{"doppelt", P(2, 4, 6), P(1, 2, 3), B(2)},
                      VielfachesFall{"nullvektor a", P(0, 0, 0), P(1, 2, 3), B(0)},
                      VielfachesFall{"nullvektor b", P(1, 2, 3), P(0, 0, 0), B(1, 0)},
                      VielfachesFall{"nicht parallel", P(1, 0, 0), P(0, 1, 0), B(0, 0)},
                      VielfachesFall{"erste komponente null", P(0, 3, 6), P(0, 1, 2), B(3)},
                      VielfachesFall{"gegenlaeufig", P(B(-1, 2), B(0), B(1)), P(1, 0, -2), B(-1, 2)},
                      VielfachesFall{"nur dritte", P(0, 0, 5), P(0, 0, 2), B(5, 2)}));

struct GanzzahligFall {
    const char* name;
    Vektor v, erwartet;
};

class GanzzahligTabelle : public ::testing::TestWithParam<GanzzahligFall> {};

TEST_P(GanzzahligTabelle, OverwritesArgumentAndReturnsIt) {
    KernRecorder rec;
    const auto& f = GetParam();
    Vektor v = f.v;
    // Naming v shows that the overwrite replaces its coordinates but keeps its name.
    v.Name = "u";
    Vektor r = VektorGanzzahlig(v);
    EXPECT_EQ(r, f.erwartet) << f.name;
    Vektor erwartetMitName = f.erwartet;
    erwartetMitName.Name = "u";
    EXPECT_EQ(v, erwartetMitName) << f.name;
    OhneMeldung(rec);
}

// (1/2, -1/3, -1/4) times 12 is (6, -4, -3), whose two negatives are flipped to (-6, 4, 3); a lone
// negative among zeros becomes positive, while one negative beside two positives stays.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GanzzahligTabelle,
    ::testing::Values(GanzzahligFall{"zwei negative", P(B(1, 2), B(-1, 3), B(-1, 4)), P(-6, 4, 3)},
                      GanzzahligFall{"gemeinsamer nenner", P(B(2, 3), B(4, 3), B(0)), P(1, 2, 0)},
                      GanzzahligFall{"eine achse negativ", P(0, -5, 0), P(0, 1, 0)},
                      GanzzahligFall{"eine negative bleibt", P(-2, 4, 6), P(-1, 2, 3)},
                      GanzzahligFall{"drei negative", P(-2, -4, -6), P(1, 2, 3)},
                      GanzzahligFall{"nullvektor", P(0, 0, 0), P(0, 0, 0)},
                      GanzzahligFall{"schon teilerfremd", P(3, 5, 7), P(3, 5, 7)}));

TEST(VektorGanzzahlig, OnlyTheResultHasToFit) {
    KernRecorder rec;
    // 1 * 65536 * 65536 on the way, but the shortest vector is small.
    Vektor v = P(B(1, 65536), B(1, 65536), B(1));
    EXPECT_EQ(VektorGanzzahlig(v), P(1, 1, 65536));
    EXPECT_EQ(v, P(1, 1, 65536));
    OhneMeldung(rec);
}

TEST(VektorGanzzahlig, OverflowReportsAndLeavesAllFieldsZero) {
    KernRecorder rec;
    Vektor v = P(B(1, 65536), B(1, 65537), B(1));  // (65537, 65536, 65536 * 65537), coprime
    v.Name = "n";
    // On overflow both the result and every coordinate of the argument become 0/0, while the name
    // n is kept.
    EXPECT_EQ(VektorGanzzahlig(v), P(B(0, 0), B(0, 0), B(0, 0)));
    EXPECT_EQ(v, P(B(0, 0), B(0, 0), B(0, 0), "n"));
    EineMeldung(rec, Ueberlauf);
}

TEST(VektorGanzzahlig, SmallestIntegerAsLoneComponentAndWithPartner) {
    KernRecorder rec;
    Vektor allein = P(B(INT32_MIN), B(0), B(0));
    EXPECT_EQ(VektorGanzzahlig(allein), P(1, 0, 0));
    OhneMeldung(rec);
    // With a partner the common divisor is formed in wide integers: no window, no report.
    Vektor paar = P(B(INT32_MIN), B(2), B(0));
    // The common divisor is 2, giving -2^31 / 2 = -1073741824; this negative beside a positive
    // stays as it is.
    EXPECT_EQ(VektorGanzzahlig(paar), P(-1073741824, 1, 0));
    Vektor richtung = P(B(2), B(INT32_MIN), B(6));
    EXPECT_EQ(VektorGanzzahlig(richtung), P(1, -1073741824, 3));
    EXPECT_EQ(rec.fehlerFenster, 0);
    OhneMeldung(rec);
}

TEST(VektorGanzzahlig, NegatingTheSmallestIntegerIsAnOverflow) {
    KernRecorder rec;
    // The gcd is 1 and both nonzero components are negative, so flipping the sign would need
    // 2147483648, which does not fit and is reported.
    Vektor v = P(B(INT32_MIN), B(-1), B(0));
    EXPECT_EQ(VektorGanzzahlig(v), P(B(0, 0), B(0, 0), B(0, 0)));
    EineMeldung(rec, Ueberlauf);
}

struct ZweiFall {
    const char* name;
    Vektor a, b, c;
    // Expected coefficient of b in c = s a + t b over the first two coordinates, or the 0/0
    // marker.
    Bruch t;
};

class ZweiGleichungenTabelle : public ::testing::TestWithParam<ZweiFall> {};

TEST_P(ZweiGleichungenTabelle, SolvesForTOrGivesMarker) {
    KernRecorder rec;
    const auto& f = GetParam();
    EXPECT_EQ(ZweiGleichungen(f.a, f.b, f.c), f.t) << f.name;
    OhneMeldung(rec);
}

// For getauscht, 0s + t = 3 and 2s + t = 4 give t = 3 with s = 1/2; third coordinates such as 99
// are ignored, and a zero a or dependent a and b give the marker.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZweiGleichungenTabelle,
    ::testing::Values(ZweiFall{"getauscht", P(0, 2, 99), P(1, 1, 99), P(3, 4, 99), B(3)},
                      ZweiFall{"a null", P(0, 0, 1), P(1, 1, 1), P(3, 4, 1), B(0, 0)},
                      ZweiFall{"abhaengig", P(1, 2, 0), P(2, 4, 0), P(3, 6, 0), B(0, 0)},
                      // s = 2, t = 3 with fractions
                      ZweiFall{"brueche", P(B(1, 2), B(1, 3), B(0)), P(1, 2, 0), P(B(4), B(20, 3), B(0)), B(3)},
                      ZweiFall{"negatives t", P(1, 0, 0), P(1, 1, 0), P(0, -2, 0), B(-2)}));

TEST(ZweiGleichungen, OnlyTReportsWhenItDoesNotFit) {
    KernRecorder rec;
    // b2 * a1 * a2.Nenner * b1.Nenner = 65536 * 65536 on the way; t = 65536/65537.
    EXPECT_EQ(ZweiGleichungen(P(B(1), B(1, 65536), B(0)), P(B(1, 65536), B(1), B(0)), P(1, 1, 0)), B(65536, 65537));
    OhneMeldung(rec);
    // t = 65536 * 65536
    EXPECT_EQ(ZweiGleichungen(P(1, 0, 0), P(B(0), B(1, 65536), B(0)), P(0, 65536, 0)), B(0, 0));
    EineMeldung(rec, Ueberlauf);
}

TEST(SchnittGeradeEbene, ParallelLineInPlaneAndHit) {
    KernRecorder rec;
    const Punkt O = P(0, 0, 0);
    const Vektor n = P(0, 0, 1);
    // The line along x at z = 0 never reaches the plane z = 1; through (5, 5, 0) the plane is z =
    // 0 and contains the line.
    EXPECT_EQ(SchnittGeradeEbene(O, P(1, 0, 0), P(0, 0, 1), n), Parallel);
    EXPECT_EQ(SchnittGeradeEbene(O, P(1, 0, 0), P(5, 5, 0), n), InDerEbene);
    EXPECT_EQ(SchnittGeradeEbene(O, P(0, 0, 2), P(0, 0, 1), n), P(0, 0, 1));
    // (1, 1, 1) + t (1, 2, 3) in x + y + z = 0 gives 3 + 6t = 0, t = -1/2, so (1/2, 0, -1/2).
    EXPECT_EQ(SchnittGeradeEbene(P(1, 1, 1), P(1, 2, 3), P(0, 0, 0), P(1, 1, 1)), P(B(1, 2), B(0), B(-1, 2)));
    OhneMeldung(rec);
}

TEST(Lotfusspunkt, OntoPlaneAndOntoLine) {
    KernRecorder rec;
    EXPECT_EQ(LotfusspunktEbene(P(1, 2, 3), P(0, 0, 1), P(7, 7, 0)), P(1, 2, 0));
    // The origin's foot on the plane x + y + z = 1 is (1/3, 1/3, 1/3).
    EXPECT_EQ(LotfusspunktEbene(P(0, 0, 0), P(1, 1, 1), P(1, 0, 0)), P(B(1, 3), B(1, 3), B(1, 3)));
    EXPECT_EQ(LotfusspunktGerade(P(1, 1, 0), P(0, 0, 0), P(2, 0, 0)), P(1, 0, 0));
    // With a line's point and direction first, LotfusspunktEbene gives the foot on the line.
    EXPECT_EQ(LotfusspunktEbene(P(0, 0, 0), P(2, 0, 0), P(1, 1, 0)), P(1, 0, 0));
    OhneMeldung(rec);
}

TEST(Lotfusspunkt, ZeroDirectionReachesTheErrorOfTheFractions) {
    KernRecorder rec;
    // A zero direction is reported with the overflow text, not the division text, and leaves a
    // denominator of 0.
    const Punkt F = LotfusspunktGerade(P(1, 1, 0), P(0, 0, 0), P(0, 0, 0));
    EXPECT_EQ(F.x1.Nenner, 0);
    EineMeldung(rec, Ueberlauf);
}

struct AbstandFall {
    const char* name;
    double (*f)(const Punkt&, const Punkt&, const Punkt&);
    Punkt a, b, c;
    double erwartet;
    const char* meldung;  // nullptr: no report
};

// Gives the two-point distance the three-point signature of the table by ignoring the third point.
double PunktPunkt(const Punkt& a, const Punkt& b, const Punkt&) { return AbstandPunktPunkt(a, b); }

class AbstandTabelle : public ::testing::TestWithParam<AbstandFall> {};

TEST_P(AbstandTabelle, MeasuresOrReportsAndGivesZero) {
    KernRecorder rec;
    const auto& f = GetParam();
    // EXPECT_DOUBLE_EQ allows only up to 4 ULPs, so the square-root cases must come out almost
    // bit-exact.
    EXPECT_DOUBLE_EQ(f.f(f.a, f.b, f.c), f.erwartet) << f.name;
    if (f.meldung)
        EineMeldung(rec, f.meldung);
    else
        OhneMeldung(rec);
}

// (1, 1, 1) against the plane through the origin with normal (1/2, 1/2, 1/2) is (3/2) / sqrt(3/4)
// = sqrt(3); a zero normal or direction gives 0 with the overflow text, a 1/0 coordinate gives 0
// with the division text, and in the last case n . p = 2^32 over |n| = sqrt(2^32 + 1).
INSTANTIATE_TEST_SUITE_P(
    Faelle, AbstandTabelle,
    ::testing::Values(
        AbstandFall{"ebene", AbstandPunktEbene, P(0, 0, 3), P(0, 0, 2), P(5, 7, 1), 2, nullptr},
        AbstandFall{"ebene schraeg", AbstandPunktEbene, P(1, 1, 1), P(B(1, 2), B(1, 2), B(1, 2)), P(0, 0, 0),
                    std::sqrt(3.0), nullptr},
        AbstandFall{"ebene unter", AbstandPunktEbene, P(0, 0, -3), P(0, 0, 1), P(0, 0, 0), 3, nullptr},
        AbstandFall{"punkt", PunktPunkt, P(0, 0, 0), P(1, 2, 2), P(0, 0, 0), 3, nullptr},
        AbstandFall{"punkt brueche", PunktPunkt, P(B(1, 2), B(0), B(0)), P(B(-1, 2), B(0), B(0)), P(0, 0, 0), 1,
                    nullptr},
        AbstandFall{"gerade", AbstandPunktGerade, P(0, 3, 4), P(0, 0, 0), P(1, 0, 0), 5, nullptr},
        AbstandFall{"auf der gerade", AbstandPunktGerade, P(2, 4, 6), P(1, 2, 3), P(1, 2, 3), 0, nullptr},
        AbstandFall{"normalenvektor null", AbstandPunktEbene, P(0, 0, 3), P(0, 0, 0), P(5, 7, 1), 0,
                    "         Zahlen zu gross (>2147483648)"},
        AbstandFall{"richtung null", AbstandPunktGerade, P(0, 3, 4), P(0, 0, 0), P(0, 0, 0), 0,
                    "         Zahlen zu gross (>2147483648)"},
        AbstandFall{"ungueltige koordinate", PunktPunkt, P(B(1, 0), B(0), B(0)), P(1, 2, 2), P(0, 0, 0), 0,
                    "      Division durch Null"},
        // The term 65536 * 65536 leaves 32 bits; a measure is never refused for it.
        AbstandFall{"grosses produkt", AbstandPunktEbene, P(B(65536), B(0), B(0)), P(B(65536), B(1), B(0)),
                    P(0, 0, 0), 4294967296.0 / std::sqrt(4294967297.0), nullptr}));

}  // namespace
