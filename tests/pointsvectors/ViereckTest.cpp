// The quadrilateral window: the kind of the quadrilateral ABCD and the area of a trapezoid,
// parallelogram or rectangle; opened through its menu item.
#include "Figurenfixture.h"
#include "istparallelo.h"

namespace {

class Viereck : public Figurenfixture {
protected:
    istparallelo& oeffnen() {
        m->pruefeparallelo->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "istparallelo");
        return Fenster::instanz<istparallelo>();
    }
    static void alle(istparallelo& w) { waehlen({w.List1, w.List2, w.List3, w.List4}, {1, 2, 3, 4}); }
};

TEST_F(Viereck, OpenerFillsTheFourListsAndAsksForFourPoints) {
    punkte({{1, 2, 3}});
    istparallelo& w = Fenster::instanz<istparallelo>();
    w.Label5->setText("alt");
    w.Label6->setText("alt");
    oeffnen();
    EXPECT_EQ(w.windowTitle(), "Viereck ABCD : Fläche bei Trapez oder Parallelogramm");
    EXPECT_EQ(QStringList({w.List1->item(0)->text(), w.List2->item(0)->text(), w.List3->item(0)->text(),
                           w.List4->item(0)->text()}),
              QStringList({"A1 ( 1 | 2 | 3 )", "B1 ( 1 | 2 | 3 )", "C1 ( 1 | 2 | 3 )", "D1 ( 1 | 2 | 3 )"}));
    EXPECT_EQ(w.Label5->text(), "bitte 4  Punkte auswählen");
    EXPECT_EQ(w.Label6->text(), "");
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label3->text(), w.Label4->text(), w.Command1->text()}),
              QStringList({"Punkt  A :", "Punkt  B :", "Punkt  C :", "Punkt  D :", "back"}));
}

TEST_F(Viereck, KindAndAreaOfEachQuadrilateral) {
    struct Fall {
        std::array<int, 3> a, b, c, d;
        const char *art, *flaeche;
    };
    const Fall faelle[] = {
        {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, "ist Rechteck", "    Fläche  A = 2"},
        {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 1, 0}, "ist Parallelogramm", "    Fläche  A = 2"},
        {{0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {1, 1, 0}, "ist Trapez", "    Fläche  A = 3"},
        // The same trapezoid with its parallel sides as BC and DA.
        {{1, 1, 0}, {0, 0, 0}, {4, 0, 0}, {3, 1, 0}, "ist Trapez", "    Fläche  A = 3"},
        // A square in space, side sqrt(2); a rhombus of diagonals 4 and 2.
        {{0, 0, 0}, {1, 1, 0}, {1, 1, 2}, {0, 0, 2}, "ist Rechteck", "    Fläche  A = 2,828"},
        {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {2, -1, 0}, "ist Parallelogramm", "    Fläche  A = 4"},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, "kein ebenes Viereck", ""},
        {{0, 0, 0}, {3, 0, 0}, {2, 2, 0}, {0, 1, 0}, "normales Viereck", ""},
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, "Viereck nicht definiert", ""},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, "Viereck nicht definiert", ""},
        // Equal opposite corners pass the test of neighbouring corners.
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, "normales Viereck", ""},
        // Four corners on one line are no quadrilateral, though AB = -CD.
        {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {-1, -1, -1}, "Viereck nicht definiert", ""},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, "Viereck nicht definiert", ""},
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        punkte({f.a, f.b, f.c, f.d});
        istparallelo& w = oeffnen();
        w.Label6->setText("alt");
        alle(w);
        EXPECT_EQ(w.Label5->text(), f.art) << f.art;
        EXPECT_EQ(w.Label6->text(), f.flaeche) << f.art;
        EXPECT_EQ(M().Rechenfehler, 0);
    }
}

TEST_F(Viereck, ListWithoutSelectionAsksAgainAndShowsNoArea) {
    punkte({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    istparallelo& w = oeffnen();
    alle(w);
    ASSERT_EQ(w.Label6->text(), "    Fläche  A = 2");
    ListeFuellen(w.List2, zeilen(w.List2));
    klickAuf(w.List4, 0);
    EXPECT_EQ(w.Label5->text(), "bitte 4  Punkte auswählen");
    EXPECT_EQ(w.Label6->text(), "");
}

TEST_F(Viereck, SidesBeyond32BitsStillGetTheirExactVerdict) {
    punkte({{0, 0, 0}, {2000000000, 0, 0}, {-2000000000, 0, 0}, {0, 1, 0}, {2000000000, 1, 0}});
    istparallelo& w = oeffnen();
    waehlen({w.List1, w.List2, w.List3, w.List4}, {1, 2, 5, 4});
    ASSERT_EQ(w.Label5->text(), "ist Rechteck");
    // BC = (-4000000000, 0, 0) does not fit, but no verdict or area is a fraction made of it.
    ZeileWaehlen(w.List3, 2);
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(w.Label5->text(), "normales Viereck");
    EXPECT_EQ(w.Label6->text(), "");
    EXPECT_EQ(M().Rechenfehler, 0);
}

}  // namespace
