/*
 * Drives the plane editor window ebearbeiten through its controls in a FensterTest fixture and
 * checks its boxes, captions, list rows and the values reached through M(). Each test opens the
 * window with oeffnen. It fills Text[1] to Text[13] in the order a, b, c, d, P, u, v, with
 * Text[14] as the name, and then clicks boxes, list rows or the numbered buttons. The helpers
 * tippen, klickeIn and ebeneHinzufuegen build on one another. beobachten counts textChanged
 * emissions so a test can show that the editor did not write a box.
 */
#include "EbenenOeffner.h"
#include "FensterTest.h"
#include "Listentexte.h"
#include "ebearbeiten.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Captions of Label13: KinP while Check1 (the equation) is ticked, PinK while Check2 (the
// parameter form) is ticked.
const QString KinP = "Koordinaten- in Parameterform";
const QString PinK = "Parameter- in Koordinatengleichung";
// Status texts of Label10, compared with their leading spaces, so a change in padding breaks these
// comparisons.
const QString Falsch = "              falsche Koordinate(n)";
const QString Undefiniert = "              Ebene nicht definiert";
// Text and title of the message box that nutzer is prepared for before a computation that
// overflows.
const QString Ueberlauf = "         Zahlen zu gross (>2147483648)";
const QString FehlerTitel = "Warnung : ein Fehler ist aufgetreten";

// Builds the fraction z/n; n defaults to 1, so B(5) is the whole number 5.
Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
// A point with whole coordinates and an empty name, used below to fill stored normal vectors.
Punkt V(int a, int b, int c) { return Punkt{B(a), B(b), B(c), ""}; }

// The texts of boxes first to last.
QStringList Kaesten(const ebearbeiten& w, int erster, int letzter) {
    QStringList r;
    // Both bounds are inclusive, so Kaesten(w, 1, 13) yields thirteen strings.
    for (int k = erster; k <= letzter; ++k) r << w.Text[k]->text();
    return r;
}

// Helpers reach the editor through Fenster::instanz<ebearbeiten>() on every call rather than
// keeping a reference.
class Ebeneneditor : public FensterTest {
protected:
    // Opens the editor as the main window's menu item does.
    ebearbeiten& oeffnen() {
        AnzeigenEOeffnen();
        ebearbeiten& w = Fenster::instanz<ebearbeiten>();
        return w;
    }
    ebearbeiten& w() { return Fenster::instanz<ebearbeiten>(); }

    // Types the thirteen number boxes (a, b, c, d, P, u, v) from code, as a user's typing does.
    void tippen(const QStringList& werte) {
        // Value i goes into box 1 + i, so a shorter list leaves the later boxes as they were;
        // callers that must clear them pad with empty strings.
        for (int i = 0; i < werte.size(); ++i) w().Text[1 + i]->setText(werte[i]);
    }
    // A real mouse press, unlike setText, reaches the editor's press handling; box 1 to 4 ticks
    // Check1 and box 5 to 13 ticks Check2.
    void klickeIn(int k) { QTest::mouseClick(w().Text[k], Qt::LeftButton); }
    void klickeZeile(int zeile) {
        // Mouse events of a QListWidget go to its viewport, so the click lands at the row's centre
        // inside the viewport.
        const QRect r = w().List1->visualItemRect(w().List1->item(zeile));
        QTest::mouseClick(w().List1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Stores a plane through the editor: the equation typed and chosen, then "Hinzufügen".
    void ebeneHinzufuegen(const QStringList& gleichung, const QString& name = {}) {
        // Four equation values plus nine empty strings cover all thirteen boxes, so no P, u or v
        // from an earlier step remains.
        tippen(gleichung + QStringList(9, QString()));
        w().Text[14]->setText(name);
        // Clicking box 1 makes the equation the source before Command2 stores it.
        klickeIn(1);
        w().Command2->click();
    }
    // Spies on the textChanged signal of boxes first to last.
    std::vector<std::unique_ptr<QSignalSpy>> beobachten(int erster, int letzter) {
        std::vector<std::unique_ptr<QSignalSpy>> r;
        // QSignalSpy is a QObject and cannot be copied, so each spy is held through a unique_ptr.
        for (int k = erster; k <= letzter; ++k) r.push_back(std::make_unique<QSignalSpy>(w().Text[k], &QLineEdit::textChanged));
        return r;
    }
    static int Schreibungen(const std::vector<std::unique_ptr<QSignalSpy>>& spione) {
        int n = 0;
        // Sums the emissions of all spies; zero means none of the watched boxes was written.
        for (const auto& s : spione) n += static_cast<int>(s->count());
        return n;
    }
};

// Two planes give four rows, each plane's coordinate row followed by its parameter row.
TEST_F(Ebeneneditor, OpenerListsTwoRowsPerPlaneAndResetsTheState) {
    oeffnen();
    ebeneHinzufuegen({"2", "4", "", "8"}, "a");
    ebeneHinzufuegen({"", "", "1", "0"});
    w().Command1->click();
    EXPECT_FALSE(w().isVisible());
    // Non-zero values are set by hand so the checks below show that the opener resets them to 0.
    M().DialogZustand = 2;
    M().DialogModus = 1;

    oeffnen();
    // Each opening adds one entry to nutzer.modaleFenster.
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"ebearbeiten", "ebearbeiten"}));
    ASSERT_EQ(w().List1->count(), 4);
    EXPECT_EQ(w().List1->item(0)->text(), Q(EbeneKoordText("E", 1)));
    // Plane 1 was typed as 2, 4, empty, 8 with name a: the empty c drops out and the name comes
    // back as A.
    EXPECT_EQ(w().List1->item(0)->text(), "E1=A : 2 * x1 + 4 * x2 = 8");
    EXPECT_EQ(w().List1->item(1)->text(), Q(EbeneParamText("E", 1)));
    EXPECT_EQ(w().List1->item(3)->text(), Q(EbeneParamText("E", 2)));
    // GewaehlteZeile gives -1 because the reopened list has no selected row.
    EXPECT_EQ(GewaehlteZeile(w().List1), -1);
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().DialogModus, 0);
    // The old source stays ticked while the direction caption is empty.
    EXPECT_TRUE(w().Check1->isChecked());
    EXPECT_FALSE(w().Check2->isChecked());
    EXPECT_EQ(w().Label13->text(), "");
}

TEST_F(Ebeneneditor, FirstOpeningHasNoSourceAndConversionAsksForOne) {
    oeffnen();
    EXPECT_FALSE(w().Check1->isChecked());
    EXPECT_FALSE(w().Check2->isChecked());
    tippen({"1", "", "", "1"});
    // With neither box ticked, Command8 shows only the hint and writes none of boxes 5 to 13.
    w().Command8->click();
    EXPECT_EQ(w().Label10->text(), "Koordinatengleichung oder Parameterform auswählen !");
    EXPECT_EQ(Kaesten(w(), 5, 13), QStringList(9, ""));
}

TEST_F(Ebeneneditor, CheckBoxRuleHoldsForTheUserAndForTheProgram) {
    oeffnen();
    QCheckBox* c1 = w().Check1;
    QCheckBox* c2 = w().Check2;
    // The first click ticks Check1 and sets the KinP caption.
    QTest::mouseClick(c1, Qt::LeftButton);
    EXPECT_TRUE(c1->isChecked());
    EXPECT_EQ(w().Label13->text(), KinP);
    // Clicking the ticked box leaves it ticked.
    QTest::mouseClick(c1, Qt::LeftButton);
    EXPECT_TRUE(c1->isChecked());
    EXPECT_FALSE(c2->isChecked());
    // Clicking the other one moves the tick.
    QTest::mouseClick(c2, Qt::LeftButton);
    EXPECT_FALSE(c1->isChecked());
    EXPECT_TRUE(c2->isChecked());
    EXPECT_EQ(w().Label13->text(), PinK);
    // The program: unticking the only ticked box ticks it again, ticking the other unticks the first.
    c2->setChecked(false);
    EXPECT_TRUE(c2->isChecked());
    EXPECT_FALSE(c1->isChecked());
    // Label13 follows a tick set by the program as well, back to KinP.
    c1->setChecked(true);
    EXPECT_TRUE(c1->isChecked());
    EXPECT_FALSE(c2->isChecked());
    EXPECT_EQ(w().Label13->text(), KinP);
}

TEST_F(Ebeneneditor, ClickIntoABoxChoosesItsFormButFocusByTabDoesNot) {
    oeffnen();
    // Focus checks below need an active window, so the test waits until the window is active.
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    // The click also gives box 1 focus, which the Tab loop starts from.
    klickeIn(1);
    EXPECT_TRUE(w().Check1->isChecked());
    EXPECT_EQ(M().DialogZustand, 1);
    EXPECT_EQ(w().Label10->text(), "        neue Ebene");

    // Tab on into the first parameter box, then typing there: the equation stays the source.
    ASSERT_EQ(QApplication::focusWidget(), w().Text[1]);
    // At most 40 Tab presses, so a changed tab order fails the assertion instead of looping.
    for (int i = 0; i < 40 && QApplication::focusWidget() != w().Text[5]; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w().Text[5]);
    QTest::keyClicks(w().Text[5], "3");
    EXPECT_EQ(w().Text[5]->text(), "3");
    EXPECT_TRUE(w().Check1->isChecked());
    EXPECT_FALSE(w().Check2->isChecked());
    EXPECT_EQ(M().DialogZustand, 1);

    // A mouse press into a parameter box moves the source.
    klickeIn(9);
    EXPECT_TRUE(w().Check2->isChecked());
    EXPECT_FALSE(w().Check1->isChecked());
    EXPECT_EQ(w().Label13->text(), PinK);
    // After a click into a parameter box DialogZustand is 2, against 1 after the click into box 1.
    EXPECT_EQ(M().DialogZustand, 2);
}

TEST_F(Ebeneneditor, ListRowLoadsThePlaneAndItsForm) {
    oeffnen();
    ebeneHinzufuegen({"1", "", "", "1"});
    ebeneHinzufuegen({"2", "4", "", "8"}, "b");
    ASSERT_EQ(w().List1->count(), 4);
    // All boxes hold 9 first, so the row click must visibly overwrite every one of them.
    tippen(QStringList(13, "9"));

    // Row 3 is plane 2's parameter row: equation 2, 4, 0, 8 and a point (4,0,0); u = (-2,1,0)
    // since 2·(-2) + 4·1 = 0, and v = (0,0,1).
    klickeZeile(3);
    EXPECT_EQ(GewaehlteZeile(w().List1), 3);
    EXPECT_EQ(Kaesten(w(), 1, 14), QStringList({"2", "4", "0", "8", "4", "0", "0", "-2", "1", "0", "0", "0", "1", "B"}));
    EXPECT_TRUE(w().Check2->isChecked());
    EXPECT_FALSE(w().Check1->isChecked());
    EXPECT_EQ(w().Label13->text(), PinK);
    EXPECT_EQ(w().Label10->text(), "             Ebene 2 ausgewählt");
    // A list click sets DialogZustand to 3.
    EXPECT_EQ(M().DialogZustand, 3);

    // Row 2 belongs to the same plane, so the status keeps naming Ebene 2 while the coordinate
    // form becomes ticked.
    klickeZeile(2);
    EXPECT_TRUE(w().Check1->isChecked());
    EXPECT_FALSE(w().Check2->isChecked());
    EXPECT_EQ(w().Label13->text(), KinP);
    EXPECT_EQ(w().Label10->text(), "             Ebene 2 ausgewählt");

    // Row 1 is plane 1's parameter row; plane 1 was typed as 1, empty, empty, 1, so box 1 reads 1.
    klickeZeile(1);
    EXPECT_EQ(w().Text[1]->text(), "1");
    EXPECT_EQ(w().Label10->text(), "             Ebene 1 ausgewählt");
}

TEST_F(Ebeneneditor, TypingAfterAListClickKeepsTheSourceOfTheLoadedRow) {
    oeffnen();
    ebeneHinzufuegen({"1", "", "", "1"});
    ebeneHinzufuegen({"2", "4", "", "8"});
    klickeZeile(3);
    QTest::mouseClick(w().Check1, Qt::LeftButton);  // the user moves the tick by hand
    EXPECT_TRUE(w().Check1->isChecked());
    // Label10 is emptied so the check below shows that typing wrote the selected-plane status
    // again.
    w().Label10->clear();
    // Focus with a Tab reason is not a mouse press, so typing 5 does not choose box 1's form; the
    // tick returns to Check2, the form of row 3.
    w().Text[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w().Text[1], "5");
    EXPECT_TRUE(w().Check2->isChecked());
    EXPECT_FALSE(w().Check1->isChecked());
    EXPECT_EQ(w().Label10->text(), "             Ebene 2 ausgewählt");
}

// One conversion case: thirteen box texts before, the box clicked to choose the source, and
// thirteen texts expected after Command8; was labels failures.
struct Umformfall {
    const char* was;
    QStringList vorher;  // a, b, c, d, P, u, v
    int quelle;          // the box clicked to choose the source
    QStringList nachher;
};

TEST_F(Ebeneneditor, ConversionExamplesThroughTheWindow) {
    const QStringList leer(9, "");
    // Traces: in the tilted case P = (1,0,0), u = (1,1,0), v = (0,1,1) give the normal (1,-1,1),
    // as 1 - 1 + 0 = 0 and 0 - 1 + 1 = 0, with d = 1 from P. 0,5 x1 = 1 gives the point (2,0,0).
    // From x1 + x2 = 3 the point is (3,0,0), and abc in box 5 is overwritten.
    const Umformfall faelle[] = {
        {"2 x1 + 4 x2 = 8", QStringList{"2", "4", "", "8"} + leer, 1,
         {"2", "4", "", "8", "4", "0", "0", "-2", "1", "0", "0", "0", "1"}},
        {"x3 = 0", QStringList{"", "", "1", "0"} + leer, 2, {"", "", "1", "0", "0", "0", "0", "1", "0", "0", "0", "1", "0"}},
        {"x2 = 3", QStringList{"", "1", "", "3"} + leer, 4, {"", "1", "", "3", "0", "3", "0", "1", "0", "0", "0", "0", "1"}},
        {"tilted parameter form", {"", "", "", "", "1", "0", "0", "1", "1", "0", "0", "1", "1"}, 5,
         {"1", "-1", "1", "1", "1", "0", "0", "1", "1", "0", "0", "1", "1"}},
        {"fitting equation stays unsimplified", {"2", "-2", "2", "2", "1", "0", "0", "1", "1", "0", "0", "1", "1"}, 13,
         {"2", "-2", "2", "2", "1", "0", "0", "1", "1", "0", "0", "1", "1"}},
        {"point with a fraction", {"", "", "", "", "1/2", "0", "0", "0", "1", "0", "0", "0", "1"}, 7,
         {"1", "0", "0", "1/2", "1/2", "0", "0", "0", "1", "0", "0", "0", "1"}},
        {"unparsable parameter box is derived over", {"1", "1", "", "3", "abc", "", "", "", "", "", "", "", ""}, 3,
         {"1", "1", "", "3", "3", "0", "0", "-1", "1", "0", "0", "0", "1"}},
        {"decimals with a comma", {"0,5", "", "", "1", "", "", "", "", "", "", "", "", ""}, 1,
         {"0,5", "", "", "1", "2", "0", "0", "0", "1", "0", "0", "0", "1"}},
    };
    oeffnen();
    // Every case writes all thirteen boxes and clicks its source box, so it does not depend on the
    // previous case's values.
    for (const Umformfall& f : faelle) {
        tippen(f.vorher);
        klickeIn(f.quelle);
        w().Command8->click();
        EXPECT_EQ(Kaesten(w(), 1, 13), f.nachher) << f.was;
        EXPECT_EQ(M().DialogZustand, 0) << f.was;
        EXPECT_EQ(M().DialogModus, 0) << f.was;
        EXPECT_EQ(w().Label13->text(), f.quelle <= 4 ? KinP : PinK) << f.was;
    }
    // None of the conversions stored a plane.
    EXPECT_EQ(M().AnzEbenen, 0);
}

TEST_F(Ebeneneditor, TypedFormThatFitsIsNotWritten) {
    oeffnen();
    struct Fall {
        const char* was;
        QStringList werte;
        int quelle, erster, letzter;  // the boxes of the other form
    } faelle[] = {
        // x1 + x2 = 3/10 through (1/10, 1/5, 0): in doubles 0.1 + 0.2 differs from 0.3.
        {"equation source", {"1", "1", "", "3/10", "1/10", "1/5", "0", "1/2", "-1/2", "0", "0", "0", "1/3"}, 1, 5, 13},
        {"parameter source", {"-3", "3", "-3", "-3", "1", "0", "0", "1,5", "1,5", "0", "0", "1/2", "1/2"}, 8, 1, 4},
    };
    // Parameter case: P = (1,0,0) gives -3 = d, u = (1.5,1.5,0) gives -4.5 + 4.5 = 0 and v =
    // (0,0.5,0.5) gives -1.5 + 1.5 = 0, so the typed equation fits.
    for (const Fall& f : faelle) {
        tippen(f.werte);
        klickeIn(f.quelle);
        // The spies are made after the source click, so they count only what Command8 writes into
        // the other form.
        const auto spione = beobachten(f.erster, f.letzter);
        w().Command8->click();
        EXPECT_EQ(Schreibungen(spione), 0) << f.was;
        EXPECT_EQ(Kaesten(w(), 1, 13), f.werte) << f.was;
        // A fitting form leaves the new-plane status unchanged.
        EXPECT_EQ(w().Label10->text(), "        neue Ebene") << f.was;
    }
}

TEST_F(Ebeneneditor, FailuresOfTheSourceAreShownAndNothingIsWritten) {
    oeffnen();
    struct Fall {
        const char* was;
        QStringList werte;
        int quelle;
        QString meldung;
    } faelle[] = {
        {"u parallel to v", {"", "", "", "", "0", "0", "0", "1", "1", "0", "2", "2", "0"}, 5, Undefiniert},
        {"no coefficient", {"", "", "", "7", "", "", "", "", "", "", "", "", ""}, 1, Undefiniert},
        {"text in box a", {"abc", "1", "", "1", "", "", "", "", "", "", "", "", ""}, 2, Falsch},
        {"text in a parameter box", {"1", "", "", "1", "", "x", "", "1", "", "", "", "1", ""}, 6, Falsch},
        {"empty parameter form after an equation", {"1", "1", "1", "1", "", "", "", "", "", "", "", "", ""}, 9, Undefiniert},
    };
    for (const Fall& f : faelle) {
        tippen(f.werte);
        klickeIn(f.quelle);
        w().Command8->click();
        EXPECT_EQ(w().Label10->text(), f.meldung) << f.was;
        EXPECT_EQ(Kaesten(w(), 1, 13), f.werte) << f.was;
        EXPECT_EQ(M().DialogZustand, 0) << f.was;
    }
}

TEST_F(Ebeneneditor, OverflowIsReportedOnceAndLeavesBothFormsAndTheStore) {
    oeffnen();
    // d / a = 2 * 2147483647
    const QStringList werte = {"1/2", "", "", "2147483647", "7", "", "", "", "", "", "", "", ""};
    tippen(werte);
    klickeIn(1);
    // Prepares nutzer for the overflow message with answer OK and the expected text and title;
    // afterwards meldungen holds exactly one entry.
    nutzer.meldung(Antwort::OK, Ueberlauf, FehlerTitel);
    w().Command2->click();
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // The overflow leaves the boxes as typed, stores nothing, and leaves Rechenfehler, DialogModus
    // and Geaendert at 0.
    EXPECT_EQ(Kaesten(w(), 1, 13), werte);
    EXPECT_EQ(M().AnzEbenen, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().DialogModus, 0);
    EXPECT_EQ(M().Geaendert, 0);

    // The next computation starts with a clear flag.
    tippen({"1", "", "", "1", "", "", "", "", "", "", "", "", ""});
    // No new source click is needed: box 1 was clicked above, so the equation is still the source.
    w().Command2->click();
    EXPECT_EQ(M().AnzEbenen, 1);

    // Both "vereinfachen" buttons: the product of the denominators leaves 32 bits on the way, and
    // the common divisor with -2147483648 is formed; only the results have to fit.
    tippen({"1/65536", "1/65536", "1", "1", "", "", "", "2", "-2147483648", "6", "", "", ""});
    // Equation 1/65536 x1 + 1/65536 x2 + x3 = 1 is multiplied by 65536 to 1, 1, 65536, 65536; u =
    // (2, -2147483648, 6) is divided by 2 to (1, -1073741824, 3).
    w().Command5->click();
    w().Command6->click();
    EXPECT_EQ(Kaesten(w(), 1, 13),
              (QStringList{"1", "1", "65536", "65536", "", "", "", "1", "-1073741824", "3", "", "", ""}));
    tippen({"2", "4", "-2147483648", "8", "", "", "", "", "", "", "", "", ""});
    w().Command5->click();
    // (2, 4, -2147483648, 8) divided by 2 is (1, 2, -1073741824, 4), and no message is added.
    EXPECT_EQ(Kaesten(w(), 1, 4), (QStringList{"1", "2", "-1073741824", "4"}));
    EXPECT_EQ(nutzer.meldungen.size(), 1u);

    // Results that do not fit: 2 * 2147483647, and the coprime (65537, 65536, 65536 * 65537).
    const QStringList gross = {"2147483647", "1/2", "", "", "", "", "", "1/65536", "1/65537", "1", "", "", ""};
    tippen(gross);
    nutzer.meldung(Antwort::OK, Ueberlauf, FehlerTitel);
    // 2147483647 x1 + 1/2 x2 needs a factor 2, and u needs 65536·65537; each result leaves 32
    // bits, so each button raises one message.
    w().Command5->click();
    nutzer.meldung(Antwort::OK, Ueberlauf, FehlerTitel);
    w().Command6->click();
    // Three messages in all with the first overflow; boxes, Rechenfehler and the single stored
    // plane are unchanged.
    EXPECT_EQ(nutzer.meldungen.size(), 3u);
    EXPECT_EQ(Kaesten(w(), 1, 13), gross);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().AnzEbenen, 1);
}

TEST_F(Ebeneneditor, AddChangeDeleteCycle) {
    oeffnen();
    // "x1 - x3" fills x2 = 0 with its own parameter form, which fits and is stored as typed.
    w().Command10->click();
    EXPECT_EQ(Kaesten(w(), 1, 13), QStringList({"", "1", "", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"}));
    EXPECT_TRUE(w().Check1->isChecked());
    EXPECT_EQ(w().Label13->text(), KinP);
    w().Text[14]->setText("e");
    // The spies cover all thirteen boxes across Command2; the preset's forms fit, so storing
    // writes none of them.
    const auto spione = beobachten(1, 13);
    w().Command2->click();
    EXPECT_EQ(Schreibungen(spione), 0);
    ASSERT_EQ(M().AnzEbenen, 1);
    // Planes are stored from index 1.
    const Ebene& e1 = M().Ebenen[1];
    EXPECT_EQ(e1.Normalenvektor.x2, B(1));
    EXPECT_EQ(e1.d, B(0));
    EXPECT_EQ(e1.u.x1, B(1));
    EXPECT_EQ(e1.v.x3, B(1));
    EXPECT_EQ(e1.Normalenpunkt.x2, B(0));
    // The name typed as e is stored and shown in box 14 as E.
    EXPECT_EQ(e1.Name, "E");
    EXPECT_EQ(w().Text[14]->text(), "E");
    // Storing sets Geaendert to 1 and adds the plane's two rows.
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(w().List1->count(), 2);

    // The name 1F starts with a digit and is stored empty; g becomes G for plane 3.
    ebeneHinzufuegen({"1", "", "", "2"}, "1F");
    ebeneHinzufuegen({"", "", "2", "6"}, "g");
    ASSERT_EQ(M().AnzEbenen, 3);
    EXPECT_EQ(M().Ebenen[2].Name, "");
    EXPECT_EQ(w().List1->count(), 6);
    // Storing leaves no row selected.
    EXPECT_EQ(GewaehlteZeile(w().List1), -1);

    // "Ändern" needs a selected row.
    w().Command3->click();
    // Without a selected row, Command3 only shows the status and the three planes stay.
    EXPECT_EQ(w().Label10->text(), "            keine Eben ausgewählt");
    EXPECT_EQ(M().AnzEbenen, 3);

    // Row 3 is plane 2's parameter form: changing it converts from the parameter boxes.
    klickeZeile(3);
    // The 9s in the equation boxes are ignored: point (5,0,0), u = (0,1,0) and v = (0,0,1) yield
    // x1 = 5, written back into boxes 1 to 4.
    tippen({"9", "9", "9", "9", "5", "0", "0", "0", "1", "0", "0", "0", "1"});
    w().Text[14]->setText("h");
    w().Command3->click();
    ASSERT_EQ(M().AnzEbenen, 3);
    EXPECT_EQ(M().Ebenen[2].Normalenvektor.x1, B(1));
    EXPECT_EQ(M().Ebenen[2].d, B(5));
    EXPECT_EQ(M().Ebenen[2].Name, "H");
    EXPECT_EQ(Kaesten(w(), 1, 4), QStringList({"1", "0", "0", "5"}));
    // Row 2, plane 2's coordinate row, now shows the new equation and the name H.
    EXPECT_EQ(w().List1->item(2)->text(), "E2=H : x1 = 5");
    EXPECT_EQ(GewaehlteZeile(w().List1), -1);
    EXPECT_EQ(M().DialogModus, 0);

    // Deleting needs a row too; then plane 1 of three goes.
    M().Geaendert = 0;
    // With no selected row, Command4 deletes nothing.
    w().Command4->click();
    EXPECT_EQ(M().AnzEbenen, 3);
    // Row 0 is plane 1's coordinate row; after the delete planes 2 and 3 sit at indices 1 and 2,
    // and four rows remain.
    klickeZeile(0);
    w().Command4->click();
    ASSERT_EQ(M().AnzEbenen, 2);
    EXPECT_EQ(M().Ebenen[1].Name, "H");
    EXPECT_EQ(M().Ebenen[2].Name, "G");
    EXPECT_EQ(w().List1->count(), 4);
    // After the delete the boxes and the status are empty, and box 14 shows E.
    EXPECT_EQ(Kaesten(w(), 1, 13), QStringList(13, ""));
    EXPECT_EQ(w().Text[14]->text(), "E");
    EXPECT_EQ(w().Label10->text(), "");
    EXPECT_EQ(M().Geaendert, 1);
}

TEST_F(Ebeneneditor, AddWithAFullStoreShowsZuvielAndKeepsTheState) {
    oeffnen();
    // Fills slots 1 to 100 by hand with the planes x1 = i.
    for (int i = 1; i <= 100; ++i) {
        M().Ebenen[i].Normalenvektor = V(1, 0, 0);
        M().Ebenen[i].d = B(i);
    }
    M().AnzEbenen = 100;
    tippen({"1", "", "", "1", "", "", "", "", "", "", "", "", ""});
    klickeIn(1);
    // The add is refused: the count stays 100, a zuviel window is registered, and DialogZustand
    // and DialogModus stay 1.
    w().Command2->click();
    EXPECT_EQ(M().AnzEbenen, 100);
    EXPECT_TRUE(nutzer.modaleFenster.contains("zuviel"));
    EXPECT_EQ(M().DialogZustand, 1);
    EXPECT_EQ(M().DialogModus, 1);
}

TEST_F(Ebeneneditor, SimplifyingTheEquationAndTheDirections) {
    oeffnen();
    struct Fall {
        QStringList vorher, nachher;
    } gleichungen[] = {
        {{"1/2", "-1/3", "", "2"}, {"3", "-2", "0", "12"}},
        {{"-2", "", "", "0"}, {"1", "0", "0", "0"}},
        {{"-2", "-4", "6", "-8"}, {"1", "2", "-3", "4"}},
        {{"0,5", "1,5", "", "1"}, {"1", "3", "0", "2"}},
    };
    for (const Fall& f : gleichungen) {
        tippen(f.vorher);
        klickeIn(2);
        w().Command5->click();
        EXPECT_EQ(Kaesten(w(), 1, 4), f.nachher) << f.vorher.join(' ').toStdString();
        EXPECT_EQ(M().DialogZustand, 0);
    }
    // Without any coefficient Command5 shows Undefiniert; with text in box a it shows Falsch.
    tippen({"", "", "", "1"});
    w().Command5->click();
    EXPECT_EQ(w().Label10->text(), Undefiniert);
    tippen({"x", "", "", "1"});
    w().Command5->click();
    EXPECT_EQ(w().Label10->text(), Falsch);

    // Command6 simplifies u in boxes 8 to 10 and Command7 simplifies v in boxes 11 to 13; each
    // case runs through both. (4,-6,-8) divided by -2 gives (-2,3,4).
    const Fall richtungen[] = {
        {{"1/2", "-1/3", "0"}, {"3", "-2", "0"}},
        {{"0", "0", "-2"}, {"0", "0", "1"}},
        {{"4", "-6", "-8"}, {"-2", "3", "4"}},
    };
    for (const Fall& f : richtungen) {
        for (int i = 0; i < 3; ++i) w().Text[8 + i]->setText(f.vorher[i]);
        w().Command6->click();
        EXPECT_EQ(Kaesten(w(), 8, 10), f.nachher);
        for (int i = 0; i < 3; ++i) w().Text[11 + i]->setText(f.vorher[i]);
        w().Command7->click();
        EXPECT_EQ(Kaesten(w(), 11, 13), f.nachher);
    }
    // A zero direction has no simplified form.
    for (int i = 0; i < 3; ++i) w().Text[8 + i]->setText("0");
    w().Command6->click();
    EXPECT_EQ(w().Label10->text(), "              Vektor nicht definiert");
    // A zero denominator counts as an unparsable coordinate.
    w().Text[12]->setText("1/0");
    w().Command7->click();
    EXPECT_EQ(w().Label10->text(), Falsch);
    // Simplifying only rewrites boxes; no plane is stored.
    EXPECT_EQ(M().AnzEbenen, 0);
}

TEST_F(Ebeneneditor, PresetsOfTheCoordinatePlanes) {
    oeffnen();
    klickeIn(9);  // the parameter form was the source
    // Command9, 10 and 11 preset x3 = 0, x2 = 0 and x1 = 0, each with a parameter form through the
    // origin.
    const std::pair<QPushButton*, QStringList> faelle[] = {
        {w().Command9, {"", "", "1", "0", "0", "0", "0", "1", "0", "0", "0", "1", "0"}},
        {w().Command10, {"", "1", "", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"}},
        {w().Command11, {"1", "", "", "0", "0", "0", "0", "0", "1", "0", "0", "0", "1"}},
    };
    // The name in box 14 stays N through every preset.
    w().Text[14]->setText("N");
    for (const auto& [knopf, werte] : faelle) {
        knopf->click();
        EXPECT_EQ(Kaesten(w(), 1, 14), werte + QStringList{"N"});
        // Each preset ticks the equation, although the parameter form was the source before.
        EXPECT_TRUE(w().Check1->isChecked());
        EXPECT_FALSE(w().Check2->isChecked());
        EXPECT_EQ(w().Label13->text(), KinP);
        EXPECT_EQ(M().DialogZustand, 0);
    }
    EXPECT_EQ(M().AnzEbenen, 0);
}

TEST_F(Ebeneneditor, ConvertTakesTheSourceFromTheDirectionCaption) {
    oeffnen();
    ebeneHinzufuegen({"1", "", "", "1"});
    klickeZeile(1);  // parameter row: DialogZustand 3, parameter form ticked
    // x3 = 2 is typed with an empty parameter form; the caption still names the parameter form, so
    // conversion reads the empty boxes and fails.
    tippen({"", "", "1", "2", "", "", "", "", "", "", "", "", ""});
    // Typing kept the loaded row's source; "Umformen" reads it from the caption.
    EXPECT_EQ(w().Label13->text(), PinK);
    w().Command8->click();
    EXPECT_EQ(w().Label10->text(), Undefiniert);
    EXPECT_EQ(M().DialogZustand, 0);
}

TEST_F(Ebeneneditor, BackResetsTheStateAndShowsTheMainWindow) {
    // A plain widget serves as the main window, disabled first, so the test can see Command1
    // enable and show it.
    QWidget haupt;
    Fenster::setzeHauptfenster(&haupt);
    haupt.setEnabled(false);
    oeffnen();
    klickeIn(3);
    M().DialogModus = 2;
    w().Command1->click();
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(haupt.isEnabled());
    EXPECT_TRUE(haupt.isVisible());
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().DialogModus, 0);
    // Unset again so later tests do not reach this local widget after it is destroyed.
    Fenster::setzeHauptfenster(nullptr);
}

}  // namespace
