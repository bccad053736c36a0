/*
 * Checks the Bildfeld picture: how SetPixel turns a 32-bit value into a colour and how GetPixel
 * reads it back, that points off the picture are dropped, saving and loading as a Windows bitmap,
 * clearing, and placing text from twip coordinates. Most checks compare Markiert, the set of
 * marked pixels, before and after a call.
 */
#include "BildHilfe.h"
#include "Bildfeld.h"
#include "FensterTest.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <climits>

namespace {

using BildfeldTest = FensterTest;

TEST_F(BildfeldTest, ColourValuesAreLaidOutBlueGreenRed) {
    Bildfeld b(421, 421);
    struct Fall {
        std::uint32_t wert;
        QRgb farbe;
    };
    // The lowest byte is red and the third is blue, so 0x00123456 gives red 0x56, green 0x34, blue
    // 0x12; the top byte of 0xFFFFFFFF carries no colour.
    const Fall faelle[] = {{1, qRgb(1, 0, 0)},           {0x0000FF00, qRgb(0, 255, 0)}, {0x00FF0000, qRgb(0, 0, 255)},
                           {0x00123456, qRgb(0x56, 0x34, 0x12)}, {0xFFFFFFFF, qRgb(255, 255, 255)}};
    int x = 0;
    for (const Fall& f : faelle) {
        b.SetPixel(x, 7, f.wert);
        EXPECT_EQ(b.bild().pixel(x, 7) & 0xFFFFFFu, f.farbe & 0xFFFFFFu) << x;
        // GetPixel returns only the low 24 bits, so 0xFFFFFFFF reads back as 0xFFFFFF.
        EXPECT_EQ(b.GetPixel(x, 7), f.wert & 0xFFFFFFu);
        ++x;
    }
}

TEST_F(BildfeldTest, PixelsOutsideThePictureLeaveNoMark) {
    Bildfeld b(421, 421);
    // INT_MIN and INT_MAX check that the extreme coordinates are also refused and do not land on a
    // pixel.
    const std::pair<int, int> aussen[] = {{-1, 0}, {0, -1}, {421, 0}, {0, 421}, {INT_MIN, INT_MIN}, {INT_MAX, 5}};
    for (auto [x, y] : aussen) b.SetPixel(x, y, 1);
    EXPECT_TRUE(Markiert(b).empty());
    // Reading off the picture gives 0xFFFFFFFF, which no pixel inside can return, since those are
    // at most 0xFFFFFF.
    EXPECT_EQ(b.GetPixel(-1, 0), 0xFFFFFFFFu);
    b.SetPixel(420, 420, 1);
    EXPECT_EQ(Markiert(b), Pixelmenge({{420, 420}}));
}

TEST_F(BildfeldTest, SavesAndLoadsWindowsBitmapsWhateverTheExtension) {
    Bildfeld b(421, 421);
    b.SetPixel(3, 4, 0x00FF0000);
    const QString pfad = ordner.filePath("bild.img");
    ASSERT_TRUE(b.Speichern(pfad));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The ".img" file still starts with the bitmap signature "BM", so the extension does not
    // choose the format.
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    f.close();

    Bildfeld c(421, 421);
    ASSERT_TRUE(c.Laden(pfad));
    EXPECT_EQ(c.GetPixel(3, 4), 0x00FF0000u);
    EXPECT_EQ(Markiert(c), Pixelmenge({{3, 4}}));

    // A file that is no bitmap, and a folder that does not exist, change nothing.
    QFile kaputt(ordner.filePath("kaputt.img"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild");
    kaputt.close();
    // A failed load leaves the picture that was already loaded as it was.
    EXPECT_FALSE(c.Laden(kaputt.fileName()));
    EXPECT_EQ(Markiert(c), Pixelmenge({{3, 4}}));
    EXPECT_FALSE(b.Speichern(ordner.filePath("fehlt/bild.bmp")));
}

TEST_F(BildfeldTest, ClearingFillsWhite) {
    Bildfeld b(421, 421);
    b.SetPixel(10, 10, 1);
    b.Loeschen();
    EXPECT_TRUE(Markiert(b).empty());
}

TEST_F(BildfeldTest, TextIsPlacedByItsTopLeftCornerInTwips) {
    // The same text drawn by hand with its top-left corner at pixel (200, 100).
    QImage erwartet(421, 421, QImage::Format_RGB32);
    erwartet.fill(Qt::white);
    {
        QPainter p(&erwartet);
        QFont f = Bildfeld(1, 1).font();
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        // drawText takes the baseline, so adding the ascent puts the top of the text at row 100.
        p.drawText(200, 100 + QFontMetrics(f).ascent(), "Ag");
    }
    const Pixelmenge soll = Markiert(erwartet);
    ASSERT_FALSE(soll.empty());
    // The glyphs must not start left of the corner, or the shift checked below would be off.
    EXPECT_GE(soll.begin()->first, 200);

    // 3007 twips are 200.47 pixels, 3008 are 200.53; 1492.5 twips are 99.5 pixels (even: 100).
    struct Fall {
        double x, y;
        int dx;
    };
    for (const Fall f : {Fall{3000, 1500, 0}, Fall{3007, 1492.5, 0}, Fall{3008, 1500, 1}}) {
        Bildfeld b(421, 421);
        b.Text("Ag", f.x, f.y);
        Pixelmenge verschoben;
        // dx moves the expected pixels right by the whole pixels that rounding adds, for example
        // 3008 twips giving 201.
        for (auto [x, y] : soll) verschoben.insert({x + f.dx, y});
        EXPECT_EQ(Markiert(b), verschoben) << f.x << " " << f.y;
    }
}

}  // namespace
