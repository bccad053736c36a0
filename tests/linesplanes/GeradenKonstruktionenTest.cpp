// The four windows that build a line from stored objects, opened through their menu items and
// driven through their controls.
#include "Geometrie.h"
#include "GeradenKonstruktionen.h"
#include "Hauptfensterfixture.h"
#include "Listentexte.h"
#include "Zustand.h"

namespace {

// The denominator defaults to 1, so B(3) is the whole number 3.
Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
Punkt P3(Bruch a, Bruch b, Bruch c, const std::string& name = "") { return Punkt{a, b, c, name}; }
// P3 also builds direction and normal vectors, as the helpers below pass its result as a Vektor.
Punkt P3(int a, int b, int c) { return P3(B(a), B(b), B(c)); }

// The count is raised before the store, so stored objects take the indices from 1 upwards.
void PunktSpeichern(const Punkt& p) { M().Punkte[++M().AnzPunkte] = p; }
void VektorSpeichern(const Vektor& v) { M().Vektoren[++M().AnzVektoren] = v; }
void GeradeSpeichern(const Punkt& a, const Vektor& u) {
    Gerade g;
    g.Aufpunkt = a;
    g.Richtung = u;
    M().Geraden[++M().AnzGeraden] = g;
}
// A plane given only by what the line through P perpendicular to it reads: its normal.
void EbeneSpeichern(const Vektor& n) {
    Ebene e;
    e.Normalenvektor = n;
    // Only the normal is set to a real value; the other fields are zeroed.
    e.Aufpunkt = e.Normalenpunkt = P3(0, 0, 0);
    e.u = e.v = P3(0, 0, 0);
    e.d = B(0);
    M().Ebenen[++M().AnzEbenen] = e;
}

// PunkteGleich reports equal coordinates as 1.
bool GleicheKoordinaten(const Punkt& a, const Punkt& b) { return PunkteGleich(a, b) == 1; }

// Whether X lies on the line A + t*u (X - A parallel to u).
bool AufGerade(const Punkt& X, const Gerade& g) {
    // Vielfaches returns 0/0 when A→X is not a multiple of u; any other result counts as lying on
    // the line.
    const Bruch k = Vielfaches(VektorPQ(g.Aufpunkt, X), g.Richtung);
    return !(k.Zaehler == 0 && k.Nenner == 0);
}

class Geradenbau : public Hauptfensterfixture {
protected:
    // Triggers the menu action, checks that the window named by name opened last, and returns its
    // single instance.
    template <typename W>
    W& oeffnen(QAction* punkt, const char* name) {
        punkt->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), name);
        return Fenster::instanz<W>();
    }
    gausPQ& pq() { return oeffnen<gausPQ>(m->g2P, "gausPQ"); }
    gausPv& pv() { return oeffnen<gausPv>(m->gPV, "gausPv"); }
    gparh& parallel() { return oeffnen<gparh>(m->gPph, "gparh"); }
    gPsenkrE& senkrecht() { return oeffnen<gPsenkrE>(m->gPsE, "gPsenkrE"); }

    // Fills the line store with 100 parallel lines, the count at which
    // FullLineStoreShowsZuvielInEveryWindow expects every add to be refused.
    void hundertGeraden() {
        for (int i = 1; i <= 100; ++i) GeradeSpeichern(P3(i, 0, 0), P3(1, 0, 0));
    }
};

TEST_F(Geradenbau, MenuItemsOpenTheWindowsWithTheirCaptionsAndPrompts) {
    PunktSpeichern(P3(1, 2, 3));
    VektorSpeichern(P3(0, 0, 1));
    GeradeSpeichern(P3(0, 0, 0), P3(1, 0, 0));
    EbeneSpeichern(P3(0, 0, 1));

    gausPQ& a = pq();
    EXPECT_EQ(a.windowTitle(), "Gerade aus P und Q");
    EXPECT_EQ(QStringList({a.Label1->text(), a.Label2->text(), a.Label3->text(), a.Label4->text(), a.Label5->text(),
                           a.Check1->text(), a.Command2->text(), a.Command1->text()}),
              QStringList({"Punkt  P :", "Punkt  Q :", "bitte P und Q auswählen", "g :", "Name :", "vereinfachen",
                           "Gerade hinzufügen", "back"}));
    EXPECT_EQ(zeilen(a.List1), QStringList({"P1 ( 1 | 2 | 3 )"}));
    // The same stored point is listed as P1 in the first list and as Q1 in the second.
    EXPECT_EQ(zeilen(a.List2), QStringList({"Q1 ( 1 | 2 | 3 )"}));
    EXPECT_EQ(zeilen(a.List3), QStringList({"g1 : x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 )"}));

    gausPv& b = pv();
    EXPECT_EQ(b.windowTitle(), "Gerade aus Punkt und Richtungsvektor");
    EXPECT_EQ(QStringList({b.Label2->text(), b.Label3->text()}),
              QStringList({"Richtungsvektor  u :", "bitte P und u auswählen"}));
    EXPECT_EQ(zeilen(b.List2), QStringList({"u1 = ( 0 ; 0 ; 1 )"}));

    gparh& c = parallel();
    EXPECT_EQ(c.windowTitle(), "Gerade h durch P parallel zu g");
    EXPECT_EQ(QStringList({c.Label2->text(), c.Label3->text(), c.Label4->text(), c.Label5->text()}),
              QStringList({"Gerade  g :", "h :", "Name :", "bitte P und g auswählen"}));
    EXPECT_EQ(zeilen(c.List2), QStringList({"g1 : x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 )"}));

    gPsenkrE& d = senkrecht();
    EXPECT_EQ(d.windowTitle(), "Gerade durch einen Punkt P senkrecht zu einer Ebene E");
    EXPECT_EQ(QStringList({d.Label1->text(), d.Label2->text(), d.Label3->text(), d.Label4->text(), d.Label5->text(),
                           d.Label6->text(), d.Label8->text()}),
              QStringList({"Punkt  P  :", "Ebene  E  :", "bitte Punkt P auswählen", "bitte Ebene E auswählen",
                           "Geradenliste", "Geradengleichung  :", "Name :"}));
    // One plane gives two rows in List3; the tests choose it through either row.
    EXPECT_EQ(d.List3->count(), 2);
    EXPECT_EQ(zeilen(d.List2), QStringList({"g1 : x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 )"}));
    EXPECT_EQ(M().DialogZustand, 0);
}

TEST_F(Geradenbau, LineThroughTwoPointsIsShownSimplifiedAndAdded) {
    PunktSpeichern(P3(1, 2, 3));
    PunktSpeichern(P3(2, 4, 7));
    PunktSpeichern(P3(3, 2, 3));
    gausPQ& w = pq();
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Punkt Q auswählen");
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label3->text(), "");
    // Q - P = (2|4|7) - (1|2|3) = (1|2|4).
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 2 ; 3 ) + t * ( 1 ; 2 ; 4 ) ");

    klickAuf(w.List2, 2);
    // (3|2|3) - (1|2|3) = (2|0|0); ticking simplify below shortens it to (1|0|0).
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 2 ; 3 ) + t * ( 2 ; 0 ; 0 ) ");
    w.Check1->setChecked(true);
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 2 ; 3 ) + t * ( 1 ; 0 ; 0 ) ");
    w.Text2->setText("H");
    w.Command2->click();

    ASSERT_EQ(M().AnzGeraden, 1);
    const Gerade& g = M().Geraden[1];
    EXPECT_TRUE(GleicheKoordinaten(g.Aufpunkt, P3(1, 2, 3)));
    EXPECT_TRUE(GleicheKoordinaten(g.Richtung, P3(1, 0, 0)));
    EXPECT_TRUE(AufGerade(M().Punkte[3], g));
    // The typed name "H" is stored in lower case.
    EXPECT_EQ(g.Name, "h");
    EXPECT_EQ(w.Text2->text(), "h");
    // A new line is not flagged for drawing.
    EXPECT_EQ(M().GeradeZeichnenFlag[1], 0);
    EXPECT_EQ(M().Geaendert, 1);
    // The line list is rebuilt after the add and shows the new name.
    EXPECT_EQ(zeilen(w.List3), QStringList({"g1=h : x = ( 1 ; 2 ; 3 ) + t * ( 1 ; 0 ; 0 )"}));

    // The selections stay: a second click adds the same line again.
    w.Text2->setText("1g");
    w.Command2->click();
    ASSERT_EQ(M().AnzGeraden, 2);
    EXPECT_TRUE(GleicheKoordinaten(M().Geraden[2].Richtung, P3(1, 0, 0)));
    // A name that begins with a digit is stored as an empty name.
    EXPECT_EQ(M().Geraden[2].Name, "");
}

TEST_F(Geradenbau, PromptsNameWhatIsNotChosenYet) {
    PunktSpeichern(P3(1, 2, 3));
    gausPQ& w = pq();
    // With nothing chosen, the add button only prompts and stores nothing.
    w.Command2->click();
    EXPECT_EQ(w.Label3->text(), "bitte Punkt Q auswählen");
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Punkt P auswählen");
    EXPECT_EQ(M().AnzGeraden, 0);

    VektorSpeichern(P3(1, 0, 0));
    gausPv& v = pv();
    klickAuf(v.List1, 0);
    EXPECT_EQ(v.Label3->text(), "bitte Vektor u auswählen");

    gparh& h = parallel();
    klickAuf(h.List1, 0);
    EXPECT_EQ(h.Label5->text(), "bitte Gerade g auswählen");

    EbeneSpeichern(P3(0, 0, 1));
    gPsenkrE& s = senkrecht();
    // With only the plane chosen, the prompt for the plane goes blank and only the one for P
    // remains.
    klickAuf(s.List3, 1);
    EXPECT_EQ(s.Label3->text(), "bitte Punkt P auswählen");
    EXPECT_EQ(s.Label4->text(), "");
}

TEST_F(Geradenbau, LineWithoutDirectionIsNotDefinedAndNotAdded) {
    PunktSpeichern(P3(1, 2, 3));
    VektorSpeichern(P3(0, 0, 0));
    GeradeSpeichern(P3(0, 0, 0), P3(0, 0, 0));

    gausPQ& a = pq();
    // Text left in the box is cleared when the line turns out to be undefined.
    a.Text1->setText("alt");
    klickAuf(a.List1, 0);
    klickAuf(a.List2, 0);
    // P = Q gives the zero direction.
    EXPECT_EQ(a.Label3->text(), "Gerade nicht definiert");
    EXPECT_EQ(a.Text1->text(), "");
    a.Command2->click();
    EXPECT_EQ(a.Label3->text(), "Gerade nicht definiert");

    gausPv& b = pv();
    klickAuf(b.List1, 0);
    klickAuf(b.List2, 0);
    EXPECT_EQ(b.Label3->text(), "Gerade nicht definiert");
    b.Command2->click();

    gparh& c = parallel();
    klickAuf(c.List1, 0);
    klickAuf(c.List2, 0);
    EXPECT_EQ(c.Label5->text(), "Gerade nicht definiert");
    c.Check1->setChecked(true);
    EXPECT_EQ(c.Label5->text(), "Gerade nicht definiert");
    c.Command2->click();

    // Only the line stored beforehand is left, and none of the refused adds marked the store
    // changed.
    EXPECT_EQ(M().AnzGeraden, 1);
    EXPECT_EQ(M().Geaendert, 0);
}

TEST_F(Geradenbau, NewChoiceUnticksSimplifyInTheWindowsWithoutWorkingRecord) {
    PunktSpeichern(P3(0, 0, 0));
    PunktSpeichern(P3(2, 4, 6));
    VektorSpeichern(P3(2, 4, 6));
    GeradeSpeichern(P3(5, 5, 5), P3(2, 4, 6));
    const QString unvereinfacht = "x = ( 0 ; 0 ; 0 ) + t * ( 2 ; 4 ; 6 ) ";
    const QString vereinfacht = "x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 2 ; 3 ) ";

    struct Fall {
        // A pointer to the common base lets one loop drive the three windows through List1, List2,
        // Check1 and Text1.
        GeradeAusPunktUndAuswahl* w;
        int zeile;  // of the second list
    };
    // Each second choice gives the direction (2|4|6) from the origin: the point (2|4|6) in gausPQ,
    // the vector in gausPv, and g's direction in gparh.
    for (Fall f : {Fall{&pq(), 1}, Fall{&pv(), 0}, Fall{&parallel(), 0}}) {
        SCOPED_TRACE(f.w->objectName().toStdString());
        klickAuf(f.w->List1, 0);
        klickAuf(f.w->List2, f.zeile);
        EXPECT_EQ(f.w->Text1->text(), unvereinfacht);
        f.w->Check1->setChecked(true);
        EXPECT_EQ(f.w->Text1->text(), vereinfacht);
        // Choosing the same row again unticks simplify and brings back the full direction.
        klickAuf(f.w->List2, f.zeile);
        EXPECT_FALSE(f.w->Check1->isChecked());
        EXPECT_EQ(f.w->Text1->text(), unvereinfacht);
        f.w->Check1->setChecked(true);
        f.w->Check1->setChecked(false);
        // Unticking after ticking restores the unsimplified text.
        EXPECT_EQ(f.w->Text1->text(), unvereinfacht);
    }
}

TEST_F(Geradenbau, ParallelLineTakesTheDirectionOfGAndLosesTheChoiceOfGAfterAnAdd) {
    PunktSpeichern(P3(B(1, 2), B(0), B(-1)));
    GeradeSpeichern(P3(0, 0, 0), P3(B(1, 3), B(2, 3), B(0)));
    gparh& w = parallel();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // h takes P as its point and g's direction unchanged, fractions included.
    EXPECT_EQ(w.Text1->text(), "x = ( 1/2 ; 0 ; -1 ) + t * ( 1/3 ; 2/3 ; 0 ) ");
    w.Text2->setText("h");
    w.Command2->click();

    ASSERT_EQ(M().AnzGeraden, 2);
    const Gerade& h = M().Geraden[2];
    EXPECT_TRUE(GleicheKoordinaten(h.Richtung, M().Geraden[1].Richtung));
    EXPECT_TRUE(AufGerade(M().Punkte[1], h));
    EXPECT_EQ(w.List2->count(), 2);
    // After an add the list is refilled and g is no longer chosen.
    EXPECT_EQ(GewaehlteZeile(w.List2), -1);
    // Without g chosen the box shows nothing new.
    w.Check1->setChecked(true);
    // With no g chosen, ticking simplify leaves the box as it was.
    EXPECT_EQ(w.Text1->text(), "x = ( 1/2 ; 0 ; -1 ) + t * ( 1/3 ; 2/3 ; 0 ) ");
}

TEST_F(Geradenbau, LinePerpendicularToAPlaneKeepsTheSimplifyStateForTheNextChoice) {
    PunktSpeichern(P3(1, 1, 1));
    EbeneSpeichern(P3(2, 4, 6));
    gPsenkrE& w = senkrecht();
    // Ticking with nothing chosen reports the line as undefined, and the add stores nothing.
    w.Check1->setChecked(true);
    EXPECT_EQ(w.Label4->text(), "Gerade nicht definiert");
    w.Command2->click();
    EXPECT_EQ(M().AnzGeraden, 0);

    klickAuf(w.List1, 0);
    klickAuf(w.List3, 1);
    // Unlike the other three windows, this one keeps the tick through new choices.
    EXPECT_TRUE(w.Check1->isChecked());
    // The normal (2|4|6) simplified becomes (1|2|3); this window writes no trailing blank.
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 1 ; 1 ) + t * ( 1 ; 2 ; 3 )");
    EXPECT_EQ(M().DialogZustand, 1);
    w.Text2->setText("Lot");
    w.Command2->click();
    ASSERT_EQ(M().AnzGeraden, 1);
    EXPECT_TRUE(GleicheKoordinaten(M().Geraden[1].Richtung, P3(1, 2, 3)));
    // "Lot" is stored as "lot".
    EXPECT_EQ(M().Geraden[1].Name, "lot");
    EXPECT_EQ(zeilen(w.List2), QStringList({"g1=lot : x = ( 1 ; 1 ; 1 ) + t * ( 1 ; 2 ; 3 )"}));

    w.Check1->setChecked(false);
    // Unticked, the direction is the normal itself.
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 1 ; 1 ) + t * ( 2 ; 4 ; 6 )");
    w.Command2->click();
    ASSERT_EQ(M().AnzGeraden, 2);
    const Gerade& g = M().Geraden[2];
    // The direction is the plane's normal: perpendicular to the plane.
    EXPECT_NE(Vielfaches(g.Richtung, M().Ebenen[1].Normalenvektor).Nenner, 0);
    EXPECT_TRUE(GleicheKoordinaten(g.Aufpunkt, M().Punkte[1]));
}

TEST_F(Geradenbau, ReopeningThePerpendicularLineShowsTheOpenersValues) {
    PunktSpeichern(P3(1, 1, 1));
    EbeneSpeichern(P3(0, 0, 5));
    gPsenkrE& w = senkrecht();
    klickAuf(w.List1, 0);
    klickAuf(w.List3, 0);
    w.Check1->setChecked(true);
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 1 ; 1 ) + t * ( 0 ; 0 ; 1 )");
    w.Command1->click();
    // "back" hides the window; the same instance is reused when it is opened again.
    EXPECT_FALSE(w.isVisible());

    senkrecht();
    // Opening through the menu again clears the tick, the equation, the choices and DialogZustand.
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Label3->text(), "bitte Punkt P auswählen");
    EXPECT_EQ(w.Label4->text(), "bitte Ebene E auswählen");
    EXPECT_EQ(M().DialogZustand, 0);
    // With the choices gone, adding stores nothing.
    w.Command2->click();
    EXPECT_EQ(M().AnzGeraden, 0);
}

TEST_F(Geradenbau, PlaneWithoutNormalGivesNoPerpendicularLine) {
    PunktSpeichern(P3(1, 1, 1));
    EbeneSpeichern(P3(0, 0, 0));
    gPsenkrE& w = senkrecht();
    klickAuf(w.List1, 0);
    klickAuf(w.List3, 0);
    // A zero normal gives no direction, so the line is undefined.
    EXPECT_EQ(w.Label4->text(), "Gerade nicht definiert");
    EXPECT_EQ(w.Text1->text(), "");
    w.Command2->click();
    EXPECT_EQ(M().AnzGeraden, 0);
}

TEST_F(Geradenbau, FullLineStoreShowsZuvielInEveryWindow) {
    PunktSpeichern(P3(0, 0, 0));
    PunktSpeichern(P3(1, 0, 0));
    VektorSpeichern(P3(1, 0, 0));
    EbeneSpeichern(P3(1, 0, 0));
    hundertGeraden();

    gausPQ& a = pq();
    klickAuf(a.List1, 0);
    klickAuf(a.List2, 1);
    gausPv& b = pv();
    klickAuf(b.List1, 0);
    klickAuf(b.List2, 0);
    gparh& c = parallel();
    klickAuf(c.List1, 0);
    klickAuf(c.List2, 0);
    gPsenkrE& d = senkrecht();
    klickAuf(d.List1, 0);
    klickAuf(d.List3, 0);
    for (QPushButton* k : {a.Command2, b.Command2, c.Command2, d.Command2}) {
        // Queues the closing of the next "zuviel" window, so each click below meets one; four
        // clicks give a count of 4.
        zuvielSchliessen();
        k->click();
    }
    EXPECT_EQ(M().AnzGeraden, 100);
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(nutzer.modaleFenster.count("zuviel"), 4);
}

TEST_F(Geradenbau, OverflowIsReportedOnceAndShowsNothing) {
    // 2 - (-2147483647) = 2147483649, which does not fit in 32 bits, so the direction Q - P
    // overflows.
    PunktSpeichern(P3(-2147483647, 0, 0));
    PunktSpeichern(P3(2, 0, 0));
    gausPQ& w = pq();
    klickAuf(w.List1, 0);
    // Queues the answer "Weiter" to the warning that the overflow raises.
    nutzer.meldung(Antwort::Weiter, std::nullopt, QString("Warnung : ein Fehler ist aufgetreten"));
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Label3->text(), "");
    // The error flag is cleared again once the overflow has been reported.
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // The next computation starts with a clear flag.
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "Gerade nicht definiert");
}

}  // namespace
