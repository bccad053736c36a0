// The two pyramid windows: base area, height and volume over a triangle ABC and over a trapezoid
// ABCD; opened through their menu items.
#include "Figurenfixture.h"
#include "Pyramiden.h"
#include "Runden.h"
#include "Zahltext.h"

#include <cmath>
#include <cstdlib>

namespace {

// Each opener triggers its menu action, checks that the window was shown modally as the last one,
// and returns the single instance from Fenster::instanz.
class Pyramiden : public Figurenfixture {
protected:
    pyramide& dreiseitig() {
        m->Vpyr->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "pyramide");
        return Fenster::instanz<pyramide>();
    }
    vpyram& vierseitig() {
        m->Vpyr4->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "vpyram");
        return Fenster::instanz<vpyram>();
    }
    // Status, base area, height and volume, read from Label6 to Label9 in that order. The
    // trapezoid window spreads the same values over other labels.
    static QStringList ergebnis(const pyramide& w) {
        return {w.Label6->text(), w.Label7->text(), w.Label8->text(), w.Label9->text()};
    }
    // Status, base area, height, volume.
    static QStringList ergebnis(const vpyram& w) {
        return {w.Label9->text(), w.Label6->text(), w.Label8->text(), w.Label7->text()};
    }
    // Builds the expected text of a measure rounded to three decimals with a decimal comma.
    static QString gerundet(double x) { return ZahlText(StellenRunden(x, 3), ','); }
};

TEST_F(Pyramiden, OpenersFillTheListsWithTheirRolesAndAskForThePoints) {
    punkte({{1, 2, 3}});
    // Fenster::instanz gives the same object before the opening, so the planted "alt" shows that
    // the opening clears the result labels.
    pyramide& p = Fenster::instanz<pyramide>();
    p.Label7->setText("alt");
    dreiseitig();
    EXPECT_EQ(p.windowTitle(), "Pyramide ABCS");
    EXPECT_EQ(QStringList({p.List1->item(0)->text(), p.List2->item(0)->text(), p.List3->item(0)->text(),
                           p.List4->item(0)->text()}),
              QStringList({"A1 ( 1 | 2 | 3 )", "B1 ( 1 | 2 | 3 )", "C1 ( 1 | 2 | 3 )", "S1 ( 1 | 2 | 3 )"}));
    EXPECT_EQ(ergebnis(p), QStringList({"bitte 4  Punkte auswählen", "", "", ""}));
    EXPECT_EQ(QStringList({p.Label1->text(), p.Label2->text(), p.Label3->text(), p.Label4->text(), p.Label5->text()}),
              QStringList({"A :", "B :", "C :", "Grundfläche  ABC :", "Spitze  S :"}));

    vpyram& v = Fenster::instanz<vpyram>();
    v.Label6->setText("alt");
    vierseitig();
    EXPECT_EQ(v.windowTitle(), "Pyramide mit der Grundfläche ABCD (Trapez) und der Spitze S");
    EXPECT_EQ(QStringList({v.List1->item(0)->text(), v.List2->item(0)->text(), v.List3->item(0)->text(),
                           v.List4->item(0)->text(), v.List5->item(0)->text()}),
              QStringList({"S1 ( 1 | 2 | 3 )", "A1 ( 1 | 2 | 3 )", "B1 ( 1 | 2 | 3 )", "C1 ( 1 | 2 | 3 )",
                           "D1 ( 1 | 2 | 3 )"}));
    EXPECT_EQ(ergebnis(v), QStringList({"bitte alle 5 Punkte auswählen", "", "", ""}));
    EXPECT_EQ(QStringList({v.Label1->text(), v.Label2->text(), v.Label3->text(), v.Label4->text(), v.Label5->text()}),
              QStringList({"Spitze  S  :", "Punkt  A  :", "Punkt  B  :", "Punkt  C  :", "Punkt  D  :"}));
}

TEST_F(Pyramiden, TriangularPyramidShowsBaseHeightAndVolume) {
    punkte({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 3}});
    // For the base (0, 0, 0), (1, 0, 0), (0, 1, 0) and the apex (0, 0, 3): G = 1/2, h = 3, and V =
    // G·h/3 = 0.5.
    pyramide& w = dreiseitig();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    klickAuf(w.List4, 3);
    EXPECT_EQ(ergebnis(w),
              QStringList({"Pyramide :", "Grundfläche  G = 0,5", "Höhe  h = 3", "Volumen  V = 0,5"}));
}

TEST_F(Pyramiden, VolumeIsASixthOfTheTripleProduct) {
    // A (1, 0, 2), B (3, 1, 0), C (0, 2, 1), S (2, 5, 7): u = (2, 1, -2), v = (-1, 2, -1),
    // w = (1, 5, 5), det = 48; u x v = (3, 4, 5).
    punkte({{1, 0, 2}, {3, 1, 0}, {0, 2, 1}, {2, 5, 7}});
    pyramide& w = dreiseitig();
    waehlen({w.List1, w.List2, w.List3, w.List4}, {1, 2, 3, 4});
    // |u × v| = |(3, 4, 5)| = √50, so G = √50/2 and h = det/|u × v| = 48/√50. V = det/6 = 8 is
    // whole and shown without rounding.
    const double g = 0.5 * std::sqrt(50.0), h = 48 / std::sqrt(50.0);
    EXPECT_EQ(ergebnis(w), QStringList({"Pyramide :", "Grundfläche  G = " + gerundet(g), "Höhe  h = " + gerundet(h),
                                        "Volumen  V = 8"}));
}

TEST_F(Pyramiden, FlatOrUnchosenTriangularPyramidShowsNoResult) {
    // S in the plane of A, B, C; then A, B, C on one line.
    punkte({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 7, 0}, {2, 0, 0}, {0, 0, 3}});
    pyramide& w = dreiseitig();
    waehlen({w.List1, w.List2, w.List3, w.List4}, {1, 2, 3, 6});
    ASSERT_EQ(w.Label6->text(), "Pyramide :");
    ZeileWaehlen(w.List4, 3);
    EXPECT_EQ(ergebnis(w), QStringList({"keine Pyramide", "", "", ""}));
    waehlen({w.List3, w.List4}, {5, 6});
    EXPECT_EQ(ergebnis(w), QStringList({"keine Pyramide", "", "", ""}));
    // Refilling the first list with its own rows drops its selection. The next choice in any list
    // then asks for all four points again and shows no result.
    ListeFuellen(w.List1, zeilen(w.List1));
    ZeileWaehlen(w.List3, 2);
    EXPECT_EQ(ergebnis(w), QStringList({"bitte 4  Punkte auswählen", "", "", ""}));
}

// Each case gives S, A, B, C and D. On success the status label is empty. The first base has
// parallel sides of 4 and 2 and width 1, so A = 3, and V = 3·6/3 = 6.
TEST_F(Pyramiden, TrapezoidPyramidShowsBaseHeightAndVolume) {
    struct Fall {
        std::array<int, 3> s, a, b, c, d;
        QStringList ergebnis;
    };
    const Fall faelle[] = {
        {{0, 0, 6}, {0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {1, 1, 0},
         {"", "Grundfläche  A = 3", "Höhe  h = 6", "Volumen  V = 6"}},
        // A parallelogram base, the apex off to the side.
        {{5, 5, 3}, {0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 1, 0},
         {"", "Grundfläche  A = 2", "Höhe  h = 3", "Volumen  V = 2"}},
        // The trapezoid whose parallel sides are BC and DA, in the plane x1 = 1.
        {{-2, 0, 0}, {1, 1, 1}, {1, 0, 0}, {1, 4, 0}, {1, 3, 1},
         {"", "Grundfläche  A = 3", "Höhe  h = 3", "Volumen  V = 3"}},
        {{0, 0, 6}, {0, 0, 0}, {3, 0, 0}, {2, 2, 0}, {0, 1, 0}, {"kein Trapez", "", "", ""}},
        {{0, 0, 6}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {"kein ebenes Viereck", "", "", ""}},
        {{0, 0, 6}, {0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {"Viereck nicht definiert", "", "", ""}},
        {{0, 0, 6}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {"Viereck nicht definiert", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        punkte({f.s, f.a, f.b, f.c, f.d});
        vpyram& w = vierseitig();
        waehlen({w.List1, w.List2, w.List3, w.List4, w.List5}, {1, 2, 3, 4, 5});
        // On failure, all four texts are printed in one line.
        EXPECT_EQ(ergebnis(w), f.ergebnis) << ergebnis(w).join(" / ").toStdString();
        // None of the degenerate bases may leave an arithmetic error behind.
        EXPECT_EQ(M().Rechenfehler, 0);
    }
}

TEST_F(Pyramiden, TrapezoidPyramidWithoutChoiceAsksForAllFivePoints) {
    punkte({{0, 0, 6}, {0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {1, 1, 0}});
    vpyram& w = vierseitig();
    waehlen({w.List1, w.List2, w.List3, w.List4, w.List5}, {1, 2, 3, 4, 5});
    ASSERT_EQ(w.Label7->text(), "Volumen  V = 6");
    // Refilling the apex list drops its selection, so a full result turns back into the request
    // for all five points.
    ListeFuellen(w.List1, zeilen(w.List1));
    klickAuf(w.List5, 0);
    EXPECT_EQ(ergebnis(w), QStringList({"bitte alle 5 Punkte auswählen", "", "", ""}));
}

TEST_F(Pyramiden, LargeCoordinatesAreMeasuredWithoutAReport) {
    // The sides reach 4·10^9 and the triple product 4·10^9 too; only rounded measures are shown.
    punkte({{0, 0, 0}, {2000000000, 0, 0}, {-2000000000, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    pyramide& p = dreiseitig();
    waehlen({p.List1, p.List2, p.List3, p.List4}, {2, 3, 4, 5});
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(ergebnis(p), QStringList({"Pyramide :", "Grundfläche  G = 2000000000", "Höhe  h = 1",
                                        QString("Volumen  V = 666666666") + LokalesKomma() + "667"}));
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Pyramiden, TheTrapezoidTestOfLargeCoordinatesIsExactAndReportsNothing) {
    punkte({{0, 0, 0}, {2000000000, 0, 0}, {-2000000000, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    vpyram& v = vierseitig();
    // The base's verdict is exact; its sides beyond 32 bits are no result of the window.
    waehlen({v.List1, v.List2, v.List3, v.List4, v.List5}, {5, 2, 3, 4, 1});
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(ergebnis(v), QStringList({"kein Trapez", "", "", ""}));
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Pyramiden, ALargeSquareBaseGivesHeightAndVolumeWithoutAReport) {
    // The normal AB x BC = (0; 0; 2.5·10^9) of this base leaves 32 bits; it is neither shown nor
    // stored, so both windows measure the pyramid.
    punkte({{0, 0, 1}, {0, 0, 0}, {50000, 0, 0}, {50000, 50000, 0}, {0, 50000, 0}});
    vpyram& v = vierseitig();
    waehlen({v.List1, v.List2, v.List3, v.List4, v.List5}, {1, 2, 3, 4, 5});
    EXPECT_EQ(ergebnis(v), QStringList({"", "Grundfläche  A = 2500000000", "Höhe  h = 1",
                                        QString("Volumen  V = 833333333") + LokalesKomma() + "333"}));
    pyramide& p = dreiseitig();
    waehlen({p.List1, p.List2, p.List3, p.List4}, {2, 3, 4, 1});
    EXPECT_EQ(ergebnis(p), QStringList({"Pyramide :", "Grundfläche  G = 1250000000", "Höhe  h = 1",
                                        QString("Volumen  V = 416666666") + LokalesKomma() + "667"}));
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(M().Rechenfehler, 0);
}

// Back re-enables the main window and hides the pyramid window, for both windows.
TEST_F(Pyramiden, BackShowsTheMainWindowAgain) {
    pyramide& p = dreiseitig();
    m->setEnabled(false);
    p.Command1->click();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(p.isHidden());
    vpyram& v = vierseitig();
    m->setEnabled(false);
    v.Command1->click();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(v.isHidden());
}

}  // namespace
