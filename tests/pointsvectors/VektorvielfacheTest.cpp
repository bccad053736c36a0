// The windows that build a vector from stored ones: a multiple, a linear combination and the unit
// vector, opened through the menu and driven through their controls.
#include "Listentexte.h"
#include "VektorRechnungenFixture.h"
#include "Vektorvielfache.h"
#include "Zahltext.h"

namespace {

// vf(), lk() and vn() open the multiple, linear-combination and unit-vector windows through the
// menu actions VF, LK and venorm.
class Vielfache : public VektorRechnungen {
protected:
    vielfach& vf() { return oeffnen<vielfach>(m->VF); }
    LinK& lk() { return oeffnen<LinK>(m->LK); }
    venormi& vn() { return oeffnen<venormi>(m->venorm); }
};

TEST_F(Vielfache, WindowsShowTheirCaptionsAndTexts) {
    vielfach& a = vf();
    EXPECT_EQ(a.windowTitle(), "Vektor vervielfachen");
    EXPECT_EQ(QStringList({a.Label1->text(), a.Label2->text(), a.Label4->text(), a.Command2->text(), a.Command1->text()}),
              QStringList({"x", "=", "Name:", "Vektor hinzufügen", "back"}));
    LinK& b = lk();
    EXPECT_EQ(b.windowTitle(), "Linearkombination");
    EXPECT_EQ(QStringList({b.Label1->text(), b.Label2->text(), b.Label3->text(), b.Label4->text(), b.Label5->text(),
                           b.Label6->text(), b.Label7->text(), b.Label11->text(), b.Command1->text(),
                           b.Command2->text()}),
              QStringList({"x", "+", "x", "+", "x", "=", "=", "Name :", "Vektor hinzufügen", "back"}));
    venormi& c = vn();
    EXPECT_EQ(c.windowTitle(), "Einheitsvektor (Vektor auf Länge 1 normieren)");
    EXPECT_EQ(QStringList({c.Label1->text(), c.Label3->text(), c.Label4->text(), c.Command2->text(), c.Command1->text()}),
              QStringList({"Vektor  v  :", "Einheitsvektor  : ", "Name  :", "Vektor hinzufügen", "back"}));
    // All three windows open modally, recorded in the order they were opened.
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"vielfach", "LinK", "venormi"}));
}

TEST_F(Vielfache, OpenersFillTheListsAndResetTheirBoxes) {
    vektoren({V(1, 0, 0, "a"), V(0, 2, 0)});
    vielfach& a = vf();
    EXPECT_EQ(zeilen(a.List1), QStringList({Q(VektorText("v", 1)), Q(VektorText("v", 2))}));
    tippen({a.Text1, a.Text5}, {"3", "x"});
    klickAuf(a.List1, 0);
    // 1/0 typed into a result box raises the coordinate note at once.
    a.Text2->setText("1/0");
    EXPECT_EQ(a.Label5->text(), "falsche Koordinate(n)");
    // Reopening empties every box and the note and removes the row choice.
    vf();
    EXPECT_EQ(texte({a.Text1, a.Text2, a.Text3, a.Text4, a.Text5}), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(a.Label5->text(), "");
    EXPECT_EQ(GewaehlteZeile(a.List1), -1);
    // Emptying the factor ran its check with no vector chosen.
    EXPECT_EQ(a.Label3->text(), "kein Vektor ausgewählt");

    LinK& b = lk();
    EXPECT_EQ(zeilen(b.List3), QStringList({Q(VektorText("w", 1)), Q(VektorText("w", 2))}));
    // A named vector's row carries its name after the list label.
    EXPECT_TRUE(zeilen(b.List1).first().startsWith("u1=a"));
    tippen({b.Text1, b.Text7}, {"2", "n"});
    // Factor 2 times (1,0,0) is (2,0,0); the lists without a choice add nothing.
    klickAuf(b.List1, 0);
    EXPECT_EQ(texte({b.Text4, b.Text5, b.Text6}), QStringList({"2", "0", "0"}));
    lk();
    EXPECT_EQ(texte({b.Text1, b.Text2, b.Text3, b.Text4, b.Text5, b.Text6, b.Text7}),
              QStringList({"", "", "", "", "", "", ""}));
    EXPECT_EQ(b.Label12->text(), "");

    venormi& c = vn();
    EXPECT_EQ(zeilen(c.List1).size(), 2);
    klickAuf(c.List1, 1);
    c.Text4->setText("e");
    // Reopening fills the name box with "vo", the same name later stored by an add, and shows the
    // prompt.
    vn();
    EXPECT_EQ(texte({c.Text1, c.Text2, c.Text3, c.Text4}), QStringList({"", "", "", "vo"}));
    EXPECT_EQ(c.Label2->text(), "bitte Vektor auswählen");
}

// Both "0,5" and "0.5" are read as 1/2, and an empty factor counts as 0. For example, 2/3·(2,3,−4)
// = (4/3, 2, −8/3).
TEST_F(Vielfache, MultipleOfTheChosenVector) {
    vektoren({V(2, 3, -4)});
    vielfach& w = vf();
    klickAuf(w.List1, 0);
    struct Fall {
        const char* faktor;
        QStringList ergebnis;
    } faelle[] = {
        {"1/2", {"1", "3/2", "-2"}}, {"0,5", {"1", "3/2", "-2"}}, {"0.5", {"1", "3/2", "-2"}},
        {"", {"0", "0", "0"}},       {"-3", {"-6", "-9", "12"}},  {"2/3", {"4/3", "2", "-8/3"}},
    };
    for (const Fall& f : faelle) {
        w.Text1->setText(f.faktor);
        EXPECT_EQ(texte({w.Text2, w.Text3, w.Text4}), f.ergebnis) << f.faktor;
        EXPECT_EQ(w.Label3->text(), "");
        EXPECT_EQ(w.Label5->text(), "");
    }
    // A click on the row computes with the factor that stands.
    w.Text1->setText("2");
    w.Text2->setText("");
    klickAuf(w.List1, 0);
    EXPECT_EQ(texte({w.Text2, w.Text3, w.Text4}), QStringList({"4", "6", "-8"}));
    EXPECT_EQ(w.Text5->text(), "");  // a computation never writes the name
}

// The factor is checked before the vector choice, so "2x" is named even though no row is chosen,
// and the result boxes stay empty.
TEST_F(Vielfache, MultipleNamesABadFactorBeforeAMissingVector) {
    vektoren({V(2, 3, -4)});
    vielfach& w = vf();
    w.Text1->setText("2");
    EXPECT_EQ(w.Label3->text(), "kein Vektor ausgewählt");
    w.Text1->setText("2x");
    EXPECT_EQ(w.Label3->text(), "Faktor falsch");
    EXPECT_EQ(texte({w.Text2, w.Text3, w.Text4}), QStringList({"", "", ""}));

    // With a vector chosen, a bad factor keeps the last result.
    w.Text1->setText("1");
    klickAuf(w.List1, 0);
    // A bad factor leaves the last result (1·(2,3,−4)) in the boxes, and a new click keeps the
    // note.
    w.Text1->setText("1/0");
    EXPECT_EQ(w.Label3->text(), "Faktor falsch");
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "Faktor falsch");
    EXPECT_EQ(texte({w.Text2, w.Text3, w.Text4}), QStringList({"2", "3", "-4"}));
}

// Factor 100000 makes x1 = 10^10, which overflows 32 bits; after one report the boxes keep the
// result for factor 1.
TEST_F(Vielfache, MultipleOverflowIsReportedOnceAndKeepsTheBoxes) {
    vektoren({V(100000, 1, 1)});
    vielfach& w = vf();
    w.Text1->setText("1");
    klickAuf(w.List1, 0);
    ueberlaufErwarten();
    w.Text1->setText("100000");
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(texte({w.Text2, w.Text3, w.Text4}), QStringList({"100000", "1", "1"}));
    EXPECT_EQ(M().Rechenfehler, 0);
}

// 1/2·(2,3,−4) = (1,3/2,−2). The list is refilled only because a row was chosen, and its choice is
// then cleared.
TEST_F(Vielfache, MultipleAddStoresTheBoxesAndRefillsOnlyAChosenList) {
    vektoren({V(2, 3, -4)});
    vielfach& w = vf();
    w.Text1->setText("1/2");
    klickAuf(w.List1, 0);
    w.Text5->setText("A1");
    w.Command2->click();
    ASSERT_EQ(M().AnzVektoren, 2);
    EXPECT_EQ(Inhalt(M().Vektoren[2]), Inhalt(V(B(1), B(3, 2), B(-2), "a1")));
    EXPECT_EQ(w.Text5->text(), "a1");
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List1).size(), 2);
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);

    // No row chosen now: the vector is stored, the list stays as it was.
    w.Text2->setText("");  // an emptied box counts as 0
    w.Command2->click();
    EXPECT_EQ(M().AnzVektoren, 3);
    EXPECT_EQ(Inhalt(M().Vektoren[3]), Inhalt(V(B(0), B(3, 2), B(-2), "a1")));
    EXPECT_EQ(zeilen(w.List1).size(), 2);

    // A word in a result box raises the note, and add then stores nothing.
    w.Text3->setText("drei");
    EXPECT_EQ(w.Label5->text(), "falsche Koordinate(n)");
    w.Command2->click();
    EXPECT_EQ(M().AnzVektoren, 3);
    EXPECT_EQ(w.Label5->text(), "falsche Koordinate(n)");
}

// The vectors are put into the store directly, and the change flag is reset so a wrong add would
// show up as a change.
TEST_F(Vielfache, FullVectorStoreOpensZuvielFromEveryAddButton) {
    for (int i = 1; i <= 100; ++i) vektoren({V(i, 0, 0)});
    M().Geaendert = 0;
    // Each result box holds a typed value: empty boxes would store nothing, without "zuviel".
    vielfach& a = vf();
    // A closer for "zuviel" is queued before each click, because every add button opens it on a
    // full store.
    a.Text2->setText("1");
    zuvielSchliessen();
    a.Command2->click();
    LinK& b = lk();
    b.Text4->setText("1");
    zuvielSchliessen();
    b.Command1->click();
    venormi& c = vn();
    c.Text1->setText("1");
    zuvielSchliessen();
    c.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.count("zuviel"), 3);
    EXPECT_EQ(M().AnzVektoren, 100);
    EXPECT_EQ(M().Geaendert, 0);
}

// Traced: 1·(1,2,3) − 1·(1,1,1) = (0,1,2), and adding 1/2·(5,7,9) gives (5/2, 9/2, 13/2).
TEST_F(Vielfache, LinearCombinationOfTheChosenVectors) {
    vektoren({V(1, 2, 3), V(1, 1, 1), V(5, 7, 9)});
    LinK& w = lk();
    // Empty factors count as 0, whatever is chosen.
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"0", "0", "0"}));
    tippen({w.Text1, w.Text2, w.Text3}, {"1", "-1", "0"});
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"0", "1", "2"}));
    w.Text3->setText("1/2");
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"5/2", "9/2", "13/2"}));
    EXPECT_EQ(w.Label12->text(), "");
    EXPECT_EQ(w.Text7->text(), "");
}

// Only u is chosen, so the result is 2·(1,2,3) = (2,4,6). The factors 3 and "0,25" are valid but
// have no vector to act on, and no note appears.
TEST_F(Vielfache, LinearCombinationCountsAListWithoutChoiceAsZero) {
    vektoren({V(1, 2, 3), V(1, 1, 1)});
    LinK& w = lk();
    tippen({w.Text1, w.Text2, w.Text3}, {"2", "3", "0,25"});
    klickAuf(w.List1, 0);
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"2", "4", "6"}));
    EXPECT_EQ(QStringList({w.Label8->text(), w.Label9->text(), w.Label10->text()}), QStringList({"", "", ""}));
}

// Factors are checked in order 1, 2, 3, and the check stops at the first bad one without touching
// later notes.
TEST_F(Vielfache, LinearCombinationStopsAtTheFirstBadFactor) {
    vektoren({V(1, 2, 3), V(1, 1, 1)});
    LinK& w = lk();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    w.Text3->setText("t");
    EXPECT_EQ(w.Label10->text(), "Faktor falsch");
    tippen({w.Text1, w.Text2}, {"1", "1"});  // each change stops at t again
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"", "", ""}));
    w.Text2->setText("1/");
    EXPECT_EQ(w.Label9->text(), "Faktor falsch");
    EXPECT_EQ(w.Label10->text(), "Faktor falsch");  // not reached, not emptied
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"", "", ""}));
    // With both factors fixed, (1,2,3)+(1,1,1) = (2,3,4); factor 3 acts on an unchosen list and
    // adds nothing.
    tippen({w.Text2, w.Text3}, {"1", "1"});
    EXPECT_EQ(QStringList({w.Label8->text(), w.Label9->text(), w.Label10->text()}), QStringList({"", "", ""}));
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"2", "3", "4"}));
}

// After the add, all three lists gain the new row 3 and lose their choice.
TEST_F(Vielfache, LinearCombinationAddRefillsAllThreeLists) {
    vektoren({V(1, 2, 3), V(1, 1, 1)});
    LinK& w = lk();
    tippen({w.Text1, w.Text2}, {"1", "1"});
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    w.Text7->setText("Summe");
    w.Command1->click();
    ASSERT_EQ(M().AnzVektoren, 3);
    EXPECT_EQ(Inhalt(M().Vektoren[3]), Inhalt(V(2, 3, 4, "summe")));
    EXPECT_EQ(w.Text7->text(), "summe");
    EXPECT_EQ(zeilen(w.List1).last(), Q(VektorText("u", 3)));
    EXPECT_EQ(zeilen(w.List2).last(), Q(VektorText("v", 3)));
    EXPECT_EQ(zeilen(w.List3).last(), Q(VektorText("w", 3)));
    for (QListWidget* l : {w.List1, w.List2, w.List3}) EXPECT_EQ(GewaehlteZeile(l), -1);

    // 4/0 in a result box is refused, so the add stores nothing.
    w.Text6->setText("4/0");
    EXPECT_EQ(w.Label12->text(), "falsche Koordinate(n)");
    w.Command1->click();
    EXPECT_EQ(M().AnzVektoren, 3);
}

TEST_F(Vielfache, UnitVectorExactWhereTheLengthIsRational) {
    // LokalesKomma supplies the locale's decimal separator used in the rounded results.
    const QString k = LokalesKomma();
    // A rational length gives exact fractions: |(1/2,1,1)| = 3/2, so the unit vector is (1/3, 2/3,
    // 2/3). √3 and √14 are irrational, so three decimals are shown, e.g. 1/√14 ≈ 0.267.
    struct Fall {
        Vektor v;
        QStringList einheit;
    } faelle[] = {
        {V(1, 2, 2), {"1/3", "2/3", "2/3"}},
        {V(3, 4, 0), {"3/5", "4/5", "0"}},
        {V(B(1, 2), B(1), B(1)), {"1/3", "2/3", "2/3"}},
        {V(0, 0, -2), {"0", "0", "-1"}},
        {V(B(-3, 7), B(0), B(0)), {"-1", "0", "0"}},
        {V(1, 1, 1), {"0" + k + "577", "0" + k + "577", "0" + k + "577"}},
        {V(1, -1, 0), {"0" + k + "707", "-0" + k + "707", "0"}},
        {V(1, 2, 3), {"0" + k + "267", "0" + k + "535", "0" + k + "802"}},
        // |v|² beyond 32 bits is no error.
        {V(100000, 0, 0), {"1", "0", "0"}},
        {V(2147483647, 2147483647, 0), {"0" + k + "707", "0" + k + "707", "0"}},
    };
    // All cases are stored first, so list row i holds case i.
    for (const Fall& f : faelle) vektoren({f.v});
    venormi& w = vn();
    for (int i = 0; i < static_cast<int>(std::size(faelle)); ++i) {
        klickAuf(w.List1, i);
        EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), faelle[i].einheit) << i;
        EXPECT_EQ(w.Label2->text(), "");
    }
}

// The zero vector cannot be normed; the boxes are emptied, which also removes the result of row 0.
TEST_F(Vielfache, UnitVectorOfTheZeroVectorIsRefused) {
    vektoren({V(1, 2, 2), V(0, 0, 0)});
    venormi& w = vn();
    klickAuf(w.List1, 0);
    klickAuf(w.List1, 1);
    EXPECT_EQ(w.Label2->text(), "Normierung nicht möglich");
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"", "", ""}));
    w.Command2->click();  // the empty boxes are no result: nothing is stored
    EXPECT_EQ(M().AnzVektoren, 2);
}

// The shown decimals are stored as fractions, 0.577 as 577/1000, under the default name "vo", and
// the list is refilled.
TEST_F(Vielfache, UnitVectorAddStoresTheShownDecimals) {
    vektoren({V(1, 1, 1)});
    venormi& w = vn();
    klickAuf(w.List1, 0);
    w.Command2->click();
    ASSERT_EQ(M().AnzVektoren, 2);
    EXPECT_EQ(Inhalt(M().Vektoren[2]), Inhalt(V(B(577, 1000), B(577, 1000), B(577, 1000), "vo")));
    EXPECT_EQ(zeilen(w.List1).size(), 2);
    EXPECT_EQ(w.Label5->text(), "");

    w.Text2->setText("x");
    w.Command2->click();
    EXPECT_EQ(w.Label5->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzVektoren, 2);
    // A new choice clears the status line.
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label5->text(), "");
}

// The exact unit vector has a denominator above 2147483647, so it is reported once and the boxes
// stay empty.
TEST_F(Vielfache, UnitVectorOverflowIsReportedOnce) {
    // |v| = 2189974817: the exact unit vector has that denominator.
    vektoren({V(1100090145, 1893618592, 0)});
    venormi& w = vn();
    ueberlaufErwarten();
    klickAuf(w.List1, 0);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"", "", ""}));
    EXPECT_EQ(M().Rechenfehler, 0);

}

TEST_F(Vielfache, LinearCombinationAddsExactlyAndReportsOnlyAResultThatDoesNotFit) {
    // Each x1 is the 32-bit maximum, 2147483647.
    vektoren({V(2147483647, 1, 0), V(2147483647, 0, 1), V(2147483647, 0, 0)});
    LinK& w = lk();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    // u + v - w: the partial sum u + v exceeds 32 bits, the result does not.
    tippen({w.Text3, w.Text1, w.Text2}, {"-1", "1", "1"});
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"2147483647", "1", "1"}));
    EXPECT_TRUE(nutzer.meldungen.empty());
    // u + v + w does not fit: one report; the boxes keep the last result.
    ueberlaufErwarten();
    // u+v+w has x1 = 3·2147483647, which does not fit.
    w.Text3->setText("1");
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"2147483647", "1", "1"}));
    EXPECT_EQ(M().Rechenfehler, 0);
}

// The test makes the window visible and disables the main window; back must hide the window and
// enable the main window again.
TEST_F(Vielfache, BackReturnsToTheMainWindow) {
    vielfach& w = vf();
    w.show();
    m->setEnabled(false);
    w.Command1->click();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
