// The two windows that build a plane from lines (two lines; a point and a line), opened through
// their menu items and driven through their controls.
#include "EbenenAusGeraden.h"
#include "Geometrie.h"
#include "Hauptfensterfixture.h"
#include "Zustand.h"

namespace {

Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
Punkt P3(Bruch a, Bruch b, Bruch c) { return Punkt{a, b, c, ""}; }
Punkt P3(int a, int b, int c) { return P3(B(a), B(b), B(c)); }

// The counter is raised before the store, so the first point lands at index 1; stored objects
// count from 1, while list rows in the windows count from 0.
void PunktSpeichern(const Punkt& p) { M().Punkte[++M().AnzPunkte] = p; }
// Stores the line A + t*u at the next index from 1 on, like PunktSpeichern; u may be the zero
// vector, which some tests rely on.
void GeradeSpeichern(const Punkt& a, const Vektor& u) {
    Gerade g;
    g.Aufpunkt = a;
    g.Richtung = u;
    M().Geraden[++M().AnzGeraden] = g;
}
// Fills planes 1 to 100 with the horizontal planes x3 = i: normal (0;0;1), d = i, support and
// normal point (0;0;i), and the x1 and x2 unit vectors as directions; a later test uses it to fill
// the plane store.
void HundertEbenen() {
    for (int i = 1; i <= 100; ++i) {
        Ebene e;
        e.Normalenvektor = P3(0, 0, 1);
        e.d = B(i);
        e.Aufpunkt = e.Normalenpunkt = P3(0, 0, i);
        e.u = P3(1, 0, 0);
        e.v = P3(0, 1, 0);
        M().Ebenen[++M().AnzEbenen] = e;
    }
}

// PunkteGleich reports equality as 1; any other value counts as unequal.
bool Gleich(const Punkt& a, const Punkt& b) { return PunkteGleich(a, b) == 1; }
// A zero numerator alone is not enough: a fraction with denominator 0 is not read as zero.
bool IstNull(const Bruch& b) { return b.Zaehler == 0 && b.Nenner != 0; }

// Whether the line A + t*u lies in the plane: n.A = d and n.u = 0, decided exactly.
bool GeradeInEbene(const Gerade& g, const Ebene& e) {
    // Both checks compare exact fractions, so a line that is off the plane by a tiny amount still
    // fails.
    return Skalarprodukt(e.Normalenvektor, g.Aufpunkt) == e.d && IstNull(Skalarprodukt(e.Normalenvektor, g.Richtung));
}

class Ebenenbau : public Hauptfensterfixture {
protected:
    // Triggers the menu action, checks that the two-lines window was the last one shown modal, and
    // returns the window from Fenster::instanz so the test can work its controls.
    Eausgh& zweiGeraden() {
        m->Egh->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "Eausgh");
        return Fenster::instanz<Eausgh>();
    }
    // Same as zweiGeraden, for the point-and-line window.
    EausPug& punktUndGerade() {
        m->EausPing->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "EausPug");
        return Fenster::instanz<EausPug>();
    }
};

TEST_F(Ebenenbau, MenuItemsOpenTheWindowsWithTheirCaptionsAndPrompts) {
    GeradeSpeichern(P3(0, 0, 0), P3(1, 0, 0));
    HundertEbenen();
    // Only the first of the hundred planes counts, so the plane list shows plane 1 alone, in its
    // two rows: coordinate form and parameter form.
    M().AnzEbenen = 1;

    Eausgh& a = zweiGeraden();
    EXPECT_EQ(a.windowTitle(), "Ebene aus sich schneidenden oder parallelen Geraden");
    EXPECT_EQ(QStringList({a.Label1->text(), a.Label3->text(), a.Label4->text(), a.Label5->text(), a.Label6->text(),
                           a.Label7->text(), a.Label8->text(), a.Command1->text(), a.Command2->text()}),
              QStringList({"Gerade  g  :", "Gerade  h  :", "Parameterform  :", "Koordinatengleichung :",
                           "bitte Geraden g und h auswählen", "Name  :", "Ebenenliste", "Ebene hinzufügen", "back"}));
    // The one stored line is offered in both lists, named g1 in the first and h1 in the second.
    EXPECT_EQ(zeilen(a.List1), QStringList({"g1 : x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 )"}));
    EXPECT_EQ(zeilen(a.List2), QStringList({"h1 : x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 )"}));
    EXPECT_EQ(zeilen(a.List3),
              QStringList({"E1 : x3 = 1", "    x = ( 0 ; 0 ; 1 ) + s* ( 1 ; 0 ; 0 ) + t* ( 0 ; 1 ; 0 )"}));

    EausPug& b = punktUndGerade();
    EXPECT_EQ(b.windowTitle(), "Ebene aus Punkt und Gerade (P nicht auf g)");
    EXPECT_EQ(QStringList({b.Label1->text(), b.Label2->text(), b.Label3->text(), b.Label4->text(), b.Label5->text(),
                           b.Label6->text(), b.Command2->text(), b.Command1->text()}),
              QStringList({"Punkt  P  :", "Gerade  g  :", "bitte Punkt und Gerade auswählen", "Name :",
                           "Ebenengleichung :", "Ebenenliste", "Ebene hinzufügen", "back"}));
    // Before any choice the add button is off, and DialogZustand 0 says no plane waits.
    EXPECT_FALSE(b.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
}

TEST_F(Ebenenbau, PositionOfTheTwoLinesDecidesThePlane) {
    GeradeSpeichern(P3(0, 0, 0), P3(1, 0, 0));   // 1: g
    GeradeSpeichern(P3(0, 0, 0), P3(0, 1, 0));   // 2: meets g
    GeradeSpeichern(P3(0, 1, 0), P3(2, 0, 0));   // 3: parallel to g
    GeradeSpeichern(P3(0, 0, 1), P3(0, 1, 0));   // 4: skew to g
    GeradeSpeichern(P3(2, 0, 0), P3(-1, 0, 0));  // 5: g once more
    GeradeSpeichern(P3(1, 1, 1), P3(0, 0, 0));   // 6: without direction

    struct Fall {
        int g, h;
        const char* satz;
        const char* parameterform;
        const char* gleichung;
    };
    // g and h are 1-based line numbers; an empty equation marks a pair that gives no plane. In the
    // parallel case the second direction is the step from h's support point to g's: (0;0;0) -
    // (0;1;0) = (0;-1;0).
    const Fall faelle[] = {
        {1, 2, "g und h schneiden sich : eine Ebene ist definiert  :",
         "x = ( 0 ; 0 ; 0 ) + s* ( 1 ; 0 ; 0 ) + t* ( 0 ; 1 ; 0 )", "E : x3 = 0"},
        {1, 3, "g und h sind parallel : eine Ebene ist definiert  :",
         "x = ( 0 ; 0 ; 0 ) + s* ( 1 ; 0 ; 0 ) + t* ( 0 ; -1 ; 0 )", "E : x3 = 0"},
        {1, 4, "g und h windschief : Ebene nicht definiert", "", ""},
        {1, 1, "g und h sind identisch : Ebene nicht definiert", "", ""},
        {1, 5, "g und h sind identisch : Ebene nicht definiert", "", ""},
        {1, 6, "Richtungsvektor ist Nullvektor", "", ""},
        {6, 1, "Richtungsvektor ist Nullvektor", "", ""},
    };
    Eausgh& w = zweiGeraden();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.g) + " " + std::to_string(f.h));
        // The name box gets a stale text, so each case shows that a new choice empties it.
        w.Text3->setText("alt");
        // List rows count from 0 and line numbers from 1.
        klickAuf(w.List1, f.g - 1);
        klickAuf(w.List2, f.h - 1);
        EXPECT_EQ(w.Label6->text(), f.satz);
        EXPECT_EQ(w.Text1->text(), f.parameterform);
        EXPECT_EQ(w.Text2->text(), f.gleichung);
        EXPECT_EQ(w.Text3->text(), "");
        // A case defines a plane exactly when its expected equation is not empty; then
        // DialogZustand must be 1.
        const bool definiert = *f.gleichung != '\0';
        EXPECT_EQ(M().DialogZustand, definiert ? 1 : 0);
        if (definiert) {
            // Ebenen[0] holds the computed plane that waits to be added; both chosen lines must
            // lie in it.
            EXPECT_TRUE(GeradeInEbene(M().Geraden[f.g], M().Ebenen[0]));
            EXPECT_TRUE(GeradeInEbene(M().Geraden[f.h], M().Ebenen[0]));
        }
    }
    // Nothing is ready after a refused pair.
    w.Command1->click();
    EXPECT_EQ(M().AnzEbenen, 0);
}

TEST_F(Ebenenbau, PlaneFromTwoLinesIsAddedOnce) {
    GeradeSpeichern(P3(1, 2, 3), P3(1, 1, 0));
    GeradeSpeichern(P3(2, 3, 3), P3(0, 2, 4));
    Eausgh& w = zweiGeraden();
    // Choosing h first leaves g missing, and the prompt asks for it.
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label6->text(), "bitte Gerade g auswählen");
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label6->text(), "g und h schneiden sich : eine Ebene ist definiert  :");
    // The lower-case name is stored capitalised and written back to the box.
    w.Text3->setText("e");
    w.Command1->click();

    ASSERT_EQ(M().AnzEbenen, 1);
    const Ebene& e = M().Ebenen[1];
    EXPECT_EQ(e.Name, "E");
    EXPECT_EQ(w.Text3->text(), "E");
    EXPECT_TRUE(Gleich(e.Aufpunkt, P3(1, 2, 3)));
    EXPECT_TRUE(Gleich(e.Normalenpunkt, P3(1, 2, 3)));
    EXPECT_TRUE(Gleich(e.u, P3(1, 1, 0)));
    EXPECT_TRUE(Gleich(e.v, P3(0, 2, 4)));
    // u x v = (1;1;0) x (0;2;4) = (4;-4;2), shortened by the common factor 2; then d = n.A = 2 - 4
    // + 3 = 1.
    EXPECT_TRUE(Gleich(e.Normalenvektor, P3(2, -2, 1)));
    EXPECT_EQ(e.d, B(1));
    EXPECT_TRUE(GeradeInEbene(M().Geraden[1], e));
    EXPECT_TRUE(GeradeInEbene(M().Geraden[2], e));
    EXPECT_EQ(M().Geaendert, 1);
    // Each plane takes two rows in the plane list.
    EXPECT_EQ(w.List3->count(), 2);
    EXPECT_EQ(M().DialogZustand, 0);
    // DialogZustand is 0 after the add, so a second click stores nothing.
    w.Command1->click();
    EXPECT_EQ(M().AnzEbenen, 1);
}

TEST_F(Ebenenbau, PlaneThroughPointAndLineIsAddedAndTheButtonFollowsTheResult) {
    PunktSpeichern(P3(0, 1, 0));
    GeradeSpeichern(P3(0, 0, 0), P3(1, 0, 0));
    EausPug& w = punktUndGerade();
    // The point alone is not enough: the prompt asks for the line, and the button stays off.
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Gerade auswählen");
    EXPECT_FALSE(w.Command2->isEnabled());
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(w.Text2->text(), "E : x3 = 0");
    EXPECT_TRUE(w.Command2->isEnabled());

    w.Text1->setText("boden");
    // As checked below, the line's support point becomes the plane's, the second direction is A -
    // P = (0;0;0) - (0;1;0) = (0;-1;0), P is kept as Normalenpunkt, and the name is capitalised.
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    const Ebene& e = M().Ebenen[1];
    EXPECT_EQ(e.Name, "Boden");
    EXPECT_TRUE(Gleich(e.Aufpunkt, P3(0, 0, 0)));
    EXPECT_TRUE(Gleich(e.u, P3(1, 0, 0)));
    EXPECT_TRUE(Gleich(e.v, P3(0, -1, 0)));
    EXPECT_TRUE(Gleich(e.Normalenpunkt, P3(0, 1, 0)));
    EXPECT_TRUE(GeradeInEbene(M().Geraden[1], e));
    EXPECT_EQ(Skalarprodukt(e.Normalenvektor, M().Punkte[1]), e.d);
    EXPECT_FALSE(w.Command2->isEnabled());
    // After the add the button is off again, and the plane list starts with the new plane under
    // its number and name.
    EXPECT_EQ(zeilen(w.List3).first(), "E1=Boden : x3 = 0");
}

TEST_F(Ebenenbau, PointOnTheLineGivesNoPlaneAPointVeryNearItDoes) {
    PunktSpeichern(P3(5, 0, 0));
    PunktSpeichern(P3(B(0), B(1, 20000), B(0)));
    GeradeSpeichern(P3(0, 0, 0), P3(1, 0, 0));
    EausPug& w = punktUndGerade();
    // The line is chosen first, so choosing the point triggers the computation; (5;0;0) lies on
    // the x1 axis, which is g.
    klickAuf(w.List2, 0);
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "Ebene nicht definiert : P liegt auf g");
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    // Off the line by 1/20000: decided exactly, the plane x3 = 0 exists.
    klickAuf(w.List1, 1);
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(w.Text2->text(), "E : x3 = 0");
    EXPECT_TRUE(w.Command2->isEnabled());
}

TEST_F(Ebenenbau, WithoutPointsTheHintRowChoosesNoPoint) {
    GeradeSpeichern(P3(0, 0, 0), P3(1, 0, 0));
    EausPug& w = punktUndGerade();
    // With no points, the list holds one hint row.
    EXPECT_EQ(zeilen(w.List1), QStringList({">leer<: Punkt vorher eingeben!"}));
    klickAuf(w.List2, 0);
    // Clicking the hint row chooses no point, so the prompt still asks for one.
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Punkt auswählen");
    EXPECT_FALSE(w.Command2->isEnabled());

    PunktSpeichern(P3(0, 1, 0));
    // Reopening the same window refills its point list with the newly stored point.
    punktUndGerade();
    EXPECT_EQ(zeilen(w.List1), QStringList({"P1 ( 0 | 1 | 0 )"}));
}

TEST_F(Ebenenbau, LineWithoutDirectionIsNamedWithoutAnErrorReport) {
    PunktSpeichern(P3(0, 1, 0));
    GeradeSpeichern(P3(0, 0, 0), P3(0, 0, 0));
    EausPug& w = punktUndGerade();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // The zero direction is named in the message line; no message box is shown and nothing waits.
    EXPECT_EQ(w.Label3->text(), "Richtungsvektor ist Nullvektor");
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
}

TEST_F(Ebenenbau, FullPlaneStoreShowsZuvielAndKeepsTheResultReady) {
    PunktSpeichern(P3(0, 1, 0));
    GeradeSpeichern(P3(0, 0, 0), P3(1, 0, 0));
    GeradeSpeichern(P3(0, 0, 0), P3(0, 1, 0));
    HundertEbenen();

    EausPug& b = punktUndGerade();
    klickAuf(b.List1, 0);
    klickAuf(b.List2, 0);
    // Each add into the full store is expected to show the "zuviel" window; zuvielSchliessen is
    // called once before each such click, three times in this test.
    zuvielSchliessen();
    b.Command2->click();
    // The refused add keeps the result: the button stays on and DialogZustand stays 1.
    EXPECT_TRUE(b.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 1);

    Eausgh& a = zweiGeraden();
    klickAuf(a.List1, 0);
    klickAuf(a.List2, 1);
    // Two adds from the two-lines window, each refused the same way.
    for (int i = 0; i < 2; ++i) {
        zuvielSchliessen();
        a.Command1->click();
    }
    EXPECT_EQ(M().DialogZustand, 1);
    EXPECT_EQ(M().AnzEbenen, 100);
    // No plane was stored, so Geaendert stays 0.
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(nutzer.modaleFenster.count("zuviel"), 3);
}

TEST_F(Ebenenbau, OverflowBetweenTheLinesIsReportedOnceAndLeavesNothingReady) {
    // Parallel lines: the second direction (2147483649;0;0) from h to g does not fit.
    GeradeSpeichern(P3(2147483647, 0, 0), P3(0, 1, 0));
    GeradeSpeichern(P3(-2, 0, 0), P3(0, 1, 0));
    // Crossing lines: the same step between the support points is no part of the plane.
    GeradeSpeichern(P3(2147483647, 0, 0), P3(1, 0, 0));
    Eausgh& w = zweiGeraden();
    klickAuf(w.List1, 0);
    // Announces the one message box that is expected, answered with Weiter and carrying the
    // overflow warning.
    nutzer.meldung(Antwort::Weiter, QString("         Zahlen zu gross (>2147483648)"),
                   QString("Warnung : ein Fehler ist aufgetreten"));
    klickAuf(w.List2, 1);
    // Only that one message appears; the equation stays empty, nothing waits and Rechenfehler is
    // back at 0, so the add below stores nothing.
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
    w.Command1->click();
    EXPECT_EQ(M().AnzEbenen, 0);

    klickAuf(w.List1, 2);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Label6->text(), "g und h schneiden sich : eine Ebene ist definiert  :");
    EXPECT_EQ(w.Text2->text(), "E : x3 = 0");
}

TEST_F(Ebenenbau, PlaneThroughPointAndLineWithLargeProductsIsNoError) {
    // n = u x (A - P) = (0;0;2147483647²) before it is made integer: the plane is x3 = 0.
    PunktSpeichern(P3(0, 0, 0));
    GeradeSpeichern(P3(0, 2147483647, 0), P3(2147483647, 0, 0));
    EausPug& w = punktUndGerade();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(w.Text2->text(), "E : x3 = 0");
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    // The second direction is A - P = (0;2147483647;0), which stays within 32 bits.
    EXPECT_TRUE(Gleich(M().Ebenen[1].v, P3(0, 2147483647, 0)));
}

}  // namespace
