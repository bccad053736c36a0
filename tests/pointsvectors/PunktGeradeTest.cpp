// The point-line windows: the distance with the foot of the perpendicular, and the reflection of a
// point at a line.
#include "Geometrie.h"
#include "PunktGerade.h"
#include "PunktdialogFixture.h"

namespace {

// Fixture for the point-line windows. Each helper opens its window by triggering the main window's
// menu action and returns the window object, so a test can open it again and check what a new
// opening resets.
class PunktGerade : public Punktdialoge {
protected:
    abstandPG& abstand() { return oeffnen<abstandPG>(m->LPG); }
    spiegelnPg& spiegeln() { return oeffnen<spiegelnPg>(m->Geradenspiegelung); }
};

// One point A and one line g1 are stored before opening, so each list must hold exactly one row
// built from the store.
TEST_F(PunktGerade, MenuItemsOpenTheWindowsWithTheirTexts) {
    punkt(P(1, 2, 3, "A"));
    gerade(P(0, 0, 0), P(1, 0, 0));
    abstandPG& a = abstand();
    EXPECT_EQ(a.windowTitle(), "Lage  Punkt - Gerade");
    // Point rows have the form "P<number>=<name> ( x1 | x2 | x3 )"; the same form appears again
    // after an add refills the list.
    EXPECT_EQ(zeilen(a.List1), QStringList({"P1=A ( 1 | 2 | 3 )"}));
    EXPECT_EQ(zeilen(a.List2).size(), 1);
    EXPECT_TRUE(zeilen(a.List2).front().startsWith("g1"));
    EXPECT_EQ(a.Label3->text(), "Punkt und Gerade wählen");
    EXPECT_EQ(QStringList({a.Label4->text(), a.Label5->text(), a.Label6->text(), a.Command1->text(),
                           a.Command2->text()}),
              QStringList({"Punkt mit kürzestem Abstand :", "Lot-Punkt :", "Name :", "back", "Punkt hinzufügen"}));

    spiegelnPg& s = spiegeln();
    EXPECT_EQ(s.windowTitle(), "Punkt an Gerade spiegeln");
    EXPECT_EQ(zeilen(s.List1), QStringList({"P1=A ( 1 | 2 | 3 )"}));
    EXPECT_EQ(s.Label3->text(), "Punkt und Gerade wählen");
    EXPECT_EQ(QStringList({s.Label1->text(), s.Label2->text(), s.Label4->text(), s.Command1->text(),
                           s.Command2->text()}),
              QStringList({"Punkt  P :", "Spiegelpunkt  P' :", "Gerade  g :", "back", "Punkt hinzufügen"}));

    // Every opening clears the result and the status line and names the window again.
    a.setWindowTitle("anders");
    // The title, a result box and the name box are changed on purpose, so that the next opening
    // has something to reset.
    a.Text1->setText("x");
    a.Text4->setText("L");
    abstand();
    EXPECT_EQ(a.windowTitle(), "Lage  Punkt - Gerade");
    EXPECT_EQ(texte({a.Text1, a.Text2, a.Text3, a.Text4}), QStringList({"", "", "", ""}));
    EXPECT_EQ(a.Label7->text(), "");
    // Both menu actions must be in the main window's verbunden set; otherwise triggering them
    // would open nothing.
    for (QAction* i : {m->LPG, m->Geradenspiegelung}) EXPECT_TRUE(m->verbunden.contains(i));
}

// Each case is a point p, a line through a with direction u, the locale, and the expected status
// line, foot F and image. In the third case t = (p·u)/(u·u) = 2/3 gives F = (2/3, 2/3, 2/3), |p −
// F| = |(1/3, 1/3, −2/3)| = √(6/9) ≈ 0.816, and the image 2F − p = (1/3, 1/3, 4/3). In the last
// case t = 10001/20000, and p − F = (−1/20000, 0, 1/20000).
TEST_F(PunktGerade, DistanceFootPointAndReflection) {
    struct Fall {
        Punkt p, a;
        Vektor u;
        bool deutsch;
        QString abstand;
        QStringList fuss, bild;
    } faelle[] = {
        {P(0, 1, 0), P(0, 0, 0), P(1, 0, 0), false, "Abstand Punkt - Gerade = 1", {"0", "0", "0"}, {"0", "-1", "0"}},
        // On the line: the parameter follows.
        {P(4, 0, 0), P(1, 0, 0), P(2, 0, 0), false, "Abstand Punkt - Gerade = 0    ( t = 3/2 )", {"4", "0", "0"},
         {"4", "0", "0"}},
        {P(1, 1, 0), P(0, 0, 0), P(1, 1, 1), true, "Abstand Punkt - Gerade = 0,816", {"2/3", "2/3", "2/3"},
         {"1/3", "1/3", "4/3"}},
        {P(1, 1, 0), P(0, 0, 0), P(1, 1, 1), false, "Abstand Punkt - Gerade = 0.816", {"2/3", "2/3", "2/3"},
         {"1/3", "1/3", "4/3"}},
        // Off the line by 1/20000 * sqrt(1/2): the distance rounds to 0, but P is not on g (no t).
        {P(B(1, 2), B(0), B(5001, 10000)), P(0, 0, 0), P(1, 0, 1), false,
         "Abstand Punkt - Gerade = 0", {"10001/20000", "0", "10001/20000"},
         {"5001/10000", "0", "1/2"}},
    };
    // Every case starts from a fresh state. The default locale decides whether the distance shows
    // "0,816" or "0.816"; TearDown resets it to C.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.abstand.toStdString());
        NeuerZustand();
        QLocale::setDefault(f.deutsch ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        punkt(f.p);
        gerade(f.a, f.u);

        abstandPG& a = abstand();
        // With only the point chosen, the status line asks for the line and nothing is computed
        // yet.
        klickAuf(a.List1, 0);
        EXPECT_EQ(a.Label3->text(), "bitte Gerade auswählen");
        klickAuf(a.List2, 0);
        EXPECT_EQ(a.Label3->text(), f.abstand);
        EXPECT_EQ(texte({a.Text1, a.Text2, a.Text3}), f.fuss);
        EXPECT_EQ(a.Text4->text(), "L");
        // The foot lies on g, and PF is perpendicular to u.
        const Punkt F = PunktAusKaesten({a.Text1, a.Text2, a.Text3});
        // F lies on g exactly when AF is parallel to u, that is, when their cross product is the
        // zero vector.
        EXPECT_TRUE(IstNullvektor(Kreuzprodukt(VektorPQ(f.a, F), f.u)));
        // A zero numerator of the exact dot product means PF is perpendicular to u.
        EXPECT_EQ(Skalarprodukt(VektorPQ(f.p, F), f.u).Zaehler, 0);

        spiegelnPg& s = spiegeln();
        // Here the line is chosen first, so the reflection window asks for the point; either order
        // of choice works.
        klickAuf(s.List2, 0);
        EXPECT_EQ(s.Label3->text(), "bitte Punkt auswählen");
        klickAuf(s.List1, 0);
        // On success the reflection window leaves its status line empty, while the distance window
        // shows the distance there.
        EXPECT_EQ(s.Label3->text(), "");
        EXPECT_EQ(texte({s.Text1, s.Text2, s.Text3}), f.bild);
        EXPECT_EQ(s.Text4->text(), "P'");
        // F is the midpoint of P and P', so P' is as far from g as P.
        const Punkt bild = PunktAusKaesten({s.Text1, s.Text2, s.Text3});
        EXPECT_EQ(BruchPlus(f.p.x1, bild.x1), BruchMal(B(2), F.x1));
        EXPECT_EQ(BruchPlus(f.p.x3, bild.x3), BruchMal(B(2), F.x3));
        // The two distances are doubles, so they are compared with EXPECT_DOUBLE_EQ rather than
        // exactly.
        EXPECT_DOUBLE_EQ(AbstandPunktGerade(bild, f.a, f.u), AbstandPunktGerade(f.p, f.a, f.u));
    }
}

// Opening the window again after a full result clears the result boxes and the typed name "F". A
// new choice in the point list alone computes nothing, even though a line was chosen before the
// reopening.
TEST_F(PunktGerade, AOneSidedChoiceKeepsTheLastResult) {
    punkt(P(0, 1, 0));
    punkt(P(0, 2, 0));
    gerade(P(0, 0, 0), P(1, 0, 0));
    abstandPG& a = abstand();
    klickAuf(a.List1, 0);
    klickAuf(a.List2, 0);
    a.Text4->setText("F");
    abstand();
    EXPECT_EQ(a.Label3->text(), "Punkt und Gerade wählen");
    klickAuf(a.List1, 1);
    EXPECT_EQ(a.Label3->text(), "bitte Gerade auswählen");
    EXPECT_EQ(texte({a.Text1, a.Text4}), QStringList({"", ""}));
}

TEST_F(PunktGerade, ALineWithoutDirectionIsReportedOnce) {
    punkt(P(0, 1, 0));
    gerade(P(0, 0, 0), P(0, 0, 0));
    abstandPG& a = abstand();
    klickAuf(a.List1, 0);
    // The queued OK answers exactly one "ein Fehler ist aufgetreten" warning raised by the zero
    // direction. Afterwards no result is shown and the Rechenfehler counter is back at 0.
    rechenfehlerErwarten();
    klickAuf(a.List2, 0);
    EXPECT_EQ(a.Label3->text(), "bitte Gerade auswählen");
    EXPECT_EQ(a.Text1->text(), "");
    EXPECT_EQ(M().Rechenfehler, 0);

    spiegelnPg& s = spiegeln();
    // The reflection window meets the same zero direction with the point chosen first.
    klickAuf(s.List1, 0);
    rechenfehlerErwarten();
    klickAuf(s.List2, 0);
    EXPECT_EQ(s.Label3->text(), "bitte Gerade auswählen");
    EXPECT_EQ(texte({s.Text1, s.Text4}), QStringList({"", ""}));
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(PunktGerade, FootPointAddRefillsOnlyThePointList) {
    punkt(P(0, 1, 0));
    gerade(P(0, 0, 0), P(1, 0, 0));
    abstandPG& a = abstand();
    klickAuf(a.List1, 0);
    klickAuf(a.List2, 0);
    // The foot (0, 0, 0) is stored as point 2 with the proposed name "L", not drawn, and the store
    // is marked changed. Only the point list is refilled and loses its selection; the line list
    // keeps row 0 and the status line keeps the distance.
    a.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(M().Punkte[2].Name, "L");
    EXPECT_EQ(M().Punkte[2].x2, B(0));
    EXPECT_EQ(M().PunktZeichnenFlag[2], Falsch);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(a.List1).last(), "P2=L ( 0 | 0 | 0 )");
    EXPECT_EQ(GewaehlteZeile(a.List1), -1);
    EXPECT_EQ(GewaehlteZeile(a.List2), 0);
    EXPECT_EQ(a.Label3->text(), "Abstand Punkt - Gerade = 1");

    // Typing a bad coordinate is reported at once. The add then stores nothing and the message
    // stays.
    a.Text2->setText("x");
    EXPECT_EQ(a.Label7->text(), "falsche Koordinate(n)");
    a.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(a.Label7->text(), "falsche Koordinate(n)");
}

// The store holds 100 points.
TEST_F(PunktGerade, FullStoreIsTestedFirstOnlyByTheDistanceWindow) {
    punkteVoll();
    abstandPG& a = abstand();
    a.Text2->setText("x");
    // The distance window opens "zuviel" even though a result box holds "x", so for this window
    // the full store is tested before the coordinates.
    zuvielSchliessen();
    a.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzPunkte, 100);

    spiegelnPg& s = spiegeln();
    s.Text2->setText("x");
    EXPECT_EQ(s.Label5->text(), "falsche Koordinate(n)");
    // The reflection window reports its own text "falsche Koordinaten" on the click and opens no
    // other window. Only after the box is valid does it reach the full-store test.
    s.Command2->click();
    EXPECT_EQ(s.Label5->text(), "falsche Koordinaten");
    EXPECT_EQ(nutzer.modaleFenster.last(), "spiegelnPg");
    s.Text2->setText("2");
    zuvielSchliessen();
    s.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzPunkte, 100);
}

TEST_F(PunktGerade, ReflectionAddStoresTheImage) {
    punkt(P(1, 1, 0));
    gerade(P(0, 0, 0), P(1, 1, 1));
    spiegelnPg& s = spiegeln();
    klickAuf(s.List1, 0);
    klickAuf(s.List2, 0);
    // The image (1/3, 1/3, 4/3) of P(1, 1, 0) at the line through the origin with direction (1, 1,
    // 1) is stored as point 2 under the proposed name "P'". The line list keeps its selection.
    s.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(M().Punkte[2].x3, B(4, 3));
    EXPECT_EQ(M().Punkte[2].Name, "P'");
    EXPECT_EQ(zeilen(s.List1).last(), "P2=P' ( 1/3 | 1/3 | 4/3 )");
    EXPECT_EQ(GewaehlteZeile(s.List2), 0);
}

}  // namespace
