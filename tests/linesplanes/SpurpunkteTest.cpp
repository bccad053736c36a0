// The trace-point dialog, opened through its menu item and driven through its controls.
#include "Geometrie.h"
#include "Spurfixture.h"

#include <limits>

namespace {

// Adds three readers over the dialog, each in a fixed order so that a whole state compares as one
// list: the nine coordinate boxes, the nine kept texts, and the enabled state of the seven add and
// show buttons.
class Spurpunkte : public Spurfixture {
protected:
    // The boxes come in threes: x1, x2, x3 of S1, then of S2, then of S3. For plane 2*x1 + 3*x2 +
    // 6*x3 = 6 this reads 3,0,0 / 0,2,0 / 0,0,1.
    static QStringList koordinaten(const spurpunkte& w) {
        return texte({w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10, w.Text11, w.Text12});
    }
    // Reads S1Text1 to S3Text3 in the same order as koordinaten, so a test can check that what the
    // boxes show is what is kept.
    static QStringList behalten() {
        const Modul& s = M();
        QStringList t;
        for (const std::string* x : {&s.S1Text1, &s.S1Text2, &s.S1Text3, &s.S2Text1, &s.S2Text2, &s.S2Text3, &s.S3Text1,
                                     &s.S3Text2, &s.S3Text3})
            t << Q(*x);
        return t;
    }
    // The order is S1, S2, S3, s12, s13, s23, Lage zeigen, matching Fall::knoepfe. Command1 (back)
    // is left out.
    static std::vector<bool> knoepfe(const spurpunkte& w) {
        return an({w.Command2, w.Command3, w.Command4, w.Command5, w.Command6, w.Command7, w.Command8});
    }
};

// A first use ticks boxes, types names and leaves through back. The second opening must show none
// of that, although planes, points and a line stay in the store.
TEST_F(Spurpunkte, OpensWithDefaultNamesDashesAndEverythingDisabledAlsoAfterAnEarlierUse) {
    EbeneDazu(2, 3, 6, 6);
    PunkteDazu(2);
    GeradeDazu(P(1, 0, 0), P(0, 1, 0), "h");
    spurpunkte& w = spurMitEbene(1);
    w.Check1->setChecked(true);
    w.Check5->setChecked(true);
    w.Text1->setText("X");
    w.Text14->setText("abc");
    w.Command1->click();

    spurpunkte& v = spur();
    EXPECT_EQ(v.windowTitle(), "Spurpunkt(e) und Spurgerade(n) einer Ebene");
    // Each plane has two rows in List1, its coordinate form and its parameter form. That is why
    // plane k sits at row 2*(k-1) in spurMitEbene.
    EXPECT_EQ(zeilen(v.List1), QStringList({Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1))}));
    EXPECT_EQ(zeilen(v.List2), QStringList({Q(PunktText("P", 1)), Q(PunktText("P", 2))}));
    EXPECT_EQ(zeilen(v.List3), QStringList({Q(GeradeText("g", 1))}));
    EXPECT_EQ(GewaehlteZeile(v.List1), -1);
    EXPECT_EQ(texte({v.Text1, v.Text2, v.Text3}), QStringList({"S1", "S2", "S3"}));
    // Dashes in all nine boxes and in the kept texts: until a plane is chosen nothing is computed,
    // and the results of the first use are gone.
    EXPECT_EQ(koordinaten(v), QStringList(9, "---"));
    EXPECT_EQ(behalten(), QStringList(9, "---"));
    // The equation boxes are empty and the name boxes are back at s12, s13, s23; the "abc" typed
    // before is not kept.
    EXPECT_EQ(texte({v.Text13, v.Text14, v.Text15, v.Text16, v.Text17, v.Text18}),
              QStringList({"", "s12", "", "s13", "", "s23"}));
    EXPECT_EQ(QStringList({v.Label7->text(), v.Label8->text(), v.Label9->text(), v.Label10->text()}),
              QStringList({"bitte Ebene auswählen", "", "", ""}));
    EXPECT_EQ(knoepfe(v), std::vector<bool>(7, false));
    for (QCheckBox* c : {v.Check1, v.Check2, v.Check3, v.Check4, v.Check5, v.Check6}) EXPECT_FALSE(c->isChecked());

    // Read-only: whatever is typed, the kept text comes back.
    v.Text4->setText("7");
    EXPECT_EQ(v.Text4->text(), "---");
}

TEST_F(Spurpunkte, CaptionsOfTheControls) {
    spurpunkte& w = spur();
    EXPECT_EQ(QStringList({w.Command2->text(), w.Command3->text(), w.Command4->text(), w.Command5->text(),
                           w.Command6->text(), w.Command7->text(), w.Command8->text(), w.Command1->text()}),
              QStringList({"S1 hinzufügen", "S2 hinzufügen", "S3 hinzufügen", "s1;2  hinzufügen", "s1;3  hinzufügen",
                           "s2;3  hinzufügen", "Lage zeigen", "back"}));
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label18->text(), w.Label3->text(), w.Label11->text(),
                           w.Label12->text(), w.Label14->text(), w.Label16->text()}),
              QStringList({"Ebene  E  :", "Punkteliste", "Geradenliste :", "Spurpunkte  :", "Spurgeraden :", "s1;2 :",
                           "s1;3 :", "s2;3 :"}));
    EXPECT_EQ(w.Check1->text(), "einzeichnen");
    EXPECT_EQ(w.Label4->text(), "Name :");
}

// One plane a*x1 + b*x2 + c*x3 = d and what the dialog must show for it. Besides numbers and
// dashes, the boxes may hold the texts "s" and "r".
struct Fall {
    Bruch a, b, c, d;
    QStringList kaesten;  // Text4 .. Text12
    QStringList spuren;   // Text13, Text15, Text17
    std::vector<bool> knoepfe;  // S1, S2, S3, s12, s13, s23, Lage zeigen
};

// The first case is worked out as follows. S1 = (6/2;0;0) = (3;0;0), S2 = (0;2;0), S3 = (0;0;1).
// s12 runs from S1 along S2 - S1 = (-3;2;0). In the second case S2 - S1 = (-1/2;1/4;0) becomes the
// integer direction (-2;1;0) after multiplying by 4.
TEST_F(Spurpunkte, TracePointsAndTraceLinesOfPlanes) {
    const Fall faelle[] = {
        {B(2), B(3), B(6), B(6),
         {"3", "0", "0", "0", "2", "0", "0", "0", "1"},
         {"x = ( 3 ; 0 ; 0 ) + t * ( -3 ; 2 ; 0 )", "x = ( 3 ; 0 ; 0 ) + t * ( -3 ; 0 ; 1 )",
          "x = ( 0 ; 2 ; 0 ) + t * ( 0 ; -2 ; 1 )"},
         std::vector<bool>(7, true)},
        {B(2), B(4), B(3), B(1),
         {"1/2", "0", "0", "0", "1/4", "0", "0", "0", "1/3"},
         {"x = ( 1/2 ; 0 ; 0 ) + t * ( -2 ; 1 ; 0 )", "x = ( 1/2 ; 0 ; 0 ) + t * ( -3 ; 0 ; 2 )",
          "x = ( 0 ; 1/4 ; 0 ) + t * ( 0 ; -3 ; 4 )"},
         std::vector<bool>(7, true)},
        {B(1), B(0), B(0), B(3),
         {"3", "0", "0", "---", "---", "---", "---", "---", "---"},
         {"x = ( 3 ; 0 ; 0 ) + t * ( 0 ; 1 ; 0 )", "x = ( 3 ; 0 ; 0 ) + t * ( 0 ; 0 ; 1 )", ""},
         {true, false, false, true, true, false, true}},
        {B(0), B(0), B(1), B(0),
         {"s", "---", "---", "---", "r", "---", "0", "0", "0"},
         {"", "x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 )", "x = ( 0 ; 0 ; 0 ) + t * ( 0 ; 1 ; 0 )"},
         {false, false, true, false, true, true, true}},
        {B(1), B(1), B(1), B(0),
         {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {"x = ( 0 ; 0 ; 0 ) + t * ( -1 ; 1 ; 0 )", "x = ( 0 ; 0 ; 0 ) + t * ( -1 ; 0 ; 1 )",
          "x = ( 0 ; 0 ; 0 ) + t * ( 0 ; -1 ; 1 )"},
         std::vector<bool>(7, true)},
        // Not A, but B and C: s23 first through S2 and S3, the others along the x1 axis.
        {B(0), B(1), B(1), B(0),
         {"s", "---", "---", "0", "0", "0", "0", "0", "0"},
         {"x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 )", "x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 )",
          "x = ( 0 ; 0 ; 0 ) + t * ( 0 ; -1 ; 1 )"},
         {false, true, true, true, true, true, true}},
        // A and C, not B: s13 through S1 and S3 as the shortest integer direction.
        {B(1), B(0), B(1), B(2),
         {"2", "0", "0", "---", "---", "---", "0", "0", "2"},
         {"x = ( 2 ; 0 ; 0 ) + t * ( 0 ; 1 ; 0 )", "x = ( 2 ; 0 ; 0 ) + t * ( -1 ; 0 ; 1 )",
          "x = ( 0 ; 0 ; 2 ) + t * ( 0 ; 1 ; 0 )"},
         {true, false, true, true, true, true, true}},
        // Neither A nor C, with d: the x2 trace point and two lines along x1 and x3.
        {B(0), B(-2), B(0), B(3),
         {"---", "---", "---", "0", "-3/2", "0", "---", "---", "---"},
         {"x = ( 0 ; -3/2 ; 0 ) + t * ( 1 ; 0 ; 0 )", "", "x = ( 0 ; -3/2 ; 0 ) + t * ( 0 ; 0 ; 1 )"},
         {false, true, false, true, false, true, true}},
    };
    // All eight planes are stored before the dialog opens, so plane i+1 belongs to faelle[i], as
    // the check against M().Ebenen relies on.
    for (const Fall& f : faelle) EbeneDazu(f.a, f.b, f.c, f.d);
    spurpunkte& w = spur();
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        const Fall& f = faelle[i];
        klickAuf(w.List1, static_cast<int>(2 * i + 1));  // the parameter-form row chooses the plane too
        EXPECT_EQ(koordinaten(w), f.kaesten);
        EXPECT_EQ(behalten(), f.kaesten);
        EXPECT_EQ(texte({w.Text13, w.Text15, w.Text17}), f.spuren);
        EXPECT_EQ(knoepfe(w), f.knoepfe);
        EXPECT_EQ(w.Label7->text(), "bitte Ebene auswählen");
        // No pending computation error is left behind by any of these planes.
        EXPECT_EQ(M().Rechenfehler, 0);

        // Every kept result lies in the plane, a trace point on its axis, a trace line in its
        // coordinate plane; what the dialog shows as missing is kept as absent.
        const Ebene& e = M().Ebenen[static_cast<int>(i) + 1];
        // Hilfspunkt1 to Hilfspunkt3 are checked as S1 to S3.
        const Punkt* punkte[] = {&M().Hilfspunkt1, &M().Hilfspunkt2, &M().Hilfspunkt3};
        for (int k = 0; k < 3; ++k) {
            const Punkt& s = *punkte[k];
            // A zero denominator in x1 is how an absent point is kept. Its presence must agree
            // with the enabled state of its add button, so a missing point can never be added.
            ASSERT_EQ(s.x1.Nenner != 0, f.knoepfe[static_cast<std::size_t>(k)]) << k;
            if (s.x1.Nenner == 0) continue;
            // The point must satisfy the plane equation: normal times point equals d.
            EXPECT_EQ(Skalarprodukt(e.Normalenvektor, s), e.d);
            const Bruch* andere[] = {&s.x1, &s.x2, &s.x3};
            // Every coordinate except number k is zero, so S1 lies on the x1 axis, S2 on the x2
            // axis and S3 on the x3 axis.
            for (int c = 0; c < 3; ++c)
                if (c != k) {
                    EXPECT_EQ(*andere[c], B(0));
                }
        }
        // The kept trace lines follow the same absent-by-denominator rule, tied to buttons 3 to 5.
        const Gerade* geraden[] = {&M().Spurgerade12, &M().Spurgerade13, &M().Spurgerade23};
        for (int k = 0; k < 3; ++k) {
            const Gerade& g = *geraden[k];
            ASSERT_EQ(g.Richtung.x1.Nenner != 0, f.knoepfe[static_cast<std::size_t>(3 + k)]) << k;
            if (g.Richtung.x1.Nenner == 0) continue;
            EXPECT_EQ(Skalarprodukt(e.Normalenvektor, g.Aufpunkt), e.d);
            // A direction orthogonal to the normal, together with a base point in the plane, puts
            // the whole line in the plane.
            EXPECT_EQ(Skalarprodukt(e.Normalenvektor, g.Richtung), B(0));
            const int null = 2 - k;  // s12 in x3 = 0, s13 in x2 = 0, s23 in x1 = 0
            const Bruch* a[] = {&g.Aufpunkt.x1, &g.Aufpunkt.x2, &g.Aufpunkt.x3};
            const Bruch* u[] = {&g.Richtung.x1, &g.Richtung.x2, &g.Richtung.x3};
            // The left-out coordinate is zero in both base point and direction, so the line stays
            // in its coordinate plane. For example, k = 0 gives null = 2, so s12 has x3 = 0.
            EXPECT_EQ(a[null]->Zaehler, 0);
            EXPECT_EQ(u[null]->Zaehler, 0);
        }
    }
}

TEST_F(Spurpunkte, ChoosingAnotherPlaneResetsLineNamesAndTicksButKeepsPointNames) {
    EbeneDazu(2, 3, 6, 6);
    EbeneDazu(1, 0, 0, 3);
    spurpunkte& w = spurMitEbene(1);
    w.Text1->setText("Q");
    w.Text14->setText("k");
    w.Label8->setText("falsche Koordinate(n)");
    for (QCheckBox* c : {w.Check1, w.Check4}) c->setChecked(true);
    // DialogModus is set by hand so the test can show that the new choice resets it.
    M().DialogModus = 1;

    // Row 2 is the coordinate-form row of plane 2, x1 = 3.
    klickAuf(w.List1, 2);
    EXPECT_EQ(w.Text1->text(), "Q");
    EXPECT_EQ(texte({w.Text14, w.Text16, w.Text18}), QStringList({"s12", "s13", "s23"}));
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.Check4->isChecked());
    EXPECT_EQ(w.Label8->text(), "");
    EXPECT_EQ(M().DialogModus, 0);
    // The results of the first plane are gone: S2 and S3 are missing for x1 = 3.
    EXPECT_EQ(M().Hilfspunkt2.x1.Nenner, 0);
    EXPECT_EQ(M().Spurgerade23.Richtung.x1.Nenner, 0);
    // mid(3) skips S1's boxes, since S1 = (3;0;0) exists for x1 = 3 as well.
    EXPECT_EQ(koordinaten(w).mid(3), QStringList(6, "---"));
}

// Command2 adds S1 = (3;0;0) of the plane 2*x1 + 3*x2 + 6*x3 = 6. The typed "a" is stored and
// shown as "A".
TEST_F(Spurpunkte, AddingATracePointStoresItOnceWithTheNameRuleAndDrawsItWhenTicked) {
    EbeneDazu(2, 3, 6, 6);
    spurpunkte& w = spurMitEbene(1);
    w.Text1->setText("a");
    w.Check1->setChecked(true);
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 1);
    EXPECT_EQ(M().Punkte[1].Name, "A");
    EXPECT_EQ(M().Punkte[1].x1, B(3));
    EXPECT_EQ(M().Punkte[1].x2, B(0));
    EXPECT_EQ(w.Text1->text(), "A");
    // The ticked Check1 gives the drawing flag; adding also sets Geaendert and unticks the box.
    EXPECT_EQ(M().PunktZeichnenFlag[1], Wahr);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_FALSE(w.Check1->isChecked());
    // After adding, the same point cannot be added a second time.
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(zeilen(w.List2), QStringList({Q(PunktText("P", 1))}));

    // A name that does not start with a letter is dropped; an unticked box leaves it undrawn.
    w.Text2->setText("1");
    // Command3 adds S2 = (0;2;0).
    w.Command3->click();
    ASSERT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(M().Punkte[2].Name, "");
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(M().Punkte[2].x2, B(2));
    EXPECT_EQ(M().PunktZeichnenFlag[2], Falsch);

    // Only a new choice of the plane allows the same point again.
    klickAuf(w.List1, 0);
    // Choosing the plane again recomputes the points and enables Command2 again.
    EXPECT_TRUE(w.Command2->isEnabled());
}

// With MaxObjekte points already stored, adding must bring up the "zuviel" window, store nothing
// and leave the button enabled.
TEST_F(Spurpunkte, AFullPointStoreShowsTooManyAndKeepsTheButton) {
    EbeneDazu(2, 3, 6, 6);
    PunkteDazu(MaxObjekte);
    spurpunkte& w = spurMitEbene(1);
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzPunkte, MaxObjekte);
    EXPECT_TRUE(w.Command2->isEnabled());
}

TEST_F(Spurpunkte, AddingATraceLineStoresTheKeptRecordWithItsName) {
    EbeneDazu(2, 3, 6, 6);
    spurpunkte& w = spurMitEbene(1);
    w.Check4->setChecked(true);
    // Command5 adds s12 with its default name, base point S1 and the direction (-3;2;0) from the
    // first case above.
    w.Command5->click();
    ASSERT_EQ(M().AnzGeraden, 1);
    const Gerade& g = M().Geraden[1];
    EXPECT_EQ(g.Name, "s12");
    EXPECT_EQ(PunkteGleich(g.Aufpunkt, P(3, 0, 0)), 1);
    EXPECT_EQ(PunkteGleich(g.Richtung, P(-3, 2, 0)), 1);
    EXPECT_EQ(M().GeradeZeichnenFlag[1], Wahr);
    EXPECT_FALSE(w.Check4->isChecked());
    EXPECT_FALSE(w.Command5->isEnabled());
    EXPECT_EQ(zeilen(w.List3), QStringList({Q(GeradeText("g", 1))}));

    // Lines take a lower-case first letter.
    w.Text18->setText("Spur");
    // Command7 adds s23 under the name typed in Text18. Its box Check6 was never ticked, so the
    // line is not drawn.
    w.Command7->click();
    EXPECT_EQ(M().Geraden[2].Name, "spur");
    EXPECT_EQ(w.Text18->text(), "spur");
    EXPECT_EQ(M().GeradeZeichnenFlag[2], Falsch);
}

TEST_F(Spurpunkte, AFullLineStoreShowsTooManyAndStoresNothing) {
    EbeneDazu(2, 3, 6, 6);
    for (int i = 0; i < MaxObjekte; ++i) GeradeDazu(P(i, 0, 0), P(1, 0, 0));
    spurpunkte& w = spurMitEbene(1);
    zuvielSchliessen();
    // Command6 (s13) meets a full line store: the "zuviel" window appears, the count stays at
    // MaxObjekte and the button stays enabled.
    w.Command6->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzGeraden, MaxObjekte);
    EXPECT_TRUE(w.Command6->isEnabled());
}

TEST_F(Spurpunkte, AnOverflowIsReportedOnceAndLeavesNothingToAddOrShow) {
    EbeneDazu(2, 3, 6, 6);
    // Plane 2 is stored without a parameter form. Its S1 would be x1 = 2147483647 / (1/2) =
    // 4294967294, beyond the 32-bit range.
    EbeneDazu(B(1, 2), B(1), B(1), B(2147483647), false);
    spurpunkte& w = spurMitEbene(1);
    nutzer.meldung(Antwort::Weiter);
    klickAuf(w.List1, 2);
    // One message for the whole choice, not one for each result.
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // The error counter is back at zero once the report is made.
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(knoepfe(w), std::vector<bool>(7, false));
    // Nothing of the first plane is left on show, nothing of this one either.
    EXPECT_EQ(koordinaten(w), QStringList(9, "---"));
    EXPECT_EQ(texte({w.Text13, w.Text15, w.Text17}), QStringList({"", "", ""}));
    EXPECT_EQ(M().Hilfspunkt1.x1.Nenner, 0);
    EXPECT_EQ(M().Spurgerade12.Richtung.x1.Nenner, 0);
}

TEST_F(Spurpunkte, ValuesBeyond32BitsInsideTheComputationAreNoError) {
    // S1 = (-2147483648|0|0): the direction of s12 from -S1 and S2 is (1;-1;0) after the integer rule.
    EbeneDazu(B(1), B(1), B(1), B(std::numeric_limits<std::int32_t>::min()), false);
    spurpunkte& w = spurMitEbene(1);
    // No message appears, because only the intermediate values leave the 32-bit range.
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(koordinaten(w).mid(0, 3), QStringList({"-2147483648", "0", "0"}));
    EXPECT_EQ(PunkteGleich(M().Spurgerade12.Richtung, P(1, -1, 0)), 1);
}

TEST_F(Spurpunkte, BackResetsTheModesAndLeavesTheMainWindowEnabled) {
    spurpunkte& w = spur();
    M().DialogZustand = 1;
    M().DialogModus = 1;
    // The main window is disabled first, so the test can show that back enables it again.
    m->setEnabled(false);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().DialogModus, 0);
}

}  // namespace
