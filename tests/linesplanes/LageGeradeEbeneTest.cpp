// The dialog "Lage, Abstand und Schnitt der Geraden g und der Ebene E", opened through the menu.
#include "LageDialogeHilfe.h"
#include "LageGeradeEbene.h"
#include "Listentexte.h"

using namespace lage;

namespace {

class LageGeradeEbene : public Lagefixture {
protected:
    lagegE& oeffnen() { return oeffnenUeber<lagegE>(m->LGE, "lagegE"); }
    // Chooses line g and plane e (first row of the plane) with mouse clicks.
    lagegE& waehlen(int g, int e) {
        lagegE& w = oeffnen();
        // Lines take one row each, so line g is row g-1. Planes take two rows, so plane e starts
        // at row 2e-2.
        klickAuf(w.List1, g - 1);
        klickAuf(w.List2, 2 * e - 2);
        return w;
    }
    // The three coordinates of S and its name box.
    static QStringList boxen(const lagegE& w) {
        return {w.Text1->text(), w.Text2->text(), w.Text3->text(), w.Text4->text()};
    }
};

TEST_F(LageGeradeEbene, MenuItemOpensTheWindowWithFilledListsAndThePrompt) {
    EXPECT_TRUE(m->verbunden.contains(m->LGE));
    GeradeSpeichern(P(0, 0, 0), P(1, 2, 3));
    GeradeSpeichern(P(1, 1, 1), P(0, 0, 1));
    EbeneSpeichern(P(0, 0, 1), B(2));
    // One point is stored so that List3 has a row to show.
    PunkteFuellen(1);
    lagegE& w = oeffnen();
    EXPECT_EQ(w.windowTitle(), "Lage, Abstand und Schnitt der Geraden g und der Ebene E");
    EXPECT_EQ(zeilen(w.List1), QStringList({Q(GeradeText("g", 1)), Q(GeradeText("g", 2))}));
    EXPECT_EQ(zeilen(w.List2), QStringList({Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1))}));
    EXPECT_EQ(zeilen(w.List3), QStringList({Q(PunktText("P", 1))}));
    EXPECT_EQ(w.Label3->text(), "bitte Gerade und Ebene auswählen");
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label4->text(), w.Label10->text()}),
              QStringList({"Gerade  g  :", "Ebene  E  :", "Schnittpunkt  S :", "Punkte  :"}));
    EXPECT_EQ(w.Command2->text(), "Schnittpunkt hinzufügen");
    EXPECT_EQ(w.Command1->text(), "back");

    // A result and a message left from the last use are gone at the next opening.
    klickAuf(w.List1, 1);
    klickAuf(w.List2, 0);
    // "1/0" is no valid coordinate, so the add button writes the message into Label9.
    w.Text1->setText("1/0");
    w.Command2->click();
    EXPECT_EQ(w.Label9->text(), "falsche Koordinate(n)");
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    // Reopening clears the boxes, Label9, Label11 and both list choices (-1 means no row chosen).
    oeffnen();
    EXPECT_EQ(boxen(w), QStringList({"", "", "", ""}));
    EXPECT_EQ(w.Label3->text(), "bitte Gerade und Ebene auswählen");
    EXPECT_TRUE(w.Label9->text().isEmpty());
    EXPECT_TRUE(w.Label11->text().isEmpty());
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_EQ(GewaehlteZeile(w.List2), -1);
}

// One table row: the line A + t·u, the plane n·x = d, the expected sentence, the boxes of S and
// the angle label.
struct Fall {
    const char* was;
    Punkt A;
    Vektor u;
    Vektor n;
    int d;
    QString satz;
    QStringList boxen;
    QString winkel;
};

TEST_F(LageGeradeEbene, DecidesCutParallelAndLyingIn) {
    // Worked cases: (0,0,3t) meets x3 = 2 at t = 2/3. For (1,1+2t,1) and x2 = 4, 1+2t = 4 gives t
    // = 3/2 and S = (1|4|1). The line along (1,-1,0) lies in x1+x2+x3 = 0, which is 1/√3 ≈ 0.577
    // from the plane with d = 1. The zero direction at (0|0|5) counts as parallel with distance
    // 5-2 = 3.
    const Fall faelle[] = {
        {"along the normal", P(0, 0, 0), P(0, 0, 1), P(0, 0, 1), 2,
         "g  schneidet  E  in  S  :  Parameterwert für  g  : t = 2", {"0", "0", "2", "S"},
         "Schnittwinkel  alpha = 90 °"},
        {"longer direction", P(0, 0, 0), P(0, 0, 3), P(0, 0, 1), 2,
         "g  schneidet  E  in  S  :  Parameterwert für  g  : t = 2/3", {"0", "0", "2", "S"},
         "Schnittwinkel  alpha = 90 °"},
        {"slanted", P(0, 0, 0), P(1, 0, 1), P(0, 0, 1), 2,
         "g  schneidet  E  in  S  :  Parameterwert für  g  : t = 2", {"2", "0", "2", "S"},
         "Schnittwinkel  alpha = 45 °"},
        {"parameter from x2", P(1, 1, 1), P(0, 2, 0), P(0, 1, 0), 4,
         "g  schneidet  E  in  S  :  Parameterwert für  g  : t = 3/2", {"1", "4", "1", "S"},
         "Schnittwinkel  alpha = 90 °"},
        {"parallel", P(0, 0, 0), P(1, 0, 0), P(0, 0, 1), 2, "g  ist parallel zu  E  mit Abstand  d(g,E) = 2",
         {"", "", "", ""}, ""},
        {"parallel, rounded", P(0, 0, 0), P(1, -1, 0), P(1, 1, 1), 1,
         "g  ist parallel zu  E  mit Abstand  d(g,E) = " + Dezimal("0.577"), {"", "", "", ""}, ""},
        {"lying in", P(0, 0, 2), P(1, 0, 0), P(0, 0, 1), 2, "g  liegt in  E  :  d(g,E) = 0", {"", "", "", ""}, ""},
        {"zero direction off the plane", P(0, 0, 5), P(0, 0, 0), P(0, 0, 1), 2,
         "g  ist parallel zu  E  mit Abstand  d(g,E) = 3", {"", "", "", ""}, ""},
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        // The store is emptied first, so each case's line and plane are number 1.
        GeradeSpeichern(f.A, f.u);
        EbeneSpeichern(f.n, B(f.d));
        lagegE& w = waehlen(1, 1);
        EXPECT_EQ(w.Label3->text(), f.satz) << f.was;
        EXPECT_EQ(boxen(w), f.boxen) << f.was;
        EXPECT_EQ(w.Label11->text(), f.winkel) << f.was;
        EXPECT_EQ(M().Rechenfehler, 0) << f.was;
    }
}

// S is read from the boxes and t from the sentence. S must equal A + t·u and satisfy n·S = d,
// whatever the rounding of the displayed angle.
TEST_F(LageGeradeEbene, IntersectionLiesOnTheLineAtItsParameterAndInThePlane) {
    struct Schief {
        Punkt A;
        Vektor u, n;
        int d;
    };
    const Schief faelle[] = {
        {P(1, 2, 3), P(2, -1, 1), P(2, 1, -1), 4},
        {P(-3, 0, 7), P(0, 5, -2), P(3, -4, 6), -11},
        {Punkt{B(1, 2), B(-2, 3), B(5), {}}, Punkt{B(0), B(0), B(-7, 4), {}}, P(1, 1, 1), 1},
    };
    for (const Schief& f : faelle) {
        NeuerZustand();
        GeradeSpeichern(f.A, f.u);
        EbeneSpeichern(f.n, B(f.d));
        lagegE& w = waehlen(1, 1);
        const Punkt Sp = AusKaesten(w.Text1, w.Text2, w.Text3);
        const Bruch t = ParameterAus(w.Label3->text());
        ASSERT_NE(t.Nenner, 0) << S(w.Label3->text());
        EXPECT_TRUE(Gleich(Sp, AufGerade(f.A, t, f.u))) << S(w.Label3->text());
        EXPECT_EQ(Skalarprodukt(f.n, Sp), B(f.d));
        EXPECT_TRUE(w.Label11->text().startsWith("Schnittwinkel  alpha = "));
    }
}

TEST_F(LageGeradeEbene, PromptsNameWhatIsMissingAndEitherPlaneRowChoosesThePlane) {
    GeradeSpeichern(P(0, 0, 0), P(0, 0, 1));
    EbeneSpeichern(P(1, 0, 0), B(5));
    EbeneSpeichern(P(0, 0, 1), B(2));
    lagegE& w = oeffnen();
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Ebene auswählen");

    // Reopening clears the choice of g, so only the plane is chosen after the next click.
    oeffnen();
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Gerade auswählen");
    EXPECT_EQ(boxen(w), QStringList({"", "", "", ""}));

    klickAuf(w.List1, 0);
    klickAuf(w.List2, 3);  // parameter form of plane 2
    EXPECT_EQ(w.Label3->text(), "g  schneidet  E  in  S  :  Parameterwert für  g  : t = 2");
    // Row 2, the coordinate form of plane 2, gives the same sentence as its parameter row.
    klickAuf(w.List2, 2);
    EXPECT_EQ(w.Label3->text(), "g  schneidet  E  in  S  :  Parameterwert für  g  : t = 2");
    klickAuf(w.List2, 1);  // plane 1 (x1 = 5) is parallel to the line
    EXPECT_EQ(w.Label3->text(), "g  ist parallel zu  E  mit Abstand  d(g,E) = 5");
    EXPECT_EQ(boxen(w), QStringList({"", "", "", ""}));
    // The angle label is emptied when there is no intersection.
    EXPECT_TRUE(w.Label11->text().isEmpty());
}

TEST_F(LageGeradeEbene, AddStoresThePointInTheBoxesWithItsName) {
    GeradeSpeichern(P(0, 0, 0), P(1, 0, 1));
    EbeneSpeichern(P(0, 0, 1), B(2));
    // Two points are already stored, so S becomes point 3.
    PunkteFuellen(2);
    lagegE& w = waehlen(1, 1);
    // The lower-case name is stored and shown as "S".
    w.Text4->setText("s");
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 3);
    // The line (t|0|t) meets x3 = 2 at t = 2, so S = (2|0|2).
    EXPECT_TRUE(Gleich(M().Punkte[3], P(2, 0, 2)));
    EXPECT_EQ(M().Punkte[3].Name, "S");
    EXPECT_EQ(w.Text4->text(), "S");
    EXPECT_EQ(M().PunktZeichnenFlag[3], 0);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List3).size(), 3);
    EXPECT_EQ(w.List3->item(2)->text(), Q(PunktText("P", 3)));
    // The result stays as it was.
    EXPECT_EQ(w.Label3->text(), "g  schneidet  E  in  S  :  Parameterwert für  g  : t = 2");
    EXPECT_EQ(w.Label11->text(), "Schnittwinkel  alpha = 45 °");

    // The boxes may be edited before adding; a name not starting with a letter is dropped.
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"1,5", "-2/4", "", "1A"});
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 4);
    EXPECT_TRUE(Gleich(M().Punkte[4], Punkt{B(3, 2), B(-1, 2), B(0), {}}));
    EXPECT_EQ(M().Punkte[4].Name, "");
    EXPECT_EQ(w.Text4->text(), "");
}

TEST_F(LageGeradeEbene, AddAfterAParallelResultStoresNothingUntilAValueIsTyped) {
    GeradeSpeichern(P(0, 0, 0), P(1, 0, 0));
    EbeneSpeichern(P(0, 0, 1), B(2));
    lagegE& w = waehlen(1, 1);
    // A parallel result leaves all boxes empty, so the click stores nothing.
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 0);
    EXPECT_EQ(M().Geaendert, 0);
    // One typed coordinate makes the boxes a point; the empty ones count as 0.
    w.Text2->setText("3");
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 1);
    EXPECT_TRUE(Gleich(M().Punkte[1], P(0, 3, 0)));
    EXPECT_EQ(M().Punkte[1].Name, "");
}

TEST_F(LageGeradeEbene, BadCoordinateOrFullStoreStoresNothing) {
    GeradeSpeichern(P(0, 0, 0), P(0, 0, 1));
    EbeneSpeichern(P(0, 0, 1), B(2));
    lagegE& w = waehlen(1, 1);
    // The bad inputs are a division by zero, a non-number and a number that does not fit in 32
    // bits.
    for (const char* falsch : {"1/0", "x", "99999999999"}) {
        w.Text2->setText(falsch);
        // A number beyond 32 bits is reported by the parser as well.
        if (QString(falsch).size() > 5) nutzer.meldung(Antwort::OK, Ueberlauf, FehlerTitel);
        // No check while typing: the add button reports it.
        EXPECT_TRUE(w.Label9->text().isEmpty()) << falsch;
        w.Command2->click();
        EXPECT_EQ(w.Label9->text(), "falsche Koordinate(n)") << falsch;
        EXPECT_EQ(M().AnzPunkte, 0) << falsch;
        // The message is cleared so that the next round shows whether the click writes it again.
        w.Label9->setText("");
    }
    // Only the long number was reported, so there is one report in total.
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(M().Rechenfehler, 0);
    // A valid coordinate clears the message and stores a point.
    w.Text2->setText("1");
    w.Command2->click();
    EXPECT_TRUE(w.Label9->text().isEmpty());
    EXPECT_EQ(M().AnzPunkte, 1);

    // The store is filled to 100 points, which the test expects to be full.
    PunkteFuellen(100);
    M().Geaendert = 0;
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzPunkte, 100);
    EXPECT_EQ(M().Geaendert, 0);
}

TEST_F(LageGeradeEbene, OverflowIsReportedOnceAndShowsNothing) {
    GeradeSpeichern(P(0, 0, 0), P(1, 1, 0));
    EbeneSpeichern(P(0, 0, 1), B(2));
    Ebene& e = M().Ebenen[1];
    // With M = INT_MAX, the normal is (M,M,1), and the line (t|t|0) gives n·x = 2Mt.
    e.Normalenvektor = Punkt{B(INT_MAX), B(INT_MAX), B(1), {}};
    // Through (0|0|1): t = 1/4294967294 and S do not fit.
    e.Normalenpunkt = P(0, 0, 1);
    lagegE& w = oeffnen();
    klickAuf(w.List1, 0);
    // The overflow report is expected before the click that causes it.
    nutzer.meldung(Antwort::OK, Ueberlauf, FehlerTitel);
    klickAuf(w.List2, 0);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(boxen(w), QStringList({"", "", "", ""}));
    EXPECT_TRUE(w.Label11->text().isEmpty());
    EXPECT_EQ(M().Rechenfehler, 0);
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 0);

    // Through (0|0|2) the large products cancel: t = 1/2147483647 fits and is shown, no report.
    e.Normalenpunkt = P(0, 0, 2);
    // Row 1, the parameter form of the same plane, recomputes with the moved point. 2Mt = 2 gives
    // t = 1/M, and S = (1/M|1/M|0).
    klickAuf(w.List2, 1);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Label3->text(), "g  schneidet  E  in  S  :  Parameterwert für  g  : t = 1/2147483647");
    EXPECT_EQ(boxen(w), QStringList({"1/2147483647", "1/2147483647", "0", "S"}));

    // A plane without a normal: the distance cannot be computed, nothing is shown, not even the
    // sentence of the pair before.
    e.Normalenvektor = P(0, 0, 0);
    // A second report is expected, giving two in total.
    nutzer.meldung(Antwort::OK, std::nullopt, FehlerTitel);
    klickAuf(w.List2, 0);
    EXPECT_EQ(nutzer.meldungen.size(), 2u);
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(boxen(w), QStringList({"", "", "", ""}));
    EXPECT_EQ(M().Rechenfehler, 0);
}

}  // namespace
