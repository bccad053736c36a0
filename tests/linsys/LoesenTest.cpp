/*
 * Tests the equation-system window's solve command, Command2. Each test opens the window through
 * LgsTest::oeffnen, types a grid with eingeben and clicks. It then checks the verdict line
 * Label[39], the result window loesungsvektor, the store's LgsFrei and LgsLoesung tables and the
 * messages the scripted user saw. The parameterized suite runs the Faelle table for sizes 1 to 6
 * and checks every shown solution against the typed equations with exact Rational arithmetic, so
 * it does not rely on the stored values. The fixed tests cover bad input, numbers too large in a
 * box or in the result, large intermediate values and sizes outside 1 to 6.
 */
#include "LgsRechnen.h"
#include "LgsTestbasis.h"

#include <QCoreApplication>

namespace {

// One parameter case: its name, the grid as typed (n coefficient boxes per row, then the
// right-hand side) and the exact verdict text expected in Label[39].
struct Fall {
    const char* name;
    std::vector<Zeile> zeilen;
    std::string urteil;
};

// gtest prints a failing parameter through this operator, so failures show the case name.
std::ostream& operator<<(std::ostream& o, const Fall& f) { return o << f.name; }

// Short names for the two fixed verdicts; the infinite verdict depends on the count of free
// unknowns, so it is built with UrteilUnendlich(k).
const std::string E = UrteilEindeutig;
const std::string U = UrteilUnloesbar;

// The cases mix commas, points, fractions and empty boxes, which must read like 0 (n1_leer gives
// the same verdict as "0", "0"). In n4_rang_zwei, row 3 = row 1 + row 2 and row 4 = row 1 - row 2,
// for example (1-2, 2-1, 3-0, 4-1 | 10-4) = (-1, 1, 3, 3 | 6). That leaves rank 2, so two unknowns
// are free. n4_unloesbar changes only that last right-hand side to 7, which makes the system
// contradictory.
const Fall Faelle[] = {
    {"n1_eindeutig", {{"2", "3"}}, E},
    {"n1_dezimal_und_bruch", {{"0,5", "1/3"}}, E},
    {"n1_unloesbar", {{"0", "5"}}, U},
    {"n1_unendlich", {{"0", "0"}}, UrteilUnendlich(1)},
    {"n1_leer", {{"", ""}}, UrteilUnendlich(1)},
    {"n2_eindeutig", {{"1", "1", "3"}, {"1", "-1", "1"}}, E},
    {"n2_zeilentausch", {{"0", "1", "1"}, {"1", "0", "2"}}, E},
    {"n2_brueche_und_dezimalen", {{"1.5", "-2/3", "1"}, {"0,25", "4", "-7"}}, E},
    {"n2_unendlich", {{"1", "1", "2"}, {"2", "2", "4"}}, UrteilUnendlich(1)},
    {"n2_unloesbar", {{"1", "1", "2"}, {"2", "2", "5"}}, U},
    {"n2_erste_unbekannte_frei", {{"0", "1", "3"}, {"0", "2", "6"}}, UrteilUnendlich(1)},
    {"n3_leer", {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}}, UrteilUnendlich(3)},
    {"n3_summe_zweier_gleichungen", {{"1", "0", "1", "1"}, {"0", "1", "1", "2"}, {"1", "1", "2", "3"}}, UrteilUnendlich(1)},
    {"n3_mittlere_unbekannte_frei", {{"1", "2", "1", "4"}, {"0", "0", "1", "1"}, {"2", "4", "3", "9"}}, UrteilUnendlich(1)},
    {"n3_eindeutig", {{"2", "-1", "0", "1"}, {"-1", "2", "-1", "0"}, {"0", "-1", "2", "1"}}, E},
    {"n3_unloesbar", {{"1", "2", "3", "1"}, {"2", "4", "6", "3"}, {"1", "1", "1", "0"}}, U},
    {"n4_eindeutig",
     {{"1", "2", "0", "1", "4"}, {"2", "1", "1", "0", "3"}, {"0", "1", "3", "2", "-1"}, {"1", "0", "2", "5", "2"}},
     E},
    {"n4_rang_zwei",
     {{"1", "2", "3", "4", "10"}, {"2", "1", "0", "1", "4"}, {"3", "3", "3", "5", "14"}, {"-1", "1", "3", "3", "6"}},
     UrteilUnendlich(2)},
    {"n4_unloesbar",
     {{"1", "2", "3", "4", "10"}, {"2", "1", "0", "1", "4"}, {"3", "3", "3", "5", "14"}, {"-1", "1", "3", "3", "7"}},
     U},
    {"n5_eindeutig",
     {{"1", "2", "0", "0", "1", "3"},
      {"0", "1", "3", "1", "0", "2"},
      {"2", "0", "1", "0", "1", "1"},
      {"1", "1", "1", "1", "1", "5"},
      {"0", "2", "0", "3", "1", "4"}},
     E},
    {"n5_erste_spalte_leer",
     {{"0", "1", "2", "0", "1", "3"},
      {"", "0", "1", "1", "0", "2"},
      {"0", "1", "0", "2", "1", "1"},
      {"0", "2", "1", "0", "1", "4"},
      {"0", "1", "3", "1", "1", "5"}},
     UrteilUnendlich(1)},
    {"n6_eindeutig",
     {{"1", "2", "0", "3", "1", "4", "1"},
      {"2", "5", "1", "6", "2", "9", "2"},
      {"0", "1", "3", "2", "1", "1", "3"},
      {"3", "6", "1", "1", "4", "2", "4"},
      {"1", "3", "2", "4", "6", "5", "5"},
      {"2", "4", "1", "7", "3", "9", "6"}},
     E},
    {"n6_rang_vier",
     {{"1", "2", "0", "1", "0", "3", "5"},
      {"0", "1", "1", "2", "1", "0", "3"},
      {"2", "0", "1", "0", "3", "1", "4"},
      {"1", "1", "0", "0", "2", "2", "1"},
      {"1", "3", "1", "3", "1", "3", "8"},
      {"1", "-1", "1", "0", "1", "-1", "3"}},
     UrteilUnendlich(2)},
    {"n6_unloesbar",
     {{"1", "2", "0", "1", "0", "3", "5"},
      {"0", "1", "1", "2", "1", "0", "3"},
      {"2", "0", "1", "0", "3", "1", "4"},
      {"1", "1", "0", "0", "2", "2", "1"},
      {"1", "3", "1", "3", "1", "3", "8"},
      {"1", "-1", "1", "0", "1", "-1", "2"}},
     U},
};

class Systeme : public LgsTest, public ::testing::WithParamInterface<Fall> {};

// One row of A·v.
Rational Zeilenprodukt(const Zeile& z, const std::vector<Rational>& v) {
    // Reads only the first v.size() boxes of the row, so the right-hand-side box z[n] never enters
    // the sum.
    Rational s;
    for (std::size_t j = 0; j < v.size(); ++j) s = s + Rat(z[j]) * v[j];
    return s;
}

TEST_P(Systeme, VerdictAndEverySolutionSatisfyTheSystemItself) {
    const Fall& f = GetParam();
    const int n = static_cast<int>(f.zeilen.size());
    LGSn& w = oeffnen();
    eingeben(w, f.zeilen);
    w.Command2->click();
    // The verdict text must match exactly, and solving must neither set Rechenfehler nor show any
    // message.
    EXPECT_EQ(S(w.Label[39]->text()), f.urteil);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_TRUE(nutzer.meldungen.empty());

    loesungsvektor* l = Fenster::vorhanden<loesungsvektor>();
    // An unsolvable system opens no result window, shows only LGSn modally and leaves no unknown
    // marked free.
    if (f.urteil == UrteilUnloesbar) {
        EXPECT_EQ(l, nullptr);
        EXPECT_EQ(nutzer.modaleFenster, QStringList({"LGSn"}));
        for (int i = 1; i <= LgsMax; ++i) EXPECT_EQ(Lgs().LgsFrei[i], 0);
        return;
    }
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"LGSn", "loesungsvektor"}));

    // x0 satisfies every equation.
    std::vector<Rational> x0;
    // The result grid is laid out as Text[6*j + r]: column j = 0 holds the particular solution and
    // column j >= 1 holds the direction of free unknown j. For example, Text[6*2 + 3] is row 3 of
    // the direction for x2.
    for (int r = 1; r <= n; ++r) x0.push_back(Rat(S(l->Text[r]->text())));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(Text(Zeilenprodukt(f.zeilen[i], x0)), Text(Rat(f.zeilen[i][n]))) << "Gleichung " << i + 1;

    // Every shown direction lies in the kernel and belongs to exactly one free unknown.
    std::vector<int> freie;
    // A column counts as free when its first box is open; the rest of the test checks that this
    // agrees with LgsFrei and with the verdict.
    for (int j = 1; j <= n; ++j)
        if (IstOffen(l->Text[6 * j + 1])) freie.push_back(j);
    for (int j = 1; j <= LgsMax; ++j) EXPECT_EQ(Lgs().LgsFrei[j], std::count(freie.begin(), freie.end(), j)) << j;
    EXPECT_EQ(f.urteil, freie.empty() ? E : UrteilUnendlich(static_cast<int>(freie.size())));
    // Each direction v must satisfy A·v = 0 in every row. It has 1 at its own free unknown and 0
    // at every other free unknown, and the particular solution is 0 at every free unknown.
    // Together these make x0 + sum of s_j·v_j the general solution.
    for (int j : freie) {
        std::vector<Rational> v;
        for (int r = 1; r <= n; ++r) v.push_back(Rat(S(l->Text[6 * j + r]->text())));
        for (int i = 0; i < n; ++i) EXPECT_EQ(Text(Zeilenprodukt(f.zeilen[i], v)), "0") << "Richtung " << j;
        for (int g : freie) EXPECT_EQ(Text(v[g - 1]), g == j ? "1" : "0");
        EXPECT_EQ(Text(x0[j - 1]), "0");
    }
    // Both label texts are compared exactly, including the leading blank of the second one.
    EXPECT_EQ(S(l->Label[8]->text()), freie.empty() ? "(eindeutige Lösung)" : " (spezielle Lösung)");

    // Nothing beyond the system, and no column of a bound unknown, shows a value.
    for (int j = 0; j <= LgsMax; ++j)
        for (int r = 1; r <= LgsMax; ++r) {
            QLineEdit* t = l->Text[6 * j + r];
            // Boxes in use are rows 1 to n of column 0 and of each free column; every other box up
            // to LgsMax must be closed, grey and empty.
            const bool inGebrauch = r <= n && j <= n && (j == 0 || std::count(freie.begin(), freie.end(), j) == 1);
            EXPECT_EQ(IstOffen(t), inGebrauch) << "Spalte " << j << ", Zeile " << r;
            if (!inGebrauch) {
                EXPECT_TRUE(IstGrau(t) && t->text().isEmpty()) << "Spalte " << j << ", Zeile " << r;
            }
        }

    // Command1 closes the result window and unloads it, and the system window stays visible.
    l->Command1->click();
    EXPECT_EQ(Fenster::vorhanden<loesungsvektor>(), nullptr);
    EXPECT_TRUE(w.isVisible());
}

// Each case is named after its name field, so a failure reads as
// GroessenEinsBisSechs/Systeme.<test>/n2_eindeutig.
INSTANTIATE_TEST_SUITE_P(GroessenEinsBisSechs, Systeme, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

using Loesen = LgsTest;

TEST_F(Loesen, GivenExamplesGiveTheirSolutionTables) {
    LGSn& w = oeffnen();
    // x1 + x2 = 2 twice over has rank 1 and x2 free. LgsLoesung[row][col] then holds the
    // particular solution (2, 0) in column 0 and the direction (-1, 1) for x2 in column 2.
    eingeben(w, {{"1", "1", "2"}, {"2", "2", "4"}});
    w.Command2->click();
    EXPECT_EQ(Lgs().LgsFrei[1], 0);
    EXPECT_EQ(Lgs().LgsFrei[2], 1);
    EXPECT_EQ(Lgs().LgsLoesung[1][0].Wert, (Bruch{2, 1}));
    EXPECT_EQ(Lgs().LgsLoesung[2][0].Wert, (Bruch{0, 1}));
    EXPECT_EQ(Lgs().LgsLoesung[1][2].Wert, (Bruch{-1, 1}));
    EXPECT_EQ(Lgs().LgsLoesung[2][2].Wert, (Bruch{1, 1}));

    Fenster::vorhanden<loesungsvektor>()->Command1->click();
    // Text[43] is the size box. With size 1, kasten(w, 1, 1) is the coefficient and kasten(w, 1,
    // 0) the right-hand side, so 0.5·x = 1/3 gives x = (1/3)/(1/2) = 2/3.
    w.Text[43]->setText("1");
    kasten(w, 1, 1)->setText("0,5");
    kasten(w, 1, 0)->setText("1/3");
    w.Command2->click();
    loesungsvektor* l = Fenster::vorhanden<loesungsvektor>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Text[1]->text(), "2/3");
    EXPECT_EQ(l->Label[8]->text(), "(eindeutige Lösung)");
}

TEST_F(Loesen, ResultWindowIsNewAtEachShowingAndBlanksWhatASmallerSystemLeft) {
    LGSn& w = oeffnen();
    eingeben(w, {{"1", "2", "3", "4", "10"}, {"2", "1", "0", "1", "4"}, {"3", "3", "3", "5", "14"}, {"-1", "1", "3", "3", "6"}});
    w.Command2->click();
    loesungsvektor* erstes = Fenster::vorhanden<loesungsvektor>();
    ASSERT_NE(erstes, nullptr);
    // The first window shows a 4 x 4 system of rank 2. After the edit, the close and the deferred
    // deletion, the next solve must build a new window, not reuse this one.
    erstes->Text[1]->setText("99");  // a user's edit does not survive the next showing
    erstes->Command1->click();
    // Runs any pending deleteLater requests now, so a window scheduled for deletion is really gone
    // before the next showing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Shrinks the system to 2 x 2: x1 + x2 = 3 and x1 - x2 = 1 give x = (2, 1). Everything the 4 x
    // 4 result filled must now be grey and empty.
    w.Text[43]->setText("2");
    eingeben(w, {{"1", "1", "3"}, {"1", "-1", "1"}});
    w.Command2->click();
    loesungsvektor* l = Fenster::vorhanden<loesungsvektor>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Text[1]->text(), "2");
    EXPECT_EQ(l->Text[2]->text(), "1");
    for (int j = 0; j <= LgsMax; ++j)
        for (int r = 1; r <= LgsMax; ++r)
            if (j > 0 || r > 2) {
                EXPECT_TRUE(IstGrau(l->Text[6 * j + r]) && l->Text[6 * j + r]->text().isEmpty());
            }
    EXPECT_EQ(l->windowTitle(), "allgemeiner Lösungsvektor des LGS");
    // The direction labels Label[2] to Label[7] read "+ s1*" to "+ s6*".
    for (int j = 1; j <= LgsMax; ++j) EXPECT_EQ(l->Label[j + 1]->text(), QString("+ s%1*").arg(j));
    EXPECT_EQ(l->Label[1]->text(), "x =");

    // The close box unloads it as "back" does.
    l->close();
    EXPECT_EQ(Fenster::vorhanden<loesungsvektor>(), nullptr);
}

TEST_F(Loesen, BadInputIsNamedInTheVerdictLineAndNothingIsSolved) {
    struct Eingabe {
        int kasten;
        const char* text;
        const char* meldung;
    };
    // Coefficient boxes are numbered by column, Text[6*(col - 1) + row]: box 8 is row 2, column 2
    // and box 15 is row 3, column 3. The right-hand sides are Text[36 + row], so box 39 is element
    // 3.
    const Eingabe eingaben[] = {
        {8, "1/0", "Fehleingabe in Zeile 2 , Spalte 2"},
        {13, "-", "Fehleingabe in Zeile 1 , Spalte 3"},
        {3, "1..2", "Fehleingabe in Zeile 3 , Spalte 1"},
        {39, "x", "Fehleingabe rechte Spalte, Element 3"},
        {15, ".5", "Fehleingabe in Zeile 3 , Spalte 3"},
    };
    LGSn& w = oeffnen();
    w.Text[43]->setText("3");
    for (const Eingabe& e : eingaben) {
        SCOPED_TRACE(e.text);
        // Command3 runs before each entry so that only one bad box is in the grid. Otherwise the
        // "-" left in row 1 would be reported before the row-3 entries that follow it.
        w.Command3->click();
        w.Text[e.kasten]->setText(e.text);
        w.Command2->click();
        EXPECT_EQ(S(w.Label[39]->text()), e.meldung);
        EXPECT_EQ(Fenster::vorhanden<loesungsvektor>(), nullptr);
    }
    // Row 1 is checked before row 2, its right-hand side after its coefficients.
    w.Command3->click();
    // Text[37] is row 1's right-hand side and Text[2] is row 2, column 1; the message names row 1,
    // so rows are checked in order.
    w.Text[37]->setText("x");
    w.Text[2]->setText("y");
    w.Command2->click();
    EXPECT_EQ(S(w.Label[39]->text()), "Fehleingabe rechte Spalte, Element 1");
    // A refused input stores nothing: LgsMatrix[1][1] keeps its untouched value {0, 0}.
    EXPECT_EQ(Lgs().LgsMatrix[1][1], (Bruch{0, 0}));  // nothing was kept
}

TEST_F(Loesen, NumberTooLargeInABoxShowsOneMessageAndChangesNothing) {
    // Scripts the one expected warning and its answer before the click that should raise it.
    nutzer.meldung(Antwort::Weiter, "         Zahlen zu gross (>2147483648)", "Warnung : ein Fehler ist aufgetreten");
    LGSn& w = oeffnen();
    eingeben(w, {{"1", "1", "3"}, {"1", "-1", "1"}});
    w.Command2->click();
    Fenster::vorhanden<loesungsvektor>()->Command1->click();
    // 2147483648 is 2^31, one more than the largest 32-bit int.
    kasten(w, 2, 2)->setText("2147483648");
    // A known text in the verdict line shows that the refused solve leaves it alone.
    w.Label[39]->setText("vorher");
    w.Command2->click();
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Label[39]->text(), "vorher");
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(Fenster::vorhanden<loesungsvektor>(), nullptr);
    // LgsMatrix keeps -1 from the earlier solve of x1 - x2 = 1: the too-large box replaced
    // nothing.
    EXPECT_EQ(Lgs().LgsMatrix[2][2], (Bruch{-1, 1}));
}

TEST_F(Loesen, LargeIntermediateValuesDoNotStopASolutionThatFits) {
    struct Fall {
        std::vector<Zeile> zeilen;
        std::vector<std::string> x;
    };
    // In the first case the determinant is 100000^2 - 1 = 9999999999, which exceeds the 32-bit
    // range. Yet x = (100000 - 1)/(10^10 - 1) = 99999/(99999·100001) = 1/100001 fits, so no
    // warning is allowed.
    const Fall faelle[] = {
        {{{"100000", "1", "1"}, {"1", "100000", "1"}}, {"1/100001", "1/100001"}},
        {{{"2", "9", "1", "4", "1", "7", "7"},
          {"7", "6", "3", "1", "7", "0", "6"},
          {"6", "9", "0", "7", "4", "3", "9"},
          {"1", "5", "0", "0", "0", "8", "0"},
          {"6", "3", "6", "0", "8", "3", "7"},
          {"7", "8", "3", "5", "3", "3", "7"}},
         {"-8208/8921", "4472/8921", "629/811", "9080/8921", "7759/8921", "-1769/8921"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeilen.size());
        LGSn& w = oeffnen();
        eingeben(w, f.zeilen);
        w.Command2->click();
        EXPECT_TRUE(nutzer.meldungen.empty());
        EXPECT_EQ(S(w.Label[39]->text()), UrteilEindeutig);
        loesungsvektor* l = Fenster::vorhanden<loesungsvektor>();
        ASSERT_NE(l, nullptr);
        for (std::size_t i = 0; i < f.x.size(); ++i) EXPECT_EQ(S(l->Text[i + 1]->text()), f.x[i]) << "x" << i + 1;
        l->Command1->click();
    }
}

TEST_F(Loesen, SolutionThatDoesNotFitShowsOneMessageAndNoResult) {
    // 46341^2 - 1 > 2^31 - 1 is the denominator of a solution value or of a direction entry.
    const std::vector<Zeile> faelle[] = {
        {{"46341", "1", "1"}, {"1", "46341", "0"}},
        {{"46341", "1", "1", "0"}, {"1", "46341", "0", "0"}, {"0", "0", "0", "0"}},
        {{"46341", "1", "0", "0", "0", "0", "1"},
         {"1", "46341", "0", "0", "0", "0", "0"},
         {"0", "0", "2", "1", "0", "0", "3"},
         {"0", "0", "1", "2", "0", "0", "3"},
         {"0", "0", "0", "0", "1", "0", "5"},
         {"0", "0", "0", "0", "0", "-2147483647", "1"}},
    };
    // Each case must give exactly one warning, an empty verdict line, no result window and an
    // untouched solution table.
    for (const auto& zeilen : faelle) {
        SCOPED_TRACE(zeilen.size());
        nutzer.meldung(Antwort::Weiter, "         Zahlen zu gross (>2147483648)");
        // Resets the system store so that the {0, 0} checks below cannot pass on values left by an
        // earlier case.
        NeuerLgsZustand();
        LGSn& w = oeffnen();
        eingeben(w, zeilen);
        w.Command2->click();
        EXPECT_EQ(nutzer.meldungen.size(), 1u);
        nutzer.meldungen.clear();
        EXPECT_EQ(w.Label[39]->text(), "");
        EXPECT_EQ(M().Rechenfehler, 0);
        EXPECT_EQ(Fenster::vorhanden<loesungsvektor>(), nullptr);
        for (int i = 1; i <= LgsMax; ++i) {
            EXPECT_EQ(Lgs().LgsFrei[i], 0);
            for (int j = 0; j <= LgsMax; ++j) EXPECT_EQ(Lgs().LgsLoesung[i][j].Wert, (Bruch{0, 0}));
        }
        // The grid was still read into LgsMatrix: box (1, 1) reads back as its typed text, for
        // example "46341".
        EXPECT_EQ(BruchText(Lgs().LgsMatrix[1][1]), zeilen[0][0]);  // the grid itself was read and kept
    }
}

TEST_F(Loesen, SizeOutsideOneToSixDoesNothing) {
    LGSn& w = oeffnen();
    // With no size chosen yet, the click must do nothing.
    w.Command2->click();  // no size yet
    w.Text[43]->setText("8");
    // The size box accepts 8 into LgsGroesse, but solving then ignores it, writes no verdict and
    // reads no matrix.
    EXPECT_EQ(Lgs().LgsGroesse, 8);
    w.Command2->click();
    EXPECT_EQ(w.Label[39]->text(), "");
    EXPECT_EQ(Fenster::vorhanden<loesungsvektor>(), nullptr);
    EXPECT_EQ(Lgs().LgsMatrix[1][1], (Bruch{0, 0}));
}

}  // namespace
