// The triangle window: angles, area and centroid of three stored points, drawing the triangle into
// the main picture, and adding the centroid; opened through its menu item.
#include "Bildfeld.h"
#include "Figurenfixture.h"
#include "Zeichnen.h"
#include "wiDreieck.h"

#include <climits>
#include <cmath>

namespace {

// Opens the triangle window through the main window's menu action and reads its labels and boxes
// as lists. Points are stored with Figurenfixture::punkte, so point k is row k - 1 in each list.
class Dreieck : public Figurenfixture {
protected:
    // Triggers the menu item, expects this window to be the last one shown modally, and returns
    // the single instance; a reference fetched before opening is the same window.
    wiDreieck& oeffnen() {
        m->Dreieck->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "wiDreieck");
        return Fenster::instanz<wiDreieck>();
    }
    // Chooses points a, b and c, counted from 1, as corners A, B and C, in that order.
    static void alle(wiDreieck& w, int a, int b, int c) { waehlen({w.List1, w.List2, w.List3}, {a, b, c}); }
    static QStringList winkel(const wiDreieck& w) {
        return {w.Label6->text(), w.Label7->text(), w.Label8->text()};
    }
    static QStringList kaesten(const wiDreieck& w) {
        return {w.Text1->text(), w.Text2->text(), w.Text3->text(), w.Text4->text()};
    }
    // The number after "=" in a label, read with the German decimal comma.
    static double zahl(const QString& label) {
        // Takes what follows "="; with no "=" indexOf gives -1 and the whole label is kept.
        QString t = label.mid(label.indexOf('=') + 1).trimmed();
        t.remove(QChar(0x00B0));
        return t.replace(',', '.').toDouble();
    }
    bool schwarz(int x, int y) const { return m->Picture1->GetPixel(x, y) == 1; }
};

TEST_F(Dreieck, OpenerFillsTheThreeListsAndResetsEveryResult) {
    punkte({{1, 2, 3}, {0, 0, 0}});
    M().Punkte[1].Name = "Q";
    wiDreieck& w = Fenster::instanz<wiDreieck>();
    w.Label6->setText("alt");
    w.Text1->setText("x");  // an invalid box leaves the check label set
    w.Text4->setText("alt");
    w.Label9->setText("alt");
    M().DialogZustand = 7;

    oeffnen();
    EXPECT_EQ(w.windowTitle(), "Dreieck  ABC  : Winkel , Fläche , Einzeichnen");
    // Each row holds the list letter, the point number, "=name" only for a named point, then the
    // coordinates.
    EXPECT_EQ(zeilen(w.List1), QStringList({"A1=Q ( 1 | 2 | 3 )", "A2 ( 0 | 0 | 0 )"}));
    EXPECT_EQ(zeilen(w.List2), QStringList({"B1=Q ( 1 | 2 | 3 )", "B2 ( 0 | 0 | 0 )"}));
    EXPECT_EQ(zeilen(w.List3), QStringList({"C1=Q ( 1 | 2 | 3 )", "C2 ( 0 | 0 | 0 )"}));
    for (QListWidget* l : {w.List1, w.List2, w.List3}) EXPECT_EQ(GewaehlteZeile(l), -1);
    EXPECT_EQ(winkel(w), QStringList({"alpha =", "beta =", "gamma ="}));
    EXPECT_EQ(kaesten(w), QStringList({"", "", "", ""}));
    EXPECT_EQ(w.Label9->text(), "3  Punkte auswählen");
    EXPECT_EQ(w.Label13->text(), "");
    EXPECT_EQ(M().DialogZustand, 7);
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label3->text(), w.Label4->text(), w.Label5->text()}),
              QStringList({"Punkt  A :", "Punkt  B :", "Punkt  C:", "Schwerpunkt S(", "Name :"}));
    EXPECT_EQ(QStringList({w.Command1->text(), w.Command2->text(), w.Command3->text()}),
              QStringList({"back", "Dreieck einzeichnen", "Punkt hinzufügen"}));
}

TEST_F(Dreieck, RightIsoscelesTriangleShowsAnglesCentroidAndArea) {
    // A=(0,0,0), B=(1,0,0), C=(0,1,0): AB and AC are perpendicular and equally long, hence 90°,
    // 45° and 45°. S = ((0+1+0)/3, (0+0+1)/3, 0) = (1/3, 1/3, 0). The area is |AB × AC| / 2 = 1/2,
    // written 0,5 with the German comma.
    punkte({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    wiDreieck& w = oeffnen();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    EXPECT_EQ(winkel(w), QStringList({"alpha = 90°", "beta = 45°", "gamma = 45°"}));
    EXPECT_EQ(kaesten(w), QStringList({"1/3", "1/3", "0", "S"}));
    EXPECT_EQ(w.Label9->text(), "Fläche A = 0,5");
    EXPECT_EQ(w.Label13->text(), "");
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Dreieck, AnglesAddUpTo180AndTheAreaIsHalfTheCrossProduct) {
    struct Fall {
        std::array<int, 3> a, b, c;
        double flaeche;
        QStringList schwerpunkt;
    };
    // Second case: AB = (3,4,0) and AC = (0,0,5), so AB × AC = (20,-15,0) has length 25 and the
    // area is 12.5; S = (6/3, 10/3, 14/3) = (2, 10/3, 14/3).
    const Fall faelle[] = {
        {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, 6, {"1", "4/3", "0"}},
        {{1, 2, 3}, {4, 6, 3}, {1, 2, 8}, 12.5, {"2", "10/3", "14/3"}},
        {{-1, 0, 2}, {2, 1, -1}, {0, 3, 1}, 0.5 * std::sqrt(128.0), {"1/3", "4/3", "2/3"}},
    };
    for (const Fall& f : faelle) {
        // Each case gets a fresh state, so the three new points are again numbers 1 to 3.
        NeuerZustand();
        punkte({f.a, f.b, f.c});
        wiDreieck& w = oeffnen();
        alle(w, 1, 2, 3);
        const double summe = zahl(w.Label6->text()) + zahl(w.Label7->text()) + zahl(w.Label8->text());
        // The shown angles are rounded, so their sum may miss 180 by a little.
        EXPECT_NEAR(summe, 180, 0.002) << winkel(w).join(" ").toStdString();
        EXPECT_NEAR(zahl(w.Label9->text()), f.flaeche, 0.0005) << w.Label9->text().toStdString();
        EXPECT_EQ(kaesten(w), f.schwerpunkt + QStringList({"S"}));
    }
}

TEST_F(Dreieck, ListWithoutSelectionAsksForThreePoints) {
    punkte({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    wiDreieck& w = oeffnen();
    alle(w, 1, 2, 3);
    ASSERT_EQ(w.Text1->text(), "1/3");
    ListeFuellen(w.List3, zeilen(w.List3));  // no row chosen any more
    ZeileWaehlen(w.List1, 1);
    // Only the list without a choice names the problem; the other two angle labels are emptied
    // rather than reset to their captions.
    EXPECT_EQ(winkel(w), QStringList({"", "", "kein Punkt ausgewählt"}));
    EXPECT_EQ(w.Label9->text(), "3  Punkte auswählen");
    EXPECT_EQ(kaesten(w), QStringList({"", "", "", ""}));
}

TEST_F(Dreieck, CoincidentOrCollinearCornersAreNoTriangle) {
    // Points: 1 and 2 equal, 3 to 5 on an axis-parallel line, 6 to 8 on a slanted line.
    punkte({{1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 1}, {2, 3, 4}, {4, 7, 10}});
    // Triples (A, B, C) by point number: 1,1,4 and 4,3,3 repeat a point; 1,2,4 uses two equal
    // points; 3,4,5 lie on the x1 axis; 6,7,8 and 8,6,7 lie on the line through (1,1,1) with
    // direction (1,2,3).
    const std::array<int, 3> faelle[] = {{1, 1, 4}, {1, 2, 4}, {4, 3, 3}, {3, 4, 5}, {6, 7, 8}, {8, 6, 7}};
    wiDreieck& w = oeffnen();
    for (const auto& f : faelle) {
        alle(w, 3, 4, 1);  // a real triangle first, so that every box holds a value
        ASSERT_EQ(w.Text4->text(), "S");
        alle(w, f[0], f[1], f[2]);
        EXPECT_EQ(w.Label9->text(), "Dreieck nicht definiert") << f[0] << f[1] << f[2];
        EXPECT_EQ(winkel(w), QStringList({"alpha =", "beta =", "gamma ="}));
        EXPECT_EQ(kaesten(w), QStringList({"", "", "", ""}));
    }
}

TEST_F(Dreieck, NearlyCollinearCornersAreDecidedOnTheNearestDoubles) {
    // Corners on one line or almost: the verdict depends on the last bit of the sides' doubles,
    // each the nearest double of the exact difference.
    struct Fall {
        Punkt a, b, c;
        QStringList winkel;
        QString status;
        QStringList kaesten;
    };
    const Fall faelle[] = {
        // Exactly on one line: the angles come out 180, 0 and 0 exactly.
        {Punkt{{-19, 4}, {-5, 2}, {-7, 1}, ""}, Punkt{{49, 5}, {-31, 5}, {-3, 5}, ""},
         Punkt{{-193, 10}, {6, 5}, {-67, 5}, ""}, {"alpha =", "beta =", "gamma ="}, "Dreieck nicht definiert",
         {"", "", "", ""}},
        // Exactly on one line as well, but the doubles leave angles just short of 180 and 0.
        {Punkt{{1, 2}, {-8, 3}, {-10, 1}, ""}, Punkt{{32, 5}, {-8, 1}, {-8, 1}, ""},
         Punkt{{-167, 20}, {16, 3}, {-13, 1}, ""}, {"alpha = 180°", "beta = 0°", "gamma = 0°"}, "Fläche A = 0",
         {"-29/60", "-16/9", "-31/3", "S"}},
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        // The coordinates are fractions, which punkte cannot take, so the points are written into
        // the store directly.
        for (const Punkt& p : {f.a, f.b, f.c}) M().Punkte[++M().AnzPunkte] = p;
        wiDreieck& w = oeffnen();
        alle(w, 1, 2, 3);
        EXPECT_EQ(winkel(w), f.winkel);
        EXPECT_EQ(w.Label9->text(), f.status);
        EXPECT_EQ(kaesten(w), f.kaesten);
    }
}

TEST_F(Dreieck, DrawingMarksTheSidesAndCornersAndFlagsTheCorners) {
    // On the picture: A at (154, 266), B at (210, 266), C at (154, 210); clear of the axes.
    punkte({{1, 1, 1}, {1, 3, 1}, {1, 1, 3}, {0, 0, 0}});
    wiDreieck& w = oeffnen();
    alle(w, 1, 2, 3);
    const QStringList vorher = kaesten(w);
    // (182,266) is the middle of AB, (154,238) the middle of AC, and (170,226) lies on BC (x = 210
    // - 40, y = 266 - 40). The last three sit one pixel diagonally off A, B and C, off every side,
    // so only a corner mark can cover them.
    const int proben[][2] = {{182, 266}, {154, 238}, {170, 226}, {153, 265}, {211, 267}, {155, 209}};
    for (const auto& p : proben) ASSERT_FALSE(schwarz(p[0], p[1]));
    // Cleared so that the draw is seen to set it.
    M().Geaendert = 0;

    w.Command2->click();
    for (const auto& p : proben) EXPECT_TRUE(schwarz(p[0], p[1])) << p[0] << "," << p[1];
    EXPECT_FALSE(schwarz(160, 255));  // inside the triangle
    for (int k : {1, 2, 3}) EXPECT_EQ(M().PunktZeichnenFlag[k], Wahr);
    EXPECT_EQ(M().PunktZeichnenFlag[4], Falsch);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(kaesten(w), vorher);

    // The next full redraw keeps the corners but not the sides.
    m->Picture1->Loeschen();
    NeuZeichnen();
    EXPECT_TRUE(schwarz(154, 266));
    // (154,266) is corner A and is still drawn; (182,266) lies only on side AB and is gone.
    EXPECT_FALSE(schwarz(182, 266));
}

TEST_F(Dreieck, DrawingCollinearCornersDrawsOneLineButCoincidentCornersNothing) {
    // Points 1 to 3 lie on one x2 line, at (154,266), (182,266) and (210,266); point 4 repeats
    // point 1.
    punkte({{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 1, 1}});
    wiDreieck& w = oeffnen();
    alle(w, 1, 2, 3);
    ASSERT_EQ(w.Label9->text(), "Dreieck nicht definiert");
    w.Command2->click();
    // (182,266), where B lies between A and C, is drawn.
    EXPECT_TRUE(schwarz(182, 266));
    for (int k : {1, 2, 3}) EXPECT_EQ(M().PunktZeichnenFlag[k], Wahr);

    // Second part: a real triangle first, then B is switched to point 4, which equals A.
    NeuerZustand();
    punkte({{1, 1, 1}, {1, 3, 1}, {1, 1, 3}, {1, 1, 1}});
    oeffnen();
    m->Picture1->Loeschen();
    alle(w, 1, 2, 3);
    ASSERT_EQ(w.Text4->text(), "S");
    ZeileWaehlen(w.List2, 3);  // B = A
    w.Text1->setText("7");
    w.Command2->click();
    EXPECT_EQ(w.Label9->text(), "Dreieck nicht definiert");
    EXPECT_EQ(winkel(w), QStringList({"alpha =", "beta =", "gamma ="}));
    EXPECT_EQ(w.Text1->text(), "7");
    // Nothing is drawn at corner A, no flag is set, and the store is not marked changed.
    EXPECT_FALSE(schwarz(154, 266));
    EXPECT_EQ(M().PunktZeichnenFlag[1], Falsch);
    EXPECT_EQ(M().Geaendert, 0);
}

TEST_F(Dreieck, DrawingWithoutAUsableUnitOrWithoutChoiceDrawsNothing) {
    punkte({{1, 1, 1}, {1, 3, 1}, {1, 1, 3}});
    wiDreieck& w = oeffnen();
    alle(w, 1, 2, 3);
    const QImage vorher = m->Picture1->bild();
    // With a unit of 0 the draw does nothing and counts no arithmetic error.
    M().Einheit = 0;
    w.Command2->click();
    EXPECT_EQ(m->Picture1->bild(), vorher);
    EXPECT_EQ(M().PunktZeichnenFlag[1], Falsch);
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(M().Rechenfehler, 0);

    // A corner far beyond the picture's 16-bit range.
    M().Einheit = 2;
    M().Punkte[2].x2 = Bruch{2000000000, 1};
    // A corner that lies too far out also stops the whole draw: not even corner A is flagged.
    w.Command2->click();
    EXPECT_EQ(m->Picture1->bild(), vorher);
    EXPECT_EQ(M().PunktZeichnenFlag[1], Falsch);

    ListeFuellen(w.List2, zeilen(w.List2));
    w.Label6->setText("alpha = 1°");
    w.Command2->click();
    // The press writes only beta's label. Alpha keeps the text set by hand and gamma keeps the 45°
    // of the earlier triangle, while the area label and the boxes are reset.
    EXPECT_EQ(winkel(w), QStringList({"alpha = 1°", "kein Punkt ausgewählt", "gamma = 45°"}));
    EXPECT_EQ(w.Label9->text(), "3  Punkte auswählen");
    EXPECT_EQ(kaesten(w), QStringList({"", "", "", ""}));
}

TEST_F(Dreieck, AddStoresTheCentroidUnderTheNameOfTheBox) {
    punkte({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    wiDreieck& w = oeffnen();
    alle(w, 1, 2, 3);
    w.Command3->click();
    // The centroid is appended as point 4 at (1/3, 1/3, 0), named after the box and unflagged, and
    // the store is marked changed.
    ASSERT_EQ(M().AnzPunkte, 4);
    EXPECT_EQ(M().Punkte[4].x1, (Bruch{1, 3}));
    EXPECT_EQ(M().Punkte[4].x2, (Bruch{1, 3}));
    EXPECT_EQ(M().Punkte[4].x3, (Bruch{0, 1}));
    EXPECT_EQ(M().Punkte[4].Name, "S");
    EXPECT_EQ(M().PunktZeichnenFlag[4], Falsch);
    EXPECT_EQ(M().Geaendert, 1);
    // The lists are refilled with the new row and lose their choices, while the area label keeps
    // the last result.
    EXPECT_EQ(w.List1->count(), 4);
    EXPECT_EQ(w.List3->item(3)->text(), "C4=S ( 1/3 | 1/3 | 0 )");
    for (QListWidget* l : {w.List1, w.List2, w.List3}) EXPECT_EQ(GewaehlteZeile(l), -1);
    EXPECT_EQ(w.Label9->text(), "Fläche A = 0,5");

    // The boxes are editable: what they hold is stored; the name rule of points applies.
    struct Fall {
        const char *x1, *name;
        const char* nameDanach;
        Bruch gespeichert;
    };
    // Box texts as typed: "2,5" is read as 5/2 and "schwer" is stored as "Schwer"; an empty box is
    // stored as 0 and the name "1S" becomes empty; "-3/6" is stored reduced, as -1/2.
    const Fall faelle[] = {{"2,5", "schwer", "Schwer", {5, 2}}, {"", "1S", "", {0, 1}}, {"-3/6", "", "", {-1, 2}}};
    for (const Fall& f : faelle) {
        const int n = M().AnzPunkte;
        w.Text1->setText(f.x1);
        w.Text4->setText(f.name);
        w.Command3->click();
        ASSERT_EQ(M().AnzPunkte, n + 1);
        EXPECT_EQ(M().Punkte[n + 1].x1, f.gespeichert);
        EXPECT_EQ(M().Punkte[n + 1].Name, f.nameDanach);
        EXPECT_EQ(w.Text4->text(), f.nameDanach);
    }
}

TEST_F(Dreieck, BadBoxTextOrAFullStoreAddsNothing) {
    punkte({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    wiDreieck& w = oeffnen();
    alle(w, 1, 2, 3);
    // Typing the bad text already shows the check message.
    w.Text2->setText("1/0");
    EXPECT_EQ(w.Label13->text(), "falsche Koordinate(n)");
    w.Label13->setText("");
    w.Command3->click();
    EXPECT_EQ(w.Label13->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzPunkte, 3);
    w.Text2->setText("4");
    EXPECT_EQ(w.Label13->text(), "");

    // With 100 points stored, the add button opens the window named zuviel and stores nothing.
    for (int i = 4; i <= 100; ++i) M().Punkte[i] = M().Punkte[1];
    M().AnzPunkte = 100;
    zuvielSchliessen();
    w.Command3->click();
    EXPECT_EQ(M().AnzPunkte, 100);
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
}

TEST_F(Dreieck, OnlyACentroidThatDoesNotFitIsReportedAndNothingIsLeftToAdd) {
    // 1 to 3: a triangle; 4 to 6: sides beyond 32 bits, angles 0 in floating point; 7 to 9: the sum
    // for S beyond 32 bits, S itself fits; 10 to 12: S = (1/2147483647 + 1/2147483646)/3 does not fit.
    punkte({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2000000000, 0, 0}, {-2000000000, 0, 0}, {0, 1, 0},
            {1500000000, 0, 0}, {1500000000, 0, 1}, {1500000000, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    M().Punkte[10].x1 = Bruch{1, INT_MAX};
    M().Punkte[11].x1 = Bruch{1, INT_MAX - 1};
    struct Fall {
        int a, b, c;
        bool meldung;
        QStringList winkel, kaesten;
    };
    const QStringList rechtwinklig = {"alpha = 90°", "beta = 45°", "gamma = 45°"}, leer = {"", "", "", ""};
    const Fall faelle[] = {
        {4, 5, 6, false, {"alpha =", "beta =", "gamma ="}, leer},
        {7, 8, 9, false, rechtwinklig, {"1500000000", "1/3", "1/3", "S"}},
        {10, 11, 12, true, rechtwinklig, leer},
    };
    wiDreieck& w = oeffnen();
    for (const Fall& f : faelle) {
        // Each case starts from a real triangle, so the boxes hold values.
        alle(w, 1, 2, 3);
        ASSERT_EQ(w.Text1->text(), "1/3");
        ListeFuellen(w.List3, zeilen(w.List3));  // the first two choices compute nothing yet
        // Corners A and B of the case are chosen before C, so only the choice of C computes.
        waehlen({w.List1, w.List2}, {f.a, f.b});
        // Only the case whose centroid does not fit expects the arithmetic-error report.
        if (f.meldung) fehlerErwarten();
        const std::size_t vorher = nutzer.meldungen.size();
        ZeileWaehlen(w.List3, f.c - 1);
        // One new report when S does not fit, none otherwise; Rechenfehler stays 0 in both.
        EXPECT_EQ(nutzer.meldungen.size(), vorher + (f.meldung ? 1 : 0)) << f.a;
        EXPECT_EQ(winkel(w), f.winkel) << f.a;
        EXPECT_EQ(kaesten(w), f.kaesten) << f.a;
        EXPECT_EQ(M().Rechenfehler, 0);
        // With empty boxes the add button must store nothing, so 12 points remain.
        if (f.kaesten == leer) {
            w.Command3->click();
            EXPECT_EQ(M().AnzPunkte, 12) << f.a;
        }
    }
}

// Back re-enables the main window and hides the triangle window.
TEST_F(Dreieck, BackShowsTheMainWindowAgain) {
    wiDreieck& w = oeffnen();
    m->setEnabled(false);
    w.Command1->click();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(w.isHidden());
}

}  // namespace
