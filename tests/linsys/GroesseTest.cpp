/*
 * Tests of how LGSn sizes its grid of 42 boxes from the one-character size box Text[43]. A box
 * counts as open when LGSn::Ring(k) is at most the size, and as grey and empty otherwise.
 * RingeSindOffenBis checks that rule, and AllesFuellen marks the open boxes so that later steps
 * show which text survived. The cases cover typing a size, a second character, shrinking and
 * growing, a trailing zero, and editing after a solve (the verdict in Label[39] is cleared,
 * Label[38] is kept). They also cover Löschen, reopening after back, and the fixed control
 * geometry.
 */
#include "LgsRechnen.h"
#include "LgsTestbasis.h"

namespace {

using Groesse = LgsTest;

// Every grid box is open exactly for the rings up to n and otherwise shut in grey.
void RingeSindOffenBis(LGSn& w, int n) {
    // Boxes 1 to 42 hold the coefficients and right sides; per the comments below, Text[22] is
    // a(4,4) and Text[40] is b(4).
    for (int k = 1; k <= 42; ++k) {
        if (LGSn::Ring(k) <= n)
            EXPECT_TRUE(IstOffen(w.Text[k])) << "Text" << k;
        else
            EXPECT_TRUE(IstGrau(w.Text[k]) && w.Text[k]->text().isEmpty()) << "Text" << k;
    }
}

void AllesFuellen(LGSn& w, int n) {
    // Each open box gets its own number as text, so a box can later be checked for whether it kept
    // exactly its own value.
    for (int k = 1; k <= 42; ++k)
        if (LGSn::Ring(k) <= n) w.Text[k]->setText(QString::number(k));
}

TEST_F(Groesse, FirstOpeningShowsEveryBoxShutInButtonFace) {
    LGSn& w = oeffnen();
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"LGSn"}));
    EXPECT_EQ(w.windowTitle(), "Lineares Gleichungssystem lösen (n x n ; maximal n=6)");
    EXPECT_EQ(w.Text[43]->text(), "");
    for (int k = 1; k <= 42; ++k) EXPECT_TRUE(IstSchaltflaeche(w.Text[k])) << k;
    // No size is set until one is typed.
    EXPECT_EQ(Lgs().LgsGroesse, 0);
}

TEST_F(Groesse, TypingASizeOpensItsRings) {
    LGSn& w = oeffnen();
    w.Text[43]->setText("4");
    EXPECT_EQ(Lgs().LgsGroesse, 4);
    EXPECT_EQ(Lgs().LgsGroesseText, "4");
    RingeSindOffenBis(w, 4);
    // The open boxes are a(i, j) with i, j <= 4 and b(1) ... b(4).
    EXPECT_TRUE(IstOffen(w.Text[22]));   // a(4, 4)
    EXPECT_TRUE(IstGrau(w.Text[23]));    // a(5, 4)
    EXPECT_TRUE(IstOffen(w.Text[40]));   // b(4)
    EXPECT_TRUE(IstGrau(w.Text[41]));    // b(5)
}

TEST_F(Groesse, SecondCharacterIsResolvedToOneSize) {
    struct Fall {
        const char* vorher;
        const char* getippt;
        const char* danach;
        int groesse;
    };
    // vorher is set first, then getippt replaces the whole text. "43" and "34" both resolve to the
    // new 3, "123" to its first digit, an empty text brings 4 back, and 8 is taken although no
    // grid goes that far.
    const Fall faelle[] = {
        {"4", "43", "3", 3},   // typed after the old size
        {"4", "34", "3", 3},   // typed before it
        {"4", "40", "4", 4},   // 0 is no size
        {"4", "4a", "4", 4},
        {"4", "x4", "4", 4},
        {"4", "123", "1", 1},  // pasted
        {"4", "", "4", 4},     // emptied: the old size comes back
        {"4", "8", "8", 8},
        {"3", "-", "3", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.vorher) + " -> " + f.getippt);
        LGSn& w = oeffnen();
        w.Text[43]->setText(f.vorher);
        w.Text[43]->setText(f.getippt);
        EXPECT_EQ(S(w.Text[43]->text()), f.danach);
        EXPECT_EQ(Lgs().LgsGroesse, f.groesse);
        EXPECT_EQ(Lgs().LgsGroesseText, f.danach);
        // Only sizes up to 6 have rings to check; a larger size leaves the grid as it was.
        if (f.groesse <= 6) RingeSindOffenBis(w, f.groesse);
    }
}

TEST_F(Groesse, ShrinkingEmptiesTheOuterRingsAndGrowingKeepsTheInner) {
    LGSn& w = oeffnen();
    w.Text[43]->setText("4");
    AllesFuellen(w, 4);
    // Going from 4 to 3 shuts and empties ring 4. Growing to 5 then opens rings 4 and 5 empty,
    // while rings 1 to 3 keep their numbers.
    w.Text[43]->setText("43");
    RingeSindOffenBis(w, 3);
    w.Text[43]->setText("35");
    RingeSindOffenBis(w, 5);
    for (int k = 1; k <= 42; ++k) {
        const int ring = LGSn::Ring(k);
        EXPECT_EQ(w.Text[k]->text(), ring <= 3 ? QString::number(k) : QString()) << k;
    }
    // A size of 7 to 9 leaves the grid as it was.
    w.Text[43]->setText("59");
    // "59" resolves to the new 9.
    EXPECT_EQ(Lgs().LgsGroesse, 9);
    RingeSindOffenBis(w, 5);
    EXPECT_EQ(w.Text[1]->text(), "1");
}

TEST_F(Groesse, TypingZeroAfterTheSizeChangesNothing) {
    LGSn& w = oeffnen();
    w.Text[43]->setText("4");
    AllesFuellen(w, 4);
    // Solving once and closing the solution window puts a verdict in Label[39] that the trailing
    // zero must not clear.
    w.Command2->click();
    ASSERT_NE(Fenster::vorhanden<loesungsvektor>(), nullptr);
    Fenster::vorhanden<loesungsvektor>()->Command1->click();
    const QString urteil = w.Label[39]->text();
    w.Text[43]->setText("40");
    EXPECT_EQ(w.Text[43]->text(), "4");
    EXPECT_EQ(w.Label[39]->text(), urteil);
    for (int k = 1; k <= 42; ++k) EXPECT_EQ(w.Text[k]->text(), LGSn::Ring(k) <= 4 ? QString::number(k) : QString());
}

TEST_F(Groesse, EditingAGridBoxClearsTheVerdictButNotTheInverseMessage) {
    LGSn& w = oeffnen();
    // Two rows with proportional left sides (1,2 and 2,4) but right sides 3 and 5 give an
    // unsolvable system with no inverse.
    eingeben(w, {{"1", "2", "3"}, {"2", "4", "5"}});
    w.Command5->click();
    w.Command2->click();
    EXPECT_EQ(S(w.Label[39]->text()), UrteilUnloesbar);
    EXPECT_EQ(S(w.Label[38]->text()), InverseFehlt);
    // Each round solves again to restore the verdict, then edits one box (1, 8 or 38), which must
    // clear only Label[39].
    for (int k : {1, 8, 38}) {
        w.Command2->click();
        w.Text[k]->setText("7");
        EXPECT_EQ(w.Label[39]->text(), "") << k;
        EXPECT_EQ(S(w.Label[38]->text()), InverseFehlt);
    }
}

TEST_F(Groesse, LoeschenEmptiesTheGridAndKeepsTheSize) {
    LGSn& w = oeffnen();
    eingeben(w, {{"1", "2", "0", "1"}, {"1", "1", "1", "2"}, {"0", "1", "2", "3"}});
    w.Command2->click();
    Fenster::vorhanden<loesungsvektor>()->Command1->click();
    // Label[38] is set by hand to show that Löschen leaves it alone.
    w.Label[38]->setText("bleibt");
    w.Command3->click();
    EXPECT_EQ(w.Text[43]->text(), "3");
    RingeSindOffenBis(w, 3);
    for (int k = 1; k <= 42; ++k) EXPECT_EQ(w.Text[k]->text(), "") << k;
    EXPECT_EQ(w.Label[39]->text(), "");
    EXPECT_EQ(w.Label[38]->text(), "bleibt");
    EXPECT_EQ(M().DialogZustand, 0);
}

TEST_F(Groesse, ReopeningAfterASolvedSystemShowsAnEmptyShutGrid) {
    QWidget haupt;
    // haupt serves as the main window so back can be checked to enable it again. It is unset at
    // the end, before the local haupt goes out of scope.
    Fenster::setzeHauptfenster(&haupt);
    LGSn& w = oeffnen();
    eingeben(w, {{"1", "1", "3"}, {"1", "-1", "1"}});
    w.Command5->click();
    Fenster::vorhanden<invzeig>()->Command1->click();
    w.Command2->click();
    Fenster::vorhanden<loesungsvektor>()->Command1->click();
    haupt.setEnabled(false);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(haupt.isEnabled());
    EXPECT_TRUE(haupt.isVisible());

    LGSn& wieder = oeffnen();
    // Reopening returns the same window object, now reset to an empty, shut grid.
    EXPECT_EQ(&wieder, &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text[43]->text(), "");
    for (int k = 1; k <= 42; ++k) EXPECT_TRUE(IstSchaltflaeche(w.Text[k]) && w.Text[k]->text().isEmpty()) << k;
    EXPECT_EQ(w.Label[39]->text(), "");
    EXPECT_EQ(w.Label[38]->text(), "");
    EXPECT_EQ(Lgs().LgsGroesse, 0);
    // Without a size "Lösen" does nothing.
    w.Command2->click();
    EXPECT_EQ(Fenster::vorhanden<loesungsvektor>(), nullptr);
    EXPECT_EQ(w.Label[39]->text(), "");
    Fenster::setzeHauptfenster(nullptr);
}

TEST_F(Groesse, ControlsStandAtTheirTwipPositions) {
    LGSn& w = oeffnen();
    EXPECT_EQ(w.size(), QSize(530, 329));
    EXPECT_EQ(w.Text[43]->geometry(), QRect(232, 8, 49, 19));
    EXPECT_EQ(w.Text[1]->geometry().topLeft(), QPoint(16, 48));
    // a(6,6) lies 360 to the right of and 160 below a(1,1).
    EXPECT_EQ(w.Text[36]->geometry().topLeft(), QPoint(16 + 360, 48 + 160));  // a(6, 6)
    EXPECT_EQ(w.Text[42]->geometry().topLeft(), QPoint(464, 208));
    EXPECT_EQ(w.Label[2]->text(), "Anzahl n der Gleichungen  :");
    EXPECT_EQ(w.Label[1]->text(), "*x1+");
    EXPECT_EQ(w.Label[7]->text(), "*x1+");
    EXPECT_EQ(w.Label[7]->geometry().topLeft(), QPoint(64, 48 + 160));
    EXPECT_EQ(w.Label[31]->text(), "*x5+");
    EXPECT_EQ(w.Label[32]->text(), "*x6  =   ");
    EXPECT_EQ(w.Command1->text(), "back");
    EXPECT_EQ(w.Command2->text(), "Lösen");
    EXPECT_EQ(w.Command3->text(), "Löschen");
    EXPECT_EQ(w.Command5->text(), "Inverse anzeigen");
    EXPECT_EQ(w.Command1->geometry(), QRect(472, 304, 41, 17));
}

}  // namespace
