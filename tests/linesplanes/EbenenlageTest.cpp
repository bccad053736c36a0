// The plane picture window, opened by "Lage zeigen" of the trace-point dialog: the sentences on a
// plane's position, the traces in its picture, and its own buttons.
#include "Drucken.h"
#include "Spurfixture.h"
#include "Zahltext.h"
#include "Zeichnen.h"

#include <QFile>
#include <QImage>

namespace {

class Ebenenlage : public Spurfixture {
protected:
    // Resets the print target to an empty file name before the base teardown, so a print file
    // chosen by a test does not carry over into the next one.
    void TearDown() override {
        setzeDruckdatei(QString());
        Spurfixture::TearDown();
    }
    // Chooses the row in the trace-point dialog and shows the plane picture window.
    lageebene* zeigen(spurpunkte& w, int zeile) {
        klickAuf(w.List1, zeile);
        w.Command8->click();
        // Yields nullptr when no plane picture window exists, which the tests check with ASSERT_NE
        // right after showing it.
        return Fenster::vorhanden<lageebene>();
    }
    // Reads the picture's pixel and masks off the top byte with 0xFFFFFF, so the alpha value plays
    // no part and any colour other than pure white counts as marked.
    static bool schwarz(const lageebene& e, int x, int y) {
        return (e.Picture1->bild().pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
    }
};

TEST_F(Ebenenlage, ShowsThePlaneWithItsEquationRangeAndButtons) {
    EbeneDazu(0, 0, 1, 0);
    spurpunkte& w = spur();
    // Set to 1 on purpose: the check below shows that opening the window puts it back to 0.
    M().AllesZeichnenModus = 1;
    lageebene* e = zeigen(w, 0);
    ASSERT_NE(e, nullptr);
    // The window opens modally over the trace-point dialog.
    EXPECT_EQ(nutzer.modaleFenster.last(), "lageebene");
    EXPECT_EQ(e->windowTitle(), "Lage der Ebene im Koordinatensystem");
    EXPECT_EQ(e->Label2->text(), "Eigenschaften der Ebene  " + Q(EbeneKoordText("E", 1)));
    EXPECT_EQ(e->Text1->text(), "10");
    EXPECT_EQ(e->Label1->text(), "Zeichnen von 0 bis 10  -  Einheiten : 1");
    EXPECT_EQ(QStringList({e->Label5->text(), e->Command1->text(), e->Command2->text(), e->Command3->text(),
                           e->Command4->text(), e->Command5->text(), e->Command6->text()}),
              QStringList({"zeichnen von 0 bis", "back", "nicht stricheln", "neu zeichnen", "drucken", "speichern",
                           "Alles zeichnen"}));
    EXPECT_EQ(M().AllesZeichnenModus, 0);
    EXPECT_EQ(M().DialogZustand, 0);
    // The picture box is 423 by 421 pixels; the blank background in
    // AMissingBlankBackgroundIsMadeAgain has the same size.
    EXPECT_EQ(e->Picture1->breite(), 423);
    EXPECT_EQ(e->Picture1->hoehe(), 421);

    // "back" unloads it; the next showing builds it anew.
    e->Command1->click();
    // After "back" no instance is left, and the trace-point dialog is still shown.
    EXPECT_EQ(Fenster::vorhanden<lageebene>(), nullptr);
    EXPECT_TRUE(w.isVisible());
}

// With two planes stored, each taking two rows of List1, row 2 is the first row of E2.
TEST_F(Ebenenlage, CtrlClickOnTheChosenPlaneKeepsItForTheLagePicture) {
    EbeneDazu(0, 0, 1, 0);
    EbeneDazu(1, 1, 0, 2);
    spurpunkte& w = spur();
    klickAuf(w.List1, 2);
    const QRect r = w.List1->visualItemRect(w.List1->item(2));
    // A Ctrl-click on the row that is already chosen; the label below still names E2, so the
    // button keeps that plane.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    w.Command8->click();
    lageebene* e = Fenster::vorhanden<lageebene>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Label2->text(), "Eigenschaften der Ebene  " + Q(EbeneKoordText("E", 2)));
    e->Command1->click();
}

TEST_F(Ebenenlage, SentencesOnThePositionOfPlanes) {
    struct Fall {
        int a, b, c, d;
        QString satz1, satz2;
    };
    // Each case is a x1 + b x2 + c x3 = d: (0, 0, 1, 0) is x3 = 0, the x1; x2-plane, and (1, 1, 0,
    // 2) has no x3 term, so it is parallel to the x3-axis. The last two cases contain no axis and
    // are parallel to none, so both sentences stay empty.
    const Fall faelle[] = {
        {0, 0, 1, 0, "E1 ist die x1; x2 - Ebene  (Koordinatenebene)", ""},
        {0, 1, 0, 0, "E2 ist die x1; x3 - Ebene  (Koordinatenebene)", ""},
        {1, 0, 0, 0, "E3 ist die x2; x3 - Ebene  (Koordinatenebene)", ""},
        {0, 1, 1, 0, "Die x1 - Achse liegt in E4", ""},
        {1, 0, 1, 0, "Die x2 - Achse liegt in E5", ""},
        {1, 1, 0, 0, "Die x3 - Achse liegt in E6", ""},
        {0, 0, 1, 2, "E7 ist parallel zur  x1 - Achse  und  parallel zur  x2 - Achse.",
         "Damit ist E7 parallel zur x1; x2 - Ebene."},
        {1, 1, 0, 2, "E8 ist parallel zur  x3 - Achse.", ""},
        {0, 2, 0, 3, "E9 ist parallel zur  x1 - Achse  und  parallel zur  x3 - Achse.",
         "Damit ist E9 parallel zur x1; x3 - Ebene."},
        {1, 1, 1, 0, "", ""},
        {2, 3, 6, 6, "", ""},
    };
    // Planes are stored in the order of the cases, so case i becomes plane E(i+1) and owns rows 2i
    // and 2i+1.
    for (const Fall& f : faelle) EbeneDazu(f.a, f.b, f.c, f.d);
    spurpunkte& w = spur();
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        for (int zweite = 0; zweite < 2; ++zweite) {  // both rows of a plane show it
            SCOPED_TRACE(QString("Ebene %1, Zeile %2").arg(i + 1).arg(2 * i + zweite).toStdString());
            lageebene* e = zeigen(w, static_cast<int>(2 * i) + zweite);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->Label2->text(), "Eigenschaften der Ebene  " + Q(EbeneKoordText("E", static_cast<int>(i) + 1)));
            EXPECT_EQ(e->Label3->text(), faelle[i].satz1);
            EXPECT_EQ(e->Label4->text(), faelle[i].satz2);
            // Each showing is closed before the next one, so every case reads a newly built
            // window.
            e->Command1->click();
        }
    }
}

TEST_F(Ebenenlage, APlaneWithoutTraceLinesOpensNoPicture) {
    EbeneDazu(0, 0, 0, 1);  // no editor stores it; the dialog must still stay calm
    spurpunkte& w = spur();
    klickAuf(w.List1, 0);
    // A plane with no points has no trace points, so all three boxes stay empty.
    EXPECT_EQ(texte({w.Text13, w.Text15, w.Text17}), QStringList({"", "", ""}));
    w.Command8->click();
    // The button opens nothing for such a plane.
    EXPECT_FALSE(nutzer.modaleFenster.contains("lageebene"));
}

TEST_F(Ebenenlage, TracesAreDrawnWithDashedExtensionsThatCanBeSwitchedOff) {
    EbeneDazu(1, 1, 0, 2);  // S1 = (2|0|0) at (112|308), S2 = (0|2|0) at (196|280), s13 and s23 along x3
    spurpunkte& w = spur();
    lageebene* e = zeigen(w, 0);
    ASSERT_NE(e, nullptr);
    // Each trace point is marked as a filled 3 by 3 block around its pixel.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            EXPECT_TRUE(schwarz(*e, 112 + dx, 308 + dy));
            EXPECT_TRUE(schwarz(*e, 196 + dx, 280 + dy));
        }
    // Column 112 is solid from the top down to just above S1.
    EXPECT_EQ(Markiert(*e->Picture1, 112, 0, 112, 307), Spalte(112, 0, 307));  // the ray upwards
    // The dashed ray downwards: runs of 5 pixels and gaps of 5 from the trace point on.
    EXPECT_EQ(Markiert(*e->Picture1, 112, 309, 112, 330),
              Vereinigt(Spalte(112, 309, 312), Vereinigt(Spalte(112, 318, 322), Spalte(112, 328, 330))));
    // s12: the segment between the trace points, and beyond them the dashed whole line.
    EXPECT_TRUE(schwarz(*e, 154, 294));
    // s12 runs from (112|308) to (196|280), a slope of -28/84. Beyond S2, x = 250 gives y = 280 -
    // 54/3 = 262, which is on a dash.
    EXPECT_TRUE(schwarz(*e, 250, 262));
    // x = 255 gives y ≈ 260.3, which falls in a gap of the dashed extension.
    EXPECT_FALSE(schwarz(*e, 255, 260));

    // Switching the dashes off relabels the button and sets both DialogModus and DialogZustand to
    // 1.
    e->Command2->click();
    EXPECT_EQ(e->Command2->text(), "stricheln");
    EXPECT_EQ(M().DialogModus, 1);
    EXPECT_EQ(M().DialogZustand, 1);
    // Below the marker of S1 the dashed ray is gone entirely.
    EXPECT_TRUE(Markiert(*e->Picture1, 112, 311, 112, 330).empty());
    // The segment between the two trace points is still drawn.
    EXPECT_TRUE(schwarz(*e, 154, 294));
    EXPECT_FALSE(schwarz(*e, 250, 262));

    e->Command2->click();
    EXPECT_EQ(e->Command2->text(), "nicht stricheln");
    EXPECT_EQ(M().DialogModus, 0);
    EXPECT_TRUE(schwarz(*e, 250, 262));
    // Toggling the dashes on and off never marks the store as changed.
    EXPECT_EQ(M().Geaendert, 0);
}

TEST_F(Ebenenlage, AThroughOriginTraceIsDashedEvenWithDashesOff) {
    EbeneDazu(1, 1, 1, 0);
    spurpunkte& w = spur();
    lageebene* e = zeigen(w, 0);
    ASSERT_NE(e, nullptr);
    // The dashes are switched off first, yet this trace stays dashed.
    e->Command2->click();
    // s12 along (-1; 1; 0) through the origin (140|280): screen direction (84|-28) per unit of 2.
    EXPECT_TRUE(schwarz(*e, 200, 260));
    // dx = 66 gives (206|258), which lies in a gap, so the line is still drawn in dashes.
    EXPECT_FALSE(schwarz(*e, 206, 258));
}

TEST_F(Ebenenlage, TheRangeBoxSetsTheUnitOfBothPictures) {
    EbeneDazu(0, 0, 1, 2);
    spurpunkte& w = spur();
    lageebene* e = zeigen(w, 0);
    ASSERT_NE(e, nullptr);
    struct Fall {
        const char* getippt;
        QString danach;
        double einheit;
    };
    // An accepted range sets the unit to a fifth of it: 15 gives 3, 100005 gives 20001, and 25/2
    // gives 2.5, shown as a decimal. Text that is not a number, 0, -3, 3, 100006 and an empty box
    // all fall back to 5 with unit 1.
    const Fall faelle[] = {
        {"abc", "5", 1},         {"0", "5", 1},   {"-3", "5", 1},         {"3", "5", 1},
        {"100005", "100005", 20001}, {"100006", "5", 1}, {"15", "15", 3}, {"", "5", 1},
        {"25/2", ZahlText(12.5), 2.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        M().Geaendert = 0;
        e->Text1->setText(f.getippt);
        e->Command3->click();
        EXPECT_EQ(e->Text1->text(), f.danach);
        EXPECT_EQ(M().Einheit, f.einheit);
        // Every click of "neu zeichnen" marks the store changed, even when the input is rejected.
        EXPECT_EQ(M().Geaendert, 1);
    }
    e->Text1->setText("15");
    e->Command3->click();
    EXPECT_EQ(e->Label1->text(), "Zeichnen von 0 bis 15  -  Einheiten : 1");
    // The dashes button applies a typed range too, without marking the store changed.
    M().Geaendert = 0;
    e->Text1->setText("50");
    e->Command2->click();
    // 50 / 5 = 10, taken from the typed box by the dashes button.
    EXPECT_EQ(M().Einheit, 10);
    EXPECT_EQ(M().Geaendert, 0);
}

TEST_F(Ebenenlage, AllObjectsAreDrawnFirstOnRequest) {
    EbeneDazu(1, 0, 0, 1);
    EbeneDazu(0, 1, 0, 1);
    EbeneDazu(0, 0, 1, 2);
    const int n = PunkteDazu(1);
    M().Punkte[n] = P(0, 3, 4);  // at (224|168)
    // The point is flagged for drawing, so it appears only in "Alles zeichnen" mode.
    M().PunktZeichnenFlag[n] = Wahr;
    spurpunkte& w = spur();
    // Three planes take rows 0 to 5, so row 5 is the second row of E3.
    lageebene* e = zeigen(w, 5);
    ASSERT_NE(e, nullptr);
    // At first only E3 is drawn, so the point's pixel stays white.
    EXPECT_FALSE(schwarz(*e, 224, 168));

    e->Command6->click();
    // In all-objects mode the button names the plane it switches back to.
    EXPECT_EQ(e->Command6->text(), "nur E3 zeichnen");
    EXPECT_EQ(M().AllesZeichnenModus, 1);
    EXPECT_TRUE(schwarz(*e, 224, 168));
    // The position sentence is still about E3 alone.
    EXPECT_EQ(e->Label3->text(), "E3 ist parallel zur  x1 - Achse  und  parallel zur  x2 - Achse.");

    e->Command6->click();
    EXPECT_EQ(e->Command6->text(), "Alles zeichnen");
    EXPECT_FALSE(schwarz(*e, 224, 168));
}

TEST_F(Ebenenlage, AMissingBlankBackgroundIsMadeAgain) {
    EbeneDazu(1, 1, 1, 3);
    // The blank background file is deleted, so showing the picture has to make it again.
    ASSERT_TRUE(QFile::remove(ordner.filePath("leer.img")));
    spurpunkte& w = spur();
    lageebene* e = zeigen(w, 0);
    ASSERT_NE(e, nullptr);
    const QImage leer(ordner.filePath("leer.img"), "BMP");
    ASSERT_FALSE(leer.isNull());
    EXPECT_EQ(leer.size(), QSize(423, 421));
    // The new file is the picture's size and has no pixel marked.
    EXPECT_TRUE(Markiert(leer).empty());
    // Column 140 is the x3-axis, drawn over the newly made background.
    EXPECT_TRUE(schwarz(*e, 140, 100));  // the x3 axis
}

TEST_F(Ebenenlage, ThePictureIsSavedAndPrinted) {
    EbeneDazu(1, 1, 1, 3);
    spurpunkte& w = spur();
    lageebene* e = zeigen(w, 0);
    ASSERT_NE(e, nullptr);
    const QString datei = ordner.filePath("ebene.bmp");
    // Queues the file name that the save dialog answers with.
    nutzer.datei(datei);
    e->Command5->click();
    ASSERT_EQ(nutzer.dialoge.size(), 1u);
    EXPECT_EQ(nutzer.dialoge[0].auswahl.titel, "Bild speichern unter...");
    EXPECT_EQ(nutzer.dialoge[0].auswahl.filter, "Kurven-Bitmap (*.bmp)");
    EXPECT_EQ(nutzer.dialoge[0].auswahl.name, "ebbild.bmp");
    const QImage gespeichert(datei, "BMP");
    // Both images are converted to RGB32, so only their pixels are compared and not their stored
    // formats.
    EXPECT_EQ(gespeichert.convertToFormat(QImage::Format_RGB32), e->Picture1->bild().convertToFormat(QImage::Format_RGB32));

    const QString pdf = ordner.filePath("druck.pdf");
    // Printing goes to a PDF file; TearDown resets this target afterwards.
    setzeDruckdatei(pdf);
    e->Command4->click();
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST_F(Ebenenlage, DashedLinesOfThePlanePictureRunInFives) {
    Bildfeld b(423, 421);
    // Given only two points, the line is drawn across the whole width in dashes of 5 counted from
    // x = 0, so x % 10 < 5 marks exactly the dashes.
    GeradeGestrichelt(b, 0, 100, 10, 100);
    Pixelmenge erwartet;
    for (int x = 0; x < 423; ++x)
        if (x % 10 < 5) erwartet.insert({x, 100});
    EXPECT_EQ(Markiert(b), erwartet);

    b.Loeschen();
    // The end points are given right to left, yet the dashes start at the left end x = 10: 10-14,
    // 20-24, 30-34, and 40 alone.
    LinieGestrichelt5(b, 40, 50, 10, 50);  // from the left end, as the main picture's dashes
    EXPECT_EQ(Markiert(b),
              Vereinigt(Zeile(50, 10, 14), Vereinigt(Zeile(50, 20, 24), Vereinigt(Zeile(50, 30, 34), Zeile(50, 40, 40)))));
    b.Loeschen();
    // A vertical segment ends at its second point, so the last dash is cut to 30-31.
    LinieGestrichelt5(b, 60, 10, 60, 31);
    EXPECT_EQ(Markiert(b), Vereinigt(Spalte(60, 10, 14), Vereinigt(Spalte(60, 20, 24), Spalte(60, 30, 31))));
}

}  // namespace
