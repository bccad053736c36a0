// The sphere editor, opened through the main window and driven through its controls.
#include "BildHilfe.h"
#include "Bildfeld.h"
#include "Hauptfensterfixture.h"
#include "KugelEditor.h"
#include "Zeichnen.h"
#include "Zustand.h"

#include <ostream>


namespace {

// The denominator defaults to 1, so B(4) is the whole number 4.
Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }

// The centre's fourth member is left value-initialised; only the three coordinates, the squared
// radius and the name are set.
Kugel K(Bruch m1, Bruch m2, Bruch m3, Bruch r2, const std::string& name = "") {
    Kugel k;
    k.Mittelpunkt = {m1, m2, m3, {}};
    k.RadiusQuadrat = r2;
    k.Name = name;
    return k;
}

class Kugeleditor : public Hauptfensterfixture {
protected:
    // Opens the sphere editor through its menu item, checks that it was shown modal under the name
    // kubearbeiten, and returns the single instance.
    kubearbeiten& oeffnen() {
        m->AnzeigenK->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "kubearbeiten");
        return Fenster::instanz<kubearbeiten>();
    }
    // Index 0 holds the editor's working sphere, so stored spheres begin at 1: the pre-increment
    // writes slot AnzKugeln + 1 and raises the count, e.g. 0 to slot 1 and count 1.
    static void kugelDazu(const Kugel& k) {
        Modul& s = M();
        s.Kugeln[++s.AnzKugeln] = k;
    }
    // Text1 to Text3 are the centre and Text4 the squared radius; Text11 to Text13 are the linear
    // coefficients and Text14 the right side; Text6 and Text7 are the two display lines; modus is
    // (centre form ticked, equation ticked).
    static QStringList mitte(const kubearbeiten& w) { return texte({w.Text1, w.Text2, w.Text3, w.Text4}); }
    static QStringList gleichung(const kubearbeiten& w) { return texte({w.Text11, w.Text12, w.Text13, w.Text14}); }
    static QStringList anzeige(const kubearbeiten& w) { return texte({w.Text6, w.Text7}); }
    static std::pair<bool, bool> modus(const kubearbeiten& w) { return {w.Check1->isChecked(), w.Check2->isChecked()}; }
};

// Label20 shows this when the typed boxes describe no sphere; the leading spaces are part of the
// expected text.
const QString NichtDefiniert = "   Kugel nicht definiert";
const QStringList Leer4 = {"", "", "", ""};

TEST_F(Kugeleditor, WindowShowsItsCaptionAndControls) {
    kubearbeiten& w = oeffnen();
    EXPECT_EQ(w.windowTitle(), "Kugeln bearbeiten");
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label21->text(), w.Label11->text(), w.Label14->text(),
                           w.Label15->text(), w.Label16->text(), w.Label18->text(), w.Label9->text(), w.Label10->text(),
                           w.Label17->text(), w.Label13->text(), w.Label7->text(), w.Label8->text()}),
              QStringList({"Mittelpunkt - Name :", "(Radius)^2 :  r^2  =", "Quadratische Form :",
                           "x1^2  +  x2^2  +  x3^2  +", "*x1  +", "*x2  +", "*x3  =", "Kugel - Name :",
                           "Kugelgleichung :", "Quadratische Form :", "Kugelliste", "Punkteliste", "Anzahl :", "Farbe :"}));
    EXPECT_EQ(QStringList({w.Command1->text(), w.Command2->text(), w.Command3->text(), w.Command4->text(),
                           w.Command5->text(), w.Command6->text()}),
              QStringList({"back", "Mittelpunkt hinzufügen", "Hinzufügen", "Einzeichnen", "Ändern", "Löschen"}));
    EXPECT_EQ(QStringList({w.Check1->text(), w.Check2->text(), w.Check3->text(), w.Check4->text(), w.Check5->text()}),
              QStringList({"Mittelpunkt und Radius", "quadratische Form", "parallele Kreise", "kreuz und quer",
                           "nur Grosskreise"}));
}

TEST_F(Kugeleditor, OpeningPresetsTheEditorEveryTimeAndFillsBothLists) {
    kugelDazu(K(B(1), B(0), B(0), B(4), "A"));
    M().Punkte[1] = {B(1, 2), B(3), B(-4), "A"};
    M().AnzPunkte = 1;
    kubearbeiten& w = oeffnen();
    // The second round checks that the presets come back after the changes made at the end of the
    // first.
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(mitte(w), Leer4);
        EXPECT_EQ(gleichung(w), Leer4);
        EXPECT_EQ(anzeige(w), QStringList({"", ""}));
        // Centre name M, sphere name K, count 15 and colour 1, which Label19 names as black.
        EXPECT_EQ(texte({w.Text5, w.Text15, w.Text8, w.Text9}), QStringList({"M", "K", "15", "1"}));
        EXPECT_EQ(w.Label19->text(), "(schwarz)");
        EXPECT_EQ(w.Label20->text(), "");
        EXPECT_EQ(w.Label12->text(), "");
        EXPECT_EQ(modus(w), std::pair(true, false));
        EXPECT_EQ(QList<bool>({w.Check3->isChecked(), w.Check4->isChecked(), w.Check5->isChecked()}),
                  QList<bool>({false, false, true}));
        // Each stored sphere gives two rows, its centre form and its expanded equation: (x1 - 1)^2
        // = x1^2 - 2*x1 + 1, so the right side becomes 4 - 1 = 3.
        EXPECT_EQ(zeilen(w.List1),
                  QStringList({"K1=A : (x1 - 1)^2 + x2^2 + x3^2 = 4", "      x1^2 + x2^2 + x3^2 - 2*x1 = 3"}));
        EXPECT_EQ(zeilen(w.List2), QStringList({"M1=A ( 1/2 | 3 | -4 )"}));
        EXPECT_EQ(M().DialogZustand, 0);

        // Whatever the user leaves behind, the next opening shows the presets again.
        klickAuf(w.List1, 1);
        tippen({w.Text5, w.Text8, w.Text9, w.Text15}, {"Q", "50", "3", "Z"});
        w.Check4->click();
        w.Text11->setText("-4");
        // Command1 only hides the window; oeffnen then triggers the menu again on the same
        // instance.
        w.Command1->click();
        EXPECT_FALSE(w.isVisible());
        oeffnen();
    }
    EXPECT_TRUE(nutzer.meldungen.empty());
}

TEST_F(Kugeleditor, EitherFormIsConvertedWhileTyping) {
    kubearbeiten& w = oeffnen();
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"1", "0", "-1/2", "4"});
    // The coefficients are -2 times the centre (-2, 0, 1), and the right side is r^2 minus the
    // centre's squared length: 4 - 1 - 1/4 = 11/4.
    EXPECT_EQ(gleichung(w), QStringList({"-2", "0", "1", "11/4"}));
    EXPECT_EQ(anzeige(w), QStringList({"K: (x1 - 1)^2 + x2^2 + (x3 + 1/2)^2 = 4", "K: x1^2 + x2^2 + x3^2 - 2*x1 + x3 = 11/4"}));
    EXPECT_EQ(w.Label20->text(), "        neue Kugel");
    // The working sphere in slot 0 follows the typing before anything is stored.
    EXPECT_EQ(M().Kugeln[0].Mittelpunkt.x3, B(-1, 2));
    EXPECT_EQ(M().Kugeln[0].RadiusQuadrat, B(4));

    // Typing in the equation makes it the source; the centre form follows.
    tippen({w.Text11, w.Text12, w.Text13, w.Text14}, {"4", "", "-1", "0"});
    EXPECT_EQ(modus(w), std::pair(false, true));
    // The centre is minus half of each coefficient, (-2, 0, 1/2), with the empty box read as 0;
    // r^2 = d + |m|^2 = 0 + 4 + 1/4 = 17/4.
    EXPECT_EQ(mitte(w), QStringList({"-2", "0", "1/2", "17/4"}));
    EXPECT_EQ(anzeige(w), QStringList({"K: (x1 + 2)^2 + x2^2 + (x3 - 1/2)^2 = 17/4", "K: x1^2 + x2^2 + x3^2 + 4*x1 - x3 = 0"}));

    // A decimal comma; the name box gives the display its name and makes the centre form the source.
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"0,5", "", "", "9"});
    // 0,5 is read as 1/2, giving the coefficient -1 and the right side 9 - 1/4 = 35/4.
    EXPECT_EQ(gleichung(w), QStringList({"-1", "0", "0", "35/4"}));
    w.Text15->setText("k");
    // The lower-case name is displayed as K while the box keeps k; a name starting with a digit
    // drops the prefix from the display.
    EXPECT_EQ(w.Text6->text(), "K: (x1 - 1/2)^2 + x2^2 + x3^2 = 9");
    EXPECT_EQ(w.Text15->text(), "k");
    w.Text15->setText("1k");
    EXPECT_EQ(w.Text6->text(), "(x1 - 1/2)^2 + x2^2 + x3^2 = 9");
    w.Text11->setText("0");
    w.Text15->setText("");
    EXPECT_EQ(modus(w), std::pair(true, false));
    EXPECT_TRUE(nutzer.meldungen.empty());
}

TEST_F(Kugeleditor, NotASphereEmptiesTheOtherFormAndKeepsTheTyping) {
    struct Fall {
        bool mittelform;
        const char *a, *b, *c, *d;
    };
    // Not a sphere: centre form with r^2 = 0 or negative, or a coordinate like "1,5x" that does
    // not parse; in the equation r^2 = d + |m|^2, which is 0 for (0, 0, 0, 0), -1 for (0, 0, 0,
    // -1) and -1 + 1 = 0 for (-2, 0, 0, -1).
    const Fall faelle[] = {{true, "1", "2", "3", "0"},   {true, "1", "2", "3", "-4"}, {true, "1,5x", "0", "0", "4"},
                           {false, "0", "0", "0", "0"},  {false, "0", "0", "0", "-1"}, {false, "-2", "0", "0", "-1"},
                           {false, "1,5x", "0", "0", "4"}};
    kubearbeiten& w = oeffnen();
    for (const Fall& f : faelle) {
        // Every case starts from the valid sphere (1 | 1 | 1) with r^2 = 1, so the check below
        // shows that a rejected input leaves the working sphere's radius unchanged.
        tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"1", "1", "1", "1"});
        const Kugel vorher = M().Kugeln[0];
        if (f.mittelform)
            tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {f.a, f.b, f.c, f.d});
        else
            tippen({w.Text11, w.Text12, w.Text13, w.Text14}, {f.a, f.b, f.c, f.d});
        EXPECT_EQ(w.Label20->text(), NichtDefiniert) << f.a << f.d;
        EXPECT_EQ(f.mittelform ? gleichung(w) : mitte(w), Leer4) << f.a << f.d;
        EXPECT_EQ(f.mittelform ? mitte(w) : gleichung(w), QStringList({f.a, f.b, f.c, f.d}));
        EXPECT_EQ(anzeige(w), QStringList({"", ""}));
        EXPECT_EQ(M().Kugeln[0].RadiusQuadrat, vorher.RadiusQuadrat);
        // Neither add nor change stores it.
        w.Command3->click();
        EXPECT_EQ(w.Label20->text(), NichtDefiniert);
        EXPECT_EQ(M().AnzKugeln, 0);
    }
}

TEST_F(Kugeleditor, ModeBoxesAndStyleBoxesKeepExactlyOneTicked) {
    kubearbeiten& w = oeffnen();
    tippen({w.Text1, w.Text4}, {"2", "1"});
    w.Check2->click();
    EXPECT_EQ(modus(w), std::pair(false, true));
    w.Check2->click();  // unticking the ticked box leaves it ticked
    EXPECT_EQ(modus(w), std::pair(false, true));
    // Centre (2 | 0 | 0) with r^2 = 1 gives the coefficient -4 and the right side 1 - 4 = -3.
    EXPECT_EQ(gleichung(w), QStringList({"-4", "0", "0", "-3"}));  // a click computes nothing
    w.Check1->click();
    EXPECT_EQ(modus(w), std::pair(true, false));

    // The style boxes Check3 to Check5 follow the same rule as the two mode boxes.
    auto stil = [&w] { return QList<bool>({w.Check3->isChecked(), w.Check4->isChecked(), w.Check5->isChecked()}); };
    w.Check4->click();
    EXPECT_EQ(stil(), QList<bool>({false, true, false}));
    w.Check4->click();
    EXPECT_EQ(stil(), QList<bool>({false, true, false}));
    w.Check3->click();
    EXPECT_EQ(stil(), QList<bool>({true, false, false}));
}

TEST_F(Kugeleditor, AddChangeSelectDeleteCycle) {
    kubearbeiten& w = oeffnen();
    // The name a is stored as A and the box is rewritten in upper case; adding also sets
    // Geaendert.
    tippen({w.Text1, w.Text2, w.Text3, w.Text4, w.Text15}, {"1", "", "", "4", "a"});
    w.Command3->click();
    Modul& s = M();
    ASSERT_EQ(s.AnzKugeln, 1);
    EXPECT_EQ(s.Kugeln[1].Name, "A");
    EXPECT_EQ(s.Kugeln[1].Mittelpunkt.x1, B(1));
    EXPECT_EQ(s.Kugeln[1].RadiusQuadrat, B(4));
    EXPECT_EQ(s.Geaendert, 1);
    EXPECT_EQ(w.Text15->text(), "A");
    EXPECT_EQ(zeilen(w.List1),
              QStringList({"K1=A : (x1 - 1)^2 + x2^2 + x3^2 = 4", "      x1^2 + x2^2 + x3^2 - 2*x1 = 3"}));

    // The second sphere typed as an equation.
    tippen({w.Text11, w.Text12, w.Text13, w.Text14, w.Text15}, {"0", "-2", "0", "8", "B"});
    w.Command3->click();
    ASSERT_EQ(s.AnzKugeln, 2);
    EXPECT_EQ(s.Kugeln[2].Mittelpunkt.x2, B(1));
    EXPECT_EQ(s.Kugeln[2].RadiusQuadrat, B(9));
    EXPECT_EQ(zeilen(w.List1).size(), 4);

    // Row 2 is the centre form of sphere 2, row 3 its equation.
    klickAuf(w.List1, 3);
    EXPECT_EQ(modus(w), std::pair(false, true));
    EXPECT_EQ(w.Label20->text(), "   Kugel 2 ausgewählt");
    EXPECT_EQ(mitte(w), QStringList({"0", "1", "0", "9"}));
    EXPECT_EQ(gleichung(w), QStringList({"0", "-2", "0", "8"}));
    EXPECT_EQ(w.Text15->text(), "B");
    EXPECT_EQ(anzeige(w), QStringList({"B: x1^2 + (x2 - 1)^2 + x3^2 = 9", "B: x1^2 + x2^2 + x3^2 - 2*x2 = 8"}));
    klickAuf(w.List1, 2);
    EXPECT_EQ(modus(w), std::pair(true, false));
    EXPECT_EQ(w.Label20->text(), "   Kugel 2 ausgewählt");

    // Change: the name box is read but not rewritten.
    tippen({w.Text4, w.Text15}, {"16", "c"});
    EXPECT_EQ(w.Label20->text(), "   Kugel 2 ausgewählt");
    w.Command5->click();
    EXPECT_EQ(s.Kugeln[2].RadiusQuadrat, B(16));
    EXPECT_EQ(s.Kugeln[2].Name, "C");
    EXPECT_EQ(w.Text15->text(), "c");
    // After a change, the message is cleared and no row stays selected.
    EXPECT_EQ(w.Label20->text(), "");
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_EQ(zeilen(w.List1)[2], "K2=C : x1^2 + (x2 - 1)^2 + x3^2 = 16");

    // A change to an equation with r^2 = 0 is refused.
    klickAuf(w.List1, 3);
    // The equation (0, -2, 0, -1) gives r^2 = -1 + 1 = 0, so the stored 16 remains.
    w.Text14->setText("-1");
    w.Command5->click();
    EXPECT_EQ(w.Label20->text(), NichtDefiniert);
    EXPECT_EQ(s.Kugeln[2].RadiusQuadrat, B(16));

    // No row: change and delete ask for one.
    s.Geaendert = 0;
    ListeFuellen(w.List1, zeilen(w.List1));
    for (QPushButton* knopf : {w.Command5, w.Command6}) {
        // Emptying the message before each click shows that this button set it.
        w.Label20->setText("");
        knopf->click();
        EXPECT_EQ(w.Label20->text(), "bitte Kugel auswählen");
    }
    EXPECT_EQ(s.AnzKugeln, 2);
    EXPECT_EQ(s.Geaendert, 0);
    EXPECT_TRUE(nutzer.meldungen.empty());
}

TEST_F(Kugeleditor, DeleteMovesLaterSpheresDownAndResetsTheBoxes) {
    kugelDazu(K(B(1), B(0), B(0), B(1), "A"));
    kugelDazu(K(B(2), B(0), B(0), B(2), "B"));
    kugelDazu(K(B(3), B(0), B(0), B(3), "C"));
    kubearbeiten& w = oeffnen();
    // Row 1 is sphere A's equation row, so A is deleted and B and C move down to slots 1 and 2,
    // leaving 2 * 2 = 4 rows.
    klickAuf(w.List1, 1);
    // The centre name Q typed here is back to M after the delete.
    w.Text5->setText("Q");
    w.Command6->click();
    const Modul& s = M();
    ASSERT_EQ(s.AnzKugeln, 2);
    EXPECT_EQ(s.Kugeln[1].Name, "B");
    EXPECT_EQ(s.Kugeln[2].Name, "C");
    EXPECT_EQ(s.Kugeln[2].RadiusQuadrat, B(3));
    EXPECT_EQ(s.Geaendert, 1);
    EXPECT_EQ(zeilen(w.List1).size(), 4);
    EXPECT_TRUE(zeilen(w.List1)[0].startsWith("K1=B : "));
    EXPECT_EQ(mitte(w), Leer4);
    EXPECT_EQ(gleichung(w), Leer4);
    EXPECT_EQ(anzeige(w), QStringList({"", ""}));
    EXPECT_EQ(texte({w.Text5, w.Text15}), QStringList({"M", "K"}));
    EXPECT_EQ(w.Label20->text(), "");
}

TEST_F(Kugeleditor, PointTakenAsCentreAndCentreAddedAsPoint) {
    Modul& s = M();
    // Point i is (i | 1/2 | -i); only the third is named, C.
    for (int i = 1; i <= 3; ++i) s.Punkte[i] = {B(i), B(1, 2), B(-i), i == 3 ? "C" : ""};
    s.AnzPunkte = 3;
    kubearbeiten& w = oeffnen();
    w.Check2->click();
    w.Text4->setText("4");
    w.Check2->click();
    klickAuf(w.List2, 2);
    // Row 2 is point 3, which fills the centre and its name; the right side is 4 - (9 + 1/4 + 9) =
    // -57/4.
    EXPECT_EQ(mitte(w), QStringList({"3", "1/2", "-3", "4"}));
    EXPECT_EQ(w.Text5->text(), "C");
    EXPECT_EQ(modus(w), std::pair(true, false));
    EXPECT_EQ(gleichung(w), QStringList({"-6", "-1", "6", "-57/4"}));

    // The typed centre becomes point 4, named by the centre's name box; the spheres are untouched.
    tippen({w.Text1, w.Text2, w.Text3, w.Text5}, {"1/2", "", "3", "m"});
    const QStringList anzeigeVorher = anzeige(w);
    w.Command2->click();
    ASSERT_EQ(s.AnzPunkte, 4);
    EXPECT_EQ(s.Punkte[4].x1, B(1, 2));
    EXPECT_EQ(s.Punkte[4].x2, B(0));
    EXPECT_EQ(s.Punkte[4].Name, "M");
    EXPECT_EQ(s.PunktZeichnenFlag[4], 0);
    EXPECT_EQ(w.Text5->text(), "M");
    EXPECT_EQ(zeilen(w.List2).last(), "M4=M ( 1/2 | 0 | 3 )");
    // Every point row, the new one included, begins with M and its index.
    for (const QString& z : zeilen(w.List2)) EXPECT_TRUE(z.startsWith("M")) << z.toStdString();
    EXPECT_EQ(s.AnzKugeln, 0);
    EXPECT_EQ(anzeige(w), anzeigeVorher);

    w.Text2->setText("x");
    w.Command2->click();
    EXPECT_EQ(w.Label12->text(), "falsche Koordinate(n)");
    EXPECT_EQ(s.AnzPunkte, 4);
    w.Text2->setText("");  // a change empties the message
    EXPECT_EQ(w.Label12->text(), "");
}

TEST_F(Kugeleditor, FullStoresShowZuvielAndTheEditorStaysUsable) {
    Modul& s = M();
    // Both stores are filled to MaxObjekte, so adding a sphere and adding the centre as a point
    // each open zuviel, and each is answered by a zuvielSchliessen registered before its click.
    for (int i = 1; i <= MaxObjekte; ++i) {
        s.Kugeln[i] = K(B(i), B(0), B(0), B(1));
        s.Punkte[i] = {B(i), B(0), B(0), ""};
    }
    s.AnzKugeln = s.AnzPunkte = MaxObjekte;
    kubearbeiten& w = oeffnen();
    tippen({w.Text1, w.Text4, w.Text15}, {"1", "1", "Z"});
    zuvielSchliessen();
    w.Command3->click();
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.count("zuviel"), 2);
    EXPECT_EQ(s.AnzKugeln, MaxObjekte);
    EXPECT_EQ(s.AnzPunkte, MaxObjekte);
    EXPECT_EQ(s.DialogZustand, 0);
    w.Text4->setText("9");
    // The editor still computes after both refusals: centre (1 | 0 | 0) with r^2 = 9 gives 9 - 1 =
    // 8.
    EXPECT_EQ(w.Text14->text(), "8");
}

TEST_F(Kugeleditor, OverflowIsReportedOnceAndStoresNothing) {
    const QString ueberlauf = "         Zahlen zu gross (>2147483648)";
    kubearbeiten& w = oeffnen();
    tippen({w.Text2, w.Text3, w.Text4}, {"0", "0", "1"});
    // Each expected report is registered with its answer before the action that raises it;
    // afterwards Rechenfehler is back at 0.
    nutzer.meldung(Antwort::Weiter, ueberlauf);
    w.Text1->setText("1073741824");  // its double leaves the 32-bit range
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().DialogZustand, 0);
    nutzer.meldung(Antwort::Weiter, ueberlauf);
    // Adding computes again, reports a second time and stores nothing.
    w.Command3->click();
    EXPECT_EQ(nutzer.meldungen.size(), 2u);
    EXPECT_EQ(M().AnzKugeln, 0);

    // In the equation the sum r^2 = d + m1^2 leaves the range.
    w.Text1->setText("0");
    nutzer.meldung(Antwort::Weiter, ueberlauf);
    // The coefficient -2 puts m1 at 1, so r^2 = 2147483647 + 1 reaches 2^31.
    tippen({w.Text11, w.Text14}, {"-2", "2147483647"});
    EXPECT_EQ(nutzer.meldungen.size(), 3u);
    EXPECT_EQ(M().Rechenfehler, 0);
}

// Loading a sphere writes its boxes one by one; a mix of the old and the new sphere may be too
// large, but only the sphere shown in the end is computed.
TEST_F(Kugeleditor, HalfWrittenBoxesShowNoErrorOnListClickOrDelete) {
    kugelDazu(K(B(0), B(40000), B(0), B(1), "A"));
    kugelDazu(K(B(40000), B(0), B(0), B(1), "B"));
    kubearbeiten& w = oeffnen();
    klickAuf(w.List1, 0);
    // Without the rule in the heading comment, writing sphere B's x1 into boxes still holding A's
    // x2 would momentarily form (40000 | 40000 | 0).
    klickAuf(w.List1, 2);  // (40000 | 40000 | 0) would leave the range
    EXPECT_EQ(mitte(w), QStringList({"40000", "0", "0", "1"}));
    // Centre (40000 | 0 | 0) with r^2 = 1 gives the coefficient -80000 and the right side 1 -
    // 40000^2 = -1599999999.
    EXPECT_EQ(gleichung(w), QStringList({"-80000", "0", "0", "-1599999999"}));
    klickAuf(w.List1, 1);
    EXPECT_EQ(mitte(w), QStringList({"0", "40000", "0", "1"}));
    // Row 3 is sphere B's equation row, so the delete leaves sphere A alone.
    klickAuf(w.List1, 3);
    w.Command6->click();
    EXPECT_EQ(M().AnzKugeln, 1);
    EXPECT_TRUE(nutzer.meldungen.empty());
}

TEST_F(Kugeleditor, DrawsTheTypedSphereUntilTheNextRedraw) {
    kubearbeiten& w = oeffnen();
    Bildfeld& bild = *m->Picture1;
    NeuZeichnen();
    // The marked pixels of a redraw without spheres serve as the frame to compare against.
    const Pixelmenge rahmen = Markiert(bild);

    // The colour box keeps one digit and names its colour.
    w.Text9->setText("23");
    // Only the first digit is kept; a non-digit becomes 1, shown as black.
    EXPECT_EQ(w.Text9->text(), "2");
    EXPECT_EQ(w.Label19->text(), "(grün)");
    w.Text9->setText("x");
    EXPECT_EQ(w.Text9->text(), "1");
    EXPECT_EQ(w.Label19->text(), "(schwarz)");
    w.Text9->setText("4");

    // Centre (0 | 4 | 4), r = 3, unit 2: the pole m - r*e3 at (252, 252).
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"0", "4", "4", "9"});
    w.Check3->click();
    w.Text8->setText("3");
    w.Command4->click();
    EXPECT_EQ(w.Text8->text(), "4");
    EXPECT_EQ(w.Label19->text(), "     (rot)");  // the box already held its digit: the draw button's name stays
    EXPECT_EQ(w.Text9->text(), "4");
    // The pixel at the pole carries the value 500 that the drawing leaves there.
    EXPECT_EQ(bild.GetPixel(252, 252), 500u);
    EXPECT_EQ(M().AnzKugeln, 0);

    // The sphere needs not be stored, and the next redraw removes it.
    NeuZeichnen();
    EXPECT_EQ(Markiert(bild), rahmen);

    // r^2 = 0: the frame alone.
    w.Text4->setText("0");
    // With r^2 = 0, drawing adds nothing to the frame.
    w.Command4->click();
    EXPECT_EQ(Markiert(bild), rahmen);
    EXPECT_TRUE(nutzer.meldungen.empty());
}

}  // namespace
