/*
 * Tests of the geometry program's main window. Each test builds the window through the fixture's
 * starten, which swaps the data-file save and load commands for recorders. The tests then drive
 * menu items, toolbar buttons and the close box, and check the shared state from M(), the dialogs
 * reached through Fenster::instanz, the queued answers and records in nutzer, and the blank
 * background file and axes drawn into Picture1. TearDown removes the window after every test, so
 * each test starts from Menue::starten again.
 */
#include "BildHilfe.h"
#include "Bildfeld.h"
#include "Datendatei.h"
#include "Download.h"
#include "FensterTest.h"
#include "Hooks.h"
#include "KleineFenster.h"
#include "Menue.h"
#include "Plattform.h"
#include "Zustand.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenuBar>

namespace {

// Fixture whose speicherTitel and ladeAufrufe collect what the replaced data-file commands were
// asked to do during one test.
class Hauptfenster : public FensterTest {
protected:
    // Removes the menu window first and only then runs the base fixture's teardown.
    void TearDown() override {
        Menue::entfernen();
        FensterTest::TearDown();
    }

    // Starts the main window with data-file commands that record their calls.
    Menue& starten(bool speichernGelingt = false) {
        // Some tests call this more than once; each call installs fresh recorders on whatever
        // Menue::starten returns.
        Menue& m = Menue::starten();
        // Records every save title. A failed save also sets M().Rechenfehler to 2, so the exit
        // test can check that the exit path puts it back to 0.
        m.datenSpeichern = [this, speichernGelingt](const QString& titel) {
            speicherTitel << titel;
            if (!speichernGelingt) M().Rechenfehler = 2;
            return speichernGelingt;
        };
        // Counts the loads, so a test can check that the Laden item reaches the data-file command
        // exactly once.
        m.datenLaden = [this] { ++ladeAufrufe; };
        return m;
    }

    // SHA-1 over the whole file, or an empty array when the file cannot be opened; tests compare
    // it before and after a start to prove the file was not rewritten.
    QByteArray Pruefsumme(const QString& pfad) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }

    QStringList speicherTitel;
    int ladeAufrufe = 0;
};

// The menu tree as lines "menu > item", greyed items marked.
void Baum(const QList<QAction*>& punkte, const QString& pfad, QStringList& zeilen) {
    // Walks the menus depth-first and appends each submenu's text to the path. Only leaf items
    // become lines, e.g. "Gerade > Herstellen > h durch P parallel zu E [grau]" for a disabled
    // leaf two levels deep.
    for (QAction* a : punkte) {
        const QString name = pfad.isEmpty() ? a->text() : pfad + " > " + a->text();
        if (a->menu())
            Baum(a->menu()->actions(), name, zeilen);
        else
            zeilen << name + (a->isEnabled() ? "" : " [grau]");
    }
}

TEST_F(Hauptfenster, CaptionAndMenuTreeAsTheUserKnowsThem) {
    Menue& m = starten();
    // The caption ends in a single trailing space and carries no file name yet.
    EXPECT_EQ(m.windowTitle(), "Kalo.exe ");
    QStringList zeilen;
    Baum(m.menuBar()->actions(), "", zeilen);
    const QStringList erwartet = {
        "Datei > Neu", "Datei > Daten laden", "Datei > Daten speichern", "Datei > Drucken", "Datei > Bild speichern",
        "Datei > Beenden",
        "Punkt > Bearbeiten", "Punkt > X=P+v", "Punkt > Mitte von P und  Q", "Punkt > Spiegeln an Punkt",
        "Punkt > Spiegeln an Gerade", "Punkt > Spiegeln an Ebene",
        "Gerade > Bearbeiten", "Gerade > Herstellen > aus 2 Punkten", "Gerade > Herstellen > aus Punkt und Vektor",
        "Gerade > Herstellen > h durch P parallel zu g", "Gerade > Herstellen > h durch P parallel zu E [grau]",
        "Gerade > Herstellen > g durch P senkrecht zu E", "Gerade > Spiegeln an E", "Gerade > Durchstoßpunkte",
        "Ebene > Bearbeiten", "Ebene > Herstellen > aus 3 Punkten", "Ebene > Herstellen > aus Punkt und 2 Richtungsvektoren",
        "Ebene > Herstellen > aus Punkt und Normalenvektor", "Ebene > Herstellen > aus den Geraden g und h",
        "Ebene > Herstellen > durch Punkt P und Gerade g", "Ebene > Herstellen > durch Punkt P senkrecht zu Gerade g",
        "Ebene > Herstellen > durch Punkt P parallel zu Ebene E",
        "Ebene > Herstellen > parallel zu Ebene E mit Abstand d [grau]", "Ebene > Spiegeln an E",
        "Ebene > Spurpunkt(e) und Spurgerade(n)", "Ebene > Tangentialebene im Punkt B",
        "Ebene > Tangentialebenen parallel zu Ebene [grau]", "Ebene > Polarebene zum Punkt P [grau]",
        "Kugel > Bearbeiten", "Kugel > Herstellen > aus Mittelpunkt und Kugelpunkt",
        "Kugel > Herstellen > aus Mittelpunkt und Tangentialebene", "Kugel > Herstellen > aus vier Kugelpunkten  A B C D",
        "Kugel > Herstellen > aus Schnittkreis k und Radius r", "Kugel > Spiegeln an E [grau]",
        "Vektor > Bearbeiten", "Vektor > Herstellen > aus P und Q", "Vektor > Herstellen > senkrecht zu u und v",
        "Vektor > Lineare Unabhängigkeit > von 2 Vektoren u,v", "Vektor > Lineare Unabhängigkeit > von 3 Vektoren u,v,w",
        "Vektor > Skalarprodukt [grau]", "Vektor > Vervielfachen", "Vektor > Linearkombination",
        "Vektor > Einheitsvektor (normieren)", "Vektor > Länge",
        "Winkel > Vektor-Vektor", "Winkel > Winkel (PAQ)",
        "Lage/Schnitt > Punkt-Punkt", "Lage/Schnitt > Punkt-Gerade", "Lage/Schnitt > Punkt-Ebene",
        "Lage/Schnitt > Punkt-Kugel", "Lage/Schnitt > Gerade-Gerade", "Lage/Schnitt > Gerade-Ebene",
        "Lage/Schnitt > Gerade-Kugel", "Lage/Schnitt > Ebene-Ebene", "Lage/Schnitt > Ebene-Kugel",
        "Lage/Schnitt > Kugel-Kugel",
        "Bild > Einzeichnen > Punkte", "Bild > Einzeichnen > Geraden", "Bild > Einzeichnen > Gerade (PQ)",
        "Bild > Einzeichnen > Strecke [PQ]", "Bild > Zeichenbereich ändern", "Bild > Bild löschen",
        "Extras > Lineares Gleichungssystem (LGS)", "Extras > Dreieck ABC", "Extras > Viereck ABCD",
        "Extras > Pyramide  ABC S  : Volumen", "Extras > Pyramide  ABCD S  : Volumen", "Extras > Kugel : Volumen",
        "Extras > Download (update)", "Extras > Info",
    };
    // Comparing the whole list checks order as well as content, so adding, renaming, moving or
    // enabling any item breaks this test.
    EXPECT_EQ(zeilen, erwartet);
    // No keyboard shortcuts, no mnemonics.
    for (QAction* a : m.findChildren<QAction*>()) {
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        // An '&' in the text would give the item a mnemonic.
        EXPECT_FALSE(a->text().contains('&')) << a->text().toStdString();
    }
    // All ten menus fit the window's width in one row.
    m.show();
    // The window must be shown before the menu bar has geometry; the last menu's right edge must
    // stay within the bar.
    EXPECT_LE(m.menuBar()->actionGeometry(m.Extras->menuAction()).right(), m.menuBar()->width());
    // The items carry their names, so openers find them.
    EXPECT_EQ(m.Vlaenge->objectName(), "Vlänge");
    EXPECT_EQ(m.Update->objectName(), "update");
    EXPECT_EQ(m.HerstellenK->objectName(), "HerstellenK");
}

TEST_F(Hauptfenster, ToolbarHasEightButtonsWithCaptionsTooltipsAndIcons) {
    Menue& m = starten();
    // The three lists are parallel and indexed together; schluessel holds the buttons' object
    // names in toolbar order.
    const QStringList schluessel = {"neu", "punkt", "gerade", "ebene", "kugel", "vektor", "lgs", "spe"};
    const QStringList texte = {"Neu", "Punkt", "Gerade", "Ebene", "Kugel", "Vektor", "LGS", "Save"};
    const QStringList tipps = {"Alles löschen",     "Punkt bearbeiten",  "Gerade bearbeiten",         "Ebene bearbeiten",
                               "Kugel bearbeiten",  "Vektor bearbeiten", "Lineares Gleichungssystem", "Speichern"};
    QStringList reihe;
    // Only actions backed by a QToolButton count, so any other widget or separator in the toolbar
    // is ignored.
    for (QAction* a : m.Toolbar1->actions())
        if (auto* k = qobject_cast<QToolButton*>(m.Toolbar1->widgetForAction(a))) reihe << k->objectName();
    EXPECT_EQ(reihe, schluessel);
    for (int i = 0; i < schluessel.size(); ++i) {
        // ASSERT_NE ends the whole test on a missing button, so the field checks below never
        // dereference null.
        QToolButton* k = m.Toolbarknopf(schluessel[i]);
        ASSERT_NE(k, nullptr) << schluessel[i].toStdString();
        EXPECT_EQ(k->text(), texte[i]);
        EXPECT_EQ(k->toolTip(), tipps[i]);
        EXPECT_FALSE(k->icon().isNull());
        EXPECT_EQ(k->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
}

TEST_F(Hauptfenster, ToolbarButtonsRunTheirMenuCommands) {
    Menue& m = starten();
    // Each toolbar key paired with the menu action its button must trigger.
    const std::pair<const char*, QAction*> paare[] = {{"punkt", m.AnzeigenP}, {"gerade", m.AnzeigenG},
                                                      {"ebene", m.AnzeigenE}, {"kugel", m.AnzeigenK},
                                                      {"vektor", m.AnzeigenV}, {"lgs", m.LGS}};
    QStringList gelaufen;
    for (auto [s, a] : paare)
        QObject::connect(a, &QAction::triggered, [&gelaufen, a] { gelaufen << a->objectName(); });
    for (auto [s, a] : paare) m.Toolbarknopf(s)->click();
    EXPECT_EQ(gelaufen, QStringList({"AnzeigenP", "AnzeigenG", "AnzeigenE", "AnzeigenK", "AnzeigenV", "LGS"}));

    // The save button goes straight to the data-file command with this title and opens no window
    // of its own.
    m.Toolbarknopf("spe")->click();
    EXPECT_EQ(speicherTitel, QStringList({"Daten speichern unter..."}));
    // The windows the six clicks opened, in click order; the save click added none.
    const QStringList geoeffnet = {"puBearbeiten", "geBearbeiten", "ebearbeiten", "kubearbeiten", "veBearbeiten", "LGSn"};
    EXPECT_EQ(nutzer.modaleFenster, geoeffnet);
    m.Toolbarknopf("neu")->click();
    EXPECT_EQ(nutzer.modaleFenster, geoeffnet + QStringList({"neues"}));
    // An unknown key runs no action; the count stays at the six from the earlier clicks.
    m.Toolbar1ButtonClick("unbekannt");
    EXPECT_EQ(gelaufen.size(), 6);
}

TEST_F(Hauptfenster, FileMenuSavesAndLoadsThroughTheDataFileCommands) {
    Menue& m = starten();
    // Each data-file command runs once, with the save title used by the menu.
    m.Speichern->trigger();
    m.Laden->trigger();
    EXPECT_EQ(speicherTitel, QStringList({"Daten speichern unter..."}));
    EXPECT_EQ(ladeAufrufe, 1);
}

TEST_F(Hauptfenster, StartUpResetsTheStateCreatesTheBlankBackgroundAndDrawsTheAxes) {
    // Every counter, flag, index and mode is dirtied first, including slot 100, to prove that the
    // start resets whole arrays and not just counts.
    Modul& alt = M();
    alt.AnzPunkte = 5;
    alt.AnzKugeln = 3;
    alt.AnzStreckenPQ = 7;
    alt.PunktZeichnenFlag[1] = Wahr;
    alt.GeradeZeichnenFlag[100] = Wahr;
    alt.StreckenPQ[100].Gewaehlt = Wahr;
    alt.GeradenPQ[1].Gewaehlt = Wahr;
    alt.Einheit = 7;
    alt.Rechenfehler = 1;
    alt.Geaendert = 1;
    alt.DialogZustand = alt.DialogModus = alt.AllesZeichnenModus = 3;

    Menue& m = starten();
    const Modul& s = M();
    EXPECT_EQ(s.AnzPunkte + s.AnzGeraden + s.AnzEbenen + s.AnzKugeln + s.AnzVektoren, 0);
    EXPECT_EQ(s.AnzStreckenPQ + s.AnzGeradenPQ, 0);
    EXPECT_EQ(s.PunktZeichnenFlag[1], Falsch);
    EXPECT_EQ(s.GeradeZeichnenFlag[100], Falsch);
    EXPECT_EQ(s.StreckenPQ[100].Gewaehlt, Falsch);
    EXPECT_EQ(s.GeradenPQ[1].Gewaehlt, Falsch);
    // Unit 2 gives the default range "0 bis 10" checked below.
    EXPECT_EQ(s.Einheit, 2);
    EXPECT_EQ(s.Rechenfehler + s.Geaendert + s.DialogZustand + s.DialogModus + s.AllesZeichnenModus, 0);
    EXPECT_EQ(m.Hilfedatei, ordner.filePath("hilfe.chm"));
    EXPECT_EQ(Fenster::hauptfenster(), &m);
    // The start installs the redraw hook that later tests call directly.
    EXPECT_TRUE(Hooks().neuZeichnen);

    // The first start writes a blank 421 by 421 BMP background into the program folder, with no
    // marked pixels.
    QImage leer(ordner.filePath("leer.img"), "BMP");
    ASSERT_FALSE(leer.isNull());
    EXPECT_EQ(leer.size(), QSize(421, 421));
    EXPECT_TRUE(Markiert(leer).empty());

    // The range line follows from the unit: in these tests the upper end is five times the unit,
    // so 2 gives 10, 4 gives 20 and 10 gives 50.
    EXPECT_EQ(m.Label1->text(), "Zeichnen von 0 bis 10  -  Einheiten : 1");
    // Two points on the axes; tests elsewhere use pixel (420, 280) as proof that the axes were
    // drawn.
    EXPECT_EQ(m.Picture1->GetPixel(420, 280), 1u);
    EXPECT_EQ(m.Picture1->GetPixel(140, 0), 1u);
    EXPECT_EQ(m.Picture1->size(), QSize(425, 425));
    EXPECT_EQ(m.Picture1->pos(), QPoint(16, 56));
}

TEST_F(Hauptfenster, SecondStartUsesTheBackgroundAndDoesNotWriteItAgain) {
    starten();
    const QString pfad = ordner.filePath("leer.img");
    // A background of one's own shows under the axes and survives the next start unchanged.
    Bildfeld eigen(421, 421);
    // A grey pixel placed away from the axes, so it can only come from this background.
    eigen.SetPixel(400, 10, 0x00808080);
    ASSERT_TRUE(eigen.Speichern(pfad));
    // Both the checksum and the modification time are kept, so a rewrite with identical bytes
    // would still show.
    const QByteArray vorher = Pruefsumme(pfad);
    const QDateTime zeit = QFileInfo(pfad).lastModified();
    Menue& m = starten();
    EXPECT_EQ(Pruefsumme(pfad), vorher);
    EXPECT_EQ(QFileInfo(pfad).lastModified(), zeit);
    // The custom background appears in the picture after the next start.
    EXPECT_EQ(m.Picture1->GetPixel(400, 10), 0x00808080u);

    // A background that is no bitmap is kept as it is; the picture clears to white instead.
    QFile kaputt(pfad);
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild");
    kaputt.close();
    Menue& n = starten();
    // The unreadable file is left byte for byte as written rather than replaced.
    EXPECT_EQ(Pruefsumme(pfad), QCryptographicHash::hash("kein Bild", QCryptographicHash::Sha1));
    EXPECT_EQ(n.Picture1->GetPixel(400, 10), 0x00FFFFFFu);
    // The axes are drawn even over the cleared white picture.
    EXPECT_EQ(n.Picture1->GetPixel(420, 280), 1u);
}

TEST_F(Hauptfenster, FolderThatCannotTakeTheBackgroundStillGetsAxes) {
    // Points the program folder at a path that does not exist, so the background cannot be written
    // there.
    setzeProgrammordner(ordner.filePath("gibt/es/nicht"));
    Menue& m = starten();
    EXPECT_FALSE(QFile::exists(ordner.filePath("gibt/es/nicht/leer.img")));
    EXPECT_EQ(m.Picture1->GetPixel(420, 280), 1u);
    // After a redraw with unit 10 the range line reads 0 to 50, with ticks of 10.
    M().Einheit = 10;
    Hooks().neuZeichnen();
    EXPECT_EQ(m.Label1->text(), "Zeichnen von 0 bis 50  -  Einheiten : 10");
}

TEST_F(Hauptfenster, ExitQuestionEndsOnNoAndOnlyAfterASaveThatWrote) {
    // The two ways of ending: the Beenden item and closing the window.
    enum class Weg { Menue, Schliessfeld };
    struct Fall {
        const char* name;
        Weg weg;
        Antwort antwort;
        bool speichernGelingt;
        bool endet;
        int speicherungen;
    };
    // Nein ends without saving; Ja ends only when the save reports success, and a failed save
    // keeps the window open.
    const Fall faelle[] = {
        {"Beenden, Nein", Weg::Menue, Antwort::Nein, false, true, 0},
        {"Beenden, Ja, nichts geschrieben", Weg::Menue, Antwort::Ja, false, false, 1},
        {"Beenden, Ja, geschrieben", Weg::Menue, Antwort::Ja, true, true, 1},
        {"Schliessfeld, Nein", Weg::Schliessfeld, Antwort::Nein, false, true, 0},
        {"Schliessfeld, Ja, nichts geschrieben", Weg::Schliessfeld, Antwort::Ja, false, false, 1},
        {"Schliessfeld, Ja, geschrieben", Weg::Schliessfeld, Antwort::Ja, true, true, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh start per case installs a save recorder that returns this case's result;
        // speicherTitel is cleared because it carries over between cases.
        Menue& m = starten(f.speichernGelingt);
        m.show();
        speicherTitel.clear();
        // Queues the answer for the warning with exactly these texts.
        nutzer.meldung(f.antwort, "                 Vor dem Beenden Speichern ?", "Warnung: Daten können verloren gehen");
        if (f.weg == Weg::Menue)
            m.Beenden->trigger();
        else
            m.close();
        // An ended window must also be hidden; one that did not end stays visible.
        EXPECT_EQ(m.beendet(), f.endet);
        EXPECT_EQ(m.isVisible(), !f.endet);
        EXPECT_EQ(speicherTitel.size(), f.speicherungen);
        if (f.speicherungen) {
            EXPECT_EQ(speicherTitel.front(), "Speichern unter ... und BEENDEN !");
        }
        // In the failing-save cases the recorder set Rechenfehler to 2, so 0 here shows that the
        // exit path clears it.
        EXPECT_EQ(M().Rechenfehler, 0);
        EXPECT_EQ(nutzer.meldungen.back().knoepfe, Knoepfe::JaNein);
        EXPECT_EQ(nutzer.meldungen.back().symbol, Symbol::Keins);
        // Once ended, closing asks nothing more.
        if (f.endet) m.close();
    }
    EXPECT_EQ(nutzer.meldungen.size(), 6u);
}

TEST_F(Hauptfenster, NeuDeletesEverythingButKeepsUnitCaptionAndFileName) {
    Menue& m = starten();
    Modul& s = M();
    s.Einheit = 4;
    s.AnzPunkte = 1;
    s.Punkte[1] = {{0, 1}, {9, 4}, {13, 4}, "A"};  // drawn at (171.5, 234.5)
    s.PunktZeichnenFlag[1] = Wahr;
    Hooks().neuZeichnen();
    // Precondition: the point is drawn before Neu, so its pixel turning white later shows that the
    // picture was redrawn.
    ASSERT_EQ(m.Picture1->GetPixel(170, 234), 1u);
    s.AnzGeraden = s.AnzEbenen = s.AnzKugeln = s.AnzVektoren = 2;
    s.AnzStreckenPQ = s.AnzGeradenPQ = 3;
    s.Geaendert = 1;
    s.Dateiname = "aufgabe.dat";
    // Sets a caption carrying the file name, which Neu must leave alone.
    m.setWindowTitle("Kalo.exe - /tmp/aufgabe.dat");

    m.neu->trigger();
    neues& n = Fenster::instanz<neues>();
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"neues"}));
    // The first opening of the Neu window beeps once.
    EXPECT_EQ(nutzer.beeps, 1);
    EXPECT_EQ(n.windowTitle(), "Neu = alles löschen ?");
    EXPECT_EQ(n.Label1->text(), "Achtung, wenn Sie NEU drücken, werden alle bisherigen Daten gelöscht");
    EXPECT_EQ(n.Command2->text(), "Nein, das will ich nicht");
    // "Nein" keeps everything.
    n.Command2->click();
    EXPECT_FALSE(n.isVisible());
    EXPECT_EQ(s.AnzPunkte, 1);

    // The main window is disabled first, so the NEU path must be seen to enable it again.
    m.setEnabled(false);
    m.neu->trigger();
    EXPECT_EQ(nutzer.beeps, 1);  // only the first opening beeps
    EXPECT_EQ(n.Command1->text(), "NEU");
    n.Command1->click();
    EXPECT_EQ(s.AnzPunkte + s.AnzGeraden + s.AnzEbenen + s.AnzKugeln + s.AnzVektoren, 0);
    EXPECT_EQ(s.AnzStreckenPQ + s.AnzGeradenPQ, 0);
    EXPECT_EQ(s.Geaendert, 0);
    // Unit, file name and caption survive Neu; only the objects and the changed flag are cleared.
    EXPECT_EQ(s.Einheit, 4);
    EXPECT_EQ(s.Dateiname, "aufgabe.dat");
    EXPECT_EQ(m.windowTitle(), "Kalo.exe - /tmp/aufgabe.dat");
    EXPECT_EQ(m.Picture1->GetPixel(170, 234), 0x00FFFFFFu);
    // The redraw keeps unit 4, so the range line reads 0 to 20.
    EXPECT_EQ(m.Label1->text(), "Zeichnen von 0 bis 20  -  Einheiten : 1");
    EXPECT_FALSE(n.isVisible());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_TRUE(m.isVisible());
}

TEST_F(Hauptfenster, InfoShowsItsTextsAndGoesBack) {
    Menue& m = starten();
    m.infodats->trigger();
    info& i = Fenster::instanz<info>();
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"info"}));
    EXPECT_TRUE(i.windowTitle().startsWith("Informationen : "));
    EXPECT_EQ(i.Label1->text(), "Kalo.exe bzw. Kalostern ist für Schüler in der Oberstufe von Gymnasien gedacht (10. bis "
                                "13. Abitursklassen).");
    EXPECT_EQ(i.Label7->text(), "Viel Spass beim Ausprobieren  -  man kann seine Übungsaufgaben gut damit kontrollieren !");
    EXPECT_EQ(i.Label13->text(), "Versionsnummer : 1.1");
    EXPECT_TRUE(i.Label8->text().startsWith("Verbesserungen gibt es immer frisch runterzuladen bei"));
    EXPECT_EQ(i.Label9->text(), "Für Anregungen, Kontakt oder Fragen hier meine e-mail:");
    // Unlike the Neu window, the Info window opens without a beep.
    EXPECT_EQ(nutzer.beeps, 0);
    i.Command1->click();
    EXPECT_FALSE(i.isVisible());
    EXPECT_TRUE(m.isVisible());
}

TEST_F(Hauptfenster, WrongDataFileWindowAndUpdateWindow) {
    Menue& m = starten();
    // The load-error window exists right after the start without being shown, and it holds the
    // wrong-data-field texts by default.
    ladefehler& l = Fenster::instanz<ladefehler>();
    EXPECT_EQ(l.windowTitle(), "Fehler beim Laden : kein Datenfeld");
    EXPECT_EQ(l.Label1->text(), "Sie haben versucht, ein falsches Datenfeld zu laden");
    // Disabled so the OK click can be seen to enable the main window again.
    m.setEnabled(false);
    l.show();
    l.Command1->click();
    EXPECT_FALSE(l.isVisible());
    EXPECT_TRUE(m.isEnabled());

    // The update window opens with DOWNLOAD enabled and its status empty; other texts stay.
    internet& w = Fenster::instanz<internet>();
    // Stale state from an earlier use: a disabled download button and old status texts.
    w.Command1->setEnabled(false);
    w.Label3->setText("alt");
    w.Label6->setText("vom letzten Mal");
    // Opening resets the download button and Label3, but leaves Label6 as it was.
    m.Update->trigger();
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"internet"}));
    EXPECT_EQ(w.windowTitle(), "Download (update)  kalo.exe  (zerar.zip)");
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(w.Command1->text(), "DOWNLOAD");
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(w.Label6->text(), "vom letzten Mal");
    EXPECT_EQ(w.Label2->text(), "Wenn Sie online sind, clicken Sie ' DOWNLOAD '  :");
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m.isVisible());
}

TEST_F(Hauptfenster, LadefehlerTellsAFileThatIsNoDataFileFromADamagedOne) {
    Menue::starten();
    ladefehler& l = Fenster::instanz<ladefehler>();
    struct Fall {
        Ladefehlerart art;
        const char* titel;
        const char* text;
    };
    const Fall faelle[] = {
        {Ladefehlerart::Beschaedigt, "Fehler beim Laden : Datei beschädigt",
         "Die Datei ist unvollständig oder beschädigt; es wurde nichts geladen."},
        {Ladefehlerart::KeinDatenfeld, "Fehler beim Laden : kein Datenfeld",
         "Sie haben versucht, ein falsches Datenfeld zu laden"},
    };
    for (const Fall& f : faelle) {
        // Shows the window with the title and text for the given kind of error.
        LadefehlerZeigen(f.art);
        EXPECT_TRUE(l.isVisible());
        EXPECT_EQ(l.windowTitle(), f.titel);
        EXPECT_EQ(l.Label1->text(), f.text);
        // The longer text still fits its label on one line.
        EXPECT_LE(QFontMetrics(l.Label1->font()).horizontalAdvance(l.Label1->text()), l.Label1->contentsRect().width());
        l.Command1->click();
        EXPECT_FALSE(l.isVisible());
    }
}

TEST_F(Hauptfenster, LoadedUnitIsDrawnWithFewTicksOrRefusedSoTheAxesAlwaysEnd) {
    Menue& m = Menue::starten();
    m.show();
    struct Fall {
        const char* einheit;
        bool geladen;
        const char* zeile;  // the range line after loading
    };
    // The two largest units are refused, and the old range for unit 2 stays. 3.59e307 loads, but
    // only the start of its range line is checked. "0,5" with a decimal comma loads and shows 2,
    // below the exact 2.5.
    const Fall faelle[] = {
        {"1e308", false, "Zeichnen von 0 bis 10  -  Einheiten : 1"},
        {"3.6e307", false, "Zeichnen von 0 bis 10  -  Einheiten : 1"},
        {"3.59e307", true, nullptr},
        {"50000", true, "Zeichnen von 0 bis 250000  -  Einheiten : 10000"},
        {"0,5", true, "Zeichnen von 0 bis 2  -  Einheiten : 1"},
    };
    for (const Fall& f : faelle) {
        const QString datei = ordner.filePath("einheit.dat");
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A minimal data file: header line, unit line, seven zero lines and two drawing lines, all
        // ending in CRLF.
        d.write(QByteArray("Dies ist ein Kalostern Datenfeld\r\n") + f.einheit +
                "\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nPunkte zeichnen\r\nGeraden zeichnen\r\n");
        d.close();
        // Unit 2 and a hidden error window before each case, so a changed unit alone proves the
        // load and a visible window alone proves the refusal.
        M().Einheit = 2;
        Fenster::instanz<ladefehler>().hide();
        // Queues the file that the load dialog will return.
        nutzer.datei(datei);
        m.Laden->trigger();
        EXPECT_EQ(Fenster::instanz<ladefehler>().isVisible(), !f.geladen) << f.einheit;
        EXPECT_EQ(M().Einheit != 2, f.geladen) << f.einheit;
        if (f.zeile) {
            EXPECT_EQ(m.Label1->text(), f.zeile) << f.einheit;
        } else {
            EXPECT_TRUE(m.Label1->text().startsWith("Zeichnen von 0 bis 1795")) << m.Label1->text().toStdString();
        }
        // The axes are there whatever the scale.
        EXPECT_EQ(m.Picture1->GetPixel(420, 280), 1u) << f.einheit;
    }
}

// Every leaf item without its own window and not listed in m.verbunden is triggered; none may open
// a window, show a message, save or end.
TEST_F(Hauptfenster, ItemsWithoutTheirDialogYetDoNothing) {
    Menue& m = starten();
    // Items that open a window already built.
    const QList<QAction*> eigene = {m.neu,       m.Laden,     m.Speichern, m.Beenden,      m.infodats,      m.Update,
                                    m.LGS,       m.ZP,        m.ZG,        m.sPQ,          m.gPQ,           m.Einheiten,
                                    m.Bildloeschen, m.Bildspeichern, m.drucken, m.AnzeigenP, m.AnzeigenV, m.AnzeigenG,
                                    m.AnzeigenE, m.AnzeigenK};
    for (QAction* a : m.findChildren<QAction*>()) {
        // Submenus are skipped, and so are the items whose windows other tests already check.
        if (a->menu() || eigene.contains(a) || m.verbunden.contains(a)) continue;
        a->trigger();
    }
    EXPECT_TRUE(nutzer.modaleFenster.isEmpty());
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_TRUE(speicherTitel.isEmpty());
    EXPECT_FALSE(m.beendet());
}

}  // namespace
