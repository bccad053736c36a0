/*
 * Tests loading and saving the geometry store as a data file. The commands DatenSpeichern and
 * DatenLaden run with a scripted user whose next file choice is set by nutzer.datei and whose
 * answers to messages are set by nutzer.meldung. The reader DatenEinlesen is tested on its own, to
 * show that a file is taken whole or not at all. The text-file, line-reader and path-splitting
 * helpers are tested as well. HandDatei and HandBestand describe the same data and serve as the
 * reference in both directions, with ErwarteGleicherBestand comparing all that a file carries. The
 * fixture counts load errors and redraws through hooks, and the remembered folder and name live in
 * path.scr inside the temporary folder.
 */
#include "Datendatei.h"
#include "Datenformat.h"
#include "FensterTest.h"
#include "Hooks.h"
#include "Pfadspeicher.h"
#include "Textdatei.h"
#include "VollerBestand.h"
#include "VollerOrdner.h"
#include "Zustand.h"

#include "Fenster.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---- helpers ----

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    // EXPECT rather than ASSERT, so a missing file fails the test but still returns readAll()'s
    // empty result for the comparison.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    // An ASSERT here returns only from this helper, and the calling test goes on after the
    // failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

// Lines in UTF-8 as a Windows-1252 file with CR LF.
QByteArray AlsDatei(const std::vector<std::string>& zeilen) {
    QByteArray b;
    // Each line is encoded to Windows-1252 first, then CR LF is appended, as the program writes
    // its data files.
    for (const std::string& z : zeilen) b += NachWindows1252(QString::fromStdString(z)) + "\r\n";
    return b;
}

// Snapshot of the current store, taken before an action to compare against afterwards.
std::unique_ptr<Modul> Kopie() { return std::make_unique<Modul>(M()); }

void ErwartePunkt(const Punkt& soll, const Punkt& ist, bool mitName, const std::string& wo) {
    EXPECT_EQ(soll.x1, ist.x1) << wo;
    EXPECT_EQ(soll.x2, ist.x2) << wo;
    EXPECT_EQ(soll.x3, ist.x3) << wo;
    if (mitName) {
        EXPECT_EQ(soll.Name, ist.Name) << wo;
    }
}

void ErwarteEintrag(const PQEintrag& soll, const PQEintrag& ist, const std::string& wo) {
    EXPECT_EQ(soll.Gewaehlt, ist.Gewaehlt) << wo;
    EXPECT_EQ(soll.P, ist.P) << wo;
    EXPECT_EQ(soll.Q, ist.Q) << wo;
}

// Everything the data file carries: counts, records 1 to the count, draw lists, draw flags, unit.
void ErwarteGleicherBestand(const Modul& soll, const Modul& ist) {
    EXPECT_EQ(soll.Einheit, ist.Einheit);
    EXPECT_EQ(soll.AnzPunkte, ist.AnzPunkte);
    EXPECT_EQ(soll.AnzGeraden, ist.AnzGeraden);
    EXPECT_EQ(soll.AnzEbenen, ist.AnzEbenen);
    EXPECT_EQ(soll.AnzKugeln, ist.AnzKugeln);
    EXPECT_EQ(soll.AnzVektoren, ist.AnzVektoren);
    EXPECT_EQ(soll.AnzStreckenPQ, ist.AnzStreckenPQ);
    EXPECT_EQ(soll.AnzGeradenPQ, ist.AnzGeradenPQ);
    // HasFailure also counts failures from earlier in the test. After any failure, including a
    // count mismatch, the record loops are skipped instead of adding follow-up failures.
    if (::testing::Test::HasFailure()) return;
    for (int i = 1; i <= soll.AnzPunkte; ++i) {
        ErwartePunkt(soll.Punkte[i], ist.Punkte[i], true, "Punkt " + std::to_string(i));
        EXPECT_EQ(soll.PunktZeichnenFlag[i], ist.PunktZeichnenFlag[i]) << "Punkt " << i;
    }
    for (int i = 1; i <= soll.AnzVektoren; ++i)
        ErwartePunkt(soll.Vektoren[i], ist.Vektoren[i], true, "Vektor " + std::to_string(i));
    for (int i = 1; i <= soll.AnzGeraden; ++i) {
        const std::string wo = "Gerade " + std::to_string(i);
        EXPECT_EQ(soll.Geraden[i].Name, ist.Geraden[i].Name) << wo;
        ErwartePunkt(soll.Geraden[i].Aufpunkt, ist.Geraden[i].Aufpunkt, false, wo);
        ErwartePunkt(soll.Geraden[i].Richtung, ist.Geraden[i].Richtung, false, wo);
        EXPECT_EQ(soll.GeradeZeichnenFlag[i], ist.GeradeZeichnenFlag[i]) << wo;
    }
    for (int i = 1; i <= soll.AnzEbenen; ++i) {
        const Ebene &s = soll.Ebenen[i], &e = ist.Ebenen[i];
        const std::string wo = "Ebene " + std::to_string(i);
        EXPECT_EQ(s.Name, e.Name) << wo;
        ErwartePunkt(s.Normalenvektor, e.Normalenvektor, false, wo);
        ErwartePunkt(s.Normalenpunkt, e.Normalenpunkt, false, wo);
        EXPECT_EQ(s.d, e.d) << wo;
        ErwartePunkt(s.Aufpunkt, e.Aufpunkt, false, wo);
        ErwartePunkt(s.u, e.u, false, wo);
        ErwartePunkt(s.v, e.v, false, wo);
    }
    for (int i = 1; i <= soll.AnzKugeln; ++i) {
        const std::string wo = "Kugel " + std::to_string(i);
        EXPECT_EQ(soll.Kugeln[i].Name, ist.Kugeln[i].Name) << wo;
        ErwartePunkt(soll.Kugeln[i].Mittelpunkt, ist.Kugeln[i].Mittelpunkt, false, wo);
        EXPECT_EQ(soll.Kugeln[i].RadiusQuadrat, ist.Kugeln[i].RadiusQuadrat) << wo;
    }
    for (int i = 1; i <= soll.AnzStreckenPQ; ++i)
        ErwarteEintrag(soll.StreckenPQ[i], ist.StreckenPQ[i], "Strecke " + std::to_string(i));
    for (int i = 1; i <= soll.AnzGeradenPQ; ++i)
        ErwarteEintrag(soll.GeradenPQ[i], ist.GeradenPQ[i], "Gerade PQ " + std::to_string(i));
}

// A data file written by hand from the format: two points, one line, plane, sphere and vector,
// one segment and one line through two points. Line numbers (from 0) are noted where tests change them.
const std::vector<std::string> HandDatei = {
    "Dies ist ein Kalostern Datenfeld",
    "2,5",                                              // 1: unit
    " 2 ", " 1 ", " 1 ", " 1 ", " 1 ",                 // 2-6: P G E K V
    " 1 ", " 1 ",                                       // 7-8: S L
    "A", " 1 ", " 2 ", "-3 ", " 1 ", " 0 ", " 1 ",      // 9-15: point A (1/2 | -3 | 0)
    "Bär", " 4 ", " 1 ", " 5 ", " 3 ", "-7 ", " 2 ",    // 16-22: point Bär (4 | 5/3 | -7/2)
    "g", " 1 ", " 1 ", " 2 ", " 1 ", " 3 ", " 1 ",      // 23: line g, Aufpunkt (1 | 2 | 3)
    " 0 ", " 1 ", "-1 ", " 1 ", " 1 ", " 2 ",           //     Richtung (0 | -1 | 1/2)
    "E",                                                // 36: plane E: x1 + 2x2 + 2x3 = 3
    " 1 ", " 1 ", " 2 ", " 1 ", " 2 ", " 1 ",           //     Normalenvektor
    " 3 ", " 1 ", " 0 ", " 1 ", " 0 ", " 1 ",           //     Normalenpunkt
    " 3 ", " 1 ",                                       //     d
    " 3 ", " 1 ", " 0 ", " 1 ", " 0 ", " 1 ",           //     Aufpunkt
    "-2 ", " 1 ", " 1 ", " 1 ", " 0 ", " 1 ",           //     u
    "-2 ", " 1 ", " 0 ", " 1 ", " 1 ", " 1 ",           //     v
    "K", " 1 ", " 1 ", "-1 ", " 1 ", " 1 ", " 2 ",      // 69: sphere K, centre (1 | -1 | 1/2)
    " 9 ", " 4 ",                                       //     r² = 9/4
    "v", " 0 ", " 1 ", " 0 ", " 1 ", " 1 ", " 1 ",      // 78: vector v (0 | 0 | 1)
    "true", " 1 ", " 2 ",                               // 85-87: segment [P1 P2]
    "false", " 2 ", " 1 ",                              // 88-90: line (P2 P1)
    "Punkte zeichnen", "true", "false",                 // 91-93
    "Geraden zeichnen", "true",                         // 94-95
};

// The store that HandDatei describes.
std::unique_ptr<Modul> HandBestand() {
    // B(z) is z/1 and B(z, n) is z/n; P builds a point, with an empty name unless one is given.
    auto m = std::make_unique<Modul>();
    auto P = [](Bruch a, Bruch b, Bruch c, std::string n = {}) { return Punkt{a, b, c, std::move(n)}; };
    auto B = [](std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; };
    m->Einheit = 2.5;
    m->AnzPunkte = 2;
    m->AnzGeraden = m->AnzEbenen = m->AnzKugeln = m->AnzVektoren = 1;
    m->AnzStreckenPQ = m->AnzGeradenPQ = 1;
    m->Punkte[1] = P(B(1, 2), B(-3), B(0), "A");
    m->Punkte[2] = P(B(4), B(5, 3), B(-7, 2), "Bär");
    m->Geraden[1].Name = "g";
    m->Geraden[1].Aufpunkt = P(B(1), B(2), B(3));
    m->Geraden[1].Richtung = P(B(0), B(-1), B(1, 2));
    Ebene& e = m->Ebenen[1];
    e.Name = "E";
    e.Normalenvektor = P(B(1), B(2), B(2));
    e.Normalenpunkt = e.Aufpunkt = P(B(3), B(0), B(0));
    e.d = B(3);
    e.u = P(B(-2), B(1), B(0));
    e.v = P(B(-2), B(0), B(1));
    m->Kugeln[1].Name = "K";
    m->Kugeln[1].Mittelpunkt = P(B(1), B(-1), B(1, 2));
    m->Kugeln[1].RadiusQuadrat = B(9, 4);
    m->Vektoren[1] = P(B(0), B(0), B(1), "v");
    // One segment from point 1 to point 2 with its flag set, and one line from point 2 to point 1
    // with its flag cleared, as the "true" and "false" lines of the file say.
    m->StreckenPQ[1] = PQEintrag{Wahr, 1, 2};
    m->GeradenPQ[1] = PQEintrag{Falsch, 2, 1};
    m->PunktZeichnenFlag[1] = Wahr;
    m->GeradeZeichnenFlag[1] = Wahr;
    return m;
}

// Works on a copy and replaces one line; at() throws on a line number past the end, so a wrong
// index fails loudly instead of writing past the vector.
std::vector<std::string> Geaendert(std::vector<std::string> z, std::size_t zeile, const std::string& text) {
    z.at(zeile) = text;
    return z;
}

// ---- the commands, with the user scripted ----

class DatendateiTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        // The caption tests compare against this title, trailing blank included.
        haupt.setWindowTitle("Kalo.exe ");
        Fenster::setzeHauptfenster(&haupt);
        // Counts each load-error display and keeps its kind, so tests can tell a wrong header
        // (KeinDatenfeld) from a damaged body (Beschaedigt).
        LadefehlerZeigen = [this](Ladefehlerart art) {
            ++ladefehler;
            ladefehlerArt = art;
        };
        // Counts redraws and checks that the main window is disabled during each; TearDown checks
        // that it was enabled again.
        Hooks().neuZeichnen = [this] {
            ++neuGezeichnet;
            EXPECT_FALSE(haupt.isEnabled()) << "the main window is disabled while the picture is redrawn";
        };
    }
    void TearDown() override {
        EXPECT_TRUE(haupt.isEnabled());
        LadefehlerZeigen = nullptr;
        Hooks().neuZeichnen = nullptr;
        Fenster::setzeHauptfenster(nullptr);
        FensterTest::TearDown();
    }

    QString pfad(const QString& name) const { return ordner.path() + "/" + name; }
    QString pathScr() const { return pfad("path.scr"); }

    // Scripts the file the next save dialog returns, then runs the save command with the given
    // dialog title.
    bool Speichern(const QString& ziel, const QString& titel = TitelDatenSpeichern) {
        nutzer.datei(ziel);
        return DatenSpeichern(titel);
    }
    void Laden(const QString& quelle) {
        nutzer.datei(quelle);
        DatenLaden();
    }

    QWidget haupt;
    int ladefehler = 0;
    std::optional<Ladefehlerart> ladefehlerArt;
    int neuGezeichnet = 0;
};

// The full store is saved with Geaendert set, so no beep is expected and the flag must be cleared.
// It is then loaded into a fresh store and must come back equal, with one redraw and no load
// error.
TEST_F(DatendateiTest, SaveThenLoadRestoresEveryRecordCountListFlagAndUnit) {
    VollenBestandFuellen(M());
    M().Geaendert = 1;
    const auto soll = Kopie();
    ASSERT_TRUE(Speichern(pfad("voll.dat")));
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(nutzer.beeps, 0);

    NeuerZustand();
    M().Geaendert = 1;
    Laden(pfad("voll.dat"));
    ErwarteGleicherBestand(*soll, M());
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(ladefehler, 0);
    EXPECT_EQ(neuGezeichnet, 1);
    // 9 + 7P + 13G + 33E + 9K + 7V + 3S + 3L + 2 + P + G lines
    EXPECT_EQ(Lesen(pfad("voll.dat")).count("\r\n"), 9 + 100 * (7 + 13 + 33 + 9 + 7 + 3 + 3) + 2 + 100 + 100);
}

// An unchanged empty store still saves but beeps once. Its file has the header, the unit, seven
// zero counts and the two flag headings.
TEST_F(DatendateiTest, EmptyStoreSavesExactlyElevenLinesAndBeepsWhenNothingChanged) {
    ASSERT_TRUE(Speichern(pfad("leer.dat")));
    EXPECT_EQ(nutzer.beeps, 1);
    EXPECT_EQ(Lesen(pfad("leer.dat")).toStdString(),
              "Dies ist ein Kalostern Datenfeld\r\n2\r\n"
              " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
              "Punkte zeichnen\r\nGeraden zeichnen\r\n");
}

TEST_F(DatendateiTest, SavedLinesMatchTheHandWrittenFile) {
    // Written back with a point as unit separator (the test locale), the rest line for line.
    M() = std::move(*HandBestand());
    M().Geaendert = 1;
    ASSERT_TRUE(Speichern(pfad("hand.dat")));
    // Only the unit line differs: the loaded file may write "2,5", but saving writes "2.5".
    EXPECT_EQ(Lesen(pfad("hand.dat")).toStdString(), AlsDatei(Geaendert(HandDatei, 1, "2.5")).toStdString());
}

TEST_F(DatendateiTest, HandWrittenFileLoadsToTheExpectedStoreAndRedraws) {
    Schreiben(pfad("hand.dat"), AlsDatei(HandDatei));
    EXPECT_TRUE(Lesen(pfad("hand.dat")).contains("\r\nB\xE4r\r\n"));  // the name in Windows-1252
    M().Geaendert = 1;
    // Loading resets these three modes to 0 along with Geaendert.
    M().AllesZeichnenModus = M().DialogZustand = M().DialogModus = 1;
    Laden(pfad("hand.dat"));
    ErwarteGleicherBestand(*HandBestand(), M());
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(M().AllesZeichnenModus + M().DialogZustand + M().DialogModus, 0);
    EXPECT_EQ(neuGezeichnet, 1);
    EXPECT_EQ(ladefehler, 0);
    EXPECT_EQ(M().Dateiname, "hand.dat");
    // The path memory holds the folder line, then the file name line, each ending in CR LF and
    // compared as UTF-8.
    EXPECT_EQ(Lesen(pathScr()), (ordner.path() + "\r\nhand.dat\r\n").toUtf8());
    ASSERT_EQ(nutzer.dialoge.size(), 1u);
    EXPECT_EQ(nutzer.dialoge[0].auswahl.titel, "Daten laden");
    EXPECT_EQ(nutzer.dialoge[0].auswahl.filter, "Kalo-Daten (*.dat)");
}

TEST_F(DatendateiTest, FilesWithPlainLineFeedsLoadToo) {
    QByteArray b = AlsDatei(HandDatei);
    // Same content with LF only; it must load to the same store.
    b.replace("\r\n", "\n");
    Schreiben(pfad("lf.dat"), b);
    Laden(pfad("lf.dat"));
    ErwarteGleicherBestand(*HandBestand(), M());
}

TEST_F(DatendateiTest, UnitLoadsWithCommaOrPointAndFlagTrueInCapitalsIsFalse) {
    struct Fall {
        std::size_t zeile;
        const char* text;
        double einheit;
        std::int16_t flag;
    };
    const Fall faelle[] = {
        {1, "2,5", 2.5, Wahr}, {1, "2.5", 2.5, Wahr}, {1, " 3", 3, Wahr}, {1, "0,125 cm", 0.125, Wahr},
        {92, "True", 2.5, Falsch}, {92, "TRUE", 2.5, Falsch}, {92, "wahr", 2.5, Falsch}, {92, " true ", 2.5, Wahr},
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        Schreiben(pfad("x.dat"), AlsDatei(Geaendert(HandDatei, f.zeile, f.text)));
        Laden(pfad("x.dat"));
        EXPECT_EQ(M().Einheit, f.einheit) << f.text;
        EXPECT_EQ(M().PunktZeichnenFlag[1], f.flag) << f.text;
        EXPECT_EQ(M().AnzPunkte, 2) << f.text;
    }
    EXPECT_EQ(ladefehler, 0);
}

TEST_F(DatendateiTest, WrongHeaderKeepsTheStoreShowsLadefehlerAndTheCaption) {
    M() = std::move(*HandBestand());
    M().Geaendert = 1;
    const auto soll = Kopie();
    // A remembered folder and name, which a refused file must leave as they are.
    Schreiben(pathScr(), "/alt\r\nalt.dat\r\n");
    Schreiben(pfad("falsch.dat"), AlsDatei(Geaendert(HandDatei, 0, "Dies ist kein Kalostern Datenfeld")));
    Laden(pfad("falsch.dat"));
    EXPECT_EQ(ladefehler, 1);
    EXPECT_EQ(ladefehlerArt, Ladefehlerart::KeinDatenfeld);
    EXPECT_EQ(neuGezeichnet, 0);
    ErwarteGleicherBestand(*soll, M());
    EXPECT_EQ(M().Geaendert, 1);
    // The caption already shows the chosen file although its content was refused.
    EXPECT_EQ(haupt.windowTitle(), "Kalo.exe - " + pfad("falsch.dat"));
    EXPECT_EQ(Lesen(pathScr()), "/alt\r\nalt.dat\r\n");
}

TEST_F(DatendateiTest, FileLargerThanSixteenMegabytesIsRefusedUnreadWithLadefehler) {
    M() = std::move(*HandBestand());
    M().Punkte[1].Name = "vorher";
    M().Geaendert = 1;
    const auto soll = Kopie();
    Schreiben(pathScr(), "/alt\r\nalt.dat\r\n");
    const QByteArray gueltig = AlsDatei(HandDatei);
    struct Fall {
        const char* was;
        qint64 groesse;
        // The sparse case extends the file by resize instead of writing 100 MB of line feeds.
        bool sparsam;  // the rest left as a hole instead of written line feeds
        bool geladen;
    };
    // Exactly MaxDatendateiGroesse still loads because the reader stops after the lines the counts
    // call for, so the trailing line feeds are never parsed. One byte more is refused whole as no
    // data file.
    const Fall faelle[] = {
        {"genau 16 MB", MaxDatendateiGroesse, false, true},
        {"ein Byte mehr", MaxDatendateiGroesse + 1, false, false},
        {"100 MB", 100 * 1024 * 1024, true, false},
    };
    for (const Fall& f : faelle) {
        // Each case starts from the same store, with name "vorher" on point 1, so a load shows as
        // "A".
        M() = *soll;
        ladefehler = neuGezeichnet = 0;
        const QString datei = pfad("gross.dat");
        {
            QFile d(datei);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(d.write(gueltig), gueltig.size());
            if (f.sparsam) ASSERT_TRUE(d.resize(f.groesse));
            else ASSERT_EQ(d.write(QByteArray(f.groesse - gueltig.size(), '\n')), f.groesse - gueltig.size());
        }
        Laden(datei);
        EXPECT_EQ(ladefehler, f.geladen ? 0 : 1) << f.was;
        if (!f.geladen) {
            EXPECT_EQ(ladefehlerArt, Ladefehlerart::KeinDatenfeld) << f.was;
        }
        EXPECT_EQ(neuGezeichnet, f.geladen ? 1 : 0) << f.was;
        EXPECT_EQ(M().Punkte[1].Name, f.geladen ? "A" : "vorher") << f.was;
        EXPECT_EQ(M().Geaendert, f.geladen ? 0 : 1) << f.was;
        QFile::remove(datei);
    }
}

TEST_F(DatendateiTest, DamagedFileIsReportedAsDamagedKeepsStoreFlagsAndPathMemoryAndRedraws) {
    M() = std::move(*HandBestand());
    M().Geaendert = 1;
    const auto soll = Kopie();
    Schreiben(pathScr(), "/alt\r\nalt.dat\r\n");
    // Three damaged bodies under a valid header: cut after 50 lines, inside the plane, a zero
    // denominator for point A's x1, and the sphere count line as "drei".
    const std::vector<std::string> kurz(HandDatei.begin(), HandDatei.begin() + 50);
    Schreiben(pfad("kurz.dat"), AlsDatei(kurz));
    Schreiben(pfad("bruch.dat"), AlsDatei(Geaendert(HandDatei, 11, " 0 ")));
    Schreiben(pfad("zeile.dat"), AlsDatei(Geaendert(HandDatei, 5, "drei")));
    for (const char* name : {"kurz.dat", "bruch.dat", "zeile.dat"}) {
        ladefehler = neuGezeichnet = 0;
        ladefehlerArt.reset();
        Laden(pfad(name));
        EXPECT_EQ(ladefehler, 1) << name;
        EXPECT_EQ(ladefehlerArt, Ladefehlerart::Beschaedigt) << name;
        // Unlike a wrong header, a damaged body still redraws once, but it keeps the store,
        // Geaendert, Dateiname and the path memory.
        EXPECT_EQ(neuGezeichnet, 1) << name;
        ErwarteGleicherBestand(*soll, M());
        EXPECT_EQ(M().Geaendert, 1) << name;
        EXPECT_EQ(M().Dateiname, "alt.dat") << name;
        EXPECT_EQ(Lesen(pathScr()), "/alt\r\nalt.dat\r\n") << name;
    }
}

TEST_F(DatendateiTest, OnlyRegularFilesAreOpenedAPipeFolderOrMissingFileIsNoDataFile) {
    M() = std::move(*HandBestand());
    M().Geaendert = 1;
    const auto soll = Kopie();
    Schreiben(pathScr(), "/alt\r\nalt.dat\r\n");
    // Opening a pipe for reading would wait for a writer for good.
    ASSERT_EQ(mkfifo(QFile::encodeName(pfad("x.dat")).constData(), 0600), 0);
    QDir(ordner.path()).mkpath("ordner.dat");
    Schreiben(pfad("echt.dat"), AlsDatei(HandDatei));
    ASSERT_EQ(symlink(QFile::encodeName(pfad("x.dat")).constData(), QFile::encodeName(pfad("link.dat")).constData()),
              0);
    // A pipe, a link to that pipe, a folder, a missing file and /dev/zero are all refused as no
    // data file, without redraw and without touching the store.
    for (const char* name : {"x.dat", "link.dat", "ordner.dat", "fehlt.dat", "/dev/zero"}) {
        ladefehler = neuGezeichnet = 0;
        ladefehlerArt.reset();
        Laden(name[0] == '/' ? QString(name) : pfad(name));
        EXPECT_EQ(ladefehler, 1) << name;
        EXPECT_EQ(ladefehlerArt, Ladefehlerart::KeinDatenfeld) << name;
        EXPECT_EQ(neuGezeichnet, 0) << name;
        ErwarteGleicherBestand(*soll, M());
        EXPECT_EQ(M().Geaendert, 1) << name;
        EXPECT_EQ(Lesen(pathScr()), "/alt\r\nalt.dat\r\n") << name;
    }
    // A link to a regular file is a regular file.
    ASSERT_EQ(symlink(QFile::encodeName(pfad("echt.dat")).constData(), QFile::encodeName(pfad("echt-link.dat")).constData()),
              0);
    ladefehler = 0;
    // A link to a regular file is followed and loads like the file itself.
    Laden(pfad("echt-link.dat"));
    EXPECT_EQ(ladefehler, 0);
    ErwarteGleicherBestand(*HandBestand(), M());
}

TEST_F(DatendateiTest, PathMemoryThatIsAPipeIsTakenAsMissing) {
    ASSERT_EQ(mkfifo(QFile::encodeName(pathScr()).constData(), 0600), 0);
    nutzer.datei(std::nullopt);
    DatenLaden();
    // A pipe as path memory is not read; the dialog proposes kalodat.dat in ordner.path() as if no
    // memory existed.
    EXPECT_EQ(nutzer.dialoge.back().auswahl.name, "kalodat.dat");
    EXPECT_EQ(nutzer.dialoge.back().auswahl.ordner, ordner.path());
}

TEST_F(DatendateiTest, UnitThePictureCannotBeDrawnWithIsRefusedAsDamaged) {
    // From about 3.6e307 up, five units are no longer a finite number and the axes have no scale.
    struct Fall {
        const char* einheit;
        double geladen;  // 0: refused
    };
    // Five units must stay finite: 5 · 3.6e307 = 1.8e308 exceeds the largest double, about
    // 1.797e308, while 5 · 3.59e307 = 1.795e308 does not. Zero, negatives, inf and nan are refused
    // too, and a tiny 1e-300 is accepted.
    const Fall faelle[] = {
        {"1e308", 0},    {"3.6e307", 0},       {"1.7976931348623157e308", 0}, {"-2", 0}, {"0", 0}, {"inf", 0},
        {"nan", 0},      {"3.59e307", 3.59e307}, {"0,5", 0.5},              {"50000", 50000}, {"1e-300", 1e-300},
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        M().Einheit = 7;
        ladefehler = 0;
        ladefehlerArt.reset();
        Schreiben(pfad("einheit.dat"), AlsDatei({"Dies ist ein Kalostern Datenfeld", f.einheit, " 0 ", " 0 ", " 0 ",
                                                 " 0 ", " 0 ", " 0 ", " 0 ", "Punkte zeichnen", "Geraden zeichnen"}));
        Laden(pfad("einheit.dat"));
        // A refused unit leaves the earlier 7 in place and reports the file as damaged.
        EXPECT_EQ(M().Einheit, f.geladen > 0 ? f.geladen : 7.0) << f.einheit;
        EXPECT_EQ(ladefehler, f.geladen > 0 ? 0 : 1) << f.einheit;
        if (f.geladen == 0) {
            EXPECT_EQ(ladefehlerArt, Ladefehlerart::Beschaedigt) << f.einheit;
        }
    }
}

TEST_F(DatendateiTest, CancelledOpenDialogChangesNothingButRedraws) {
    M() = std::move(*HandBestand());
    const auto soll = Kopie();
    Schreiben(pathScr(), "/alt\r\nalt.dat\r\n");
    nutzer.datei(std::nullopt);
    DatenLaden();
    // A cancelled open still redraws once, but it leaves the caption, store and path memory alone.
    EXPECT_EQ(neuGezeichnet, 1);
    EXPECT_EQ(ladefehler, 0);
    EXPECT_EQ(haupt.windowTitle(), "Kalo.exe ");
    ErwarteGleicherBestand(*soll, M());
    EXPECT_EQ(Lesen(pathScr()), "/alt\r\nalt.dat\r\n");
    // The dialog proposes the remembered folder and name.
    EXPECT_EQ(nutzer.dialoge.at(0).auswahl.ordner, "/alt");
    EXPECT_EQ(nutzer.dialoge.at(0).auswahl.name, "alt.dat");
}

TEST_F(DatendateiTest, CaptionShowsShortPathsWholeAndLongOnesByTheirEnds) {
    const QString p45 = "/" + QString(40, 'a') + ".dat";  // 45 characters
    const QString p46 = "/" + QString(41, 'b') + ".dat";
    ASSERT_EQ(p45.size(), 45);
    // Paths up to 45 characters are shown whole. Longer ones show their first 20 and last 20
    // characters around "...", for example "/" plus 19 b's, then "...", then 16 b's and ".dat".
    EXPECT_EQ(LadeTitel(p45), "Kalo.exe - " + p45);
    EXPECT_EQ(LadeTitel(p46), "Kalo.exe - /bbbbbbbbbbbbbbbbbbb...bbbbbbbbbbbbbbbb.dat");
    // Set as soon as a file is chosen, before it is read.
    QDir(ordner.path()).mkpath("ein/recht/langer/Ordnername/fuer/die/Daten");
    const QString lang = pfad("ein/recht/langer/Ordnername/fuer/die/Daten/k.dat");
    Schreiben(lang, "kein Datenfeld\r\n");
    // The file is not a data file, yet the caption shows its shortened path, because the caption
    // is set when the file is chosen.
    Laden(lang);
    EXPECT_EQ(haupt.windowTitle(), "Kalo.exe - " + lang.left(20) + "..." + lang.right(20));
}

TEST_F(DatendateiTest, MissingPathMemoryProposesKalodatInTheProgramFolderAndIsCreated) {
    // Save and load alike: without path.scr the dialog proposes kalodat.dat in ordner.path(), and
    // path.scr is written with that proposal even when the dialog is cancelled.
    for (bool speichern : {true, false}) {
        QFile::remove(pathScr());
        nutzer.datei(std::nullopt);
        if (speichern) {
            EXPECT_FALSE(DatenSpeichern(TitelDatenSpeichern));
        } else {
            DatenLaden();
        }
        const DateiAuswahl& a = nutzer.dialoge.back().auswahl;
        EXPECT_EQ(a.ordner, ordner.path());
        EXPECT_EQ(a.name, "kalodat.dat");
        EXPECT_EQ(a.filter, "Kalo-Daten (*.dat)");
        EXPECT_EQ(Lesen(pathScr()), (ordner.path() + "\r\nkalodat.dat\r\n").toUtf8());
    }
    // A path memory of one line is taken as missing.
    Schreiben(pathScr(), "/nur/ein/Ordner\r\n");
    nutzer.beeps = 0;
    nutzer.datei(std::nullopt);
    DatenSpeichern(TitelDatenSpeichern);
    EXPECT_EQ(nutzer.dialoge.back().auswahl.name, "kalodat.dat");
    EXPECT_EQ(Lesen(pathScr()), (ordner.path() + "\r\nkalodat.dat\r\n").toUtf8());
}

TEST_F(DatendateiTest, SaveRemembersFolderAndNameForTheNextDialog) {
    QDir(ordner.path()).mkpath("Schüler");
    M().Geaendert = 1;
    // A save with the save-and-quit title stores only the file name in Dateiname and remembers the
    // folder "Schüler" with the name for the next dialog.
    ASSERT_TRUE(Speichern(pfad("Schüler/Übung.dat"), TitelSpeichernBeenden));
    EXPECT_EQ(nutzer.dialoge.back().auswahl.titel, "Speichern unter ... und BEENDEN !");
    EXPECT_EQ(M().Dateiname, "Übung.dat");
    EXPECT_EQ(Lesen(pathScr()), (pfad("Schüler") + "\r\nÜbung.dat\r\n").toUtf8());
    nutzer.datei(std::nullopt);
    EXPECT_FALSE(DatenSpeichern(TitelDatenSpeichern));
    EXPECT_EQ(nutzer.dialoge.back().auswahl.titel, "Daten speichern unter...");
    EXPECT_EQ(nutzer.dialoge.back().auswahl.ordner, pfad("Schüler"));
    EXPECT_EQ(nutzer.dialoge.back().auswahl.name, "Übung.dat");
    // The cancelled second save returns false and sets Rechenfehler to 2; a successful save leaves
    // it at 0.
    EXPECT_EQ(M().Rechenfehler, 2);
}

TEST_F(DatendateiTest, ExistingTargetIsOverwrittenOnlyAfterYes) {
    Schreiben(pfad("da.dat"), "alt\r\n");
    M().Geaendert = 1;
    const QString frage = pfad("da.dat") + " schon vorhanden; überschreiben ?";
    // The overwrite question is asked with Yes and No. Answering No returns false, sets
    // Rechenfehler to 2 and leaves the old file unchanged.
    nutzer.meldung(Antwort::Nein, frage, QString("Warnung"));
    EXPECT_FALSE(Speichern(pfad("da.dat"), TitelSpeichernBeenden));
    EXPECT_EQ(M().Rechenfehler, 2);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(Lesen(pfad("da.dat")), "alt\r\n");

    nutzer.meldung(Antwort::Ja, frage, QString("Warnung"));
    EXPECT_TRUE(Speichern(pfad("da.dat")));
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_TRUE(Lesen(pfad("da.dat")).startsWith("Dies ist ein Kalostern Datenfeld\r\n"));
    EXPECT_EQ(nutzer.meldungen.at(0).knoepfe, Knoepfe::JaNein);
}

TEST_F(DatendateiTest, CancelledSaveWritesNothingQuietly) {
    M().Geaendert = 1;
    nutzer.datei(std::nullopt);
    EXPECT_FALSE(DatenSpeichern(TitelDatenSpeichern));
    EXPECT_EQ(M().Rechenfehler, 2);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_TRUE(nutzer.meldungen.empty());
    // Only path.scr exists, written when the dialog's proposal was remembered; no data file was
    // created.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"path.scr"});
}

TEST_F(DatendateiTest, FailedWriteWarnsAndKeepsTheStateAsItWas) {
    Schreiben(pathScr(), "/alt\r\nalt.dat\r\n");
    M().Dateiname = "alt.dat";
    M().Geaendert = 1;
    nutzer.meldung(Antwort::OK, QString("Die Datei konnte nicht gespeichert werden."), QString("Warnung"));
    // A target in a missing folder fails with a warning. Dateiname, Geaendert and the path memory
    // keep their old values, so they are only updated after a successful write.
    EXPECT_FALSE(Speichern(pfad("gibt/es/nicht/x.dat")));
    EXPECT_EQ(M().Rechenfehler, 2);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(M().Dateiname, "alt.dat");
    EXPECT_EQ(Lesen(pathScr()), "/alt\r\nalt.dat\r\n");
}

TEST_F(DatendateiTest, SaveOverAFileOnAFullDiskWarnsAndKeepsFileStateAndPathMemory) {
    VollerOrdner voll;
    // The test is skipped where no full folder can be set up; grund() says why.
    if (!voll.grund().isEmpty()) GTEST_SKIP() << voll.grund().toStdString();
    Schreiben(pathScr(), "/alt\r\nalt.dat\r\n");
    M() = std::move(*HandBestand());  // a small file, well below any write buffer
    M().Geaendert = 1;
    const QString ziel = voll.pfad() + "/da.dat";
    const QByteArray alt = AlsDatei(HandDatei);
    Schreiben(ziel, alt);
    voll.fuellen();
    nutzer.meldung(Antwort::Ja, ziel + " schon vorhanden; überschreiben ?", QString("Warnung"));
    nutzer.meldung(Antwort::OK, QString("Die Datei konnte nicht gespeichert werden."), QString("Warnung"));
    EXPECT_FALSE(Speichern(ziel));
    // The failed overwrite must leave the old file byte for byte, so the target is not emptied
    // before the new content is written.
    EXPECT_EQ(Lesen(ziel), alt);
    EXPECT_EQ(M().Rechenfehler, 2);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(Lesen(pathScr()), "/alt\r\nalt.dat\r\n");
}

TEST_F(DatendateiTest, NamesKeepCommasBlanksAndUmlautsAndLoseLineBreaks) {
    M().AnzPunkte = 3;
    // Commas and leading and trailing blanks survive in names. Each CR or LF becomes one blank, so
    // "Zwei\r\nZeilen\n" reads back as "Zwei  Zeilen ". Ω has no Windows-1252 code and becomes
    // "?", while € survives.
    M().Punkte[1].Name = "  A,b  ";
    M().Punkte[2].Name = "Zwei\r\nZeilen\n";
    M().Punkte[3].Name = "Ωmega €";
    for (int i = 1; i <= 3; ++i) M().Punkte[i].x1 = M().Punkte[i].x2 = M().Punkte[i].x3 = Bruch{0, 1};
    ASSERT_TRUE(Speichern(pfad("namen.dat")));
    NeuerZustand();
    Laden(pfad("namen.dat"));
    ASSERT_EQ(M().AnzPunkte, 3);
    EXPECT_EQ(M().Punkte[1].Name, "  A,b  ");
    EXPECT_EQ(M().Punkte[2].Name, "Zwei  Zeilen ");
    EXPECT_EQ(M().Punkte[3].Name, "?mega €");
}

// ---- the reader on its own: all or nothing ----

class DatenEinlesenTest : public ::testing::Test {
protected:
    void SetUp() override {
        NeuerZustand();
        M() = std::move(*HandBestand());
        // A name that differs from the file's "A", so any part of point 1 written by a refused
        // load would show.
        M().Punkte[1].Name = "vorher";
        vorher = Kopie();
    }
    void ErwarteAbgelehnt(const std::vector<std::string>& z, const std::string& wo) {
        // Refused means Fehlerhaft and a store equal to the snapshot: nothing from the partial
        // read is kept.
        EXPECT_EQ(DatenEinlesen(z, M()), Ladeergebnis::Fehlerhaft) << wo;
        ErwarteGleicherBestand(*vorher, M());
    }
    std::unique_ptr<Modul> vorher;
};

TEST_F(DatenEinlesenTest, FileCutAtAnyLineIsRefusedWhole) {
    // No lines at all means no header (FalscherKopf). Every shorter prefix from 1 line up, even
    // the header alone, is Fehlerhaft.
    EXPECT_EQ(DatenEinlesen(std::vector<std::string>{}, M()), Ladeergebnis::FalscherKopf);
    for (std::size_t n = 1; n < HandDatei.size(); ++n)
        ErwarteAbgelehnt(std::vector<std::string>(HandDatei.begin(), HandDatei.begin() + n), std::to_string(n) + " Zeilen");
}

TEST_F(DatenEinlesenTest, ValueThatDoesNotFitItsPlaceIsRefusedWhole) {
    struct Fall {
        std::size_t zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {1, "0"}, {1, "-2,5"}, {1, "abc"}, {1, ""}, {1, "1e400"}, {1, "inf"}, {1, "nan"},  // unit
        {2, "101"}, {2, "-1 "}, {2, " 2x "}, {2, ""}, {2, "1e1"}, {2, "256"},             // point count
        {6, " 101 "}, {7, " 101 "}, {8, "-1"},                                             // vectors, S, L
        {10, "2147483648"}, {10, "-2147483649"}, {10, " 1 2 "}, {10, "1,5"}, {10, "- 1"},  // numerator
        {11, " 0 "}, {11, "-2 "}, {11, "2147483648"},                                      // denominator
        {71, " 0 "}, {77, "-4 "},                                                          // sphere
        {86, " 0 "}, {87, " 3 "}, {89, "-1 "}, {90, "32768"},                              // draw lists
    };
    for (const Fall& f : faelle)
        ErwarteAbgelehnt(Geaendert(HandDatei, f.zeile, f.text), std::to_string(f.zeile) + ": \"" + f.text + "\"");
}

TEST_F(DatenEinlesenTest, NumbersReadWithBlanksAndFractionsReduced) {
    // Blanks around a number and a leading plus are accepted, and 6/4 is stored reduced as 3/2;
    // -2147483648, the smallest 32-bit int, is accepted as a numerator.
    auto z = Geaendert(HandDatei, 10, "  6");
    z = Geaendert(z, 11, "+4   ");
    z = Geaendert(z, 12, "-2147483648");
    ASSERT_EQ(DatenEinlesen(z, M()), Ladeergebnis::Geladen);
    EXPECT_EQ(M().Punkte[1].x1, (Bruch{3, 2}));
    EXPECT_EQ(M().Punkte[1].x2, (Bruch{-2147483647 - 1, 1}));
    EXPECT_EQ(M().Punkte[1].Name, "A");
}

TEST_F(DatenEinlesenTest, HeaderIsTheFirstValueOfTheFirstLine) {
    const std::pair<const char*, bool> faelle[] = {
        {"Dies ist ein Kalostern Datenfeld", true},
        {"Dies ist ein Kalostern Datenfeld,2,3", true},
        {"Dies ist ein Kalostern Datenfeld  , x", true},
        {"  Dies ist ein Kalostern Datenfeld", true},
        {"\"Dies ist ein Kalostern Datenfeld\"", true},
        {"  \"Dies ist ein Kalostern Datenfeld\",\"x\"", true},
        {"\"Dies ist ein Kalostern Datenfeld \"", false},
        {"Dies ist kein Kalostern Datenfeld", false},
        {"dies ist ein kalostern datenfeld", false},
        {"Dies ist ein Kalostern Datenfeld2", false},
        {"Dies ist ein Kalostern", false},
        {",Dies ist ein Kalostern Datenfeld", false},
        {"", false},
    };
    for (const auto& [kopf, gut] : faelle) {
        M() = *vorher;
        EXPECT_EQ(DatenEinlesen(Geaendert(HandDatei, 0, kopf), M()),
                  gut ? Ladeergebnis::Geladen : Ladeergebnis::FalscherKopf)
            << kopf;
        EXPECT_EQ(M().Punkte[1].Name, gut ? "A" : "vorher") << kopf;
    }
}

TEST_F(DatenEinlesenTest, WrongHeaderIsRefusedAfterReadingOnlyTheFirstLine) {
    QTemporaryDir d;
    const QString p = d.path() + "/lang.dat";
    const QByteArray kopf = "Dies ist kein Kalostern Datenfeld\r\n";
    Schreiben(p, kopf + QByteArray(1024 * 1024, '\n'));
    Zeilenleser leser(p, Kodierung::Windows1252, MaxDatendateiGroesse);
    const Zeilenquelle ausDatei = ZeilenAus(leser);
    int gelesen = 0;
    // Wraps the file's line source to count how many lines the reader asks for.
    const Zeilenquelle quelle = [&] {
        ++gelesen;
        return ausDatei();
    };
    EXPECT_EQ(DatenEinlesen(quelle, M()), Ladeergebnis::FalscherKopf);
    // One line requested and exactly the header's bytes read: the 1 MB after a wrong header is
    // never touched.
    EXPECT_EQ(gelesen, 1);
    EXPECT_EQ(leser.gelesen(), kopf.size());
    ErwarteGleicherBestand(*vorher, M());
}

TEST_F(DatenEinlesenTest, ReadingStopsAtTheLastLineTheCountsCallFor) {
    std::vector<std::string> mitRest = HandDatei;
    // 1000 extra empty lines after the 96 lines of HandDatei; the reader must ask for exactly 96
    // and no more.
    mitRest.insert(mitRest.end(), 1000, "");
    std::size_t gelesen = 0;
    EXPECT_EQ(DatenEinlesen(
                  [&]() -> std::optional<std::string> {
                      if (gelesen >= mitRest.size()) return std::nullopt;
                      return mitRest[gelesen++];
                  },
                  M()),
              Ladeergebnis::Geladen);
    EXPECT_EQ(gelesen, HandDatei.size());
}

TEST(DatenZeilen, NumbersAreWrittenWithTheirBlanks) {
    // A number line is the number with a blank before it, unless it starts with a minus, and
    // always a blank after it.
    EXPECT_EQ(ZahlZeile(3), " 3 ");
    EXPECT_EQ(ZahlZeile(0), " 0 ");
    EXPECT_EQ(ZahlZeile(-4), "-4 ");
    EXPECT_EQ(ZahlZeile(-2147483647 - 1), "-2147483648 ");
}

// ---- the text files ----

TEST(Textdatei, Windows1252BothWays) {
    struct Fall {
        const char* text;
        QByteArray bytes;
    };
    // Characters are compared in both directions, including those Windows-1252 places at bytes
    // 0x80 to 0x9F.
    const Fall faelle[] = {
        {"Abc 1/2", "Abc 1/2"}, {"Äöüß", "\xC4\xF6\xFC\xDF"}, {"€", "\x80"}, {"Œœ‰…", "\x8C\x9C\x89\x85"},
        {"Ÿž", "\x9F\x9E"}, {"ÿ", "\xFF"}, {"\u00A0", "\xA0"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(NachWindows1252(QString::fromUtf8(f.text)), f.bytes) << f.text;
        EXPECT_EQ(AusWindows1252(f.bytes), QString::fromUtf8(f.text)) << f.text;
    }
    // Unencodable characters become one "?" each, also beyond the basic plane.
    EXPECT_EQ(NachWindows1252(QString::fromUtf8("Ω→😀x")), "???x");
    // Every byte reads to a character and back to the same byte.
    QByteArray alle;
    // All 256 byte values read to some character and write back to the same byte, so reading and
    // rewriting a file keeps every byte.
    for (int b = 0; b < 256; ++b) alle.append(static_cast<char>(b));
    EXPECT_EQ(NachWindows1252(AusWindows1252(alle)), alle);
}

TEST(Textdatei, LinesEndInCrLfAndReadBackFromEitherEnding) {
    QTemporaryDir d;
    const QString p = d.path() + "/t.txt";
    ASSERT_TRUE(TextdateiSchreiben(p, {"eins", "", "Bär"}, Kodierung::Windows1252));
    EXPECT_EQ(Lesen(p), QByteArray("eins\r\n\r\nB\xE4r\r\n"));
    // Reading accepts CR LF or LF and a last line without an ending. A lone CR stays in the line
    // ("a\r\r\n" gives "a\r"). An empty file gives no lines and a single "\r\n" gives one empty
    // line.
    const std::pair<QByteArray, QStringList> faelle[] = {
        {"eins\r\n\r\nB\xE4r\r\n", {"eins", "", "Bär"}},
        {"eins\n\nB\xE4r", {"eins", "", "Bär"}},
        {"a\r\r\nb\n", {"a\r", "b"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& [bytes, zeilen] : faelle) {
        Schreiben(p, bytes);
        EXPECT_EQ(TextdateiLesen(p, Kodierung::Windows1252), zeilen) << bytes.toStdString();
    }
    ASSERT_TRUE(TextdateiSchreiben(p, {"Bär"}, Kodierung::Utf8));
    EXPECT_EQ(Lesen(p), QByteArray("B\xC3\xA4r\r\n"));
    EXPECT_EQ(TextdateiLesen(p, Kodierung::Utf8), QStringList{"Bär"});
    // A missing file reads as an empty optional, not as an empty list.
    EXPECT_FALSE(TextdateiLesen(d.path() + "/fehlt.txt", Kodierung::Utf8).has_value());
}

TEST(Textdatei, LineReaderGivesTheLinesAndStopsAtItsLimit) {
    QTemporaryDir d;
    const QString p = d.path() + "/z.txt";
    Schreiben(p, "eins\r\nzwei\n\r\ndrei");
    {
        Zeilenleser l(p, Kodierung::Windows1252, 100);
        QStringList zeilen;
        while (const std::optional<QString> z = l.naechste()) zeilen << *z;
        EXPECT_EQ(zeilen, QStringList({"eins", "zwei", "", "drei"}));
        EXPECT_FALSE(l.fehler());
        // 17 is the file's byte count: 6 + 5 + 2 + 4.
        EXPECT_EQ(l.gelesen(), 17);
    }
    {
        // The limit falls inside the second line: the first comes, then nothing more.
        Zeilenleser l(p, Kodierung::Windows1252, 8);
        EXPECT_EQ(l.naechste(), QString("eins"));
        EXPECT_EQ(l.naechste(), std::nullopt);
        EXPECT_TRUE(l.fehler());
    }
    // A line longer than the reader's pieces, without a line end, up to the limit.
    Schreiben(p, QByteArray(10000, 'x'));
    // A 10000-byte line without an ending loads with a limit of exactly 10000 and fails with 9999.
    EXPECT_EQ(Zeilenleser(p, Kodierung::Windows1252, 10000).naechste(), QString(10000, 'x'));
    EXPECT_EQ(Zeilenleser(p, Kodierung::Windows1252, 9999).naechste(), std::nullopt);
    // A missing file is not open, gives no line and reports an error.
    Zeilenleser fehlt(d.path() + "/fehlt.txt", Kodierung::Utf8, 100);
    EXPECT_FALSE(fehlt.offen());
    EXPECT_EQ(fehlt.naechste(), std::nullopt);
    EXPECT_TRUE(fehlt.fehler());
}

TEST(Textdatei, FailedWriteLeavesTheOldFile) {
    QTemporaryDir d;
    const QString p = d.path() + "/alt.txt";
    Schreiben(p, "alt\r\n");
    // A folder of that name cannot be replaced by a file: nothing changes.
    QDir(d.path()).mkdir("ordner");
    // Neither a folder nor a path in a missing folder can be written. The old file stays and no
    // other file appears.
    EXPECT_FALSE(TextdateiSchreiben(d.path() + "/ordner", {"neu"}, Kodierung::Windows1252));
    EXPECT_FALSE(TextdateiSchreiben(d.path() + "/fehlt/x.txt", {"neu"}, Kodierung::Windows1252));
    EXPECT_EQ(Lesen(p), "alt\r\n");
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{"alt.txt"});
}

TEST(Pfadspeicher, SplitsAtTheLastSeparator) {
    // The split is at the last separator that has text after it: "/k.dat" gives an empty folder,
    // and "/a/b/" keeps its trailing separator in the name "b/".
    const std::tuple<const char*, const char*, const char*> faelle[] = {
        {"/home/anna/Mathe/k.dat", "/home/anna/Mathe", "k.dat"},
        {"/k.dat", "", "k.dat"},
        {"k.dat", "", "k.dat"},
        {"/a/b/", "/a", "b/"},
    };
    for (const auto& [pfad, ordner, name] : faelle) {
        const Pfadangaben p = PfadTeilen(pfad);
        EXPECT_EQ(p.ordner, ordner) << pfad;
        EXPECT_EQ(p.dateiname, name) << pfad;
    }
}

}  // namespace
