// The spheres from centre and point, from four points and from a circle and a radius, opened
// through the menu and driven through their controls.
#include "Ebenenformen.h"
#include "Hauptfensterfixture.h"
#include "KugelKonstruktionen.h"
#include "Objektspeicher.h"
#include "Zustand.h"

#include <ostream>
#include <string>
#include <vector>


namespace {

// Builds the fraction z/n, so B(3) is 3/1 and B(433, 36) is 433/36; the denominator defaults to 1.
Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
// Every point built here has an empty name, so stored points get their names from PunktHinzufuegen
// unless PunktSpeichern passes one.
Punkt P(Bruch a, Bruch b, Bruch c) { return Punkt{a, b, c, ""}; }
Punkt P(int a, int b, int c) { return P(B(a), B(b), B(c)); }

// Title and text handed to nutzer.meldung with Antwort::OK before the click that should raise the
// overflow report; each overflow test then expects exactly one message.
const QString Fehlertitel = "Warnung : ein Fehler ist aufgetreten";
const QString ZuGross = "         Zahlen zu gross (>2147483648)";

// Converts to double only for reference checks, e.g. 433/36 gives about 12.028; exact comparisons
// use the Bruch values themselves.
double Wert(const Bruch& b) { return double(b.Zaehler) / b.Nenner; }
// |p - q|^2 in floating point, independent of the program's way.
double Quadrat(const Punkt& p, const Punkt& q) {
    // Squared distance computed separately from the program's exact arithmetic, so a wrong exact
    // result cannot also pass this check.
    const double d1 = Wert(p.x1) - Wert(q.x1), d2 = Wert(p.x2) - Wert(q.x2), d3 = Wert(p.x3) - Wert(q.x3);
    return d1 * d1 + d2 * d2 + d3 * d3;
}

void PunktSpeichern(const Punkt& p, const std::string& name = "") {
    // Copied into a modifiable string because PunktHinzufuegen takes the name by reference; an
    // ASSERT failure here returns only from this helper, and the calling test goes on.
    std::string n = name;
    ASSERT_TRUE(PunktHinzufuegen(p, n));
}
// Stores the plane a*x1 + b*x2 + c*x3 = d in both forms.
void EbeneSpeichern(int a, int b, int c, int d) {
    // Only the coordinate form is filled in: e.n is the normal and e.d the right side, so
    // EbeneSpeichern(0, 0, 1, 0) stores x3 = 0, listed as "E1 : x3 = 0".
    EbenenEingabe e;
    e.n = P(a, b, c);
    e.d = B(d);
    e.P.x1.Nenner = e.P.x2.Nenner = e.P.x3.Nenner = 0;  // the parameter form is derived
    // u and v copy P, so they carry the same zero denominators and are derived along with it.
    e.u = e.v = e.P;
    // The conversion must report EbenenFehler::Keiner; only then is its plane stored.
    const EbenenUmformung u = EbeneAusGleichung(e);
    ASSERT_EQ(u.fehler, EbenenFehler::Keiner);
    std::string n;
    ASSERT_TRUE(EbeneHinzufuegen(u.ebene, n));
}
// Adds unit spheres with centres (0|0|0), (1|0|0), … all named "S"; 100 of them fill the store, 99
// leave room for one more.
void KugelnSpeichern(int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        Kugel k;
        k.Mittelpunkt = P(i, 0, 0);
        k.RadiusQuadrat = B(1);
        std::string n = "S";
        ASSERT_TRUE(KugelHinzufuegen(k, n));
    }
}

// Compares coordinates only and ignores Name, so a stored point and a freshly built one can match.
bool GleichePunkte(const Punkt& a, const Punkt& b) { return a.x1 == b.x1 && a.x2 == b.x2 && a.x3 == b.x3; }

class Kugelkonstruktionen : public Hauptfensterfixture {
protected:
    // Opens the window through its menu action, expects it to be the last modal window recorded,
    // and returns its single instance; EXPECT lets the test go on with that instance.
    KausMuP& mittelpunktfenster() {
        m->KausMP->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "KausMuP");
        return Fenster::instanz<KausMuP>();
    }
    Kaus4Pu& vierpunktfenster() {
        m->Kaus4P->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "Kaus4Pu");
        return Fenster::instanz<Kaus4Pu>();
    }
    KausBur& kreisfenster() {
        m->KBrad->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "KausBur");
        return Fenster::instanz<KausBur>();
    }
    // Types r'^2 = 1 and r^2 = 2 and chooses the first centre and the first plane.
    static void kreisRechnen(KausBur& w) {
        // Text1 takes r'^2 and Text4 r^2; the clicks then choose the circle centre and the plane.
        // With M' = (0|0|0) and E: x3 = 0 this gives t^2 = 2 - 1 = 1 and centres (0|0|1) and
        // (0|0|-1).
        w.Text1->setText("1");
        w.Text4->setText("2");
        klickAuf(w.List1, 0);
        klickAuf(w.List3, 0);
    }
    // Collects texts in the given order from labels, line edits and push buttons; any other widget
    // adds nothing, so passing one shortens the list and the comparison fails.
    static QStringList texte(std::initializer_list<const QWidget*> controls) {
        QStringList t;
        for (const QWidget* c : controls) {
            if (auto* l = qobject_cast<const QLabel*>(c)) t << l->text();
            if (auto* e = qobject_cast<const QLineEdit*>(c)) t << e->text();
            if (auto* k = qobject_cast<const QPushButton*>(c)) t << k->text();
        }
        return t;
    }
};

// ---------------------------------------------------------------------------------------------
// Centre and point

TEST_F(Kugelkonstruktionen, CentreWindowOpensWithListsPromptsAndNoResultEveryTime) {
    PunktSpeichern(P(1, 2, 3), "A");
    PunktSpeichern(P(1, 2, 5));
    KugelnSpeichern(1);
    // A stale state before opening, so the check that the opener resets it to 0 means something.
    M().DialogZustand = 5;
    KausMuP& w = mittelpunktfenster();
    EXPECT_EQ(w.windowTitle(), "Kugel mit Mittelpunkt M durch den Punkt P");
    EXPECT_EQ(texte({w.Label1, w.Label2, w.Label5, w.Label6, w.Label8, w.Command2, w.Command1}),
              QStringList({"Mittelpunkt  M  :", "Punkt  P  :", "Kugelgleichung :", "Name  :", "Kugelliste",
                           "Kugel hinzufügen", "back"}));
    // The second round repeats every check after a result was left pending and the name box
    // changed to "X", showing that reopening restores the same start state.
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(zeilen(w.List1), QStringList({"M1=A ( 1 | 2 | 3 )", "M2 ( 1 | 2 | 5 )"}));
        EXPECT_EQ(zeilen(w.List2), QStringList({"P1=A ( 1 | 2 | 3 )", "P2 ( 1 | 2 | 5 )"}));
        // With one sphere stored the list holds two rows.
        EXPECT_EQ(zeilen(w.List3), ObjektZeilen(Objektart::Kugel, "K"));
        EXPECT_EQ(w.List3->count(), 2);
        EXPECT_EQ(texte({w.Text1, w.Text2, w.Label3, w.Label4, w.Label7}),
                  QStringList({"", "K", "bitte Mitelpunkt M auswählen", "bitte Punkt P auswählen", ""}));
        EXPECT_FALSE(w.Command2->isEnabled());
        EXPECT_EQ(M().DialogZustand, 0);
        // -1 means no row is selected after opening.
        EXPECT_EQ(GewaehlteZeile(w.List1), -1);

        // A result waits when the window is left; the next opening withdraws it.
        klickAuf(w.List1, 0);
        klickAuf(w.List2, 1);
        EXPECT_TRUE(w.Command2->isEnabled());
        w.Text2->setText("X");
        w.Command1->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(m->isVisible());
        mittelpunktfenster();
    }
}

// The point is chosen before the centre: the equation appears as soon as both lists have a
// selection, in either order.
TEST_F(Kugelkonstruktionen, CentreAndPointGiveTheSphereThroughThePointAndAddItOnce) {
    PunktSpeichern(P(1, 2, 3), "M");
    PunktSpeichern(P(1, 2, 5), "P");
    KausMuP& w = mittelpunktfenster();
    klickAuf(w.List2, 1);
    klickAuf(w.List1, 0);
    // From (1|2|3) to (1|2|5) the distance is 2, so r^2 = 4.
    EXPECT_EQ(w.Text1->text(), "K: (x1 - 1)^2 + (x2 - 2)^2 + (x3 - 3)^2 = 4");
    EXPECT_EQ(w.Label7->text(), "");
    EXPECT_TRUE(w.Command2->isEnabled());
    // DialogZustand 1 marks a computed sphere waiting in Kugeln[0]; stored spheres start at index
    // 1.
    EXPECT_EQ(M().DialogZustand, 1);
    EXPECT_EQ(M().Kugeln[0].Mittelpunkt.Name, "M");
    EXPECT_EQ(M().Kugeln[0].Kugelpunkt.Name, "P");

    // Adding copies the pending sphere to Kugeln[1], sets Geaendert, refreshes the sphere list and
    // clears the mark, which disables the button.
    w.Command2->click();
    ASSERT_EQ(M().AnzKugeln, 1);
    const Kugel& k = M().Kugeln[1];
    EXPECT_TRUE(GleichePunkte(k.Mittelpunkt, P(1, 2, 3)));
    EXPECT_TRUE(GleichePunkte(k.Kugelpunkt, P(1, 2, 5)));
    EXPECT_EQ(k.RadiusQuadrat, B(4));
    EXPECT_EQ(k.Name, "K");
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List3), ObjektZeilen(Objektart::Kugel, "K"));
    EXPECT_EQ(w.List3->count(), 2);
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);

    // The spent result is not added again, even if the button is pressed.
    w.Command2->setEnabled(true);
    w.Command2->click();
    EXPECT_EQ(M().AnzKugeln, 1);
}

TEST_F(Kugelkonstruktionen, CentreAndPointGiveTheExactSquaredDistance) {
    struct Fall {
        Punkt mitte, punkt;
        Bruch r2;
        QString gleichung;
    };
    // First case traced: M - P = (-5/2 | -4/3 | 2), so r^2 = 225/36 + 64/36 + 144/36 = 433/36.
    const std::vector<Fall> faelle = {
        {P(B(1, 2), B(-1), B(0)), P(B(3), B(1, 3), B(-2)), B(433, 36),
         "K: (x1 - 1/2)^2 + (x2 + 1)^2 + x3^2 = 433/36"},
        {P(0, 0, 0), P(-3, 4, 0), B(25), "K: x1^2 + x2^2 + x3^2 = 25"},
        {P(B(-7, 3), B(2), B(5, 4)), P(B(-7, 3), B(2), B(1, 4)), B(1), "K: (x1 + 7/3)^2 + (x2 - 2)^2 + (x3 - 5/4)^2 = 1"},
    };
    for (const Fall& f : faelle) {
        // Stored in pairs, so case i has its centre in row 2i and its point in row 2i+1 of both
        // lists.
        PunktSpeichern(f.mitte);
        PunktSpeichern(f.punkt);
    }
    KausMuP& w = mittelpunktfenster();
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        klickAuf(w.List1, int(2 * i));
        klickAuf(w.List2, int(2 * i + 1));
        EXPECT_EQ(w.Text1->text(), faelle[i].gleichung);
        EXPECT_EQ(M().Kugeln[0].RadiusQuadrat, faelle[i].r2);
        // The exact r^2 must also match the squared distance computed in floating point.
        EXPECT_DOUBLE_EQ(Wert(M().Kugeln[0].RadiusQuadrat), Quadrat(faelle[i].mitte, faelle[i].punkt));
    }
}

TEST_F(Kugelkonstruktionen, CentreEqualToThePointIsNoSphere) {
    PunktSpeichern(P(1, 2, 3));
    PunktSpeichern(P(0, 0, 0));
    KausMuP& w = mittelpunktfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    ASSERT_TRUE(w.Command2->isEnabled());
    // Choosing the centre's own point as P withdraws the sphere that was just defined.
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label7->text(), "Kugel nicht definiert");
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    // Enabling the button by hand shows that the click itself adds nothing without a pending
    // result.
    w.Command2->setEnabled(true);
    w.Command2->click();
    EXPECT_EQ(M().AnzKugeln, 0);
}

TEST_F(Kugelkonstruktionen, CentreWindowAsksForTheListWithoutAChoice) {
    PunktSpeichern(P(1, 2, 3));
    KausMuP& w = mittelpunktfenster();
    // Only the point list is clicked; the centre list still has no selection, so nothing is
    // computed.
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Mittelpunkt M auswählen");
    EXPECT_EQ(w.Label4->text(), "bitte Punkt P auswählen");
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_FALSE(w.Command2->isEnabled());
}

TEST_F(Kugelkonstruktionen, SphereNameFollowsTheNameRuleInEquationAndStore) {
    struct Fall {
        const char* getippt;
        QString name, gleichung;
    };
    // Typed names are upper-cased ("k2" becomes "K2"); a name starting with a digit is cleared,
    // and an empty name leaves the equation without a prefix.
    const Fall faelle[] = {
        {"k2", "K2", "K2: x1^2 + x2^2 + x3^2 = 1"},
        {"", "", "x1^2 + x2^2 + x3^2 = 1"},
        {"7a", "", "x1^2 + x2^2 + x3^2 = 1"},
    };
    PunktSpeichern(P(0, 0, 0));
    PunktSpeichern(P(0, 0, 1));
    KausMuP& w = mittelpunktfenster();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        w.Text2->setText(f.getippt);
        klickAuf(w.List1, 0);
        klickAuf(w.List2, 1);
        EXPECT_EQ(w.Text1->text(), f.gleichung);
        EXPECT_EQ(w.Text2->text(), f.name);
        // Retyped before adding, so the add button applies the same name rule as the computation.
        w.Text2->setText(f.getippt);
        w.Command2->click();
        // The new sphere is the last one stored, at index AnzKugeln.
        EXPECT_EQ(Q(M().Kugeln[M().AnzKugeln].Name), f.name);
        EXPECT_EQ(w.Text2->text(), f.name);
    }
    EXPECT_EQ(M().AnzKugeln, 3);
}

TEST_F(Kugelkonstruktionen, CentreWindowWithAFullStoreShowsZuvielAndKeepsTheResult) {
    // 100 spheres fill the store, so the add below must be refused.
    KugelnSpeichern(100);
    PunktSpeichern(P(0, 0, 0));
    PunktSpeichern(P(0, 0, 1));
    KausMuP& w = mittelpunktfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    // Arranges for the zuviel window, expected to open at the next add, to be closed.
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzKugeln, 100);
    // Unlike a successful add, the refused add keeps the result pending and the button enabled.
    EXPECT_EQ(M().DialogZustand, 1);
    EXPECT_TRUE(w.Command2->isEnabled());
}

TEST_F(Kugelkonstruktionen, CentreWindowOverflowIsReportedOnceAndLeavesNoResult) {
    // The difference 80000 squares to 6400000000, beyond 32 bits, so r^2 cannot be stored.
    PunktSpeichern(P(40000, 0, 0));
    PunktSpeichern(P(-40000, 0, 0));
    KausMuP& w = mittelpunktfenster();
    klickAuf(w.List1, 0);
    nutzer.meldung(Antwort::OK, ZuGross, Fehlertitel);
    klickAuf(w.List2, 1);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    // The overflow is reported through the message only, not counted in Rechenfehler.
    EXPECT_EQ(M().Rechenfehler, 0);
}

// ---------------------------------------------------------------------------------------------
// Four points

TEST_F(Kugelkonstruktionen, FourPointWindowOpensWithItsFourPointListsAndNoResult) {
    PunktSpeichern(P(1, 0, 0));
    KugelnSpeichern(2);
    // A stale state, so the reset to 0 by the opener shows.
    M().DialogZustand = 1;
    Kaus4Pu& w = vierpunktfenster();
    EXPECT_EQ(w.windowTitle(), "Kugel aus vier Kugelpunkten A, B, C, D (nicht in einer Ebene)");
    EXPECT_EQ(texte({w.Label1, w.Label2, w.Label3, w.Label4, w.Label6, w.Label7, w.Label8, w.Command2, w.Command1}),
              QStringList({"Punkt  A  :", "Punkt  B  :", "Punkt  C  :", "Punkt  D  :", "Kugelgleichung :", "Name  :",
                           "Kugelliste", "Kugel hinzufügen", "back"}));
    // Each list holds the single stored point under its own letter.
    EXPECT_EQ(QStringList({zeilen(w.List1).join(""), zeilen(w.List2).join(""), zeilen(w.List3).join(""),
                           zeilen(w.List4).join("")}),
              QStringList({"A1 ( 1 | 0 | 0 )", "B1 ( 1 | 0 | 0 )", "C1 ( 1 | 0 | 0 )", "D1 ( 1 | 0 | 0 )"}));
    // With two spheres stored the sphere list has four rows.
    EXPECT_EQ(w.List5->count(), 4);
    EXPECT_EQ(texte({w.Label5, w.Text1, w.Text2}), QStringList({"bitte 4 Punkte auswählen", "", "K"}));
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
}

TEST_F(Kugelkonstruktionen, FourPointsGiveTheSphereThroughAllOfThem) {
    struct Fall {
        Punkt a, b, c, d;
        Punkt mitte;
        Bruch r2;
        QString gleichung;
    };
    // h = 1/2 and dr = -1/3 are the centre coordinates of the fourth case, whose four points lie
    // at distance 1 from (1/2 | -1/3 | 2).
    const Bruch h{1, 2}, dr{-1, 3};
    const std::vector<Fall> faelle = {
        // The first column (4, 2, 2) needs no swap.
        {P(1, 0, 0), P(-1, 0, 0), P(0, 1, 0), P(0, 0, 1), P(0, 0, 0), B(1), "K: x1^2 + x2^2 + x3^2 = 1"},
        // The first column (0, -2, 2): row 1 is swapped with row 2 and then with row 3.
        {P(0, 0, 1), P(0, 1, 0), P(1, 0, 0), P(-1, 0, 0), P(0, 0, 0), B(1), "K: x1^2 + x2^2 + x3^2 = 1"},
        {P(3, 2, 3), P(1, 4, 3), P(1, 2, 5), P(-1, 2, 3), P(1, 2, 3), B(4),
         "K: (x1 - 1)^2 + (x2 - 2)^2 + (x3 - 3)^2 = 4"},
        {P(B(3, 2), dr, B(2)), P(h, B(2, 3), B(2)), P(h, dr, B(3)), P(h, dr, B(1)), P(h, dr, B(2)), B(1),
         "K: (x1 - 1/2)^2 + (x2 + 1/3)^2 + (x3 - 2)^2 = 1"},
        // Points in general position, the centre found by its property only.
        {P(2, 1, 0), P(0, 3, 1), P(1, 1, 4), P(-2, 0, 1), P(0, 0, 0), B(0), ""},
    };
    // Four points per case, so case i uses rows 4i to 4i+3.
    for (const Fall& f : faelle)
        for (const Punkt& p : {f.a, f.b, f.c, f.d}) PunktSpeichern(p);
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        const Fall& f = faelle[i];
        // A fresh opening, so that no mix with the points of another case is computed on the way.
        Kaus4Pu& w = vierpunktfenster();
        klickAuf(w.List1, int(4 * i));
        klickAuf(w.List2, int(4 * i + 1));
        klickAuf(w.List3, int(4 * i + 2));
        klickAuf(w.List4, int(4 * i + 3));
        ASSERT_TRUE(w.Command2->isEnabled());
        EXPECT_EQ(w.Label5->text(), "");
        EXPECT_EQ(M().DialogZustand, 1);
        // The pending result is held in Kugeln[0].
        const Kugel& k = M().Kugeln[0];
        // The last case has no expected equation; it is checked only by the distances below.
        if (!f.gleichung.isEmpty()) {
            EXPECT_EQ(w.Text1->text(), f.gleichung);
            EXPECT_TRUE(GleichePunkte(k.Mittelpunkt, f.mitte));
            EXPECT_EQ(k.RadiusQuadrat, f.r2);
        }
        // Every chosen point must lie on the sphere: its squared distance from the centre equals
        // r^2 within 1e-9.
        for (const Punkt& p : {f.a, f.b, f.c, f.d})
            EXPECT_NEAR(Quadrat(p, k.Mittelpunkt), Wert(k.RadiusQuadrat), 1e-9);
    }
}

TEST_F(Kugelkonstruktionen, FourPointsWithLargeIntermediateValuesGiveTheExactCentreWithoutAReport) {
    PunktSpeichern(P(-5, 4, 2));
    PunktSpeichern(P(-5, -1, 0));
    PunktSpeichern(P(-1, -4, 3));
    PunktSpeichern(P(-2, -5, -4));
    Kaus4Pu& w = vierpunktfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    klickAuf(w.List4, 3);
    EXPECT_TRUE(nutzer.meldungen.empty());
    ASSERT_TRUE(w.Command2->isEnabled());
    // 5476 = 74^2, the square of the centre's common denominator.
    EXPECT_EQ(w.Text1->text(), "K: (x1 - 285/74)^2 + (x2 - 209/74)^2 + (x3 + 171/74)^2 = 538355/5476");
    EXPECT_TRUE(GleichePunkte(M().Kugeln[0].Mittelpunkt, P(B(285, 74), B(209, 74), B(-171, 74))));
    EXPECT_EQ(M().Kugeln[0].RadiusQuadrat, B(538355, 5476));
    w.Command2->click();
    EXPECT_EQ(M().AnzKugeln, 1);
}

TEST_F(Kugelkonstruktionen, FourPointsWhoseCentreDoesNotFitAreReportedOnceAndGiveNoSphere) {
    // The centre (2147483647/2 | 1/2 | 1/2) fits, its r^2 does not.
    PunktSpeichern(P(0, 0, 0));
    // The squared radius (2147483647/2)^2 + 1/4 + 1/4 needs a numerator far beyond 32 bits.
    PunktSpeichern(P(2147483647, 0, 0));
    PunktSpeichern(P(0, 1, 0));
    PunktSpeichern(P(0, 0, 1));
    Kaus4Pu& w = vierpunktfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    nutzer.meldung(Antwort::OK, ZuGross, Fehlertitel);
    klickAuf(w.List4, 3);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Kugelkonstruktionen, FourPointsInOnePlaneOrAPointTwiceGiveNoSphere) {
    PunktSpeichern(P(0, 0, 0));  // 1
    PunktSpeichern(P(1, 0, 0));  // 2
    PunktSpeichern(P(0, 1, 0));  // 3
    PunktSpeichern(P(3, 5, 0));  // 4: in x3 = 0 with 1 to 3
    PunktSpeichern(P(0, 0, 1));  // 5
    PunktSpeichern(P(2, 0, 0));  // 6: on the line through 1 and 2
    // Point numbers as in the comments above: coplanar, point 1 twice, point 5 twice, and 1, 2, 6
    // on one line with 5.
    const int faelle[][4] = {{1, 2, 3, 4}, {1, 2, 3, 1}, {5, 5, 2, 3}, {1, 2, 6, 5}};
    Kaus4Pu& w = vierpunktfenster();
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(f, f + 4)));
        // A defined sphere first, so that its withdrawal shows.
        for (Liste* l : {w.List1, w.List2, w.List3, w.List4}) klickAuf(l, 0);
        klickAuf(w.List2, 1);
        klickAuf(w.List3, 2);
        klickAuf(w.List4, 4);
        ASSERT_TRUE(w.Command2->isEnabled());
        // The case numbers count from 1, the rows from 0.
        klickAuf(w.List1, f[0] - 1);
        klickAuf(w.List2, f[1] - 1);
        klickAuf(w.List3, f[2] - 1);
        klickAuf(w.List4, f[3] - 1);
        EXPECT_EQ(w.Label5->text(), "Kugel nicht definiert");
        EXPECT_EQ(w.Text1->text(), "");
        EXPECT_FALSE(w.Command2->isEnabled());
        EXPECT_EQ(M().DialogZustand, 0);
    }
}

TEST_F(Kugelkonstruktionen, FourPointWindowAsksForAllFourAndAddsTheSphereOnce) {
    for (const Punkt& p : {P(1, 0, 0), P(-1, 0, 0), P(0, 1, 0), P(0, 0, 1)}) PunktSpeichern(p);
    Kaus4Pu& w = vierpunktfenster();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    // List3 is skipped, so three points are chosen and the prompt stays.
    klickAuf(w.List4, 3);
    EXPECT_EQ(w.Label5->text(), "bitte 4 Punkte auswählen");
    EXPECT_FALSE(w.Command2->isEnabled());
    klickAuf(w.List3, 2);
    EXPECT_EQ(w.Label5->text(), "");

    // The lower-case name is stored upper-cased, and the box shows the stored form.
    w.Text2->setText("s");
    w.Command2->click();
    ASSERT_EQ(M().AnzKugeln, 1);
    EXPECT_EQ(M().Kugeln[1].Name, "S");
    EXPECT_EQ(M().Kugeln[1].RadiusQuadrat, B(1));
    EXPECT_TRUE(GleichePunkte(M().Kugeln[1].Mittelpunkt, P(0, 0, 0)));
    EXPECT_EQ(w.Text2->text(), "S");
    // The sphere list is refreshed after the add.
    EXPECT_EQ(zeilen(w.List5), ObjektZeilen(Objektart::Kugel, "K"));
    EXPECT_FALSE(w.Command2->isEnabled());
    w.Command2->setEnabled(true);
    w.Command2->click();
    EXPECT_EQ(M().AnzKugeln, 1);
}

// ---------------------------------------------------------------------------------------------
// Circle and radius

TEST_F(Kugelkonstruktionen, CircleWindowOpensWithThePromptsItsInputBoxesLeave) {
    PunktSpeichern(P(0, 0, 0), "A");
    EbeneSpeichern(0, 0, 1, 0);
    KugelnSpeichern(1);
    // A stale state, so the reset to 0 by the opener shows.
    M().DialogZustand = 2;
    // Short prompts appear when the window computes from its boxes; long ones are those the opener
    // sets.
    const QStringList kurz = {"bitte r'^2 eingeben", "bitte Schnittkreisebene E auswählen", "bitte r^2 eingeben",
                              "bitte Schnittkreismittelpunkt M' auswählen"};
    const QStringList lang = {"bitte Schnittkreisradius r'^2 eingeben", "bitte Schnittkreisebene E auswählen",
                              "bitte Kugelradius r^2 eingeben", "bitte Schnittkreismittelpunkt M' auswählen"};

    // At the first opening the input boxes still hold their design texts: emptying them computes.
    KausBur& w = kreisfenster();
    EXPECT_EQ(w.windowTitle(), "Kugel mit Schnittkreis k und Radius r");
    EXPECT_EQ(texte({w.Label1, w.Label2, w.Label3, w.Label4, w.Label6, w.Label7, w.Label9, w.Label12, w.Label13,
                     w.Command1, w.Command3, w.Command2}),
              QStringList({"Schnittkreismittelpunkt  M'  :", "Schnittkreisebene  E  :",
                           "(Schnittkreisradius r')^2 : r'^2 =", "Kugelradius  r^2 :", "Name :",
                           "Kugelgleichung  1 :", "Name :", "Kugelgleichung  2 :", "Kugelliste", "Kugel 1 hinzufügen",
                           "Kugel 2 hinzufügen", "back"}));
    // Default names K'1 and K'2 fill the name boxes; the one plane gives two rows and the one
    // sphere two rows.
    const auto pruefen = [&](const QStringList& prompts) {
        EXPECT_EQ(texte({w.Label5, w.Label8, w.Label10, w.Label11}), prompts);
        EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6}),
                  QStringList({"", "K'1", "", "", "K'2", ""}));
        EXPECT_EQ(zeilen(w.List1), QStringList({"M'1=A ( 0 | 0 | 0 )"}));
        EXPECT_EQ(w.List3->count(), 2);
        EXPECT_TRUE(w.List3->item(0)->text().startsWith("E1 : x3 = 0"));
        EXPECT_EQ(w.List2->count(), 2);
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_FALSE(w.Command3->isEnabled());
        // The back button is the only enabled button without a result.
        EXPECT_TRUE(w.Command2->isEnabled());
        EXPECT_EQ(M().DialogZustand, 0);
    };
    pruefen(kurz);

    // Both boxes empty: the opener's prompts stand.
    w.Command2->click();
    kreisfenster();
    pruefen(lang);

    // A computed result and a typed box: emptying the box computes again.
    kreisRechnen(w);
    ASSERT_TRUE(w.Command1->isEnabled());
    // A typed sphere name, which the next opening replaces with K'1.
    w.Text2->setText("Z");
    w.Command2->click();
    kreisfenster();
    pruefen(kurz);
}

TEST_F(Kugelkonstruktionen, CircleAndRadiusGiveTwoSpheresOnTheNormal) {
    struct Fall {
        Punkt mitte;
        int a, b, c, d;
        const char *r2, *rs2;
        double rs2Wert;
        Punkt m1, m2;
        QString gleichung1, gleichung2;
    };
    // The value λ takes as a decimal in the third case, where λ^2 = 1/2.
    const Bruch w = B(707, 1000);
    // Each centre is M' ± λ·n with λ^2·|n|^2 = r^2 - r'^2; in the first case n = (0|0|1), t^2 = 2
    // - 1 = 1, so the centres are (0|0|±1).
    const std::vector<Fall> faelle = {
        {P(0, 0, 0), 0, 0, 1, 0, "2", "1", 1, P(0, 0, 1), P(0, 0, -1), "K'1: x1^2 + x2^2 + (x3 - 1)^2 = 2",
         "K'2: x1^2 + x2^2 + (x3 + 1)^2 = 2"},
        // q = 4/9: lambda = 2/3 exactly.
        {P(0, 0, 0), 0, 0, 3, 0, "5", "1", 1, P(0, 0, 2), P(0, 0, -2), "K'1: x1^2 + x2^2 + (x3 - 2)^2 = 5",
         "K'2: x1^2 + x2^2 + (x3 + 2)^2 = 5"},
        // q = 1/2: lambda = 0.707 as an exact decimal.
        {P(0, 0, 0), 1, 1, 0, 0, "2", "1", 1, P(w, w, B(0)), P(B(-707, 1000), B(-707, 1000), B(0)),
         "K'1: (x1 - 707/1000)^2 + (x2 - 707/1000)^2 + x3^2 = 2",
         "K'2: (x1 + 707/1000)^2 + (x2 + 707/1000)^2 + x3^2 = 2"},
        // Fractions and a comma typed: t^2 = 3, |n|^2 = 3.
        {P(1, 1, 1), 1, 1, 1, 3, "7/2", "0,5", 0.5, P(2, 2, 2), P(0, 0, 0), "K'1: (x1 - 2)^2 + (x2 - 2)^2 + (x3 - 2)^2 = 7/2",
         "K'2: x1^2 + x2^2 + x3^2 = 7/2"},
    };
    // Case i uses row i of the point list and row 2i+1 of the plane list.
    for (const Fall& f : faelle) {
        PunktSpeichern(f.mitte);
        EbeneSpeichern(f.a, f.b, f.c, f.d);
    }
    KausBur& fenster = kreisfenster();
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        const Fall& f = faelle[i];
        fenster.Text1->setText(f.rs2);
        fenster.Text4->setText(f.r2);
        klickAuf(fenster.List1, int(i));
        klickAuf(fenster.List3, int(2 * i + 1));
        EXPECT_EQ(fenster.Text3->text(), f.gleichung1);
        EXPECT_EQ(fenster.Text6->text(), f.gleichung2);
        // All four prompt labels are empty when both spheres are computed.
        EXPECT_EQ(texte({fenster.Label5, fenster.Label8, fenster.Label10, fenster.Label11}), QStringList(4, ""));
        EXPECT_TRUE(fenster.Command1->isEnabled());
        EXPECT_TRUE(fenster.Command3->isEnabled());
        // State 3 means both spheres are pending; adding sphere 1 leaves 2 and adding sphere 2
        // leaves 1.
        EXPECT_EQ(M().DialogZustand, 3);
        // The two pending centres are held in the plane slot Ebenen[0], as Aufpunkt and
        // Normalenpunkt.
        EXPECT_TRUE(GleichePunkte(M().Ebenen[0].Aufpunkt, f.m1));
        EXPECT_TRUE(GleichePunkte(M().Ebenen[0].Normalenpunkt, f.m2));
        // Each centre lies on the normal through M' at the distance that leaves the circle r'.
        const double n2 = double(f.a) * f.a + double(f.b) * f.b + double(f.c) * f.c;
        for (const Punkt& c : {f.m1, f.m2}) {
            const double abstand =
                std::fabs(f.a * Wert(c.x1) + f.b * Wert(c.x2) + f.c * Wert(c.x3) - f.d) / std::sqrt(n2);
            const double r2 = Wert(M().Kugeln[0].RadiusQuadrat);
            // The tolerance allows the rounded λ: 2·0.707^2 + 1 = 1.999698 against r^2 = 2.
            EXPECT_NEAR(abstand * abstand + f.rs2Wert, r2, 1e-3);
        }
    }
}

TEST_F(Kugelkonstruktionen, CircleWindowReportsMissingAndWrongInputs) {
    PunktSpeichern(P(0, 0, 0));
    PunktSpeichern(P(0, 0, 1));  // not on x3 = 0
    EbeneSpeichern(0, 0, 1, 0);
    struct Fall {
        const char *rs2, *r2;
        int punkt;
        QStringList prompts;  // Label5, Label8, Label10, Label11
    };
    // r^2 = 0 counts as missing; r'^2 not smaller than r^2, equal included, is "Radius zu klein";
    // a centre off E is reported even when r'^2 is invalid.
    const Fall faelle[] = {
        {"1", "", 0, {"", "", "bitte r^2 eingeben", ""}},
        {"1", "0", 0, {"", "", "bitte r^2 eingeben", ""}},
        {"1", "-4", 0, {"", "", "falscher Wert", ""}},
        {"1", "abc", 0, {"", "", "falscher Wert", ""}},
        {"1", "1/0", 0, {"", "", "falscher Wert", ""}},
        {"", "2", 0, {"bitte r'^2 eingeben", "", "", ""}},
        {"-4", "2", 0, {"", "", "", "falscher Wert"}},
        {"abc", "2", 0, {"", "", "", "falscher Wert"}},
        {"2", "2", 0, {"", "", "Kugel nicht definiert : Radius zu klein", ""}},
        {"3", "2", 0, {"", "", "Kugel nicht definiert : Radius zu klein", ""}},
        {"1", "2", 1, {"", "", "", "Schnittkreismittelpunkt M' nicht auf E"}},
        {"abc", "2", 1, {"", "", "", "Schnittkreismittelpunkt M' nicht auf E"}},
    };
    KausBur& w = kreisfenster();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.rs2) + " " + f.r2 + " " + std::to_string(f.punkt));
        // A result first, so that its withdrawal shows.
        kreisRechnen(w);
        ASSERT_EQ(M().DialogZustand, 3);
        w.Text1->setText(f.rs2);
        w.Text4->setText(f.r2);
        // Clicking the point list recomputes with the boxes just overwritten.
        klickAuf(w.List1, f.punkt);
        EXPECT_EQ(texte({w.Label5, w.Label8, w.Label10, w.Label11}), f.prompts);
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_FALSE(w.Command3->isEnabled());
        EXPECT_EQ(M().DialogZustand, 0);
        // Enabling by hand shows that the click adds nothing without a pending sphere.
        w.Command1->setEnabled(true);
        w.Command1->click();
        EXPECT_EQ(M().AnzKugeln, 0);
    }
}

TEST_F(Kugelkonstruktionen, CircleWindowAddsEachSphereOnce) {
    PunktSpeichern(P(0, 0, 0));
    EbeneSpeichern(0, 0, 1, 0);
    KausBur& w = kreisfenster();
    kreisRechnen(w);
    // Typed in lower case, stored as "B".
    w.Text5->setText("b");

    w.Command1->click();
    // Adding sphere 1 leaves state 2, sphere 2 still pending.
    EXPECT_EQ(M().DialogZustand, 2);
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_TRUE(w.Command3->isEnabled());
    w.Command3->click();
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_FALSE(w.Command3->isEnabled());
    ASSERT_EQ(M().AnzKugeln, 2);
    EXPECT_EQ(M().Kugeln[1].Name, "K'1");
    EXPECT_TRUE(GleichePunkte(M().Kugeln[1].Mittelpunkt, P(0, 0, 1)));
    EXPECT_EQ(M().Kugeln[2].Name, "B");
    EXPECT_EQ(w.Text5->text(), "B");
    EXPECT_TRUE(GleichePunkte(M().Kugeln[2].Mittelpunkt, P(0, 0, -1)));
    for (int i : {1, 2}) EXPECT_EQ(M().Kugeln[i].RadiusQuadrat, B(2));
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List2), ObjektZeilen(Objektart::Kugel, "K"));
    // Two stored spheres give four rows.
    EXPECT_EQ(w.List2->count(), 4);

    // Spent marks add nothing, whichever button is pressed.
    for (QPushButton* k : {w.Command1, w.Command3}) {
        k->setEnabled(true);
        k->click();
    }
    EXPECT_EQ(M().AnzKugeln, 2);

    // Sphere 2 first, then sphere 1.
    klickAuf(w.List1, 0);
    w.Command3->click();
    EXPECT_EQ(M().DialogZustand, 1);
    w.Command1->click();
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().AnzKugeln, 4);
    EXPECT_TRUE(GleichePunkte(M().Kugeln[3].Mittelpunkt, P(0, 0, -1)));
    EXPECT_TRUE(GleichePunkte(M().Kugeln[4].Mittelpunkt, P(0, 0, 1)));
}

TEST_F(Kugelkonstruktionen, CircleWindowWithNinetyNineSpheresAddsOneAndShowsZuvielForTheOther) {
    // 99 stored spheres leave room for exactly one more.
    KugelnSpeichern(99);
    PunktSpeichern(P(0, 0, 0));
    EbeneSpeichern(0, 0, 1, 0);
    KausBur& w = kreisfenster();
    kreisRechnen(w);
    w.Command1->click();
    EXPECT_EQ(M().AnzKugeln, 100);
    zuvielSchliessen();
    w.Command3->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzKugeln, 100);
    // The state is expected to be 0 after the refused second add.
    EXPECT_EQ(M().DialogZustand, 0);
}

TEST_F(Kugelkonstruktionen, CircleWindowKeystrokeWithdrawsTheSpheres) {
    PunktSpeichern(P(0, 0, 0));
    EbeneSpeichern(0, 0, 1, 0);
    KausBur& w = kreisfenster();
    kreisRechnen(w);
    ASSERT_EQ(M().DialogZustand, 3);
    // Appending "a" turns "2" into "2a", an invalid r^2, which withdraws both spheres.
    QTest::keyClick(w.Text4, Qt::Key_A);
    EXPECT_EQ(w.Label10->text(), "falscher Wert");
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    // Removing the letter restores "2", and both spheres are computed again.
    QTest::keyClick(w.Text4, Qt::Key_Backspace);
    EXPECT_EQ(M().DialogZustand, 3);
    EXPECT_TRUE(w.Command3->isEnabled());
}

TEST_F(Kugelkonstruktionen, CircleWindowPlaneWithoutNormalGivesNoResultAndNoError) {
    PunktSpeichern(P(0, 0, 0));
    Ebene e;
    // A stored plane whose normal is the zero vector, placed directly in slot 1 of the store.
    for (Punkt* p : {&e.Aufpunkt, &e.u, &e.v, &e.Normalenvektor, &e.Normalenpunkt}) *p = P(0, 0, 0);
    e.d = B(0);
    M().Ebenen[1] = e;
    M().AnzEbenen = 1;
    KausBur& w = kreisfenster();
    kreisRechnen(w);
    // Reported in the plane's prompt, with no message box.
    EXPECT_EQ(w.Label8->text(), "Ebene nicht definiert");
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_TRUE(nutzer.meldungen.empty());
}

TEST_F(Kugelkonstruktionen, CircleWindowOverflowOfACentreIsReportedOnceAndLeavesNoResult) {
    // The centre lies on x3 = 2147483647 with normal (0|0|1) and t = 1, so the upper centre's x3 =
    // 2147483648 exceeds the 32-bit range.
    PunktSpeichern(P(0, 0, 2147483647));
    EbeneSpeichern(0, 0, 1, 2147483647);
    KausBur& w = kreisfenster();
    nutzer.meldung(Antwort::OK, ZuGross, Fehlertitel);
    kreisRechnen(w);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
}

}  // namespace
