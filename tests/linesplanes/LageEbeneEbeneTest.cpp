// The dialog "Abstand, Lage und Schnittgerade zweier Ebenen  E , F", opened through the menu.
#include "LageDialogeHilfe.h"
#include "LageEbeneEbene.h"
#include "Listentexte.h"

using namespace lage;

namespace {

class LageEbeneEbene : public Lagefixture {
protected:
    lageEE& oeffnen() { return oeffnenUeber<lageEE>(m->LEE, "lageEE"); }
    // Chooses the planes e and f by their first rows.
    lageEE& waehlen(int e, int f) {
        lageEE& w = oeffnen();
        // Each plane fills two rows in a plane list, its coordinate form and then its parameter
        // form, so plane e starts at row 2e-2. For example, plane 1 is row 0 and plane 2 is row 2.
        klickAuf(w.List1, 2 * e - 2);
        klickAuf(w.List2, 2 * f - 2);
        return w;
    }
    // Reads the four result widgets in a fixed order: the heading of the line, the line itself,
    // the name label and the name box.
    static QStringList ergebnis(const lageEE& w) {
        return {w.Label4->text(), w.Text1->text(), w.Label5->text(), w.Text2->text()};
    }
};

// The four result widgets as they are when no line of intersection is shown.
const QStringList Leer = {"", "", "", ""};

// The four result widgets when a line is shown; the name box holds "s" unless a name is typed.
QStringList Schnittgerade(const char* zeile) { return {"Schnittgeade  s  :", zeile, "Name :", "s"}; }

TEST_F(LageEbeneEbene, MenuItemOpensTheWindowWithFilledListsAndThePrompt) {
    // The menu action must be connected, or the menu could not open the dialog at all.
    EXPECT_TRUE(m->verbunden.contains(m->LEE));
    EbeneSpeichern(P(1, 0, 0), B(0));
    EbeneSpeichern(P(0, 1, 0), B(0));
    GeradeSpeichern(P(1, 2, 3), P(0, 0, 1));
    // DialogZustand is set to 1 first, so the handler registered for "lageEE" can only see 0 if
    // opening the dialog resets it.
    M().DialogZustand = 1;
    nutzer.modal("lageEE", [](QWidget*) { EXPECT_EQ(M().DialogZustand, 0); });
    lageEE& w = oeffnen();
    EXPECT_EQ(w.windowTitle(), "Abstand, Lage und Schnittgerade zweier Ebenen  E , F");
    // Both plane lists hold the same rows, two per plane, with the coordinate form first.
    const QStringList ebenen = {Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1)), Q(EbeneKoordText("E", 2)),
                                Q(EbeneParamText("E", 2))};
    EXPECT_EQ(zeilen(w.List1), ebenen);
    EXPECT_EQ(zeilen(w.List2), ebenen);
    // List3 lists the stored lines, so a line added later shows up there.
    EXPECT_EQ(zeilen(w.List3), QStringList({Q(GeradeText("g", 1))}));
    EXPECT_EQ(w.Label3->text(), "bitte Ebene  E  und  F  auswählen");
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text()}), QStringList({"Ebene  E  :", "Ebene  F  :"}));
    EXPECT_EQ(QStringList({w.Command1->text(), w.Command2->text()}),
              QStringList({"back", "Schnittgerade hinzufügen"}));
    EXPECT_EQ(ergebnis(w), Leer);

    // The line of intersection of the last use is gone at the next opening.
    klickAuf(w.List1, 0);
    // Row 0 is plane 1 (x1 = 0) and row 2 is plane 2 (x2 = 0), so they meet in the x3-axis.
    klickAuf(w.List2, 2);
    EXPECT_EQ(ergebnis(w), Schnittgerade("x = ( 0 ; 0 ; 0 ) + t * ( 0 ; 0 ; 1 ) "));
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    // The test keeps using w, so it relies on reopening showing the same dialog object.
    oeffnen();
    EXPECT_EQ(ergebnis(w), Leer);
    EXPECT_EQ(w.Label3->text(), "bitte Ebene  E  und  F  auswählen");
}

// One table row: the planes E: nE·x = dE and F: nF·x = dF, then the expected sentence and the four
// result widgets.
struct Fall {
    const char* was;
    Vektor nE;
    int dE;
    Vektor nF;
    int dF;
    QString lage;
    QStringList ergebnis;
};

TEST_F(LageEbeneEbene, DecidesIdenticalParallelAndIntersecting) {
    // Worked cases: (-2,-4,-6)·x = -8 is -2 times x1+2x2+3x3 = 4, so the planes are identical.
    // x1+x2 = 0 and 2x1+2x2 = 2 are 1/√2 ≈ 0.707 apart. The normals (1,0,0) and (-1,1,0) enclose
    // 135°, and 45° is reported; those planes meet where x1 = 1 and x2 = 1.
    const Fall faelle[] = {
        {"identical, other equation", P(1, 2, 3), 4, P(-2, -4, -6), -8, "E und F sind identisch", Leer},
        {"parallel", P(0, 0, 1), 0, P(0, 0, 1), 2, "E  ist parallel zu  F  mit Abstand  d(E,F) = 2", Leer},
        {"parallel, rounded", P(1, 1, 0), 0, P(2, 2, 0), 2,
         "E  ist parallel zu  F  mit Abstand  d(E,F) = " + Dezimal("0.707"), Leer},
        {"right angle", P(1, 0, 0), 0, P(0, 1, 0), 0, "E  und  F  schneiden sich  -  Schnittwinkel : alpha = 90 °",
         Schnittgerade("x = ( 0 ; 0 ; 0 ) + t * ( 0 ; 0 ; 1 ) ")},
        {"45 degrees, direction made integer", P(0, 0, 1), 0, P(0, 1, -1), 0,
         "E  und  F  schneiden sich  -  Schnittwinkel : alpha = 45 °",
         Schnittgerade("x = ( 0 ; 0 ; 0 ) + t * ( 1 ; 0 ; 0 ) ")},
        {"obtuse normals give the acute angle", P(1, 0, 0), 1, P(-1, 1, 0), 0,
         "E  und  F  schneiden sich  -  Schnittwinkel : alpha = 45 °",
         Schnittgerade("x = ( 1 ; 1 ; 0 ) + t * ( 0 ; 0 ; 1 ) ")},
    };
    for (const Fall& f : faelle) {
        // The store is emptied so that each case's planes are planes 1 and 2.
        NeuerZustand();
        EbeneSpeichern(f.nE, B(f.dE));
        EbeneSpeichern(f.nF, B(f.dF));
        lageEE& w = waehlen(1, 2);
        EXPECT_EQ(w.Label3->text(), f.lage) << f.was;
        EXPECT_EQ(ergebnis(w), f.ergebnis) << f.was;
        // Every case must leave the dialog state at 0 and record no computing error.
        EXPECT_EQ(M().DialogZustand, 0) << f.was;
        EXPECT_EQ(M().Rechenfehler, 0) << f.was;
    }
}

// A single stored plane fills rows 0 and 1, so choosing the parameter row for E and the coordinate
// row for F picks the same plane twice.
TEST_F(LageEbeneEbene, EitherRowOfTheSamePlaneIsIdentical) {
    EbeneSpeichern(P(3, -1, 2), B(7));
    lageEE& w = oeffnen();
    klickAuf(w.List1, 1);
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "E und F sind identisch");
    EXPECT_EQ(ergebnis(w), Leer);
}

TEST_F(LageEbeneEbene, PromptsNameTheMissingPlane) {
    EbeneSpeichern(P(1, 0, 0), B(0));
    lageEE& w = oeffnen();
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Ebene  F  auswählen");
    // Reopening clears the choice of E, so only F is chosen after the next click.
    oeffnen();
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label3->text(), "bitte Ebene  E  auswählen");
    EXPECT_EQ(ergebnis(w), Leer);
}

// The stored line is checked, not its text. Its support point satisfies both equations, its
// direction is orthogonal to both normals, and every direction component has denominator 1.
TEST_F(LageEbeneEbene, AddedLineLiesInBothPlanes) {
    struct Paar {
        Vektor nE;
        Bruch dE;
        Vektor nF;
        Bruch dF;
    };
    // These cases include a fractional right side (7/2) and a fractional normal (1/2, 1/3, 0), so
    // the direction must be scaled to whole numbers.
    const Paar faelle[] = {
        {P(1, 2, 3), B(4), P(2, -1, 1), B(-3)},
        {P(0, 5, -2), B(7, 2), P(3, 0, 1), B(0)},
        {Punkt{B(1, 2), B(1, 3), B(0), {}}, B(1), P(0, 0, 7), B(-5)},
    };
    for (const Paar& p : faelle) {
        NeuerZustand();
        EbeneSpeichern(p.nE, p.dE);
        EbeneSpeichern(p.nF, p.dF);
        lageEE& w = waehlen(1, 2);
        w.Command2->click();
        // If nothing was stored, the dialog's sentence is printed to show why.
        ASSERT_EQ(M().AnzGeraden, 1) << S(w.Label3->text());
        const Gerade& s = M().Geraden[1];
        EXPECT_EQ(Skalarprodukt(p.nE, s.Aufpunkt), p.dE);
        EXPECT_EQ(Skalarprodukt(p.nF, s.Aufpunkt), p.dF);
        EXPECT_EQ(Skalarprodukt(p.nE, s.Richtung), B(0));
        EXPECT_EQ(Skalarprodukt(p.nF, s.Richtung), B(0));
        for (const Bruch& x : {s.Richtung.x1, s.Richtung.x2, s.Richtung.x3}) EXPECT_EQ(x.Nenner, 1);
    }
}

TEST_F(LageEbeneEbene, AddAppendsTheLineOfTheCurrentSelection) {
    EbeneSpeichern(P(1, 0, 0), B(0));
    EbeneSpeichern(P(0, 1, 0), B(0));
    // Plane 3 is x1 = 3, parallel to plane 1. It is used at the end of the test.
    EbeneSpeichern(P(1, 0, 0), B(3));
    GeradeSpeichern(P(1, 1, 1), P(1, 0, 0));
    lageEE& w = waehlen(1, 2);
    // The box may be edited: the line added is the one computed, not the text.
    w.Text1->setText("x = ( 9 ; 9 ; 9 ) + t * ( 9 ; 9 ; 9 ) ");
    w.Command2->click();
    ASSERT_EQ(M().AnzGeraden, 2);
    // The stored line is the computed x3-axis, not the (9;9;9) typed into the box.
    EXPECT_TRUE(Gleich(M().Geraden[2].Aufpunkt, P(0, 0, 0)));
    EXPECT_TRUE(Gleich(M().Geraden[2].Richtung, P(0, 0, 1)));
    // The default name is "s". The new line starts undrawn (flag 0), and Geaendert marks the store
    // as changed.
    EXPECT_EQ(M().Geraden[2].Name, "s");
    EXPECT_EQ(M().GeradeZeichnenFlag[2], 0);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(M().DialogZustand, 0);
    // List3 is refilled and now shows the new line.
    EXPECT_EQ(zeilen(w.List3), QStringList({Q(GeradeText("g", 1)), Q(GeradeText("g", 2))}));
    // Adding leaves the sentence and the result widgets as they were.
    EXPECT_EQ(w.Label3->text(), "E  und  F  schneiden sich  -  Schnittwinkel : alpha = 90 °");
    EXPECT_EQ(ergebnis(w), Schnittgerade("x = ( 0 ; 0 ; 0 ) + t * ( 0 ; 0 ; 1 ) "));

    // A name typed before the add names the line, by the rule of line names.
    w.Text2->setText("Kante");
    w.Command2->click();
    ASSERT_EQ(M().AnzGeraden, 3);
    // The typed name is stored and shown in lower case.
    EXPECT_EQ(M().Geraden[3].Name, "kante");
    EXPECT_EQ(w.Text2->text(), "kante");

    // Parallel planes have no line: the button does nothing.
    klickAuf(w.List2, 4);
    EXPECT_EQ(w.Label3->text(), "E  ist parallel zu  F  mit Abstand  d(E,F) = 3");
    // Geaendert is reset so that the check below shows the click itself changes nothing.
    M().Geaendert = 0;
    w.Command2->click();
    EXPECT_EQ(M().AnzGeraden, 3);
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(ergebnis(w), Leer);
}

TEST_F(LageEbeneEbene, FullLineStoreShowsZuvielAndTheAngleIsLeftOut) {
    EbeneSpeichern(P(1, 0, 0), B(0));
    EbeneSpeichern(P(0, 1, 0), B(0));
    Modul& mm = M();
    // The store is filled directly with 100 lines, which the test treats as full.
    for (int i = 1; i <= 100; ++i) mm.Geraden[i] = Gerade{P(i, 0, 0), P(0, 0, 1), {}, {}};
    mm.AnzGeraden = 100;
    lageEE& w = waehlen(1, 2);
    // Called before the click, whose "zuviel" window is then recorded as the last modal window.
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(mm.AnzGeraden, 100);
    EXPECT_EQ(mm.Geaendert, 0);
    // After the refused add, the sentence keeps its beginning but loses the angle.
    EXPECT_EQ(w.Label3->text(), "E  und  F  schneiden sich  -  Schnittwinkel : ");
    EXPECT_EQ(mm.DialogZustand, 0);
    // A click into a list computes as before.
    klickAuf(w.List1, 1);
    EXPECT_EQ(w.Label3->text(), "E  und  F  schneiden sich  -  Schnittwinkel : alpha = 90 °");
}

TEST_F(LageEbeneEbene, OverflowIsReportedOnceAndNothingIsAdded) {
    // E: x1 = 1/2147483647 and F: x1 + x2 = 1/2147483646 meet where x2 = 1/(2147483647 * 2147483646).
    EbeneSpeichern(P(1, 0, 0), B(0));
    EbeneSpeichern(P(1, 1, 0), B(0));
    // Only the points on the planes are moved; the normals (1,0,0) and (1,1,0) stay, so the planes
    // still intersect.
    M().Ebenen[1].Normalenpunkt = Punkt{B(1, INT_MAX), B(0), B(0), {}};
    M().Ebenen[2].Normalenpunkt = Punkt{B(1, INT_MAX - 1), B(0), B(0), {}};
    lageEE& w = oeffnen();
    klickAuf(w.List1, 0);
    // The overflow report is expected, with OK as the answer, before the click that causes it.
    nutzer.meldung(Antwort::OK, Ueberlauf, FehlerTitel);
    klickAuf(w.List2, 2);
    // The click produces exactly one report, not one per failing step.
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // No sentence and no line is shown, none can be added.
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(ergebnis(w), Leer);
    // Adding after the failed computation stores no line and leaves no error or dialog state
    // behind.
    w.Command2->click();
    EXPECT_EQ(M().AnzGeraden, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().DialogZustand, 0);
}

TEST_F(LageEbeneEbene, LargeCoefficientsWhoseLineFitsAreNotReported) {
    // The products of the normals overflow 32 bits; the line through the origin has direction (-1;1;1).
    EbeneSpeichern(P(1, 0, 0), B(0));
    EbeneSpeichern(P(0, 1, 0), B(0));
    // With M = INT_MAX, the cross product of (M,0,M) and (0,M,-M) is (-M², M², M²), which is
    // beyond 32 bits, but reduced it is (-1,1,1).
    M().Ebenen[1].Normalenvektor = Punkt{B(INT_MAX), B(0), B(INT_MAX), {}};
    M().Ebenen[2].Normalenvektor = Punkt{B(0), B(INT_MAX), B(-INT_MAX), {}};
    lageEE& w = oeffnen();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 2);
    // No report was expected, and none arrives.
    EXPECT_EQ(nutzer.meldungen.size(), 0u);
    EXPECT_EQ(ergebnis(w), Schnittgerade("x = ( 0 ; 0 ; 0 ) + t * ( -1 ; 1 ; 1 ) "));
    w.Command2->click();
    ASSERT_EQ(M().AnzGeraden, 1);
    EXPECT_TRUE(Gleich(M().Geraden[1].Richtung, P(-1, 1, 1)));
}

}  // namespace
