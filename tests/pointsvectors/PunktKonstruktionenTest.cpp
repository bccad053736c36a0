// The windows X = P + v, the reflection at a point and the midpoint, opened through the menu and
// driven through their controls.
#include "PunktKonstruktionen.h"
#include "PunktdialogFixture.h"

#include <functional>

namespace {

// The fixture adds nothing; each test opens the windows through oeffnen with their menu actions.
class PunktKonstruktionen : public Punktdialoge {};

TEST_F(PunktKonstruktionen, MenuItemsOpenTheWindowsWithTheirTexts) {
    puPlusve& x = oeffnen<puPlusve>(m->XPv);
    EXPECT_EQ(x.windowTitle(), "Punkt + Vektor = neuer Punkt");
    // In this window Command1 is the add button and Command2 is back; the midpoint window has them
    // the other way round.
    EXPECT_EQ(QStringList({x.Label1->text(), x.Label2->text(), x.Label3->text(), x.Label4->text(), x.Label5->text(),
                           x.Label6->text(), x.Label7->text(), x.Command1->text(), x.Command2->text()}),
              QStringList({"+", "Punkt", "Vektor", "x  =  p + v  =", "+", "=", "neuer Punkt ; Name :",
                           "Punkt hinzufügen", "back"}));

    // The point reflection window has no button texts checked here; Label14 is the separator
    // between coordinates.
    SpiegelnPP& s = oeffnen<SpiegelnPP>(m->Punktspiegeln);
    EXPECT_EQ(s.windowTitle(), "Punkt spiegeln an Punkt");
    EXPECT_EQ(QStringList({s.Label1->text(), s.Label2->text(), s.Label3->text(), s.Label4->text(), s.Label7->text(),
                           s.Label8->text(), s.Label9->text(), s.Label13->text(), s.Label16->text(), s.Label17->text()}),
              QStringList({"Punkt  A", "spiegeln an", "Punkt  Z", " A (", ")", "spiegeln an", "Z (",
                           "Spiegelpunkt A' (", ")", "Name :"}));
    EXPECT_EQ(s.Label14->text(), "|");

    mittePQ& w = oeffnen<mittePQ>(m->MPQ);
    EXPECT_EQ(w.windowTitle(), "Mitte von P und Q");
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label3->text(), w.Label6->text(), w.Label9->text(),
                           w.Command1->text(), w.Command2->text()}),
              QStringList({"Punkt  P :", "Punkt  Q :", "Mitte  M (", ")", "Name :", "back", "Punkt hinzufügen"}));
    // All three menu actions must be in verbunden, or they would open nothing.
    for (QAction* a : {m->XPv, m->MPQ, m->Punktspiegeln}) EXPECT_TRUE(m->verbunden.contains(a));
}

TEST_F(PunktKonstruktionen, OpenersFillTheListsAndClearWhatTheLastUseLeft) {
    // No point: the point list of X = P + v shows the two hint rows, the vector list every vector.
    vektor(P(1, 2, 3, "a"));
    puPlusve& x = oeffnen<puPlusve>(m->XPv);
    EXPECT_EQ(zeilen(x.List1), QStringList({"... Punkt erst bei 'Punkte' -'Bearbeiten'", "...Eingeben und hinzufügen"}));
    EXPECT_EQ(zeilen(x.List2), QStringList({"v1=a = ( 1 ; 2 ; 3 )"}));
    // A hint row names no point: nothing is shown or computed.
    klickAuf(x.List2, 0);
    // Row 1 is the second hint row. Choosing it leaves the point boxes and the sum empty, while
    // the vector chosen before still fills Text4 to Text6.
    klickAuf(x.List1, 1);
    EXPECT_EQ(texte({x.Text1, x.Text7}), QStringList({"", ""}));
    EXPECT_EQ(texte({x.Text4, x.Text5, x.Text6}), QStringList({"1", "2", "3"}));

    // The name box and the status line are dirtied before reopening. The reopening then empties
    // them, empties the vector boxes and drops the vector list's selection.
    x.Text10->setText("alt");
    x.Label8->setText("alt");
    punkt(P(1, 0, 0, "A"));
    oeffnen<puPlusve>(m->XPv);
    EXPECT_EQ(zeilen(x.List1), QStringList({"P1=A ( 1 | 0 | 0 )"}));
    EXPECT_EQ(texte({x.Text4, x.Text10}), QStringList({"", ""}));
    EXPECT_EQ(x.Label8->text(), "");
    EXPECT_EQ(GewaehlteZeile(x.List2), -1);

    SpiegelnPP& s = oeffnen<SpiegelnPP>(m->Punktspiegeln);
    // The reflection window lists the same point with the role prefixes A and Z instead of P.
    EXPECT_EQ(zeilen(s.List1), QStringList({"A1=A ( 1 | 0 | 0 )"}));
    EXPECT_EQ(zeilen(s.List2), QStringList({"Z1=A ( 1 | 0 | 0 )"}));

    mittePQ& w = oeffnen<mittePQ>(m->MPQ);
    // Once both points are chosen, the midpoint window proposes the name "M". Reopening empties
    // the result and the name and sets both status labels to "kein Punkt ausgewählt".
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Text4->text(), "M");
    EXPECT_EQ(w.Label7->text(), "");
    oeffnen<mittePQ>(m->MPQ);
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text4}), QStringList({"", "", "", ""}));
    EXPECT_EQ(w.Label7->text(), "kein Punkt ausgewählt");
    EXPECT_EQ(w.Label8->text(), "kein Punkt ausgewählt");
    EXPECT_EQ(zeilen(w.List2), QStringList({"Q1=A ( 1 | 0 | 0 )"}));
}

TEST_F(PunktKonstruktionen, PointPlusVectorShowsTheExactSumAndAddsIt) {
    // The point (1/2 | 3 | −4) plus the vector (1/2 | −3 | 1) gives the exact sum (1 | 0 | −3).
    punkt(P(B(1, 2), B(3), B(-4), "A"));
    vektor(P(B(1, 2), B(-3), B(1)));
    puPlusve& x = oeffnen<puPlusve>(m->XPv);
    klickAuf(x.List1, 0);
    EXPECT_EQ(texte({x.Text1, x.Text2, x.Text3}), QStringList({"1/2", "3", "-4"}));
    EXPECT_EQ(x.Text7->text(), "");  // one list only: nothing computed
    klickAuf(x.List2, 0);
    EXPECT_EQ(texte({x.Text4, x.Text5, x.Text6}), QStringList({"1/2", "-3", "1"}));
    EXPECT_EQ(texte({x.Text7, x.Text8, x.Text9}), QStringList({"1", "0", "-3"}));
    EXPECT_EQ(x.Text10->text(), "");  // no name is proposed

    // A lower-case name is stored as the capital "X" and written back into the name box.
    x.Text10->setText("x");
    x.Command1->click();
    const Modul& s = M();
    ASSERT_EQ(s.AnzPunkte, 2);
    EXPECT_EQ(s.Punkte[2].x1, B(1));
    EXPECT_EQ(s.Punkte[2].x3, B(-3));
    EXPECT_EQ(s.Punkte[2].Name, "X");
    EXPECT_EQ(s.PunktZeichnenFlag[2], Falsch);
    EXPECT_EQ(s.Geaendert, 1);
    EXPECT_EQ(x.Text10->text(), "X");
    EXPECT_EQ(zeilen(x.List1).last(), "P2=X ( 1 | 0 | -3 )");
    EXPECT_EQ(GewaehlteZeile(x.List1), -1);
    // The new row is appended to the point list, which loses its selection. The vector list is not
    // refilled and keeps row 0.
    EXPECT_EQ(GewaehlteZeile(x.List2), 0);  // only the point list is refilled
}

TEST_F(PunktKonstruktionen, ReflectionAtAPointHasTheCentreAsMidpoint) {
    struct Fall {
        Punkt a, z;
        QStringList bild;
    } faelle[] = {
        {P(1, 2, 3), P(0, 0, 0), {"-1", "-2", "-3"}},
        {P(B(1, 2), B(-1), B(0)), P(B(1, 3), B(2), B(5, 4)), {"1/6", "5", "5/2"}},
        {P(4, 5, 6), P(4, 5, 6), {"4", "5", "6"}},  // A = Z gives A
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        punkt(f.a);
        punkt(f.z);
        // A is stored as point 1 and Z as point 2, and both lists show every point, so Z is row 1
        // of the second list.
        SpiegelnPP& s = oeffnen<SpiegelnPP>(m->Punktspiegeln);
        klickAuf(s.List1, 0);
        klickAuf(s.List2, 1);
        EXPECT_EQ(s.Text1->text(), QString::fromStdString(BruchText(f.a.x1)));
        EXPECT_EQ(s.Text4->text(), QString::fromStdString(BruchText(f.z.x1)));
        EXPECT_EQ(texte({s.Text7, s.Text8, s.Text9}), f.bild);
        EXPECT_EQ(s.Text10->text(), "A'");
        // The image is stored as point 3 under the proposed name "A'".
        s.Command1->click();
        // Z is the midpoint of A and A'.
        const Punkt& b = M().Punkte[3];
        EXPECT_EQ(BruchPlus(f.a.x1, b.x1), BruchMal(B(2), f.z.x1));
        EXPECT_EQ(BruchPlus(f.a.x3, b.x3), BruchMal(B(2), f.z.x3));
        EXPECT_EQ(b.Name, "A'");
        // Both lists are refilled with their prefixes and lose their selection.
        EXPECT_EQ(zeilen(s.List1).size(), 3);
        EXPECT_TRUE(zeilen(s.List2).last().startsWith("Z3=A'"));
        EXPECT_EQ(GewaehlteZeile(s.List1), -1);
        EXPECT_EQ(GewaehlteZeile(s.List2), -1);
    }
}

TEST_F(PunktKonstruktionen, ReflectionEmptiesItsResultWhileAChoiceIsMissing) {
    punkt(P(1, 2, 3));
    SpiegelnPP& s = oeffnen<SpiegelnPP>(m->Punktspiegeln);
    // A stale result is planted first. Choosing only the centre fills the Z boxes and empties the
    // A boxes and every result box.
    s.Text7->setText("9");
    klickAuf(s.List2, 0);
    EXPECT_EQ(texte({s.Text4, s.Text5, s.Text6}), QStringList({"1", "2", "3"}));
    EXPECT_EQ(texte({s.Text1, s.Text7, s.Text8, s.Text9}), QStringList({"", "", "", ""}));
}

TEST_F(PunktKonstruktionen, MidpointNamesTheListWithoutAChoice) {
    punkt(P(1, 0, 0));
    punkt(P(0, 0, 0));
    mittePQ& w = oeffnen<mittePQ>(m->MPQ);
    w.Text1->setText("7");
    // A choice in the second list alone sets the first list's status label and leaves the result
    // boxes as they were.
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label7->text(), "kein Punkt ausgewählt");
    EXPECT_EQ(w.Label8->text(), "");
    EXPECT_EQ(w.Text1->text(), "7");  // unchanged

    // The points (1, 0, 0) and (0, 0, 0) have the midpoint (1/2, 0, 0), and the name "M" is
    // proposed.
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label7->text(), "");
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text4}), QStringList({"1/2", "0", "0", "M"}));
    klickAuf(w.List2, 0);  // the same point twice gives that point
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"1", "0", "0"}));

    // Command2 is the add button here. Both lists are refilled, with their prefixes P and Q.
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 3);
    EXPECT_EQ(M().Punkte[3].Name, "M");
    EXPECT_EQ(zeilen(w.List1).last(), "P3=M ( 1 | 0 | 0 )");
    EXPECT_EQ(zeilen(w.List2).last(), "Q3=M ( 1 | 0 | 0 )");
}

// What the add button of each window reads: its result boxes, name box and status line.
struct Addfenster {
    const char* name;
    // Returns the opened window as Fenster&. The other functions cast it back to the concrete
    // type, which is valid only for the window this entry opened.
    std::function<Fenster&()> oeffnen;
    std::function<Kaesten3(Fenster&)> ergebnis;
    std::function<QLineEdit*(Fenster&)> namensfeld;
    std::function<QLabel*(Fenster&)> status;
    std::function<QPushButton*(Fenster&)> knopf;
};

}  // namespace

class PunktAdd : public PunktKonstruktionen {
protected:
    // Lists the three windows with their own boxes. The midpoint window's result boxes are Text1
    // to Text3, while the other two use Text7 to Text9; the status labels are Label8, Label18 and
    // Label10.
    std::vector<Addfenster> fenster() {
        return {
            {"puPlusve", [this]() -> Fenster& { return oeffnen<puPlusve>(m->XPv); },
             [](Fenster& f) { auto& w = static_cast<puPlusve&>(f); return Kaesten3{w.Text7, w.Text8, w.Text9}; },
             [](Fenster& f) { return static_cast<puPlusve&>(f).Text10; },
             [](Fenster& f) { return static_cast<puPlusve&>(f).Label8; },
             [](Fenster& f) { return static_cast<puPlusve&>(f).Command1; }},
            {"SpiegelnPP", [this]() -> Fenster& { return oeffnen<SpiegelnPP>(m->Punktspiegeln); },
             [](Fenster& f) { auto& w = static_cast<SpiegelnPP&>(f); return Kaesten3{w.Text7, w.Text8, w.Text9}; },
             [](Fenster& f) { return static_cast<SpiegelnPP&>(f).Text10; },
             [](Fenster& f) { return static_cast<SpiegelnPP&>(f).Label18; },
             [](Fenster& f) { return static_cast<SpiegelnPP&>(f).Command1; }},
            {"mittePQ", [this]() -> Fenster& { return oeffnen<mittePQ>(m->MPQ); },
             [](Fenster& f) { auto& w = static_cast<mittePQ&>(f); return Kaesten3{w.Text1, w.Text2, w.Text3}; },
             [](Fenster& f) { return static_cast<mittePQ&>(f).Text4; },
             [](Fenster& f) { return static_cast<mittePQ&>(f).Label10; },
             [](Fenster& f) { return static_cast<mittePQ&>(f).Command2; }},
        };
    }
};

TEST_F(PunktAdd, EachWindowChecksTypedCoordinatesAndKeepsTheNameRule) {
    for (const Addfenster& a : fenster()) {
        SCOPED_TRACE(a.name);
        // Each window starts from an empty store, so the stored point numbers begin at 1.
        NeuerZustand();
        Fenster& w = a.oeffnen();
        const Kaesten3 k = a.ergebnis(w);
        QLabel* status = a.status(w);

        // Typing is checked at once; the add refuses and stores nothing.
        tippen({k.x1, k.x2, k.x3}, {"1/0", "2", "3"});
        EXPECT_EQ(status->text(), "falsche Koordinate(n)");
        status->setText("");
        a.knopf(w)->click();
        EXPECT_EQ(status->text(), "falsche Koordinate(n)");
        EXPECT_EQ(M().AnzPunkte, 0);
        EXPECT_EQ(M().Geaendert, 0);

        // An emptied box is 0; a lower-case name gets its capital.
        tippen({k.x1, k.x2, k.x3}, {"", "2,5", "-3/6"});
        EXPECT_EQ(status->text(), "");
        a.namensfeld(w)->setText("m");
        a.knopf(w)->click();
        ASSERT_EQ(M().AnzPunkte, 1);
        EXPECT_EQ(M().Punkte[1].x1, B(0));
        EXPECT_EQ(M().Punkte[1].x2, B(5, 2));
        EXPECT_EQ(M().Punkte[1].x3, B(-1, 2));
        EXPECT_EQ(M().Punkte[1].Name, "M");
        EXPECT_EQ(a.namensfeld(w)->text(), "M");

        // A second press stores the same point again; a name that starts with a digit is dropped.
        a.namensfeld(w)->setText("1a");
        a.knopf(w)->click();
        EXPECT_EQ(M().AnzPunkte, 2);
        EXPECT_EQ(M().Punkte[2].Name, "");
        EXPECT_EQ(a.namensfeld(w)->text(), "");
    }
}

TEST_F(PunktAdd, AFullStoreOpensZuviel) {
    for (const Addfenster& a : fenster()) {
        SCOPED_TRACE(a.name);
        NeuerZustand();
        while (M().AnzPunkte < 99) punkt(P(0, 0, 0));
        Fenster& w = a.oeffnen();
        const Kaesten3 k = a.ergebnis(w);
        tippen({k.x1, k.x2, k.x3}, {"1", "2", "3"});
        a.knopf(w)->click();
        EXPECT_EQ(M().AnzPunkte, 100);
        // The answer for the "zuviel" window is queued before the second click, which stores
        // nothing.
        zuvielSchliessen();
        a.knopf(w)->click();
        EXPECT_EQ(M().AnzPunkte, 100);
        EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    }
}

TEST_F(PunktKonstruktionen, OverflowIsReportedOnceAndShowsNothing) {
    // 2147483647 is the largest 32-bit value, so adding 1 to x1 overflows. The queued answer
    // covers the single warning, no sum is shown, and the counter is back at 0.
    punkt(P(2147483647, 0, 0));
    vektor(P(1, 0, 0));
    puPlusve& x = oeffnen<puPlusve>(m->XPv);
    klickAuf(x.List1, 0);
    rechenfehlerErwarten();
    klickAuf(x.List2, 0);
    EXPECT_EQ(texte({x.Text7, x.Text8, x.Text9}), QStringList({"", "", ""}));
    EXPECT_EQ(M().Rechenfehler, 0);

    // The midpoint of P1 and (1/2|0|0) is 4294967295/4 and does not fit.
    punkt(Punkt{Bruch{1, 2}, Bruch{0, 1}, Bruch{0, 1}, {}});
    mittePQ& w = oeffnen<mittePQ>(m->MPQ);
    klickAuf(w.List1, 0);
    rechenfehlerErwarten();
    klickAuf(w.List2, 1);
    EXPECT_EQ(texte({w.Text1, w.Text4}), QStringList({"", ""}));
    EXPECT_EQ(M().Rechenfehler, 0);
    // P1 with itself: the sum exceeds 32 bits, the midpoint does not; no report.
    klickAuf(w.List2, 0);
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text4}), QStringList({"2147483647", "0", "0", "M"}));
}

// Back hides the window, enables the main window that was disabled by hand, and shows it.
TEST_F(PunktKonstruktionen, BackHidesTheWindowAndShowsTheMainWindow) {
    mittePQ& w = oeffnen<mittePQ>(m->MPQ);
    m->setEnabled(false);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(m->isVisible());
}
