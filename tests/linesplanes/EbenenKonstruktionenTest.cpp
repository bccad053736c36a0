/*
 * Tests five plane-building windows opened from the main window's menu: three points, a point and
 * two directions, a point and a normal, a point perpendicular to a line, and a point parallel to a
 * stored plane. Each test stores points, vectors, lines or planes in the model M(), triggers a
 * menu action, chooses list rows with klickAuf, and reads the prompt labels, the equation boxes
 * and the waiting plane Ebenen[0]. DialogZustand 1 means a plane waits to be added; the add button
 * stores it at the next index and sets the state back to 0. The "vereinfachen" box is worked
 * through real mouse clicks, so each window's handler runs. Reopening a window must reset it.
 */
#include "Bestand.h"
#include "EPparaF.h"
#include "EbenenAusNormale.h"
#include "EbenenAusRichtungen.h"
#include "Hauptfensterfixture.h"
#include "Listentexte.h"

#include <vector>

namespace {

// Message-line text shown when the chosen objects give no plane.
const QString NichtDefiniert = "Ebene nicht definiert";
// Title of the error box that nutzer.meldung is told to expect.
const QString FehlerTitel = "Warnung : ein Fehler ist aufgetreten";

// PunkteGleich reports equality as 1.
bool Gleich(const Punkt& a, const Punkt& b) { return PunkteGleich(a, b) == 1; }

class Ebenenkonstruktionen : public Hauptfensterfixture {
protected:
    // Clicks the box only when its state differs, so the window's handler runs once for each real
    // change; the assertion stops the test if the click did not toggle the box.
    static void haken(QCheckBox* c, bool an) {
        if (c->isChecked() != an) QTest::mouseClick(c, Qt::LeftButton);
        ASSERT_EQ(c->isChecked(), an);
    }
    // Fills the store up to 100 planes.
    static void ebenenAuffuellen() {
        while (M().AnzEbenen < MaxObjekte) EbeneSpeichern(T("0", "0", "1"), "0");
    }
    // A copy of Ebenen[0], the plane the open window computed and holds ready for its add button.
    static Ebene arbeitsebene() { return M().Ebenen[0]; }
};

// ----------------------------------------------------------------------------------------------
// Plane through three points

TEST_F(Ebenenkonstruktionen, ThreePointsGiveBothFormsAndTheAddStoresThePlane) {
    PunktSpeichern(T("1", "0", "0"));
    PunktSpeichern(T("0", "1", "0"));
    PunktSpeichern(T("0", "0", "1"));
    m->E3P->trigger();
    EbenePQR& w = Fenster::instanz<EbenePQR>();
    ASSERT_EQ(nutzer.modaleFenster, QStringList{"EbenePQR"});
    EXPECT_EQ(w.windowTitle(), "Ebene aus drei Punkten  A ,  B ,  C ");
    // The third list offers the stored points under the letter C, numbered from 1.
    EXPECT_EQ(zeilen(w.List3), QStringList({Q(PunktText("C", 1)), Q(PunktText("C", 2)), Q(PunktText("C", 3))}));

    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    // The directions are B - A = (-1;1;0) and C - A = (-1;0;1); their cross product (1;1;1)
    // through A gives d = 1.
    EXPECT_EQ(w.Text2->text(), "E : x1 + x2 + x3 = 1");
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 0 ; 0 ) + s* ( -1 ; 1 ; 0 ) + t* ( -1 ; 0 ; 1 )");
    EXPECT_EQ(w.Label4->text(), "");
    EXPECT_EQ(w.Label5->text(), "");
    EXPECT_EQ(M().DialogZustand, 1);

    // Cleared first, so the check below shows that the add set it.
    M().Geaendert = 0;
    w.Text3->setText("e");
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    const Ebene& e = M().Ebenen[1];
    EXPECT_EQ(e.Name, "E");
    EXPECT_EQ(w.Text3->text(), "E");
    // The stored plane keeps A as support point and the second point as Normalenpunkt.
    EXPECT_TRUE(Gleich(e.Normalenpunkt, T("0", "1", "0")));
    EXPECT_TRUE(Gleich(e.Aufpunkt, T("1", "0", "0")));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(LiegtIn(M().Punkte[i], e)) << i;
    EXPECT_EQ(zeilen(w.List4), QStringList({Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1))}));
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(M().DialogZustand, 0);

    // Nothing waits any more: a second add stores nothing, "vereinfachen" says so.
    w.Command2->click();
    EXPECT_EQ(M().AnzEbenen, 1);
    haken(w.Check1, true);
    EXPECT_EQ(w.Label5->text(), NichtDefiniert);
}

TEST_F(Ebenenkonstruktionen, ThreePointsWithLargeDenominatorsGiveTheTruePlane) {
    // The integer normal's common divisor goes through values beyond 32 bits; the plane is
    // -32773 * x1 + 65536 * x2 - 32763 * x3 = 0, written with the sign rule.
    PunktSpeichern(T("1", "1", "1"));
    PunktSpeichern(T("2", "32773/32768", "0"));
    PunktSpeichern(T("0", "0", "0"));
    m->E3P->trigger();
    EbenePQR& w = Fenster::instanz<EbenePQR>();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    EXPECT_EQ(w.Text2->text(), "E : 32773 * x1  -  65536 * x2 + 32763 * x3 = 0");
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(LiegtIn(M().Punkte[i], M().Ebenen[1])) << i;
    // No overflow message appears, although the shortening passes through values beyond 32 bits.
    EXPECT_TRUE(nutzer.meldungen.empty());
}

TEST_F(Ebenenkonstruktionen, ThreePointsPlaneHoldsEachPointAndKeepsTheDifferencesAsDirections) {
    struct Fall {
        Punkt A, B, C;
    };
    // Three triples with fractions and zeros; stored one after another, triple i takes rows 3i,
    // 3i+1 and 3i+2 of the lists.
    const std::vector<Fall> faelle = {
        {T("1", "2", "3"), T("-4", "5/2", "0"), T("7", "-1/3", "2")},
        {T("0", "0", "0"), T("3", "0", "0"), T("0", "0", "-5")},
        {T("1/2", "1/3", "1/4"), T("2", "2", "2"), T("-1", "0", "7/8")},
    };
    for (const Fall& f : faelle) {
        PunktSpeichern(f.A);
        PunktSpeichern(f.B);
        PunktSpeichern(f.C);
    }
    m->E3P->trigger();
    EbenePQR& w = Fenster::instanz<EbenePQR>();
    for (int i = 0; i < static_cast<int>(faelle.size()); ++i) {
        klickAuf(w.List1, 3 * i);
        klickAuf(w.List2, 3 * i + 1);
        klickAuf(w.List3, 3 * i + 2);
        ASSERT_EQ(M().DialogZustand, 1) << i;
        const Ebene e = arbeitsebene();
        for (const Punkt& X : {faelle[i].A, faelle[i].B, faelle[i].C}) EXPECT_TRUE(LiegtIn(X, e)) << i;
        // The window keeps the raw differences A to B and A to C as directions, without shortening
        // them.
        EXPECT_TRUE(Gleich(e.u, VektorPQ(faelle[i].A, faelle[i].B))) << i;
        EXPECT_TRUE(Gleich(e.v, VektorPQ(faelle[i].A, faelle[i].C))) << i;
        // The normal is made integer, so its first component has denominator 1.
        EXPECT_EQ(e.Normalenvektor.x1.Nenner, 1);
        // The equation box shows the waiting plane's coordinate equation as GleichungText builds
        // it.
        EXPECT_EQ(w.Text2->text(), Ebenenfenster::GleichungText());
    }
}

TEST_F(Ebenenkonstruktionen, VereinfachenShortensTheDirectionsAndGivesThemBack) {
    PunktSpeichern(T("0", "0", "0"));
    PunktSpeichern(T("1/2", "0", "0"));
    PunktSpeichern(T("0", "1/3", "0"));
    m->E3P->trigger();
    EbenePQR& w = Fenster::instanz<EbenePQR>();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    // The raw form keeps B - A = (1/2;0;0) and C - A = (0;1/3;0); the short form scales each to a
    // whole unit vector.
    const QString roh = "x = ( 0 ; 0 ; 0 ) + s* ( 1/2 ; 0 ; 0 ) + t* ( 0 ; 1/3 ; 0 )";
    const QString kurz = "x = ( 0 ; 0 ; 0 ) + s* ( 1 ; 0 ; 0 ) + t* ( 0 ; 1 ; 0 )";
    EXPECT_EQ(w.Text2->text(), "E : x3 = 0");
    EXPECT_EQ(w.Text1->text(), roh);
    haken(w.Check1, true);
    // Ticking changes only the parameter form; the equation x3 = 0 is already whole.
    EXPECT_EQ(w.Text1->text(), kurz);
    EXPECT_EQ(w.Text2->text(), "E : x3 = 0");
    haken(w.Check1, false);
    EXPECT_EQ(w.Text1->text(), roh);
    // A result computed while the box is ticked is shown shortened at once, and stored so.
    haken(w.Check1, true);
    // Choosing C again recomputes the plane while the box is ticked.
    klickAuf(w.List3, 2);
    EXPECT_EQ(w.Text1->text(), kurz);
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    // The stored plane carries the shortened u, not the raw (1/2;0;0).
    EXPECT_TRUE(Gleich(M().Ebenen[1].u, T("1", "0", "0")));
}

TEST_F(Ebenenkonstruktionen, MissingOrCollinearPointsGiveNoPlane) {
    PunktSpeichern(T("1", "1", "1"));
    PunktSpeichern(T("2", "2", "2"));
    PunktSpeichern(T("0", "0", "1"));
    m->E3P->trigger();
    EbenePQR& w = Fenster::instanz<EbenePQR>();
    // At opening nothing is chosen, and the prompts name the points A, B and C.
    EXPECT_EQ(w.Label4->text(), "bitte Punkt A auswählen");
    EXPECT_EQ(w.Label5->text(), "bitte Punkt B auswählen");
    EXPECT_EQ(w.Label6->text(), "bitte Punkt C auswählen");

    // One list chosen: the click prompts name P, Q, R; nothing is computed.
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label4->text(), "");
    EXPECT_EQ(w.Label5->text(), "bitte Punkt Q auswählen");
    EXPECT_EQ(w.Label6->text(), "bitte Punkt R auswählen");
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(M().DialogZustand, 0);

    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    const QString gleichung = w.Text2->text();
    // A valid triple comes first, so the failing cases below can show that the old equation stays
    // in its box.
    ASSERT_FALSE(gleichung.isEmpty());

    struct Fall {
        int a, b, c;
    };
    // A = B, and three points on one line.
    for (const Fall f : {Fall{0, 0, 2}, Fall{0, 1, 1}, Fall{1, 0, 1}}) {
        klickAuf(w.List1, f.a);
        klickAuf(w.List2, f.b);
        klickAuf(w.List3, f.c);
        // Label5 carries the failure in each case.
        EXPECT_EQ(w.Label5->text(), NichtDefiniert);
        EXPECT_EQ(M().DialogZustand, 0);
        // The boxes keep the previous plane; the add stores nothing.
        EXPECT_EQ(w.Text2->text(), gleichung);
        w.Command2->click();
        EXPECT_EQ(M().AnzEbenen, 0);
    }
}

TEST_F(Ebenenkonstruktionen, ThreePointsOpenerShowsTheStoreAndResetsTheWindow) {
    // Point 1 gets a name and plane f is stored beforehand, so the reopened lists have content to
    // check.
    PunktSpeichern(T("1", "0", "0"), "p");
    PunktSpeichern(T("0", "1", "0"));
    PunktSpeichern(T("0", "0", "1"));
    EbeneSpeichern(T("1", "2", "0"), "4", "f");
    m->E3P->trigger();
    EbenePQR& w = Fenster::instanz<EbenePQR>();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    haken(w.Check1, true);
    w.Text3->setText("x");
    // back hides the window and enables the main window again.
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m->isEnabled());

    // A fourth point, stored between closing and reopening, must appear in all three lists.
    PunktSpeichern(T("5", "5", "5"));
    m->E3P->trigger();
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"EbenePQR", "EbenePQR"}));
    // Reopening unticks the box, restores the prompts, empties the three boxes and clears any row
    // choice.
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Label5->text(), "bitte Punkt B auswählen");
    for (QLineEdit* t : {w.Text1, w.Text2, w.Text3}) EXPECT_EQ(t->text(), "");
    EXPECT_EQ(M().DialogZustand, 0);
    for (auto [l, p] : {std::pair{w.List1, "A"}, std::pair{w.List2, "B"}, std::pair{w.List3, "C"}}) {
        // Each list shows all four points with its own letter, and no row is chosen (-1).
        EXPECT_EQ(l->count(), 4);
        EXPECT_EQ(l->item(0)->text(), Q(PunktText(p, 1)));
        EXPECT_EQ(GewaehlteZeile(l), -1);
    }
    // The plane list shows the stored plane f in its two rows.
    EXPECT_EQ(zeilen(w.List4), QStringList({Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1))}));
}

TEST_F(Ebenenkonstruktionen, FullPlaneStoreShowsZuvielAndTheResultStaysReady) {
    PunktSpeichern(T("1", "0", "0"));
    PunktSpeichern(T("0", "1", "0"));
    PunktSpeichern(T("0", "0", "1"));
    // The store is full before the window opens.
    ebenenAuffuellen();
    m->E3P->trigger();
    EbenePQR& w = Fenster::instanz<EbenePQR>();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    // Two refused adds: each one opens "zuviel", and zuvielSchliessen is called for it beforehand;
    // the count stays at MaxObjekte and the plane keeps waiting.
    for (int i = 0; i < 2; ++i) {
        zuvielSchliessen();
        w.Command2->click();
        EXPECT_EQ(M().AnzEbenen, MaxObjekte);
        EXPECT_EQ(M().DialogZustand, 1);
    }
    // The record of modal windows holds this window once and "zuviel" once for each refused add.
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"EbenePQR", "zuviel", "zuviel"}));
}

// ----------------------------------------------------------------------------------------------
// Plane from a point and two direction vectors

TEST_F(Ebenenkonstruktionen, PointAndTwoVectorsGiveThePlaneAndTheAddButtonFollowsTheResult) {
    PunktSpeichern(T("1", "2", "3"));
    VektorSpeichern(T("1", "0", "0"));
    VektorSpeichern(T("0", "2", "0"));
    // (-3;0;0) is parallel to the first vector, for the failing case below.
    VektorSpeichern(T("-3", "0", "0"));
    m->EP2RV->trigger();
    e2PuRV& w = Fenster::instanz<e2PuRV>();
    EXPECT_EQ(w.windowTitle(), "Ebene aus Punkt und zwei Richtungsvektoren");
    EXPECT_EQ(zeilen(w.List1), QStringList{Q(PunktText("A", 1))});
    EXPECT_EQ(w.List2->item(0)->text(), Q(VektorText("u", 1)));
    EXPECT_EQ(w.List3->item(0)->text(), Q(VektorText("v", 1)));
    // Before any choice the prompt for u shows, and the add button is off.
    EXPECT_EQ(w.Label5->text(), "bitte Vektor u auswählen");
    EXPECT_FALSE(w.Command2->isEnabled());

    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    klickAuf(w.List3, 1);
    // u x v = (1;0;0) x (0;2;0) = (0;0;2) points along the x3 axis, and P's third coordinate 3
    // gives x3 = 3.
    EXPECT_EQ(w.Text2->text(), "E : x3 = 3");
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 2 ; 3 ) + s* ( 1 ; 0 ; 0 ) + t* ( 0 ; 2 ; 0 )");
    EXPECT_TRUE(w.Command2->isEnabled());
    haken(w.Check1, true);
    // Ticking shortens v = (0;2;0) to (0;1;0) and leaves the button on.
    EXPECT_EQ(w.Text1->text(), "x = ( 1 ; 2 ; 3 ) + s* ( 1 ; 0 ; 0 ) + t* ( 0 ; 1 ; 0 )");
    EXPECT_TRUE(w.Command2->isEnabled());

    w.Text3->setText("f");
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    EXPECT_EQ(M().Ebenen[1].Name, "F");
    // The point is kept as Normalenpunkt, and the stored v is the shortened one.
    EXPECT_TRUE(Gleich(M().Ebenen[1].Normalenpunkt, M().Punkte[1]));
    EXPECT_TRUE(Gleich(M().Ebenen[1].v, T("0", "1", "0")));
    // After the add nothing waits, so the button goes off.
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(w.List4->count(), 2);

    // Parallel directions: no plane, and the button stays off, also after "vereinfachen".
    klickAuf(w.List3, 2);
    EXPECT_EQ(w.Label5->text(), NichtDefiniert);
    EXPECT_FALSE(w.Command2->isEnabled());
    // Unticking with no plane keeps both the message and the off button.
    haken(w.Check1, false);
    EXPECT_EQ(w.Label5->text(), NichtDefiniert);
    EXPECT_FALSE(w.Command2->isEnabled());

    // A missing selection disables the button before the prompts.
    klickAuf(w.List3, 1);
    // Choosing (0;2;0) again gives a plane and turns the button back on.
    EXPECT_TRUE(w.Command2->isEnabled());
    // back empties the boxes and hides the window.
    w.Command1->click();
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Ebenenkonstruktionen, PointAndTwoVectorsOpenerClearsATickedBoxAndDisablesTheButton) {
    PunktSpeichern(T("0", "0", "0"));
    VektorSpeichern(T("1", "0", "0"));
    VektorSpeichern(T("0", "1", "0"));
    m->EP2RV->trigger();
    e2PuRV& w = Fenster::instanz<e2PuRV>();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    klickAuf(w.List3, 1);
    haken(w.Check1, true);
    w.Text3->setText("g");
    w.Command1->click();

    // Reopening after a ticked and named result starts the window again from scratch.
    m->EP2RV->trigger();
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(w.Label4->text(), "bitte Punkt P auswählen");
    EXPECT_EQ(w.Label5->text(), "bitte Vektor u auswählen");
    EXPECT_EQ(w.Label6->text(), "bitte Vektor v auswählen");
    for (QLineEdit* t : {w.Text1, w.Text2, w.Text3}) EXPECT_EQ(t->text(), "");
    EXPECT_EQ(M().DialogZustand, 0);
}

// ----------------------------------------------------------------------------------------------
// Plane from a point and a normal vector

TEST_F(Ebenenkonstruktionen, PointAndNormalEquationPlainAndInWholeNumbers) {
    struct Fall {
        Punkt P;
        Vektor n;
        QString roh, ganz;
    };
    // Each case gives the raw equation n.x = n.P and its whole-number form. For P = (1/3;1;0) and
    // n = (1/2;0;-1/4), d = 1/6, and multiplying by 12 gives 6 * x1 - 3 * x3 = 2; for n =
    // (0;0;-3), the whole form x3 = 1 comes from dividing by -3.
    const std::vector<Fall> faelle = {
        {T("1/2", "0", "0"), T("2", "0", "0"), "E : 2 * x1 = 1", "E : 2 * x1 = 1"},
        {T("0", "0", "1"), T("0", "0", "-3"), "E : -3 * x3 = -3", "E : x3 = 1"},
        {T("1/2", "0", "0"), T("1", "1", "0"), "E : x1 + x2 = 1/2", "E : 2 * x1 + 2 * x2 = 1"},
        {T("1", "2", "3"), T("-1", "-2", "0"), "E : -x1  -  2 * x2 = -5", "E : x1 + 2 * x2 = 5"},
        {T("1/3", "1", "0"), T("1/2", "0", "-1/4"), "E : 1/2 * x1  -  1/4 * x3 = 1/6", "E : 6 * x1  -  3 * x3 = 2"},
    };
    for (const Fall& f : faelle) {
        // Point i and vector i are stored at the same index, so case i is row i in both lists.
        PunktSpeichern(f.P);
        VektorSpeichern(f.n);
    }
    m->EPNV->trigger();
    ePuNV& w = Fenster::instanz<ePuNV>();
    EXPECT_EQ(w.windowTitle(), "Ebene aus Punkt und Normalenvektor");
    EXPECT_EQ(w.List2->item(0)->text(), Q(VektorText("n", 1)));
    for (int i = 0; i < static_cast<int>(faelle.size()); ++i) {
        const Fall& f = faelle[i];
        klickAuf(w.List1, i);
        klickAuf(w.List2, i);
        EXPECT_EQ(w.Text1->text(), f.roh) << i;
        const Ebene e = arbeitsebene();
        EXPECT_TRUE(LiegtIn(f.P, e)) << i;
        // The point serves as both support point and Normalenpunkt.
        EXPECT_TRUE(Gleich(e.Aufpunkt, f.P) && Gleich(e.Normalenpunkt, f.P)) << i;
        // The directions are orthogonal to the normal and not parallel.
        EXPECT_EQ(Skalarprodukt(e.u, f.n).Zaehler, 0) << i;
        EXPECT_EQ(Skalarprodukt(e.v, f.n).Zaehler, 0) << i;
        EXPECT_FALSE(Parallel(e.u, e.v)) << i;
        haken(w.Check1, true);
        EXPECT_EQ(w.Text1->text(), f.ganz) << i;
        // The shortened equation still holds P.
        EXPECT_TRUE(LiegtIn(f.P, arbeitsebene())) << i;
        haken(w.Check1, false);
        EXPECT_EQ(w.Text1->text(), f.roh) << i;
        // Computed while ticked: whole numbers at once.
        haken(w.Check1, true);
        // Recomputing with the box ticked shows the whole-number form at once.
        klickAuf(w.List2, i);
        EXPECT_EQ(w.Text1->text(), f.ganz) << i;
        haken(w.Check1, false);
    }
}

TEST_F(Ebenenkonstruktionen, PointAndNormalStoresTheDirectionsFromTheNormal) {
    PunktSpeichern(T("1/2", "0", "0"));
    VektorSpeichern(T("2", "0", "0"));
    m->EPNV->trigger();
    ePuNV& w = Fenster::instanz<ePuNV>();
    // Choosing the normal first prompts for the point in Label3 and leaves Label4 empty.
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Punkt P auswählen");
    EXPECT_EQ(w.Label4->text(), "");
    klickAuf(w.List1, 0);
    w.Text2->setText("ebene");
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    const Ebene& e = M().Ebenen[1];
    EXPECT_EQ(e.Name, "Ebene");
    // For n = (2;0;0) the directions are the x2 and x3 unit vectors, and d = 2 * 1/2 = 1.
    EXPECT_TRUE(Gleich(e.u, T("0", "1", "0")));
    EXPECT_TRUE(Gleich(e.v, T("0", "0", "1")));
    EXPECT_TRUE(Gleich(e.Normalenvektor, T("2", "0", "0")));
    EXPECT_EQ(e.d, (Bruch{1, 1}));
    EXPECT_EQ(zeilen(w.List3), QStringList({Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1))}));
    // After the add: no result, "vereinfachen" says so and empties the equation.
    haken(w.Check1, true);
    EXPECT_EQ(w.Label6->text(), NichtDefiniert);
    EXPECT_EQ(w.Text1->text(), "");
}

TEST_F(Ebenenkonstruktionen, ZeroNormalGivesNoPlaneAndEmptiesTheEquation) {
    PunktSpeichern(T("1", "1", "1"));
    VektorSpeichern(T("1", "1", "1"));
    VektorSpeichern(T("0", "0", "0"));
    m->EPNV->trigger();
    ePuNV& w = Fenster::instanz<ePuNV>();
    EXPECT_EQ(w.Label6->text(), "");
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // 1 + 1 + 1 = 3 for the point (1;1;1).
    EXPECT_EQ(w.Text1->text(), "E : x1 + x2 + x3 = 3");
    klickAuf(w.List2, 1);
    // The zero normal gives no plane and empties the equation box, so the add below stores
    // nothing.
    EXPECT_EQ(w.Label6->text(), NichtDefiniert);
    EXPECT_EQ(w.Text1->text(), "");
    w.Command2->click();
    EXPECT_EQ(M().AnzEbenen, 0);
    // The next click clears the message line.
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label6->text(), "");
}

TEST_F(Ebenenkonstruktionen, WholeNumberEquationBeyondThirtyTwoBitsIsReportedOnce) {
    PunktSpeichern(T("1/2", "0", "0"));
    // P = (1/2;0;0) and n = (2147483647;1;0) give d = 2147483647/2; the whole-number form would
    // need 2 * 2147483647, which is beyond 32 bits.
    VektorSpeichern(T("2147483647", "1", "0"));
    m->EPNV->trigger();
    ePuNV& w = Fenster::instanz<ePuNV>();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    const QString roh = w.Text1->text();
    EXPECT_EQ(roh, "E : 2147483647 * x1 + x2 = 2147483647/2");

    // One error box is expected, answered with Weiter; only its title is fixed, not its text.
    nutzer.meldung(Antwort::Weiter, std::nullopt, FehlerTitel);
    haken(w.Check1, true);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // The failed shortening leaves the raw equation in place and Rechenfehler back at 0.
    EXPECT_EQ(w.Text1->text(), roh);
    EXPECT_EQ(M().Rechenfehler, 0);
    // The plane that waits is the one shown.
    EXPECT_TRUE(Gleich(arbeitsebene().Normalenvektor, T("2147483647", "1", "0")));

    // Computed with the box ticked: reported, and nothing waits.
    nutzer.meldung(Antwort::Weiter, std::nullopt, FehlerTitel);
    // Choosing the normal again while the box is ticked runs into the same overflow.
    klickAuf(w.List2, 0);
    EXPECT_EQ(nutzer.meldungen.size(), 2u);
    EXPECT_EQ(M().DialogZustand, 0);
    w.Command2->click();
    EXPECT_EQ(M().AnzEbenen, 0);
}

// ----------------------------------------------------------------------------------------------
// Plane through a point perpendicular to a line

TEST_F(Ebenenkonstruktionen, PerpendicularToALineTakesTheDirectionAsNormal) {
    PunktSpeichern(T("1", "2", "3"));
    // The direction (0;0;2) becomes the normal, which through (1;2;3) gives 2 * x3 = 6.
    GeradeSpeichern(T("0", "0", "0"), T("0", "0", "2"));
    // A line with zero direction, for the failing case.
    GeradeSpeichern(T("5", "5", "5"), T("0", "0", "0"));
    m->EPsg->trigger();
    EPsenkrg& w = Fenster::instanz<EPsenkrg>();
    EXPECT_EQ(w.windowTitle(), "Ebene E durch P senkrecht zu g");
    EXPECT_EQ(w.Label2->text(), "Gearde  g  :");
    EXPECT_EQ(w.Label6->text(), "Ebenenliste");
    EXPECT_EQ(w.List2->item(0)->text(), Q(GeradeText("g", 1)));
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(w.Label4->text(), "");

    klickAuf(w.List1, 0);
    // With only the point chosen, the prompt asks for the line.
    EXPECT_EQ(w.Label4->text(), "bitte Gerade g auswählen");
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label4->text(), "");
    EXPECT_EQ(w.Text1->text(), "E : 2 * x3 = 6");
    haken(w.Check1, true);
    EXPECT_EQ(w.Text1->text(), "E : x3 = 3");
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    // The stored normal is the shortened (0;0;1).
    EXPECT_TRUE(Gleich(M().Ebenen[1].Normalenvektor, T("0", "0", "1")));
    EXPECT_TRUE(LiegtIn(M().Punkte[1], M().Ebenen[1]));

    // A line without direction gives no plane.
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label4->text(), NichtDefiniert);
    EXPECT_EQ(w.Text1->text(), "");
    // "vereinfachen" without a result shows the prompts.
    haken(w.Check1, false);
    EXPECT_EQ(w.Label3->text(), "bitte Punkt P auswählen");
    EXPECT_EQ(w.Label4->text(), "bitte Gerade g auswählen");

    // back and reopening clear the message lines; the plane list shows the added plane in its two
    // rows.
    w.Command1->click();
    m->EPsg->trigger();
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(w.Label4->text(), "");
    EXPECT_EQ(w.List3->count(), 2);
}

// ----------------------------------------------------------------------------------------------
// Plane through a point parallel to a plane

TEST_F(Ebenenkonstruktionen, ParallelPlaneKeepsTheNormalAndDirectionsOfF) {
    PunktSpeichern(T("1", "1", "1"));
    // F is stored from the normal (2;4;0) and d = 8.
    EbeneSpeichern(T("2", "4", "0"), "8", "f");
    m->EPparF->trigger();
    EPparaF& w = Fenster::instanz<EPparaF>();
    EXPECT_EQ(w.windowTitle(), "Ebene parallel zu Ebene F durch P");
    EXPECT_EQ(w.Label5->text(), "bitte Punkt und Ebene auswählen");
    EXPECT_EQ(zeilen(w.List2), QStringList({Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1))}));

    // Row 1 is the parameter form of plane 1.
    klickAuf(w.List2, 1);
    // Choosing the plane first prompts for the point.
    EXPECT_EQ(w.Label5->text(), "bite Punkt P auswählen");
    klickAuf(w.List1, 0);
    // The prompt stays when the result is shown.
    EXPECT_EQ(w.Label5->text(), "bite Punkt P auswählen");
    // F's normal through (1;1;1) gives d = 2 + 4 = 6.
    EXPECT_EQ(w.Text1->text(), "E : 2 * x1 + 4 * x2 = 6");
    const Ebene e = arbeitsebene();
    const Ebene& F = M().Ebenen[1];
    // The new plane takes F's normal and directions unchanged.
    EXPECT_TRUE(Gleich(e.Normalenvektor, F.Normalenvektor));
    EXPECT_TRUE(Gleich(e.u, F.u) && Gleich(e.v, F.v));
    EXPECT_TRUE(LiegtIn(M().Punkte[1], e));

    w.Text2->setText("h");
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 2);
    EXPECT_EQ(M().Ebenen[2].Name, "H");
    // Two planes take two rows each, and the add clears the plane choice.
    EXPECT_EQ(w.List2->count(), 4);
    EXPECT_EQ(GewaehlteZeile(w.List2), -1);

    // No plane chosen any more: its prompt.
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label5->text(), "bite Ebene auswählen");
    w.Command2->click();
    EXPECT_EQ(M().AnzEbenen, 2);
}

// ----------------------------------------------------------------------------------------------

TEST_F(Ebenenkonstruktionen, EveryMenuItemOpensItsWindowWithNothingWaiting) {
    // Each menu action is paired with the name of the window it must show modal.
    const std::vector<std::pair<QAction*, QString>> punkte = {
        {m->E3P, "EbenePQR"}, {m->EP2RV, "e2PuRV"}, {m->EPNV, "ePuNV"}, {m->EPsg, "EPsenkrg"}, {m->EPparF, "EPparaF"}};
    QStringList erwartet;
    for (const auto& [punkt, name] : punkte) {
        // The main window must have connected the action.
        EXPECT_TRUE(m->verbunden.contains(punkt)) << name.toStdString();
        // Set to 1 before each trigger, so the check shows that opening resets it to 0.
        M().DialogZustand = 1;
        punkt->trigger();
        erwartet << name;
        EXPECT_EQ(M().DialogZustand, 0) << name.toStdString();
        // The record of modal windows grows by exactly this window.
        EXPECT_EQ(nutzer.modaleFenster, erwartet);
    }
}

}  // namespace
