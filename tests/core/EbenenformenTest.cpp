/*
 * Example-based tests of the plane conversions between the equation n . x = d and the parameter
 * form, of the equation simplification and of its sign rule. Each conversion takes an
 * EbenenEingabe holding the boxes of both forms. The source form is converted, and the other form
 * is kept when it describes the same plane (andereFormPasst); otherwise it is replaced by the
 * formed one. A KernRecorder collects reports, and M().Rechenfehler holds a pending arithmetic
 * error that ends later conversions. Invalid boxes are named before undefined planes, and an
 * overflow gives exactly one report.
 */
#include "Ebenenformen.h"
#include "KernRecorder.h"
#include "Koordinaten.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Exact text of the single report an overflow produces; the leading spaces are part of it.
const std::string Ueberlauf = "         Zahlen zu gross (>2147483648)";
const Bruch X = B(1, 0);  // an invalid box

// Fills only the equation boxes. The zeroed parameter boxes span no plane, so they never fit and
// are replaced by the formed form.
EbenenEingabe Gleichung(Bruch a, Bruch b, Bruch c, Bruch d) {
    EbenenEingabe e;
    e.n = P(a, b, c);
    e.d = d;
    e.P = e.u = e.v = P(0, 0, 0);  // empty boxes read as 0
    return e;
}

// Starts from an all-zero equation, whose zero normal never fits, so the parameter source always
// forms a new equation.
EbenenEingabe Parameter(Punkt p, Vektor u, Vektor v) {
    EbenenEingabe e = Gleichung(B(0), B(0), B(0), B(0));
    e.P = p;
    e.u = u;
    e.v = v;
    return e;
}

// ----- equation to parameter form -----

struct AusGleichungFall {
    // Test name suffix. n and d are the input, while P, u and v are the expected parameter form.
    const char* name;
    Vektor n;
    Bruch d;
    Punkt P;
    Vektor u, v;
};

class ParameterformAusGleichungTabelle : public ::testing::TestWithParam<AusGleichungFall> {};

// The table's rows agree with this pattern. The point lies on the first axis with a nonzero
// coefficient, at d over that coefficient: 6/1 on x1 for AllThree, and 1/(-2) on x2 for
// NegativeSecondCoefficient. The directions are whole and perpendicular to n, e.g. (-2, 1, 0) and
// (3, 0, -1) for (1, 2, 3).
TEST_P(ParameterformAusGleichungTabelle, GivesPointOnAxisAndIntegerDirections) {
    KernRecorder rec;
    const auto& f = GetParam();
    Parameterform p;
    ASSERT_TRUE(ParameterformAusGleichung(f.n, f.d, p));
    EXPECT_EQ(p.P, f.P);
    EXPECT_EQ(p.u, f.u);
    EXPECT_EQ(p.v, f.v);
    EXPECT_TRUE(rec.meldungen.empty());
}

// The lambda makes each row's name its test name, so gtest needs the names to be plain
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, ParameterformAusGleichungTabelle,
    ::testing::Values(AusGleichungFall{"TwoX1PlusFourX2Is8", P(2, 4, 0), B(8), P(4, 0, 0), P(-2, 1, 0), P(0, 0, 1)},
                      AusGleichungFall{"X3Is0", P(0, 0, 1), B(0), P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)},
                      AusGleichungFall{"X2Is3", P(0, 1, 0), B(3), P(0, 3, 0), P(1, 0, 0), P(0, 0, 1)},
                      AusGleichungFall{"HalfX1Is1", P(B(1, 2), B(0), B(0)), B(1), P(2, 0, 0), P(0, 1, 0), P(0, 0, 1)},
                      AusGleichungFall{"NegativeSecondCoefficient", P(0, -2, 4), B(1), P(B(0), B(-1, 2), B(0)),
                                       P(1, 0, 0), P(0, 2, 1)},
                      AusGleichungFall{"AllThree", P(1, 2, 3), B(6), P(6, 0, 0), P(-2, 1, 0), P(3, 0, -1)}),
    [](const auto& info) { return std::string(info.param.name); });

// The zeroed parameter boxes do not fit, so the formed parameter form is returned whole, along
// with the normal point (8/2, 0, 0).
TEST(Ebenenformen, EquationSourceReplacesAnUnfittingParameterForm) {
    KernRecorder rec;
    const EbenenUmformung r = EbeneAusGleichung(Gleichung(B(2), B(4), B(0), B(8)));
    ASSERT_EQ(r.fehler, EbenenFehler::Keiner);
    EXPECT_FALSE(r.andereFormPasst);
    EXPECT_EQ(r.ebene.Normalenvektor, P(2, 4, 0));  // as typed, not simplified
    EXPECT_EQ(r.ebene.d, B(8));
    EXPECT_EQ(r.ebene.Normalenpunkt, P(4, 0, 0));
    EXPECT_EQ(r.ebene.Aufpunkt, P(4, 0, 0));
    EXPECT_EQ(r.ebene.u, P(-2, 1, 0));
    EXPECT_EQ(r.ebene.v, P(0, 0, 1));
}

TEST(Ebenenformen, EquationSourceKeepsAFittingParameterFormEvenWithFractions) {
    KernRecorder rec;
    // x1 + x2 = 3/10 with the point (1/10, 1/5, 0): in doubles 0.1 + 0.2 is not 0.3.
    EbenenEingabe e = Gleichung(B(1), B(1), B(0), B(3, 10));
    e.P = P(B(1, 10), B(1, 5), B(0));
    e.u = P(B(1, 2), B(-1, 2), B(0));
    e.v = P(B(0), B(0), B(1, 3));
    const EbenenUmformung r = EbeneAusGleichung(e);
    ASSERT_EQ(r.fehler, EbenenFehler::Keiner);
    EXPECT_TRUE(r.andereFormPasst);
    EXPECT_EQ(r.ebene.Aufpunkt, e.P);
    EXPECT_EQ(r.ebene.u, e.u);
    EXPECT_EQ(r.ebene.v, e.v);
    // The normal point is d over the first coefficient, (3/10) / 1 on x1. The typed form fits
    // because its point solves the equation exactly and u and v are independent and perpendicular
    // to (1, 1, 0).
    EXPECT_EQ(r.ebene.Normalenpunkt, P(B(3, 10), B(0), B(0)));
}

// Each row breaks one condition for fitting. In every case the equation x1 + x2 = 3 still
// converts, and its formed parameter form replaces the typed one. An invalid box in the typed form
// only stops that form from fitting.
TEST(Ebenenformen, EquationSourceReplacesParameterFormThatMissesThePlane) {
    KernRecorder rec;
    struct Fall {
        const char* was;
        Punkt p;
        Vektor u, v;
    } faelle[] = {
        {"point off the plane", P(0, 0, 0), P(1, -1, 0), P(0, 0, 1)},
        {"directions not in the plane", P(3, 0, 0), P(1, 0, 0), P(0, 0, 1)},
        {"parallel directions", P(3, 0, 0), P(1, -1, 0), P(2, -2, 0)},
        {"invalid box", P(3, 0, 0), P(X, B(-1), B(0)), P(0, 0, 1)},
    };
    for (const auto& f : faelle) {
        EbenenEingabe e = Gleichung(B(1), B(1), B(0), B(3));
        e.P = f.p;
        e.u = f.u;
        e.v = f.v;
        const EbenenUmformung r = EbeneAusGleichung(e);
        ASSERT_EQ(r.fehler, EbenenFehler::Keiner) << f.was;
        EXPECT_FALSE(r.andereFormPasst) << f.was;
        EXPECT_EQ(r.ebene.Aufpunkt, P(3, 0, 0)) << f.was;
        EXPECT_EQ(r.ebene.u, P(-1, 1, 0)) << f.was;
        EXPECT_EQ(r.ebene.v, P(0, 0, 1)) << f.was;
    }
    EXPECT_TRUE(rec.meldungen.empty());
}

// ----- parameter form to equation -----

struct AusParameterFall {
    // n, d and Q are the expected equation and normal point.
    const char* name;
    Punkt P;
    Vektor u, v;
    Vektor n;
    Bruch d;
    Punkt Q;
};

class GleichungAusParameterformTabelle : public ::testing::TestWithParam<AusParameterFall> {};

// Tilted traced: u x v = (1*1 - 0*1, 0*0 - 1*1, 1*1 - 1*0) = (1, -1, 1), d = n . P = 1, and Q =
// (1/1, 0, 0) lies on the first axis with a nonzero normal component.
TEST_P(GleichungAusParameterformTabelle, GivesIntegerNormalAndRightHandSide) {
    KernRecorder rec;
    const auto& f = GetParam();
    const EbenenUmformung r = EbeneAusParameterform(Parameter(f.P, f.u, f.v));
    ASSERT_EQ(r.fehler, EbenenFehler::Keiner);
    EXPECT_FALSE(r.andereFormPasst);
    EXPECT_EQ(r.ebene.Normalenvektor, f.n);
    EXPECT_EQ(r.ebene.d, f.d);
    EXPECT_EQ(r.ebene.Normalenpunkt, f.Q);
    EXPECT_EQ(r.ebene.Aufpunkt, f.P);
    EXPECT_EQ(r.ebene.u, f.u);
    EXPECT_EQ(r.ebene.v, f.v);
    EXPECT_TRUE(rec.meldungen.empty());
}

// OneNegativeComponentStays: (1, 0, 0) x (0, -1, -1) = (0, 1, -1) is kept, with d = -2 and Q = (0,
// -2/1, 0). LoneNegativeComponentTurned: (0, 1, 0) x (1, 0, 0) = (0, 0, -1) is turned to (0, 0, 1)
// with d = 2. FractionDirections: (0, 0, 1/6) is made whole as (0, 0, 1).
INSTANTIATE_TEST_SUITE_P(
    Beispiele, GleichungAusParameterformTabelle,
    ::testing::Values(
        AusParameterFall{"Tilted", P(1, 0, 0), P(1, 1, 0), P(0, 1, 1), P(1, -1, 1), B(1), P(1, 0, 0)},
        AusParameterFall{"HalfOnX1", P(B(1, 2), B(0), B(0)), P(0, 1, 0), P(0, 0, 1), P(1, 0, 0), B(1, 2),
                         P(B(1, 2), B(0), B(0))},
        AusParameterFall{"OneNegativeComponentStays", P(0, 0, 2), P(1, 0, 0), P(0, -1, -1), P(0, 1, -1), B(-2),
                         P(0, -2, 0)},
        AusParameterFall{"LoneNegativeComponentTurned", P(0, 0, 2), P(0, 1, 0), P(1, 0, 0), P(0, 0, 1), B(2),
                         P(0, 0, 2)},
        AusParameterFall{"FractionDirections", P(0, 0, 0), P(B(1, 2), B(0), B(0)), P(B(0), B(1, 3), B(0)), P(0, 0, 1),
                         B(0), P(0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// (2, -2, 2) . x = 2 is twice the formed (1, -1, 1) . x = 1, so it fits and is kept as typed. Its
// normal point is 2/2 on x1.
TEST(Ebenenformen, ParameterSourceKeepsAFittingEquationUnsimplified) {
    KernRecorder rec;
    EbenenEingabe e = Parameter(P(1, 0, 0), P(1, 1, 0), P(0, 1, 1));
    e.n = P(2, -2, 2);
    e.d = B(2);
    const EbenenUmformung r = EbeneAusParameterform(e);
    ASSERT_EQ(r.fehler, EbenenFehler::Keiner);
    EXPECT_TRUE(r.andereFormPasst);
    EXPECT_EQ(r.ebene.Normalenvektor, P(2, -2, 2));
    EXPECT_EQ(r.ebene.d, B(2));
    EXPECT_EQ(r.ebene.Normalenpunkt, P(1, 0, 0));
}

// Each typed equation misses the plane through (1, 0, 0) spanned by (1, 1, 0) and (0, 1, 1). The
// formed (1, -1, 1) . x = 1 replaces it without any failure, even when d holds an invalid box.
TEST(Ebenenformen, ParameterSourceReplacesEquationThatMissesThePlane) {
    KernRecorder rec;
    struct Fall {
        const char* was;
        Vektor n;
        Bruch d;
    } faelle[] = {
        {"parallel plane", P(1, -1, 1), B(2)},
        {"other normal", P(1, 1, 1), B(1)},
        {"zero normal", P(0, 0, 0), B(0)},
        {"invalid box", P(B(1), B(-1), B(1)), X},
    };
    for (const auto& f : faelle) {
        EbenenEingabe e = Parameter(P(1, 0, 0), P(1, 1, 0), P(0, 1, 1));
        e.n = f.n;
        e.d = f.d;
        const EbenenUmformung r = EbeneAusParameterform(e);
        ASSERT_EQ(r.fehler, EbenenFehler::Keiner) << f.was;
        EXPECT_FALSE(r.andereFormPasst) << f.was;
        EXPECT_EQ(r.ebene.Normalenvektor, P(1, -1, 1)) << f.was;
        EXPECT_EQ(r.ebene.d, B(1)) << f.was;
    }
}

// ----- failures -----

TEST(Ebenenformen, UndefinedAndInvalidSourcesComputeNothing) {
    // Undefined planes give NichtDefiniert: a zero normal, the parallel directions (1, 1, 0) and
    // (-2, -2, 0), or zero directions. An invalid box in the source form gives FalscheKoordinate.
    KernRecorder rec;
    EXPECT_EQ(EbeneAusGleichung(Gleichung(B(0), B(0), B(0), B(5))).fehler, EbenenFehler::NichtDefiniert);
    EXPECT_EQ(EbeneAusGleichung(Gleichung(X, B(1), B(0), B(5))).fehler, EbenenFehler::FalscheKoordinate);
    EXPECT_EQ(EbeneAusGleichung(Gleichung(B(1), B(1), B(0), X)).fehler, EbenenFehler::FalscheKoordinate);
    // An invalid box beats an all-zero normal.
    EXPECT_EQ(EbeneAusGleichung(Gleichung(B(0), B(0), B(0), X)).fehler, EbenenFehler::FalscheKoordinate);
    EXPECT_EQ(EbeneAusParameterform(Parameter(P(0, 0, 0), P(1, 1, 0), P(-2, -2, 0))).fehler,
              EbenenFehler::NichtDefiniert);
    EXPECT_EQ(EbeneAusParameterform(Parameter(P(0, 0, 0), P(0, 0, 0), P(0, 0, 0))).fehler, EbenenFehler::NichtDefiniert);
    EXPECT_EQ(EbeneAusParameterform(Parameter(P(B(0), X, B(0)), P(1, 0, 0), P(0, 1, 0))).fehler,
              EbenenFehler::FalscheKoordinate);
    // An invalid equation box is no failure of the parameter source.
    EbenenEingabe e = Parameter(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0));
    e.n.x1 = X;
    EXPECT_EQ(EbeneAusParameterform(e).fehler, EbenenFehler::Keiner);
    EXPECT_TRUE(rec.meldungen.empty());
    // None of these failures counts as an arithmetic error.
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST(Ebenenformen, PendingErrorEndsTheConversionSilently) {
    KernRecorder rec;
    M().Rechenfehler = 1;  // a box too large for 32 bits was reported while parsing
    // With an error pending, both conversions return Rechenfehler without adding a report.
    EXPECT_EQ(EbeneAusGleichung(Gleichung(B(1), B(0), B(0), B(1))).fehler, EbenenFehler::Rechenfehler);
    EXPECT_EQ(EbeneAusParameterform(Parameter(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0))).fehler, EbenenFehler::Rechenfehler);
    // The source's own invalid box is still named first.
    EXPECT_EQ(EbeneAusGleichung(Gleichung(X, B(0), B(0), B(1))).fehler, EbenenFehler::FalscheKoordinate);
    EXPECT_TRUE(rec.meldungen.empty());
}

TEST(Ebenenformen, OnlyTheFormedValuesHaveToFit) {
    KernRecorder rec;
    // u x v = (65536^2, 0, 0) in the fit test of the typed parameter form: it is kept.
    EbenenEingabe e = Gleichung(B(1), B(0), B(0), B(0));
    e.u = P(0, 65536, 0);
    e.v = P(0, 0, 65536);
    const EbenenUmformung g = EbeneAusGleichung(e);
    EXPECT_EQ(g.fehler, EbenenFehler::Keiner);
    EXPECT_TRUE(g.andereFormPasst);
    // u x v = (46341^2, 0, 0): the normal is (1, 0, 0).
    const EbenenUmformung p = EbeneAusParameterform(Parameter(P(0, 0, 0), P(0, 46341, 0), P(0, 0, 46341)));
    ASSERT_EQ(p.fehler, EbenenFehler::Keiner);
    EXPECT_EQ(p.ebene.Normalenvektor, P(1, 0, 0));
    EXPECT_EQ(p.ebene.d, B(0));
    // u x v = (-2147483648, -2, 0): its common divisor with -2147483648 is formed exactly.
    const EbenenUmformung m = EbeneAusParameterform(Parameter(P(0, 0, 0), P(2, INT_MIN, 6), P(0, 0, 1)));
    ASSERT_EQ(m.fehler, EbenenFehler::Keiner);
    EXPECT_EQ(m.ebene.Normalenvektor, P(1073741824, 1, 0));
    EXPECT_TRUE(rec.meldungen.empty());
    // No error window may be opened either.
    EXPECT_EQ(rec.fehlerFenster, 0);
}

// Each row overflows at a different step, two rows for each source. Every row must end as
// Rechenfehler, with exactly one report of the overflow text and M().Rechenfehler at 1.
TEST(Ebenenformen, OverflowIsReportedOnceAndGivesNoPlane) {
    struct Fall {
        const char* was;
        EbenenEingabe e;
        bool gleichung;
    } faelle[] = {
        // d / a = 2 * 2147483647
        {"point on the axis", Gleichung(B(1, 2), B(0), B(0), B(INT_MAX)), true},
        // u = (-b, a, 0) with b = -2147483648
        {"negated coefficient", Gleichung(B(1), B(INT_MIN), B(0), B(0)), true},
        // the coprime normal (1, -65536, 65536 * 65537)
        {"normal", Parameter(P(0, 0, 0), P(65536, 1, 0), P(0, 65537, 1)), false},
        // d = -x2 + x3 at (0, -2000000000, 2000000000)
        {"right-hand side", Parameter(P(0, -2000000000, 2000000000), P(1, 0, 0), P(0, 1, 1)), false},
    };
    for (const auto& f : faelle) {
        // A fresh recorder per row, so the reports of one row are not counted in the next.
        KernRecorder rec;
        const EbenenUmformung r = f.gleichung ? EbeneAusGleichung(f.e) : EbeneAusParameterform(f.e);
        EXPECT_EQ(r.fehler, EbenenFehler::Rechenfehler) << f.was;
        ASSERT_EQ(rec.meldungen.size(), 1u) << f.was;
        EXPECT_EQ(rec.meldungen[0], Ueberlauf) << f.was;
        EXPECT_EQ(M().Rechenfehler, 1) << f.was;
    }
}

TEST(Ebenenformen, FailedParameterFormLeavesTheResultUntouched) {
    KernRecorder rec;
    Parameterform p;
    p.P = P(7, 7, 7);
    // The normal (1, -2^31, 0) needs the negation of -2^31 for u, as in the overflow table. On
    // that failure p keeps its old point (7, 7, 7).
    EXPECT_FALSE(ParameterformAusGleichung(P(B(1), B(INT_MIN), B(0)), B(0), p));
    EXPECT_EQ(p.P, P(7, 7, 7));
}

// ----- simplification and its sign rule -----

struct VereinfachenFall {
    // a to d are the input, and ea to ed are the expected simplified values.
    const char* name;
    Bruch a, b, c, d;
    Bruch ea, eb, ec, ed;
};

class GleichungVereinfachenTabelle : public ::testing::TestWithParam<VereinfachenFall> {};

// Fractions traced: (1/2, -1/3, 0, 2) times 6 is (3, -2, 0, 12). The gcd is 1, and one negative
// stands beside one positive, so the sign is not turned.
TEST_P(GleichungVereinfachenTabelle, GivesCoprimeIntegersWithTheSignRule) {
    KernRecorder rec;
    auto f = GetParam();
    ASSERT_EQ(GleichungVereinfachen(f.a, f.b, f.c, f.d), EbenenFehler::Keiner);
    EXPECT_EQ(f.a, f.ea);
    EXPECT_EQ(f.b, f.eb);
    EXPECT_EQ(f.c, f.ec);
    EXPECT_EQ(f.d, f.ed);
    EXPECT_TRUE(rec.meldungen.empty());
}

// MinimumBesideOtherNumbers: the gcd 2 of (2, 4, -2^31, 8) halves it to (1, 2, -2^30, 4).
// LoneMinimumBesideZeros must end as (1, 0, 0, 0), which fits, although -2^31 alone could not be
// negated.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, GleichungVereinfachenTabelle,
    ::testing::Values(
        VereinfachenFall{"Fractions", B(1, 2), B(-1, 3), B(0), B(2), B(3), B(-2), B(0), B(12)},
        VereinfachenFall{"LoneNegativeIsTurned", B(-2), B(0), B(0), B(0), B(1), B(0), B(0), B(0)},
        VereinfachenFall{"TwoNegativesAreTurned", B(-2), B(-4), B(6), B(-8), B(1), B(2), B(-3), B(4)},
        VereinfachenFall{"Decimals", B(1, 2), B(3, 2), B(0), B(1), B(1), B(3), B(0), B(2)},
        VereinfachenFall{"OneNegativeBesideOthersStays", B(-3), B(6), B(0), B(9), B(-1), B(2), B(0), B(3)},
        VereinfachenFall{"ThreeNegatives", B(-1, 2), B(-1, 2), B(-1), B(-1), B(1), B(1), B(2), B(2)},
        VereinfachenFall{"LoneMinimumBesideZeros", B(INT_MIN), B(0), B(0), B(0), B(1), B(0), B(0), B(0)},
        // The common divisor with -2147483648 is formed in wide integers.
        VereinfachenFall{"MinimumBesideOtherNumbers", B(2), B(4), B(INT_MIN), B(8), B(1), B(2), B(-1073741824), B(4)},
        VereinfachenFall{"MinimumOnBothSides", B(INT_MIN), B(0), B(0), B(INT_MIN), B(1), B(0), B(0), B(1)},
        // The product of the denominators leaves 32 bits on the way; the result does not.
        VereinfachenFall{"LargeDenominators", B(1, 65536), B(1, 65536), B(0), B(0), B(1), B(1), B(0), B(0)},
        VereinfachenFall{"RightHandSideDoesNotCountForTheSign", B(0), B(0), B(5), B(-10), B(0), B(0), B(1), B(-2)}),
    [](const auto& info) { return std::string(info.param.name); });

// Every failure leaves all four values as they were. Overflow adds one report, while invalid or
// undefined input adds none. (2147483647, 1/2, 0, 0), for example, would have to be doubled to
// clear the denominator, which leaves 32 bits.
TEST(Ebenenformen, SimplificationFailuresLeaveTheValues) {
    struct Fall {
        const char* was;
        Bruch a, b, c, d;
        EbenenFehler fehler;
        std::size_t meldungen;
    } faelle[] = {
        {"invalid", B(1), X, B(0), B(1), EbenenFehler::FalscheKoordinate, 0},
        {"zero normal", B(0), B(0), B(0), B(4), EbenenFehler::NichtDefiniert, 0},
        {"invalid before zero normal", B(0), B(0), B(0), X, EbenenFehler::FalscheKoordinate, 0},
        {"result 2 * 2147483647", B(INT_MAX), B(1, 2), B(0), B(0), EbenenFehler::Rechenfehler, 1},
        // the sign rule turns the lone -2147483648
        {"turned minimum", B(INT_MIN), B(0), B(0), B(1), EbenenFehler::Rechenfehler, 1},
    };
    for (const auto& f : faelle) {
        KernRecorder rec;
        Bruch a = f.a, b = f.b, c = f.c, d = f.d;
        EXPECT_EQ(GleichungVereinfachen(a, b, c, d), f.fehler) << f.was;
        EXPECT_EQ(a, f.a) << f.was;
        EXPECT_EQ(b, f.b) << f.was;
        EXPECT_EQ(c, f.c) << f.was;
        EXPECT_EQ(d, f.d) << f.was;
        EXPECT_EQ(rec.meldungen.size(), f.meldungen) << f.was;
    }
}

TEST(Ebenenformen, SimplificationStopsOnAPendingError) {
    KernRecorder rec;
    // A pending error stops the simplification before any value changes, and no new report is
    // made.
    M().Rechenfehler = 1;
    Bruch a = B(2), b = B(0), c = B(0), d = B(4);
    EXPECT_EQ(GleichungVereinfachen(a, b, c, d), EbenenFehler::Rechenfehler);
    EXPECT_EQ(a, B(2));
    EXPECT_TRUE(rec.meldungen.empty());
}

// Every row agrees with this rule: all four values are negated when a, b and c hold more negative
// than positive entries, and d never counts. (0, -1, 2, 1) is a tie and stays, while (0, 0, -3, 5)
// is turned.
TEST(Ebenenformen, SignRuleTable) {
    KernRecorder rec;
    struct Fall {
        Bruch a, b, c, d;
        bool gedreht;
    } faelle[] = {
        {B(-1), B(2), B(3), B(4), false},    {B(-1), B(-2), B(3), B(4), true},  {B(-1), B(-2), B(-3), B(4), true},
        {B(0), B(0), B(-3), B(5), true},     {B(0), B(-1), B(2), B(1), false},  {B(1), B(2), B(3), B(-4), false},
        {B(0), B(-1, 2), B(0), B(0), true},  {B(-1, 3), B(0), B(-2), B(1, 2), true},
    };
    for (const auto& f : faelle) {
        Bruch a = f.a, b = f.b, c = f.c, d = f.d;
        ASSERT_TRUE(Vorzeichenregel(a, b, c, d));
        // s is -1 for a turned row, so each expected value is the input with its numerator negated
        // and its denominator kept.
        const int s = f.gedreht ? -1 : 1;
        EXPECT_EQ(a, B(s * f.a.Zaehler, f.a.Nenner));
        EXPECT_EQ(b, B(s * f.b.Zaehler, f.b.Nenner));
        EXPECT_EQ(c, B(s * f.c.Zaehler, f.c.Nenner));
        EXPECT_EQ(d, B(s * f.d.Zaehler, f.d.Nenner));
    }
    EXPECT_TRUE(rec.meldungen.empty());
}

}  // namespace
