/*
 * Drives the picture commands of the main window: the drawing-range dialog einheitz, saving the
 * picture as a bitmap, and printing. Each test queues the answers to file dialogs and messages on
 * nutzer before it triggers a menu action. It then checks the store M(), the dialog widgets, the
 * picture and the files in the test folder ordner. Printing goes to a PDF file chosen with
 * setzeDruckdatei. That file is rendered back with pdftoppm so pixel positions on the page can be
 * compared.
 */
#include "BildTestbasis.h"
#include "Bildbefehle.h"
#include "Drucken.h"
#include "Pfadspeicher.h"
#include "Textdatei.h"
#include "einheitz.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

namespace {

// ---- the drawing range ----

using Zeichenbereich = Bildbefehle;

// Closing with Command2 only hides the dialog. Reopening it must clear the old Label2 message and
// show the range as five times the unit: 2 gives "10" and 2.5 gives "12.5".
TEST_F(Zeichenbereich, OpensWithTheCurrentRangeAndAnEmptyMessage) {
    m->Einheiten->trigger();
    einheitz& w = Fenster::instanz<einheitz>();
    EXPECT_EQ(nutzer.modaleFenster, QStringList{"einheitz"});
    EXPECT_EQ(w.windowTitle(), "Zeichenbereich ändern");
    EXPECT_EQ(w.Label1->text(), "zeichnen von 0 bis ");
    EXPECT_EQ(w.Text1->text(), "10");
    EXPECT_EQ(w.Label2->text(), "");
    EXPECT_EQ(w.Command1->text(), "übernehmen");

    w.Label2->setText("falsche Eingabe");
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    M().Einheit = 2.5;
    m->Einheiten->trigger();
    EXPECT_EQ(w.Text1->text(), "12.5");
    EXPECT_EQ(w.Label2->text(), "");
}

TEST_F(Zeichenbereich, ValidRangesSetTheUnitRedrawAndGoBack) {
    // Each typed range maps to a unit of range/5. Comma and dot both work as decimal marks, "31/2"
    // is 15.5 and so 3.1, and the limits 5 and 100000 themselves are accepted.
    const std::pair<const char*, double> faelle[] = {
        {"5", 1}, {"100000", 20000}, {"7", 1.4}, {"12,5", 2.5}, {"12.5", 2.5}, {"31/2", 3.1}, {"10", 2},
    };
    for (const auto& [text, einheit] : faelle) {
        // Every case starts from a fresh store with unit 2 and an empty Label1, so the startsWith
        // check proves that the accepted range redrew the picture.
        NeuerZustand();
        M().Einheit = 2;
        m->Label1->clear();
        m->Einheiten->trigger();
        einheitz& w = Fenster::instanz<einheitz>();
        w.Text1->setText(text);
        w.Command1->click();
        EXPECT_DOUBLE_EQ(M().Einheit, einheit) << text;
        EXPECT_EQ(M().Geaendert, 1) << text;
        EXPECT_EQ(w.Label2->text(), "        OK") << text;
        EXPECT_FALSE(w.isVisible()) << text;
        EXPECT_TRUE(m->isEnabled());
        EXPECT_TRUE(m->Label1->text().startsWith("Zeichnen von 0 bis ")) << text;
    }
    // At range 5 the x2 unit tick stands 56 pixels out, where at range 10 none stands.
    EXPECT_EQ(m->Label1->text(), "Zeichnen von 0 bis 10  -  Einheiten : 1");
    // Opening the dialog overwrites Text1 with the current range, so "5" has to be typed again
    // after the trigger before Command1 takes it.
    Fenster::instanz<einheitz>().Text1->setText("5");
    m->Einheiten->trigger();
    Fenster::instanz<einheitz>().Text1->setText("5");
    Fenster::instanz<einheitz>().Command1->click();
    EXPECT_EQ(m->Label1->text(), "Zeichnen von 0 bis 5  -  Einheiten : 1");
    EXPECT_EQ(m->Picture1->GetPixel(196, 284), 1u);
    EXPECT_NE(jetzt(), achsen);
}

// A range below 5 or above 100000 (including 1/2 = 0.5) still marks the store changed and sets
// unit 1, which is range 5. The field is reset to "5" and the limits are shown. The dialog stays
// open, and neither the caption nor the picture is redrawn.
TEST_F(Zeichenbereich, RangesOutsideTheLimitsSetUnitOneWithoutRedrawing) {
    for (const char* text : {"100001", "4", "4,99", "1/2"}) {
        NeuerZustand();
        M().Einheit = 2;
        m->Einheiten->trigger();
        einheitz& w = Fenster::instanz<einheitz>();
        w.Text1->setText(text);
        const QString zeile = m->Label1->text();
        w.Command1->click();
        EXPECT_EQ(M().Einheit, 1) << text;
        EXPECT_EQ(M().Geaendert, 1) << text;
        EXPECT_EQ(w.Text1->text(), "5") << text;
        EXPECT_EQ(w.Label2->text(), "mindestens 5  -  höchstens 100000") << text;
        EXPECT_TRUE(w.isVisible()) << text;
        EXPECT_EQ(m->Label1->text(), zeile) << text;
        EXPECT_EQ(jetzt(), achsen) << text;
        // "back" keeps the unit; it shows at the next redraw.
        w.Command2->click();
        EXPECT_EQ(M().Einheit, 1);
        EXPECT_EQ(jetzt(), achsen);
    }
}

// Zero, negative, unreadable, empty, division by zero and trailing junk are all rejected. The
// store stays untouched at unit 2 with Geaendert 0, and the text stays as typed. Command2 closes
// the dialog before the next case.
TEST_F(Zeichenbereich, UnreadableOrNonPositiveRangesSayFalscheEingabe) {
    for (const char* text : {"0", "-10", "abc", "", "1/0", "3,x"}) {
        NeuerZustand();
        m->Einheiten->trigger();
        einheitz& w = Fenster::instanz<einheitz>();
        w.Text1->setText(text);
        w.Command1->click();
        EXPECT_EQ(w.Label2->text(), "falsche Eingabe") << text;
        EXPECT_EQ(M().Einheit, 2) << text;
        EXPECT_EQ(M().Geaendert, 0) << text;
        EXPECT_EQ(w.Text1->text(), text);
        EXPECT_TRUE(w.isVisible()) << text;
        w.Command2->click();
    }
}

// ---- saving the picture ----

class BildSpeichernTest : public Bildbefehle {
protected:
    QString pfadDatei() const { return ordner.filePath("path.scr"); }
    // A missing path memory file reads as an empty list.
    QStringList pfadZeilen() const { return TextdateiLesen(pfadDatei(), Kodierung::Utf8).value_or(QStringList{}); }
    QByteArray inhalt(const QString& pfad) const {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Coloured pixels sit beside the axes, so the 24-bit round trip must keep colours as well as black
// and white. In the BMP header, bytes 18 and 22 hold width and height and byte 28 the bits per
// pixel; 54 bytes is the shortest file with both headers.
TEST_F(BildSpeichernTest, WritesA421By421BitmapOf24BitsThatReadsBackToThePicture) {
    QFile::remove(pfadDatei());
    // Something beside the axes, in colour.
    for (int i = 0; i < 30; ++i) {
        m->Picture1->SetPixel(300 + i, 50, 0x0000FF);
        m->Picture1->SetPixel(300, 50 + i, 0x00FF00);
        m->Picture1->SetPixel(i, i, 0x123456);
    }
    QDir(ordner.path()).mkdir("Bilder");
    const QString ziel = ordner.filePath("Bilder/x.bmp");
    nutzer.datei(ziel);
    m->Bildspeichern->trigger();

    ASSERT_EQ(nutzer.dialoge.size(), 1u);
    const GezeigterDialog& d = nutzer.dialoge[0];
    EXPECT_TRUE(d.speichern);
    EXPECT_EQ(d.auswahl.titel, "Grafik speichern unter...");
    EXPECT_EQ(d.auswahl.filter, "Grafik-Bitmap (*.bmp)");
    EXPECT_EQ(d.auswahl.name, "kalobild.bmp");
    EXPECT_EQ(d.auswahl.ordner, ordner.path());

    const QByteArray b = inhalt(ziel);
    ASSERT_GE(b.size(), 54);
    EXPECT_EQ(b.left(2), "BM");
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 18), 421);
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 22), 421);
    EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 28), 24);
    QImage gelesen;
    ASSERT_TRUE(gelesen.loadFromData(b, "BMP"));
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), jetzt());

    // After a save, the path memory holds the folder of the chosen bitmap and then the data file
    // name, which falls back to kalodat.dat.
    EXPECT_EQ(pfadZeilen(), (QStringList{ordner.filePath("Bilder"), "kalodat.dat"}));
    EXPECT_TRUE(nutzer.meldungen.empty());
}

// The dialog opens in the remembered folder, or in ordner when nothing is remembered. The second
// line keeps the remembered name unless Dateiname is set, and an empty remembered name falls back
// to kalodat.dat.
TEST_F(BildSpeichernTest, PathMemoryKeepsTheDataFileName) {
    struct Fall {
        QStringList vorher;     // empty: no path memory yet
        std::string dateiname;  // Dateiname of the run
        QString zeile2;
    };
    const Fall faelle[] = {
        {{}, "", "kalodat.dat"},
        {{"/irgendwo", "meine.dat"}, "", "meine.dat"},
        {{"/irgendwo", "meine.dat"}, "neu.dat", "neu.dat"},
        {{"/irgendwo", ""}, "", "kalodat.dat"},
    };
    for (const Fall& f : faelle) {
        QFile::remove(pfadDatei());
        if (!f.vorher.isEmpty()) {
            ASSERT_TRUE(TextdateiSchreiben(pfadDatei(), f.vorher, Kodierung::Utf8));
        }
        M().Dateiname = f.dateiname;
        nutzer.datei(ordner.filePath("b.bmp"));
        m->Bildspeichern->trigger();
        EXPECT_EQ(nutzer.dialoge.back().auswahl.ordner, f.vorher.isEmpty() ? ordner.path() : f.vorher[0]);
        EXPECT_EQ(pfadZeilen(), (QStringList{ordner.path(), f.zeile2})) << f.zeile2.toStdString();
        // b.bmp is removed so the next case does not meet the overwrite question, which needs an
        // answer nobody queued.
        QFile::remove(ordner.filePath("b.bmp"));
    }
}

TEST_F(BildSpeichernTest, DecliningTheOverwriteOpensTheDialogAgain) {
    const QString alt = ordner.filePath("alt.bmp");
    const QString neu = ordner.filePath("neu.bmp");
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    // The queued answers are used in order: first file, refusal to overwrite, then the second
    // file. So declining leaves "alt" intact and reopens the dialog, which writes neu.bmp.
    nutzer.datei(alt)
        .meldung(Antwort::Nein, alt + " schon vorhanden; überschreiben ?", "Warnung")
        .datei(neu);
    m->Bildspeichern->trigger();
    EXPECT_EQ(nutzer.dialoge.size(), 2u);
    EXPECT_EQ(nutzer.meldungen.at(0).knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(nutzer.meldungen.at(0).symbol, Symbol::Keins);
    EXPECT_EQ(inhalt(alt), "alt");
    EXPECT_EQ(inhalt(neu).left(2), "BM");

    nutzer.datei(alt).meldung(Antwort::Ja, alt + " schon vorhanden; überschreiben ?", "Warnung");
    m->Bildspeichern->trigger();
    QImage gelesen(alt, "BMP");
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), jetzt());
}

TEST_F(BildSpeichernTest, CancelWritesNothingAndAFailedWriteIsReported) {
    ASSERT_TRUE(TextdateiSchreiben(pfadDatei(), {"/irgendwo", "meine.dat"}, Kodierung::Utf8));
    // A cancelled dialog (nullopt) and an empty file name both end the command without writing or
    // showing a message.
    nutzer.datei(std::nullopt);
    m->Bildspeichern->trigger();
    nutzer.datei(QString());
    m->Bildspeichern->trigger();
    EXPECT_TRUE(nutzer.meldungen.empty());

    nutzer.datei(ordner.filePath("fehlt/x.bmp"))
        .meldung(Antwort::OK, "Das Bild konnte nicht gespeichert werden.", "Warnung");
    m->Bildspeichern->trigger();
    EXPECT_FALSE(QFile::exists(ordner.filePath("fehlt/x.bmp")));
    // The path memory is unchanged after the failed write, and no other file appeared in the
    // folder.
    EXPECT_EQ(pfadZeilen(), (QStringList{"/irgendwo", "meine.dat"}));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList({"leer.img", "path.scr"}));
}

// ---- printing ----

class Drucken : public Bildbefehle {
protected:
    void TearDown() override {
        // Resetting the print target keeps it from outliving this test's folder.
        setzeDruckdatei(QString());
        Bildbefehle::TearDown();
    }

    // The first page of a PDF at 96 dots per inch, where a pixel of the picture is one dot.
    QImage Seite(const QString& pdf) {
        // A missing pdftoppm or a failed run yields a null image, which the test then rejects.
        // With -singlefile the page is written to ziel plus ".png".
        const QString programm = QStandardPaths::findExecutable("pdftoppm");
        if (programm.isEmpty()) return {};
        const QString ziel = ordner.filePath("seite");
        QProcess p;
        p.start(programm, {"-r", "96", "-png", "-singlefile", pdf, ziel});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
        return QImage(ziel + ".png");
    }
};

// Whether a pixel of the page is near a colour (the page is anti-aliased at the picture's edges).
bool Nahe(QRgb a, QRgb b) {
    // A channel may differ by up to 39, which leaves room for the smoothing at colour edges.
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

TEST_F(Drucken, ThePagePutsThePictureAtItsSizeAndOffset) {
    auto block = [&](int x0, int y0, int groesse, std::uint32_t farbe) {
        for (int y = y0; y < y0 + groesse; ++y)
            for (int x = x0; x < x0 + groesse; ++x) m->Picture1->SetPixel(x, y, farbe);
    };
    // The values are given in the order SetPixel takes them, so 0x0000FF shows on the page as red,
    // as the checks below confirm.
    block(0, 0, 40, 0x0000FF);      // red, top left
    block(381, 381, 40, 0xFF0000);  // blue, bottom right
    block(200, 100, 20, 0x00FF00);  // green
    const QString pdf = ordner.filePath("druck.pdf");
    setzeDruckdatei(pdf);
    m->drucken->trigger();
    EXPECT_TRUE(nutzer.meldungen.empty());

    const QImage seite = Seite(pdf);
    ASSERT_FALSE(seite.isNull()) << "pdftoppm";
    // 2000 twips from the left and 500 from the top are 133 1/3 and 33 1/3 pixels.
    auto punkt = [&](double x, double y) { return seite.pixel(static_cast<int>(133.34 + x), static_cast<int>(33.34 + y)); };
    EXPECT_TRUE(Nahe(punkt(20, 20), qRgb(255, 0, 0)));
    EXPECT_TRUE(Nahe(punkt(2, 2), qRgb(255, 0, 0)));
    EXPECT_TRUE(Nahe(punkt(38, 38), qRgb(255, 0, 0)));
    EXPECT_TRUE(Nahe(punkt(210, 110), qRgb(0, 255, 0)));
    // 400 and 419 lie inside the blue block, which covers 381 to 420.
    EXPECT_TRUE(Nahe(punkt(400, 400), qRgb(0, 0, 255)));
    EXPECT_TRUE(Nahe(punkt(419, 419), qRgb(0, 0, 255)));
    // White around the picture and inside it.
    EXPECT_TRUE(Nahe(punkt(-10, 20), qRgb(255, 255, 255)));
    EXPECT_TRUE(Nahe(punkt(20, -10), qRgb(255, 255, 255)));
    // 430 lies beyond the picture's last column at 420.
    EXPECT_TRUE(Nahe(punkt(430, 400), qRgb(255, 255, 255)));
    EXPECT_TRUE(Nahe(punkt(400, 430), qRgb(255, 255, 255)));
    EXPECT_TRUE(Nahe(punkt(100, 100), qRgb(255, 255, 255)));
    // The x3 axis runs down column 140 of the picture.
    int dunkel = 255;
    // The darkest of three neighbouring columns is taken, so a one-pixel shift from rounding or
    // smoothing still finds the axis.
    for (int dx = -1; dx <= 1; ++dx) dunkel = std::min(dunkel, qGray(punkt(140 + dx, 100)));
    EXPECT_LT(dunkel, 160);
}

TEST_F(Drucken, AFailedPrintIsReported) {
    // Printing into a folder that does not exist must report the failure and create no file.
    setzeDruckdatei(ordner.filePath("fehlt/druck.pdf"));
    nutzer.meldung(Antwort::OK, "Das Bild konnte nicht gedruckt werden.", "Warnung");
    m->drucken->trigger();
    EXPECT_FALSE(QFile::exists(ordner.filePath("fehlt/druck.pdf")));
}

TEST_F(Drucken, WithoutAPrinterTheUserIsTold) {
    // Runs only where no default printer exists; what is checked is the queued warning.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up here";
    nutzer.meldung(Antwort::OK, "Das Bild konnte nicht gedruckt werden.", "Warnung");
    m->drucken->trigger();
}

}  // namespace
