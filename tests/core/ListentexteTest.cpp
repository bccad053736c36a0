/*
 * Checks the list texts of stored points, vectors, lines, planes and spheres character for
 * character. In the parameterized suite, each case assigns one object to a slot through M(), calls
 * one text function and compares the whole string; every case runs under a fresh KernRecorder and
 * must leave it empty. Further tests check sphere texts whose values leave 32 bits together with
 * KugelGleichungenPassen, check that rendering does not change the stored record, and check that
 * indices outside 0..100 throw Bereichsfehler.
 */
#include "KernRecorder.h"
#include "Koordinaten.h"
#include "Listentexte.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds a plane from a normal and a right-hand side only; position and directions keep their
// defaults.
Ebene EbeneMit(Vektor n, Bruch d, std::string name = {}) {
    Ebene e;
    e.Normalenvektor = n;
    e.d = d;
    e.Name = std::move(name);
    return e;
}

Kugel KugelMit(Punkt m, Bruch r2, std::string name = {}) {
    Kugel k;
    k.Mittelpunkt = m;
    k.RadiusQuadrat = r2;
    k.Name = std::move(name);
    return k;
}

// einrichten fills the store before text runs; erwartet is the exact expected string, where an
// empty string means that nothing is printed.
struct TextFall {
    const char* name;
    std::function<void()> einrichten;
    std::function<std::string()> text;
    const char* erwartet;
};

class Texte : public ::testing::TestWithParam<TextFall> {};

TEST_P(Texte, RenderCharacterForCharacter) {
    // Created before einrichten, so reports during setup would count too.
    KernRecorder rec;
    const auto& f = GetParam();
    f.einrichten();
    EXPECT_EQ(f.text(), f.erwartet) << f.name;
    EXPECT_TRUE(rec.meldungen.empty()) << f.name;
}

// A name follows the slot after "=", point coordinates are separated by "|" and vector coordinates
// by ";". Slot 0 is printed like any other, and a zero denominator appears literally as "5/0".
INSTANTIATE_TEST_SUITE_P(
    Punkte, Texte,
    ::testing::Values(
        TextFall{"punkt mit name", [] { M().Punkte[3] = P(B(1, 2), B(3), B(-4), "A"); }, [] { return PunktText("P", 3); },
                 "P3=A ( 1/2 | 3 | -4 )"},
        TextFall{"nullpunkt ohne name", [] { M().Punkte[7] = P(0, 0, 0); }, [] { return PunktText("P", 7); },
                 "P7 ( 0 | 0 | 0 )"},
        TextFall{"negativer bruch und nenner null", [] { M().Punkte[100] = P(B(-3, 4), B(5, 0), B(12)); },
                 [] { return PunktText("A", 100); }, "A100 ( -3/4 | 5/0 | 12 )"},
        TextFall{"vektor", [] { M().Vektoren[2] = P(B(-1), B(0), B(2, 3), "a"); }, [] { return VektorText("u", 2); },
                 "u2=a = ( -1 ; 0 ; 2/3 )"},
        TextFall{"arbeitsvektor", [] { M().Vektoren[0] = P(1, 2, 3); }, [] { return VektorText("n", 0); },
                 "n0 = ( 1 ; 2 ; 3 )"}));

Gerade GeradeMit(Punkt a, Vektor u, std::string name = {}) {
    Gerade g;
    g.Aufpunkt = a;
    g.Richtung = u;
    g.Name = std::move(name);
    return g;
}

// With an empty prefix only the text from the fifth character on is compared; the first four
// characters are not checked.
INSTANTIATE_TEST_SUITE_P(
    Geraden, Texte,
    ::testing::Values(TextFall{"gerade", [] { M().Geraden[1] = GeradeMit(P(1, 0, 0), P(1, 2, -1)); },
                               [] { return GeradeText("g", 1); }, "g1 : x = ( 1 ; 0 ; 0 ) + t * ( 1 ; 2 ; -1 )"},
                      TextFall{"gerade mit name", [] { M().Geraden[12] = GeradeMit(P(B(1, 2), B(0), B(0)), P(0, 0, 1), "h"); },
                               [] { return GeradeText("g", 12); }, "g12=h : x = ( 1/2 ; 0 ; 0 ) + t * ( 0 ; 0 ; 1 )"},
                      TextFall{"arbeitsgerade leerer prefix", [] { M().Geraden[0] = GeradeMit(P(1, 0, 0), P(1, 2, -1)); },
                               [] { return GeradeText("", 0).substr(4); }, "x = ( 1 ; 0 ; 0 ) + t * ( 1 ; 2 ; -1 )"}));

// A coefficient of 1 or -1 prints as a bare or negated variable and zero terms are left out. A
// minus between terms has two spaces on each side, while a plus has one. 1/3 is not treated as a
// unit, so it keeps its "* x1". The parameter form starts with four spaces.
INSTANTIATE_TEST_SUITE_P(
    Ebenen, Texte,
    ::testing::Values(
        TextFall{"ebene mit name", [] { M().Ebenen[1] = EbeneMit(P(B(2), B(-1), B(3, 2)), B(5), "E"); },
                 [] { return EbeneKoordText("E", 1); }, "E1=E : 2 * x1  -  x2 + 3/2 * x3 = 5"},
        TextFall{"erste einheit negativ", [] { M().Ebenen[2] = EbeneMit(P(-1, 0, 4), B(-1, 2)); },
                 [] { return EbeneKoordText("E", 2); }, "E2 : -x1 + 4 * x3 = -1/2"},
        TextFall{"erster term x2", [] { M().Ebenen[3] = EbeneMit(P(0, -3, -1), B(0)); }, [] { return EbeneKoordText("E", 3); },
                 "E3 : -3 * x2  -  x3 = 0"},
        TextFall{"negativer bruch zuerst", [] { M().Ebenen[4] = EbeneMit(P(B(-1, 2), B(1), B(0)), B(1)); },
                 [] { return EbeneKoordText("E", 4); }, "E4 : -1/2 * x1 + x2 = 1"},
        TextFall{"nur x3", [] { M().Ebenen[5] = EbeneMit(P(0, 0, -1), B(2)); }, [] { return EbeneKoordText("E", 5); },
                 "E5 : -x3 = 2"},
        TextFall{"spaetere brueche", [] { M().Ebenen[6] = EbeneMit(P(B(1), B(-2, 3), B(1, 4)), B(0)); },
                 [] { return EbeneKoordText("F", 6); }, "F6 : x1  -  2/3 * x2 + 1/4 * x3 = 0"},
        TextFall{"eins ist keine einheit mit nenner", [] { M().Ebenen[7] = EbeneMit(P(B(1, 3), B(0), B(0)), B(1)); },
                 [] { return EbeneKoordText("E", 7); }, "E7 : 1/3 * x1 = 1"},
        TextFall{"parameterform", [] {
                     Ebene e;
                     e.Aufpunkt = P(1, 0, 0);
                     e.u = P(-1, 1, 0);
                     e.v = P(B(0), B(3, 2), B(1));
                     e.Name = "E";
                     M().Ebenen[1] = e;
                 },
                 [] { return EbeneParamText("E", 1); }, "    x = ( 1 ; 0 ; 0 ) + s* ( -1 ; 1 ; 0 ) + t* ( 0 ; 3/2 ; 1 )"}));

// General form, worked: the centre (1/2, 3/4, -3) gives -2m = (-1, -3/2, 6) and d = 1 - (1/4 +
// 9/16 + 9) = -141/16. Slot 0 has no heading. Unreduced records print reduced, and r^2 = 0 or any
// zero denominator prints nothing. A continuation line is indented by the width of its heading
// with the colon, "K1 :" giving four spaces; "K12=Kä :" gives eight, counting the two-byte ä as
// one character.
INSTANTIATE_TEST_SUITE_P(
    Kugeln, Texte,
    ::testing::Values(
        TextFall{"mittelpunktsform", [] { M().Kugeln[1] = KugelMit(P(B(1), B(0), B(-1, 2)), B(4)); },
                 [] { return KugelText("K", 1); }, "K1 : (x1 - 1)^2 + x2^2 + (x3 + 1/2)^2 = 4"},
        TextFall{"allgemeine form", [] { M().Kugeln[1] = KugelMit(P(B(1), B(0), B(-1, 2)), B(4)); },
                 [] { return KugelAllgText("K", 1); }, "K1 : x1^2 + x2^2 + x3^2 - 2*x1 + x3 = 11/4"},
        TextFall{"um den ursprung", [] { M().Kugeln[2] = KugelMit(P(0, 0, 0), B(9), "S"); },
                 [] { return KugelAllgText("K", 2); }, "K2=S : x1^2 + x2^2 + x3^2 = 9"},
        TextFall{"arbeitskugel ohne kopf", [] { M().Kugeln[0] = KugelMit(P(B(1), B(0), B(-1, 2)), B(4), "K"); },
                 [] { return KugelText("K", 0); }, "(x1 - 1)^2 + x2^2 + (x3 + 1/2)^2 = 4"},
        TextFall{"arbeitskugel allgemein", [] { M().Kugeln[0] = KugelMit(P(B(1), B(0), B(-1, 2)), B(4)); },
                 [] { return KugelAllgText("K", 0); }, "x1^2 + x2^2 + x3^2 - 2*x1 + x3 = 11/4"},
        TextFall{"halber mittelpunkt", [] { M().Kugeln[3] = KugelMit(P(B(1, 2), B(3, 4), B(-3)), B(1)); },
                 [] { return KugelAllgText("K", 3); }, "K3 : x1^2 + x2^2 + x3^2 - x1 - 3/2*x2 + 6*x3 = -141/16"},
        TextFall{"ungekuerzt gespeichert", [] { M().Kugeln[4] = KugelMit(P(B(2, 4), B(-6, 3), B(0)), B(8, 2)); },
                 [] { return KugelText("K", 4); }, "K4 : (x1 - 1/2)^2 + (x2 + 2)^2 + x3^2 = 4"},
        TextFall{"radius null", [] { M().Kugeln[5] = KugelMit(P(1, 2, 3), B(0)); }, [] { return KugelText("K", 5); }, ""},
        TextFall{"radius null allgemein", [] { M().Kugeln[5] = KugelMit(P(1, 2, 3), B(0)); },
                 [] { return KugelAllgText("K", 5); }, ""},
        TextFall{"ungueltiger mittelpunkt", [] { M().Kugeln[6] = KugelMit(P(B(1), B(1, 0), B(3)), B(4)); },
                 [] { return KugelText("K", 6) + KugelAllgText("K", 6); }, ""},
        TextFall{"ungueltiger radius", [] { M().Kugeln[6] = KugelMit(P(1, 2, 3), B(4, 0)); },
                 [] { return KugelText("K", 6) + KugelAllgText("K", 6); }, ""},
        TextFall{"folgezeile", [] { M().Kugeln[1] = KugelMit(P(1, 0, 0), B(4)); }, [] { return KugelFolgezeile("K", 1); },
                 "    x1^2 + x2^2 + x3^2 - 2*x1 = 3"},
        TextFall{"folgezeile mit umlaut im namen", [] { M().Kugeln[12] = KugelMit(P(0, 0, 0), B(1), "K\xC3\xA4"); },
                 [] { return KugelFolgezeile("K", 12); }, "        x1^2 + x2^2 + x3^2 = 1"},
        TextFall{"folgezeile ohne doppelpunkt", [] { M().Kugeln[0] = KugelMit(P(1, 0, 0), B(4)); },
                 [] { return KugelFolgezeile("K", 0); }, ""},
        TextFall{"folgezeile entartet", [] { M().Kugeln[1] = KugelMit(P(1, 0, 0), B(0)); },
                 [] { return KugelFolgezeile("K", 1); }, ""}));

// Both sphere texts hold the exact values, also those that leave 32 bits (a data file can bring
// such a sphere); listing never reports. KugelGleichungenPassen tells the spheres whose texts hold
// only 32-bit fractions, which are the only ones a window may store.
TEST(Kugeltexte, ExactWithoutReportAndTellWhetherBothEquationsFit) {
    // passt is what KugelGleichungenPassen must return: whether every value of both equations fits
    // a 32-bit fraction.
    struct Fall {
        const char* name;
        Kugel kugel;
        const char* mitte;
        const char* allgemein;
        bool passt;
    };
    // Worked boundary: m = 46341 and r^2 = 4633 give d = 4633 - 2147488281 = -2147483648, which
    // fits; r^2 = 4632 gives -2147483649, which does not. The 1073741824/46339 rows show that a
    // fit for 2m does not follow from a fit for -2m, and the other way round.
    const Fall faelle[] = {
        {"gewoehnlich", KugelMit(P(B(1), B(0), B(-1, 2)), B(4)), "K1 : (x1 - 1)^2 + x2^2 + (x3 + 1/2)^2 = 4",
         "K1 : x1^2 + x2^2 + x3^2 - 2*x1 + x3 = 11/4", true},
        {"rechte seite genau -2^31", KugelMit(P(46341, 0, 0), B(4633)), "K1 : (x1 - 46341)^2 + x2^2 + x3^2 = 4633",
         "K1 : x1^2 + x2^2 + x3^2 - 92682*x1 = -2147483648", true},
        {"rechte seite eins darunter", KugelMit(P(46341, 0, 0), B(4632)), "K1 : (x1 - 46341)^2 + x2^2 + x3^2 = 4632",
         "K1 : x1^2 + x2^2 + x3^2 - 92682*x1 = -2147483649", false},
        {"mittelpunkt mit grossen nennern", KugelMit(P(B(5089, 500), B(17767, 1500), B(-11089, 1000)), B(1)),
         "K1 : (x1 - 5089/500)^2 + (x2 - 17767/1500)^2 + (x3 + 11089/1000)^2 = 1",
         "K1 : x1^2 + x2^2 + x3^2 - 5089/250*x1 - 17767/750*x2 + 11089/500*x3 = -3292683601/9000000", false},
        {"verdoppeln laeuft ueber", KugelMit(P(1073741824, 1, 0), B(4)), "K1 : (x1 - 1073741824)^2 + (x2 - 1)^2 + x3^2 = 4",
         "K1 : x1^2 + x2^2 + x3^2 - 2147483648*x1 - 2*x2 = -1152921504606846973", false},
        // 2*m leaves 32 bits, while -2*m and the right-hand side fit, and the other way round.
        {"nur 2m zu gross", KugelMit(P(B(1073741824, 46339), B(0), B(0)), B(536916098)),
         "K1 : (x1 - 1073741824/46339)^2 + x2^2 + x3^2 = 536916098",
         "K1 : x1^2 + x2^2 + x3^2 - 2147483648/46339*x1 = 960475282/2147302921", false},
        {"nur -2m zu gross", KugelMit(P(B(-1073741824, 46339), B(0), B(0)), B(536916098)),
         "K1 : (x1 + 1073741824/46339)^2 + x2^2 + x3^2 = 536916098",
         "K1 : x1^2 + x2^2 + x3^2 + 2147483648/46339*x1 = 960475282/2147302921", false},
        // A record as a data file may hold it: not reduced, the sign on the denominator.
        {"ungekuerzt aus einer datei", KugelMit(P(B(-2147483647 - 1, -1), B(3, -6), B(0)), B(8, 2)),
         "K1 : (x1 - 2147483648)^2 + (x2 + 1/2)^2 + x3^2 = 4",
         "K1 : x1^2 + x2^2 + x3^2 - 4294967296*x1 + x2 = -18446744073709551601/4", false},
        {"kein bruch", KugelMit(P(B(1), B(1, 0), B(0)), B(4)), "", "", false},
    };
    for (const Fall& f : faelle) {
        // A fresh recorder for each row, so a report is attributed to the row that caused it.
        KernRecorder rec;
        M().Kugeln[1] = f.kugel;
        EXPECT_EQ(KugelText("K", 1), f.mitte) << f.name;
        EXPECT_EQ(KugelAllgText("K", 1), f.allgemein) << f.name;
        // Takes the record itself, not a slot, and must agree with whether the printed general
        // form holds only 32-bit fractions.
        EXPECT_EQ(KugelGleichungenPassen(f.kugel), f.passt) << f.name;
        EXPECT_TRUE(rec.meldungen.empty()) << f.name;
        EXPECT_EQ(M().Rechenfehler, 0) << f.name;
    }
}

TEST(Listentexte, ReadTheStoreWithoutChangingIt) {
    KernRecorder rec;
    // A record with the sign on the denominator: 1/-2 has the value -1/2 and prints as "+ 1/2".
    M().Kugeln[4] = KugelMit(P(B(1, -2), B(-6, 3), B(0)), B(8, 2));
    EXPECT_EQ(KugelText("K", 4), "K4 : (x1 + 1/2)^2 + (x2 + 2)^2 + x3^2 = 4");
    KugelAllgText("K", 4);
    // Both text functions leave the raw 1/-2 and 8/2 in the store.
    EXPECT_EQ(M().Kugeln[4].Mittelpunkt.x1, B(1, -2));
    EXPECT_EQ(M().Kugeln[4].RadiusQuadrat, B(8, 2));
}

TEST(Listentexte, IndexOutside0To100IsARangeError) {
    KernRecorder rec;
    // 101 and -1 are the first indices outside the range on either side; every text function
    // checks its index.
    EXPECT_THROW(PunktText("P", 101), Bereichsfehler);
    EXPECT_THROW(VektorText("v", -1), Bereichsfehler);
    EXPECT_THROW(GeradeText("g", 101), Bereichsfehler);
    EXPECT_THROW(EbeneKoordText("E", -1), Bereichsfehler);
    EXPECT_THROW(EbeneParamText("E", 101), Bereichsfehler);
    EXPECT_THROW(KugelText("K", 101), Bereichsfehler);
    EXPECT_THROW(KugelAllgText("K", -1), Bereichsfehler);
    EXPECT_THROW(KugelFolgezeile("K", 101), Bereichsfehler);
}

}  // namespace
