// The reflections at a plane, opened through the menu and driven through their controls.
#include "Ebenenformen.h"
#include "Geometrie.h"
#include "Hauptfensterfixture.h"
#include "Objektspeicher.h"
#include "Spiegelungen.h"
#include "Zustand.h"

#include <cmath>
#include <string>

namespace {

// Fraction z/n; n defaults to 1 for whole numbers.
Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
// Points built here have an empty name.
Punkt P(Bruch a, Bruch b, Bruch c) { return Punkt{a, b, c, ""}; }
Punkt P(int a, int b, int c) { return P(B(a), B(b), B(c)); }

// Title of the warning box that an overflow raises; tests queue a reply to it before the step that
// raises it.
const QString Fehlertitel = "Warnung : ein Fehler ist aufgetreten";

// Stores a plane a*x1 + b*x2 + c*x3 = d in both forms, its Normalenpunkt on the first axis whose
// coefficient is not 0.
void EbeneSpeichern(int a, int b, int c, int d, const std::string& name = "") {
    EbenenEingabe e;
    e.n = P(a, b, c);
    e.d = B(d);
    e.P.x1.Nenner = 0;  // no typed parameter form: it is derived
    e.P.x2.Nenner = e.P.x3.Nenner = 0;
    // u and v get the same zero-denominator marker, so the whole parameter form is left to
    // EbeneAusGleichung.
    e.u = e.v = e.P;
    // Derives the full plane record from the equation; any reported error stops the test here.
    const EbenenUmformung u = EbeneAusGleichung(e);
    ASSERT_EQ(u.fehler, EbenenFehler::Keiner);
    // Copied because EbeneHinzufuegen takes the name by reference and may rewrite it; the plane
    // tests below see g stored as G.
    std::string n = name;
    ASSERT_TRUE(EbeneHinzufuegen(u.ebene, n));
}
void PunktSpeichern(const Punkt& p, const std::string& name = "") {
    // Copied for the same reason: the add takes the name by reference.
    std::string n = name;
    ASSERT_TRUE(PunktHinzufuegen(p, n));
}
void GeradeSpeichern(const Punkt& A, const Vektor& u, const std::string& name = "") {
    std::string n = name;
    ASSERT_TRUE(GeradeHinzufuegen(Gerade{A, u, {}, ""}, n));
}

// Box texts in argument order, ready to compare with one expected list.
QStringList Texte(std::initializer_list<QLineEdit*> kaesten) {
    QStringList t;
    for (QLineEdit* k : kaesten) t << k->text();
    return t;
}

// Floating value of a fraction, for comparisons with a tolerance.
double Wert(const Bruch& b) { return double(b.Zaehler) / b.Nenner; }
double Wert(const QLineEdit* k) {
    const QString t = k->text();
    const int s = t.indexOf('/');
    // a/b is read as a quotient and anything else as a decimal: −1/3 gives −0.333…, and an empty
    // box gives 0.
    return s < 0 ? t.toDouble() : t.left(s).toDouble() / t.mid(s + 1).toDouble();
}
// The mirror image of X at the plane n.x = d, in floating point (independent of the program's way).
void Spiegelbild(const double X[3], const double n[3], double d, double bild[3]) {
    // t = (n·X − d)/|n|². For X = (0,0,0), n = (1,1,1), d = 1, t = −1/3 and the image is (2/3,
    // 2/3, 2/3).
    const double t = (n[0] * X[0] + n[1] * X[1] + n[2] * X[2] - d) / (n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int i = 0; i < 3; ++i) bild[i] = X[i] - 2 * t * n[i];
}

class Spiegelungen : public Hauptfensterfixture {
protected:
    // Each accessor opens its window through the menu action and checks that it became the last
    // modal window before handing back the window.
    spiegelnEP& punktfenster() {
        m->spiegelEP->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "spiegelnEP");
        return Fenster::instanz<spiegelnEP>();
    }
    spiegelnEg& geradenfenster() {
        m->gspiegelE->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "spiegelnEg");
        return Fenster::instanz<spiegelnEg>();
    }
    EspiegE& ebenenfenster() {
        m->EspiegelnE->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "EspiegE");
        return Fenster::instanz<EspiegE>();
    }
    // Plane k as the list rows show it: its first row.
    static int Zeile(int ebene) { return 2 * (ebene - 1); }
};

// ---------------------------------------------------------------------------------------------
// Point at a plane

TEST_F(Spiegelungen, PointWindowOpensWithItsListsPromptAndEmptyBoxes) {
    PunktSpeichern(P(1, 2, 3), "A");
    EbeneSpeichern(0, 0, 1, 0, "E");
    spiegelnEP& w = punktfenster();
    EXPECT_EQ(w.windowTitle(), "Punkt an Ebene spiegeln");
    EXPECT_EQ(zeilen(w.List1), QStringList({"P1=A ( 1 | 2 | 3 )"}));
    // The single plane gives two rows.
    EXPECT_EQ(w.List2->count(), 2);
    EXPECT_TRUE(w.List2->item(0)->text().startsWith("E1=E : x3 = 0"));
    EXPECT_EQ(w.Label1->text(), "bitte Punkt und Ebene auswählen");
    EXPECT_EQ(QStringList({w.Label2->text(), w.Label3->text(), w.Label4->text(), w.Label10->text()}),
              QStringList({"Punkt  P :", "Ebene  E  :", "Spiegelpunkt  P'  :", "Lotfußpunkt  L  :"}));
    EXPECT_EQ(QStringList({w.Label6->text(), w.Label7->text(), w.Label8->text(), w.Label9->text(), w.Label11->text(),
                           w.Label12->text(), w.Label13->text(), w.Label14->text()}),
              QStringList({"P' (", "|", "|", ")", "L (", "|", "|", ")"}));
    EXPECT_EQ(QStringList({w.Command1->text(), w.Command2->text(), w.Command3->text()}),
              QStringList({"back", "Punkt hinzufügen", "Punkt hinzufügen"}));

    // A computed result and status lines are gone at the next opening.
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // Stale text is written straight into both status lines, so that reopening has to empty them.
    w.Label5->setText("alt");
    w.Label15->setText("alt");
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    // Closing gives control back to the main window.
    EXPECT_TRUE(m->isVisible());
    punktfenster();
    // All eight boxes: image, image name, foot and foot name.
    EXPECT_EQ(Texte({w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8}), QStringList(8, ""));
    EXPECT_EQ(w.Label5->text(), "");
    EXPECT_EQ(w.Label15->text(), "");
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_EQ(GewaehlteZeile(w.List2), -1);
}

TEST_F(Spiegelungen, PointIsReflectedWithItsFootOfThePerpendicular) {
    struct Fall {
        Punkt p;
        int a, b, c, d;
        QStringList lot, bild;
    };
    // Case 4 traced: n·p = 6+1+4 = 11, t = (11−5)/9 = 2/3, foot p − t·n = (5/3, −1/3, 2/3), image
    // p − 2t·n = (1/3, 1/3, −2/3).
    const Fall faelle[] = {
        {P(1, 2, 3), 0, 0, 1, 0, {"1", "2", "0"}, {"1", "2", "-3"}},
        {P(0, 0, 0), 1, 1, 1, 1, {"1/3", "1/3", "1/3"}, {"2/3", "2/3", "2/3"}},
        // A point of the plane is its own foot and image.
        {P(B(1, 2), B(0), B(1, 2)), 1, 1, 1, 1, {"1/2", "0", "1/2"}, {"1/2", "0", "1/2"}},
        {P(3, -1, 2), 2, -1, 2, 5, {"5/3", "-1/3", "2/3"}, {"1/3", "1/3", "-2/3"}},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i);
        PunktSpeichern(f.p);
        // Case i stores point i+1 and plane i+1, so the rows below line up by index.
        EbeneSpeichern(f.a, f.b, f.c, f.d);
        ++i;
    }
    spiegelnEP& w = punktfenster();
    i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i);
        klickAuf(w.List1, i);
        klickAuf(w.List2, Zeile(i + 1) + 1);  // the parameter-form row chooses the plane as well
        EXPECT_EQ(w.Label1->text(), "");
        EXPECT_EQ(Texte({w.Text5, w.Text6, w.Text7}), f.lot);
        EXPECT_EQ(Texte({w.Text1, w.Text2, w.Text3}), f.bild);
        // Default names for the image and foot boxes.
        EXPECT_EQ(w.Text8->text(), "L'");
        EXPECT_EQ(w.Text4->text(), "P'");
        // L is the midpoint of P and P', on the plane, and P' - P is normal to it.
        const double p[3] = {Wert(f.p.x1), Wert(f.p.x2), Wert(f.p.x3)};
        const double n[3] = {double(f.a), double(f.b), double(f.c)};
        double erwartet[3];
        Spiegelbild(p, n, f.d, erwartet);
        // The shown image must match the independent floating-point reflection from Spiegelbild.
        EXPECT_NEAR(Wert(w.Text1), erwartet[0], 1e-12);
        EXPECT_NEAR(Wert(w.Text2), erwartet[1], 1e-12);
        EXPECT_NEAR(Wert(w.Text3), erwartet[2], 1e-12);
        // Only x1 is checked against the midpoint of P and P'.
        EXPECT_NEAR(Wert(w.Text5), (p[0] + erwartet[0]) / 2, 1e-12);
        // The foot satisfies the plane equation.
        EXPECT_NEAR(n[0] * Wert(w.Text5) + n[1] * Wert(w.Text6) + n[2] * Wert(w.Text7), f.d, 1e-12);
        ++i;
    }
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().AnzPunkte, 4);  // computing stores nothing
}

TEST_F(Spiegelungen, PointPromptNamesTheMissingChoiceAndKeepsTheLastResult) {
    PunktSpeichern(P(1, 2, 3));
    EbeneSpeichern(0, 0, 1, 0);
    spiegelnEP& w = punktfenster();
    klickAuf(w.List1, 0);
    // Point alone: the prompt asks for the plane and no box is written.
    EXPECT_EQ(w.Label1->text(), "bitte Ebene auswählen");
    EXPECT_EQ(w.Text1->text(), "");
    klickAuf(w.List2, 0);
    // The image of (1,2,3) at x3 = 0 has x3 = −3.
    EXPECT_EQ(w.Text3->text(), "-3");

    w.Command1->click();
    // Reopening clears both choices, so choosing only the plane row below leaves the point
    // missing.
    punktfenster();
    // A typed value survives a click that cannot compute.
    tippen({w.Text1}, {"7"});
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label1->text(), "bitte Punkt auswählen");
    EXPECT_EQ(w.Text1->text(), "7");
}

TEST_F(Spiegelungen, PointAddButtonsStoreImageAndFootUnderTheirNames) {
    PunktSpeichern(P(1, 2, 3), "A");
    EbeneSpeichern(0, 0, 1, 0);
    spiegelnEP& w = punktfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // Command2 stores the image under the name in Text4, Command3 the foot under the name in
    // Text8.
    w.Command2->click();
    w.Command3->click();
    ASSERT_EQ(M().AnzPunkte, 3);
    EXPECT_EQ(M().Punkte[2].Name, "P'");
    EXPECT_EQ(M().Punkte[2].x3, B(-3));
    EXPECT_EQ(M().Punkte[3].Name, "L'");
    EXPECT_EQ(M().Punkte[3].x3, B(0));
    // The added image is not drawn.
    EXPECT_EQ(M().PunktZeichnenFlag[2], 0);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List1), QStringList({"P1=A ( 1 | 2 | 3 )", "P2=P' ( 1 | 2 | -3 )", "P3=L' ( 1 | 2 | 0 )"}));
    // Adding points leaves the plane list at its two rows.
    EXPECT_EQ(w.List2->count(), 2);

    // Edited boxes are parsed again; the name follows the name rule of points.
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"1,5", "-1/4", "", "b"});
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 4);
    EXPECT_EQ(M().Punkte[4].x1, B(3, 2));
    EXPECT_EQ(M().Punkte[4].x2, B(-1, 4));
    EXPECT_EQ(M().Punkte[4].x3, B(0));
    EXPECT_EQ(w.Text4->text(), "B");
}

TEST_F(Spiegelungen, PointAddRefusesBadCoordinatesAndKeepsItsStatusLine) {
    // Empty store: the add buttons read only the boxes, so no choice is needed.
    spiegelnEP& w = punktfenster();
    tippen({w.Text1, w.Text2, w.Text3}, {"1", "x", "2"});
    w.Command2->click();
    // Errors in the image boxes go to Label5; errors in the foot boxes go to Label15.
    EXPECT_EQ(w.Label5->text(), "falsche Koordinaten");
    tippen({w.Text5, w.Text6, w.Text7}, {"1/0", "1", "2"});
    w.Command3->click();
    EXPECT_EQ(w.Label15->text(), "falsche Koordinaten");
    EXPECT_EQ(M().AnzPunkte, 0);

    // A successful add does not clear the status line.
    tippen({w.Text1, w.Text2, w.Text3}, {"1", "2", "3"});
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 1);
    EXPECT_EQ(w.Label5->text(), "falsche Koordinaten");

    // A number too large is reported once and stores nothing.
    nutzer.meldung(Antwort::OK, std::nullopt, Fehlertitel);
    tippen({w.Text1}, {"99999999999"});
    w.Command2->click();
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(M().AnzPunkte, 1);
    // The error flag is back at 0 after the report.
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Spiegelungen, PointAddWithFullStoreShowsZuviel) {
    // With 100 stored points the store is full, so a further add is refused and opens zuviel.
    for (int i = 0; i < 100; ++i) PunktSpeichern(P(i, 0, 0));
    spiegelnEP& w = punktfenster();
    tippen({w.Text5, w.Text6, w.Text7}, {"1", "2", "3"});
    // Set up before the click that opens the modal zuviel window.
    zuvielSchliessen();
    w.Command3->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzPunkte, 100);
}

TEST_F(Spiegelungen, PointOverflowIsReportedOnceAndKeepsTheOldResult) {
    PunktSpeichern(P(1, 2, 3));
    // Coordinates near the 32-bit limit make the reflection at x1+x2+x3=1 overflow.
    PunktSpeichern(P(2000000000, 2000000000, 0));
    EbeneSpeichern(1, 1, 1, 1);
    spiegelnEP& w = punktfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // The six result boxes before the failing computation.
    const QStringList vorher = Texte({w.Text1, w.Text2, w.Text3, w.Text5, w.Text6, w.Text7});
    // The reply is queued with the expected message text as well as the title.
    nutzer.meldung(Antwort::OK, "         Zahlen zu gross (>2147483648)", Fehlertitel);
    klickAuf(w.List1, 1);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // The failed computation writes none of the result boxes.
    EXPECT_EQ(Texte({w.Text1, w.Text2, w.Text3, w.Text5, w.Text6, w.Text7}), vorher);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().AnzPunkte, 2);
}

// ---------------------------------------------------------------------------------------------
// Line at a plane

TEST_F(Spiegelungen, LineWindowOpensWithItsListsPromptAndEmptyBoxes) {
    // Line through (0,0,1) with direction (1,0,1); plane x3 = 0.
    GeradeSpeichern(P(0, 0, 1), P(1, 0, 1), "g");
    EbeneSpeichern(0, 0, 1, 0);
    spiegelnEg& w = geradenfenster();
    EXPECT_EQ(w.windowTitle(), "Gerade an Ebene spiegeln");
    EXPECT_EQ(zeilen(w.List1), QStringList({"g1=g : x = ( 0 ; 0 ; 1 ) + t * ( 1 ; 0 ; 1 )"}));
    EXPECT_EQ(w.List2->count(), 2);
    EXPECT_EQ(w.Label8->text(), "bitte Gerade und Ebene auswählen");
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label3->text(), w.Label4->text(), w.Label5->text(),
                           w.Label6->text()}),
              QStringList({"Gerade  g  :", "Ebene  E  :", "gespiegelte Gerade  g'  :", "+ s*", "x =", "Name :"}));
    EXPECT_EQ(QStringList({w.Command1->text(), w.Command2->text(), w.Command3->text()}),
              QStringList({"back", "Gerade hinzufügen", "vereinfachen"}));

    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // The name box and Label7 are given content, so the reopening below has to clear both.
    tippen({w.Text7}, {"h"});
    w.Label7->setText("alt");
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    geradenfenster();
    // Support point, direction and name boxes.
    EXPECT_EQ(Texte({w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7}), QStringList(7, ""));
    EXPECT_EQ(w.Label7->text(), "");
    EXPECT_EQ(w.Label9->text(), "");
    EXPECT_EQ(w.Label8->text(), "bitte Gerade und Ebene auswählen");
}

TEST_F(Spiegelungen, LineIsReflectedByItsPositionToThePlane) {
    struct Fall {
        Punkt A;
        Vektor u;
        QString satz;
        QStringList aufpunkt, richtung;
        QString schnittpunkt;
    };
    // Case 1: g meets x3 = 0 at t = −1, so S = (−1,0,0) is shown as the support point of g', and
    // direction (1,0,1) mirrors to (1,0,−1).
    const Fall faelle[] = {
        {P(0, 0, 1), P(1, 0, 1), "g schneidet E", {"-1", "0", "0"}, {"1", "0", "-1"}, "(Schnittpunkt)"},
        // The support point lies in E: the next point of g is mirrored instead.
        {P(0, 0, 0), P(1, 0, 1), "g schneidet E", {"0", "0", "0"}, {"1", "0", "-1"}, "(Schnittpunkt)"},
        {P(1, 2, 3), P(1, 1, 0), "g parallel zu E  --->  Richtungsvektoren von g und g' sind z.B. gleich",
         {"1", "2", "-3"}, {"1", "1", "0"}, ""},
        // The direction is shown as stored.
        {P(1, 2, 3), P(2, 2, 0), "g parallel zu E  --->  Richtungsvektoren von g und g' sind z.B. gleich",
         {"1", "2", "-3"}, {"2", "2", "0"}, ""},
        {P(1, 2, 0), P(1, 1, 0), "g liegt in E  --->  g' = g", {"1", "2", "0"}, {"1", "1", "0"}, ""},
    };
    for (const Fall& f : faelle) GeradeSpeichern(f.A, f.u);
    EbeneSpeichern(0, 0, 1, 0);
    spiegelnEg& w = geradenfenster();
    // The plane is chosen once, by its parameter row; each line click below computes again.
    klickAuf(w.List2, 1);
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i);
        klickAuf(w.List1, i++);
        EXPECT_EQ(w.Label8->text(), f.satz);
        EXPECT_EQ(Texte({w.Text1, w.Text2, w.Text3}), f.aufpunkt);
        EXPECT_EQ(Texte({w.Text4, w.Text5, w.Text6}), f.richtung);
        // Label9 marks the support point as the intersection only when g cuts E.
        EXPECT_EQ(w.Label9->text(), f.schnittpunkt);
        EXPECT_EQ(w.Text7->text(), "");  // the name box is never written
    }
    // Computing stores no line.
    EXPECT_EQ(M().AnzGeraden, 5);
}

TEST_F(Spiegelungen, LineImageCarriesTheMirrorImagesOfThePointsOfG) {
    // A slanted line and plane: the image of every point of g lies on g', and S lies on both.
    GeradeSpeichern(P(1, 2, 3), P(1, -1, 2));
    // Line (1,2,3)+t(1,−1,2) and plane x1+2x2−x3=4: n·A = 2 and n·u = −3, so they meet at t =
    // −2/3.
    EbeneSpeichern(1, 2, -1, 4);
    spiegelnEg& w = geradenfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    ASSERT_EQ(w.Label8->text(), "g schneidet E");
    const double S[3] = {Wert(w.Text1), Wert(w.Text2), Wert(w.Text3)};
    const double r[3] = {Wert(w.Text4), Wert(w.Text5), Wert(w.Text6)};
    // S lies on the plane.
    EXPECT_NEAR(S[0] + 2 * S[1] - S[2], 4, 1e-12);
    const double n[3] = {1, 2, -1};
    // Points of g for several t, mirrored independently of the program.
    for (double t : {-2.0, 0.0, 0.5, 3.0}) {
        const double X[3] = {1 + t, 2 - t, 3 + 2 * t};
        double Y[3];
        Spiegelbild(X, n, 4, Y);
        // Y - S is parallel to the shown direction.
        const double d[3] = {Y[0] - S[0], Y[1] - S[1], Y[2] - S[2]};
        // Each component of the cross product of Y−S and r is 0, so Y lies on the shown line.
        EXPECT_NEAR(d[1] * r[2] - d[2] * r[1], 0, 1e-9);
        EXPECT_NEAR(d[2] * r[0] - d[0] * r[2], 0, 1e-9);
        EXPECT_NEAR(d[0] * r[1] - d[1] * r[0], 0, 1e-9);
    }
    // The shown direction is the shortest integer vector.
    for (QLineEdit* k : {w.Text4, w.Text5, w.Text6}) EXPECT_FALSE(k->text().contains('/'));
}

TEST_F(Spiegelungen, LinePromptNamesTheMissingChoice) {
    GeradeSpeichern(P(0, 0, 1), P(1, 0, 1));
    EbeneSpeichern(0, 0, 1, 0);
    spiegelnEg& w = geradenfenster();
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label8->text(), "bitte Ebene auswählen");
    EXPECT_EQ(w.Text1->text(), "");
    w.Command1->click();
    geradenfenster();
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label8->text(), "bitte Gerade auswählen");
    EXPECT_EQ(w.Label9->text(), "");
}

TEST_F(Spiegelungen, SimplifyTurnsTheDirectionBoxesIntoTheShortestIntegerVector) {
    struct Fall {
        QStringList vorher, nachher;
    };
    // (1/2,1/3,0) times 6 gives (3,2,0); (−2,0,−2) is divided by 2 and negated; the zero vector
    // stays unchanged.
    const Fall faelle[] = {
        {{"2", "2", "0"}, {"1", "1", "0"}},
        {{"-2", "0", "-2"}, {"1", "0", "1"}},
        {{"1/2", "1/3", "0"}, {"3", "2", "0"}},
        {{"0", "0", "0"}, {"0", "0", "0"}},
    };
    spiegelnEg& w = geradenfenster();
    // Support point and name are typed so that the check after the loop shows vereinfachen leaves
    // them alone.
    tippen({w.Text1, w.Text2, w.Text3, w.Text7}, {"5", "6", "7", "k"});
    w.Label7->setText("bleibt");
    for (const Fall& f : faelle) {
        tippen({w.Text4, w.Text5, w.Text6}, {qPrintable(f.vorher[0]), qPrintable(f.vorher[1]), qPrintable(f.vorher[2])});
        // Command3 rewrites only the direction boxes, in place.
        w.Command3->click();
        EXPECT_EQ(Texte({w.Text4, w.Text5, w.Text6}), f.nachher);
    }
    EXPECT_EQ(Texte({w.Text1, w.Text2, w.Text3, w.Text7}), QStringList({"5", "6", "7", "k"}));
    // Label7 is untouched while every entry parses.
    EXPECT_EQ(w.Label7->text(), "bleibt");

    tippen({w.Text4}, {"a"});
    w.Command3->click();
    // An unreadable component sets the message and leaves the boxes as typed.
    EXPECT_EQ(w.Label7->text(), "falsche Koordinate(n)");
    EXPECT_EQ(w.Text4->text(), "a");
}

TEST_F(Spiegelungen, LineAddStoresTheBoxesOrRefusesThem) {
    GeradeSpeichern(P(0, 0, 1), P(1, 0, 1), "g");
    EbeneSpeichern(0, 0, 1, 0);
    spiegelnEg& w = geradenfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // Line names are stored in lower case: Gs becomes gs and is written back into the box.
    tippen({w.Text7}, {"Gs"});
    w.Command2->click();
    ASSERT_EQ(M().AnzGeraden, 2);
    EXPECT_EQ(M().Geraden[2].Name, "gs");
    EXPECT_EQ(w.Text7->text(), "gs");
    // The stored line is the shown image: support point (−1,0,0), direction (1,0,−1).
    EXPECT_EQ(M().Geraden[2].Aufpunkt.x1, B(-1));
    EXPECT_EQ(M().Geraden[2].Richtung.x3, B(-1));
    EXPECT_EQ(M().GeradeZeichnenFlag[2], 0);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List1).last(), "g2=gs : x = ( -1 ; 0 ; 0 ) + t * ( 1 ; 0 ; -1 )");
    // Unlike the point window, a successful add here clears Label7.
    EXPECT_EQ(w.Label7->text(), "");

    tippen({w.Text4, w.Text5, w.Text6}, {"0", "0", "0"});
    w.Command2->click();
    // A zero direction defines no line, so nothing is stored.
    EXPECT_EQ(w.Label7->text(), "Gerade nicht definiert");
    tippen({w.Text1}, {"1//2"});
    // The double slash makes 1//2 unreadable.
    w.Command2->click();
    EXPECT_EQ(w.Label7->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzGeraden, 2);

    for (int i = 2; i < 100; ++i) GeradeSpeichern(P(i, 0, 0), P(1, 0, 0));
    // A valid support point and direction, so only the full store refuses the add.
    tippen({w.Text1, w.Text4}, {"1", "1"});
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzGeraden, 100);
}

// ---------------------------------------------------------------------------------------------
// Plane at a plane

TEST_F(Spiegelungen, PlaneWindowOpensWithBothListsAndNoResultWaiting) {
    EbeneSpeichern(0, 0, 1, 2, "E");
    EbeneSpeichern(1, -1, 0, 0);
    // Set beforehand so that the check after opening shows it is reset. Value 1 marks a result
    // waiting to be added.
    M().DialogZustand = 1;
    EspiegE& w = ebenenfenster();
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(w.windowTitle(), "Ebene E an Ebene F spiegeln");
    // Each list has two rows per plane.
    ASSERT_EQ(w.List1->count(), 4);
    ASSERT_EQ(w.List2->count(), 4);
    EXPECT_TRUE(w.List1->item(0)->text().startsWith("E1=E : x3 = 2"));
    // List2 shows the same planes under the letter F.
    EXPECT_TRUE(w.List2->item(0)->text().startsWith("F1=E : x3 = 2"));
    EXPECT_TRUE(w.List2->item(2)->text().startsWith("F2 : x1  -  x2 = 0"));
    // The parameter-form rows are identical in both lists.
    EXPECT_EQ(w.List1->item(1)->text(), w.List2->item(1)->text());
    EXPECT_EQ(w.Label5->text(), "bitte zu spiegelnde Ebene E und Fixebene F auswählen");
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label3->text(), w.Label4->text()}),
              QStringList({"Ebene  E  :", "spiegeln an Ebene  F  :", "Koordinatengleichung :", "Name  :"}));
    EXPECT_EQ(QStringList({w.Command1->text(), w.Command2->text()}), QStringList({"Ebene hinzufügen", "back"}));

    // Nothing waits: the add button does nothing.
    w.Command1->click();
    EXPECT_EQ(M().AnzEbenen, 2);

    klickAuf(w.List1, 0);
    klickAuf(w.List2, 2);
    tippen({w.Text2}, {"X"});
    // With both planes chosen, a result waits.
    EXPECT_EQ(M().DialogZustand, 1);
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    // Reopening drops the waiting result and empties the equation and name boxes.
    ebenenfenster();
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(Texte({w.Text1, w.Text2}), QStringList({"", ""}));
}

TEST_F(Spiegelungen, PlaneIsReflectedByItsPositionToTheMirrorPlane) {
    struct Fall {
        int e[4], f[4];
        QString satz, gleichung;
        Punkt aufpunkt, normalenpunkt;
    };
    // Case 4: mirroring at x1 − x2 = 0 swaps x1 and x2, so x1 = 0 becomes x2 = 0.
    const Fall faelle[] = {
        {{0, 0, 1, 2}, {0, 0, 1, 0}, "die Ebenen sind parallel", "E : x3 = -2", P(0, 0, -2), P(0, 0, -2)},
        {{0, 0, 1, 2}, {0, 0, 1, 2}, "die Ebenen sind identisch", "E : x3 = 2", P(0, 0, 2), P(0, 0, 2)},
        // Two stored planes that coincide, with different equations.
        {{0, 0, 2, 4}, {0, 0, 1, 2}, "die Ebenen sind identisch", "E : x3 = 2", P(0, 0, 2), P(0, 0, 2)},
        {{1, 0, 0, 0}, {1, -1, 0, 0}, "die Ebenen schneiden sich", "E : x2 = 0", P(1, 0, 0), P(0, 0, 0)},
        // The denominator of d is cleared into the normal.
        {{2, 0, 0, 1}, {1, -1, 0, 0}, "die Ebenen schneiden sich", "E : 2 * x2 = 1", P(B(3, 2), B(1, 2), B(0)),
         P(B(1, 2), B(1, 2), B(0))},
        // One negative component and none zero: no negation.
        {{1, 1, 1, 1}, {0, 0, 1, 0}, "die Ebenen schneiden sich", "E : x1 + x2  -  x3 = 1", P(2, 1, 2),
         P(1, 0, 0)},
    };
    // E then F per case, so case i uses planes 2i+1 and 2i+2.
    for (const Fall& f : faelle) {
        EbeneSpeichern(f.e[0], f.e[1], f.e[2], f.e[3]);
        EbeneSpeichern(f.f[0], f.f[1], f.f[2], f.f[3]);
    }
    EspiegE& w = ebenenfenster();
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i);
        // E is chosen by its coordinate row and F by its parameter row.
        klickAuf(w.List1, Zeile(2 * i + 1));
        klickAuf(w.List2, Zeile(2 * i + 2) + 1);
        EXPECT_EQ(w.Label5->text(), f.satz);
        EXPECT_EQ(w.Text1->text(), f.gleichung);
        EXPECT_EQ(M().DialogZustand, 1);
        // The result goes to the working record Ebenen[0], unnamed, and not into the store.
        const Ebene& b = M().Ebenen[0];
        EXPECT_TRUE(PunkteGleich(b.Aufpunkt, f.aufpunkt));
        EXPECT_TRUE(PunkteGleich(b.Normalenpunkt, f.normalenpunkt));
        EXPECT_EQ(b.Name, "");
        // For parallel and identical planes the record takes F's directions and normal as they
        // are.
        if (f.satz != "die Ebenen schneiden sich") {
            // F's directions and normal, unscaled.
            const Ebene& F = M().Ebenen[2 * i + 2];
            EXPECT_TRUE(PunkteGleich(b.u, F.u));
            EXPECT_TRUE(PunkteGleich(b.v, F.v));
            EXPECT_TRUE(PunkteGleich(b.Normalenvektor, F.Normalenvektor));
        }
        ++i;
    }
    // The intersecting example in full.
    klickAuf(w.List1, Zeile(7));
    klickAuf(w.List2, Zeile(8));
    const Ebene& b = M().Ebenen[0];
    EXPECT_TRUE(PunkteGleich(b.Normalenvektor, P(0, 1, 0)));
    EXPECT_EQ(b.d, B(0));
    EXPECT_TRUE(PunkteGleich(b.u, P(0, 0, 1)));
    EXPECT_TRUE(PunkteGleich(b.v, P(1, 0, 0)));
}

TEST_F(Spiegelungen, PlaneImageHoldsTheMirrorImagesOfThePointsOfE) {
    // E: x1+2x2+3x3=6, reflected at F: 2x1−x2+x3=1.
    EbeneSpeichern(1, 2, 3, 6);
    EbeneSpeichern(2, -1, 1, 1);
    EspiegE& w = ebenenfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 2);
    ASSERT_EQ(w.Label5->text(), "die Ebenen schneiden sich");
    const Ebene& b = M().Ebenen[0];
    const double n[3] = {Wert(b.Normalenvektor.x1), Wert(b.Normalenvektor.x2), Wert(b.Normalenvektor.x3)};
    const double d = Wert(b.d);
    // Denominator 1: the shown equation has whole-number coefficients and right side.
    EXPECT_EQ(b.d.Nenner, 1);
    const double nF[3] = {2, -1, 1};
    // Points of E: 6+0+0, 0+6+0 and 1+2+3 each give 6.
    const double punkteVonE[3][3] = {{6, 0, 0}, {0, 3, 0}, {1, 1, 1}};
    for (const auto& X : punkteVonE) {
        double Y[3];
        Spiegelbild(X, nF, 1, Y);
        // Each mirror image satisfies the shown equation.
        EXPECT_NEAR(n[0] * Y[0] + n[1] * Y[1] + n[2] * Y[2], d, 1e-9);
    }
    // Both forms of the working record describe the same plane.
    const auto auf = [&](const Punkt& p) { return n[0] * Wert(p.x1) + n[1] * Wert(p.x2) + n[2] * Wert(p.x3); };
    EXPECT_NEAR(auf(b.Aufpunkt), d, 1e-9);
    EXPECT_NEAR(auf(b.Normalenpunkt), d, 1e-9);
    // The directions are orthogonal to the normal, so n·u = n·v = 0.
    EXPECT_NEAR(auf(b.u), 0, 1e-9);
    EXPECT_NEAR(auf(b.v), 0, 1e-9);
}

TEST_F(Spiegelungen, PlanePromptNamesTheMissingChoiceAndDropsTheWaitingResult) {
    EbeneSpeichern(0, 0, 1, 2);
    EbeneSpeichern(0, 0, 1, 0);
    EspiegE& w = ebenenfenster();
    klickAuf(w.List1, 0);
    // Only E is chosen.
    EXPECT_EQ(w.Label5->text(), "bitte Spiegelebene F auswählen");
    w.Command2->click();
    ebenenfenster();
    // Row 3 is plane 2's parameter row, so only F is chosen.
    klickAuf(w.List2, 3);
    EXPECT_EQ(w.Label5->text(), "bitte zu spiegelnde Ebene E auswählen");
    // No result waits, so the add below changes nothing.
    EXPECT_EQ(M().DialogZustand, 0);
    w.Command1->click();
    EXPECT_EQ(M().AnzEbenen, 2);
}

TEST_F(Spiegelungen, PlaneAddAppendsTheWorkingRecordOnce) {
    EbeneSpeichern(0, 0, 1, 2, "E");
    EbeneSpeichern(0, 0, 1, 0, "F");
    EspiegE& w = ebenenfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 2);
    // The name g is stored capitalised and written back into the box.
    tippen({w.Text2}, {"g"});
    w.Command1->click();
    ASSERT_EQ(M().AnzEbenen, 3);
    // Appended as plane 3: the working record x3 = −2 under the new name.
    const Ebene& e = M().Ebenen[3];
    EXPECT_EQ(e.Name, "G");
    EXPECT_EQ(w.Text2->text(), "G");
    EXPECT_EQ(e.d, B(-2));
    EXPECT_TRUE(PunkteGleich(e.Aufpunkt, P(0, 0, -2)));
    EXPECT_EQ(M().Geaendert, 1);
    // Adding ends the waiting state, which is why a second click adds nothing.
    EXPECT_EQ(M().DialogZustand, 0);
    // Both lists are refilled with the new plane's two rows.
    ASSERT_EQ(w.List1->count(), 6);
    EXPECT_TRUE(w.List1->item(4)->text().startsWith("E3=G : x3 = -2"));
    EXPECT_TRUE(w.List2->item(4)->text().startsWith("F3=G : x3 = -2"));

    // A second click adds nothing.
    w.Command1->click();
    EXPECT_EQ(M().AnzEbenen, 3);
}

TEST_F(Spiegelungen, PlaneAddWithFullStoreShowsZuvielAndKeepsTheResultReady) {
    for (int i = 0; i < 100; ++i) EbeneSpeichern(0, 0, 1, i);
    EspiegE& w = ebenenfenster();
    // Plane 2 (x3 = 1) reflected at plane 1 (x3 = 0).
    klickAuf(w.List1, 2);
    klickAuf(w.List2, 0);
    zuvielSchliessen();
    w.Command1->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzEbenen, 100);
    // The refused add keeps the result waiting.
    EXPECT_EQ(M().DialogZustand, 1);
}

TEST_F(Spiegelungen, PlaneOverflowLeavesNothingToAdd) {
    EbeneSpeichern(1, 0, 0, 0);
    // The coefficient 2000000000 makes the reflection overflow.
    EbeneSpeichern(2000000000, 3, 0, 0);
    EspiegE& w = ebenenfenster();
    nutzer.meldung(Antwort::OK, std::nullopt, Fehlertitel);
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 2);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // The relation of the planes is still reported, but no equation is shown and nothing waits to
    // be added.
    EXPECT_EQ(w.Label5->text(), "die Ebenen schneiden sich");
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
    w.Command1->click();
    EXPECT_EQ(M().AnzEbenen, 2);
}

}  // namespace
