// The update window, opened from the menu, downloading from a real FTP server on 127.0.0.1.
#include "Download.h"
#include "FtpLaden.h"
#include "FtpServer.h"
#include "Hauptfensterfixture.h"
#include "Textdatei.h"
#include "Zustand.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Each test gets this FTP server as the access and a temporary target folder. TearDown clears the
// access and the limits that tests set here, so they do not leak into later tests.
class Download : public Hauptfensterfixture {
protected:
    void SetUp() override {
        Hauptfensterfixture::SetUp();
        ASSERT_TRUE(ziel.isValid());
        setzeFtpZugang(server.zugang());
    }
    void TearDown() override {
        setzeFtpZugang(std::nullopt);
        setzeFtpGrenzen(std::nullopt);
        Hauptfensterfixture::TearDown();
    }

    // Writes "update.ini" into the program folder (no lines: no file) and lets it name the server.
    void einstellungen(const QStringList& zeilen) {
        // Clears the directly set access first, so that the file, or its absence, decides which
        // server is used.
        setzeFtpZugang(std::nullopt);
        const QString ini = ordner.filePath(FtpEinstellungsdatei);
        // Removes the file of an earlier case; with an empty list the program then finds no
        // settings file at all.
        QFile::remove(ini);
        if (zeilen.isEmpty()) return;
        QFile datei(ini);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(zeilen.join("\r\n").toUtf8());
    }
    // Settings naming server s on the local machine, with its port and login.
    QStringList einstellungenFuer(const FtpServer& s) const {
        return {"[FTP]", "Server=127.0.0.1", "Port=" + QString::number(s.zugang().port), "Benutzer=" + FtpServer::Benutzer,
                "Passwort=" + FtpServer::Passwort};
    }

    internet& oeffnen() {
        m->Update->trigger();
        return Fenster::instanz<internet>();
    }
    QString zielpfad(const QString& name = "zerar.zip") const { return ziel.path() + "/" + name; }

    FtpServer server;
    QTemporaryDir ziel;
};

TEST_F(Download, DownloadSavesTheArchiveWithProgressAndShowsWhereItIs) {
    // anbieten returns the bytes the server will send, for comparing with the saved file.
    const QByteArray inhalt = server.anbieten("zerar.zip", 320 * 1024);
    // Fetched before the click, so the slot below is connected before the bar first changes.
    downloading& d = Fenster::instanz<downloading>();
    std::vector<int> werte;
    bool nurFortschrittsfenster = true;
    internet& w = oeffnen();
    // At every bar value, also notes whether the progress window alone was visible at that moment.
    QObject::connect(d.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        werte.push_back(v);
        nurFortschrittsfenster = nurFortschrittsfenster && d.isVisible() && !w.isVisible();
    });
    // The save dialog is asked for during the click, so its answer must be queued before it.
    nutzer.datei(zielpfad());
    w.Command1->click();

    EXPECT_EQ(Inhalt(zielpfad()), inhalt);
    EXPECT_EQ(Eintraege(ziel.path()), QStringList({"zerar.zip"}));
    ASSERT_EQ(nutzer.dialoge.size(), 1u);
    EXPECT_TRUE(nutzer.dialoge[0].speichern);
    EXPECT_EQ(nutzer.dialoge[0].auswahl.titel, "zerar.zip speichern unter...");
    EXPECT_EQ(nutzer.dialoge[0].auswahl.name, "zerar.zip");
    EXPECT_EQ(nutzer.dialoge[0].auswahl.ordner, ordner.path());  // no path memory: the program folder

    // The bar runs up to its end while only the progress window shows.
    ASSERT_FALSE(werte.empty());
    // The bar must never go back; is_sorted lets repeated values pass.
    EXPECT_TRUE(std::is_sorted(werte.begin(), werte.end()));
    EXPECT_EQ(werte.back(), 100);
    EXPECT_TRUE(nurFortschrittsfenster);
    EXPECT_EQ(d.windowTitle(), "Downloading  zerar.zip (ca. 320 KB)");
    EXPECT_EQ(d.Label2->text(), zielpfad());
    EXPECT_EQ(d.Label1->text(), "Bitte warten, zerar.zip wird gerade gespeichert");
    EXPECT_EQ(d.Label6->text(), "BITTE WARTEN   !");
    EXPECT_FALSE(d.isVisible());

    // The update window comes back with the result.
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"internet", "internet"}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(w.Label1->text(), "");
    EXPECT_EQ(w.Label2->text(), "");
    EXPECT_EQ(w.Label6->text(), "Der download war erfolgreich nach  :  " + zielpfad());
    EXPECT_EQ(w.Label7->text(), "Gehen Sie in den Ordner  " + ziel.path());
    EXPECT_EQ(w.Label8->text(), "Entzippen Sie dort zerar.zip durch Doppelclick.");
    EXPECT_EQ(w.Label3->text(), "          kalo.exe kann dann gestartet werden");
    // vorhanden gives null while no failure window has been created.
    EXPECT_EQ(Fenster::vorhanden<fehlerdown>(), nullptr);
    EXPECT_EQ(nutzer.beeps, 0);

    // "back", then the next opening: DOWNLOAD usable again, the result texts kept but the status line.
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    // Reopening shows the same instance w, so its state after the first download can be checked.
    oeffnen();
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(w.Label1->text(), "");
    EXPECT_EQ(w.Label6->text(), "Der download war erfolgreich nach  :  " + zielpfad());
}

// A school points the program at its own server through "update.ini" in the program folder.
TEST_F(Download, TheSettingsFileInTheProgramFolderNamesTheServer) {
    const QByteArray inhalt = server.anbieten("zerar.zip", 320 * 1024 + 5);
    // Names the same server that SetUp set directly; because einstellungen clears the direct
    // access, the download only works if the file is read.
    einstellungen(einstellungenFuer(server));
    internet& w = oeffnen();
    nutzer.datei(zielpfad());
    w.Command1->click();
    EXPECT_EQ(Inhalt(zielpfad()), inhalt);
    EXPECT_EQ(w.Label6->text(), "Der download war erfolgreich nach  :  " + zielpfad());
    EXPECT_EQ(Fenster::vorhanden<fehlerdown>(), nullptr);
}

TEST_F(Download, AnotherNameIsSavedAsChosenAndTheFolderShownIsItsFolder) {
    const QByteArray inhalt = server.anbieten("zerar.zip", 2000);
    // A subfolder, so Label7 must show the chosen file's own folder and not the target root.
    QDir(ziel.path()).mkdir("a");
    const QString pfad = ziel.path() + "/a/neu.zip";
    internet& w = oeffnen();
    nutzer.datei(pfad);
    w.Command1->click();
    EXPECT_EQ(Inhalt(pfad), inhalt);
    EXPECT_EQ(w.Label7->text(), "Gehen Sie in den Ordner  " + ziel.path() + "/a");
    EXPECT_EQ(w.Label6->text(), "Der download war erfolgreich nach  :  " + pfad);
}

// The save dialog starts in the remembered folder; cancelling it ends the download quietly.
TEST_F(Download, DialogStartsInTheRememberedFolderAndCancelEndsQuietly) {
    server.anbieten("zerar.zip", 100);
    struct Fall {
        const char* was;
        std::optional<QStringList> pfadspeicher;
        bool ordnerAusSpeicher;
        const char* dateiname;  // M().Dateiname afterwards
    };
    // With two lines, the first gives the start folder and the second replaces the file name. One
    // line gives only the folder. An empty first line falls back to the program folder and keeps
    // the old name.
    const std::vector<Fall> faelle = {
        {"kein path.scr", std::nullopt, false, "vorher.dat"},
        {"zwei Zeilen", QStringList{ziel.path(), "aufgabe.dat"}, true, "aufgabe.dat"},
        {"nur eine Zeile", QStringList{ziel.path()}, true, "vorher.dat"},
        {"leere erste Zeile", QStringList{"", "leer.dat"}, false, "vorher.dat"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case starts without the path memory file of the case before it.
        QFile::remove(ordner.path() + "/path.scr");
        if (f.pfadspeicher) {
            ASSERT_TRUE(TextdateiSchreiben(ordner.path() + "/path.scr", *f.pfadspeicher, Kodierung::Utf8));
        }
        M().Dateiname = "vorher.dat";
        nutzer.dialoge.clear();
        nutzer.modaleFenster.clear();
        internet& w = oeffnen();
        // Cancels the save dialog.
        nutzer.datei(std::nullopt);
        w.Command1->click();
        ASSERT_EQ(nutzer.dialoge.size(), 1u);
        EXPECT_EQ(nutzer.dialoge[0].auswahl.ordner, f.ordnerAusSpeicher ? ziel.path() : ordner.path());
        EXPECT_EQ(M().Dateiname, f.dateiname);
        // Only the opening shows the window modal; a cancelled dialog does not show it a second
        // time.
        EXPECT_EQ(nutzer.modaleFenster, QStringList({"internet"}));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(w.Command1->isEnabled());
        // When the dialog is cancelled, the progress window is never created.
        EXPECT_EQ(Fenster::vorhanden<downloading>(), nullptr);
        EXPECT_TRUE(Eintraege(ziel.path()).isEmpty());
        // Leaves the window, so the next case opens it afresh.
        w.Command2->click();
    }
}

// No server, wrong login, no archive, no usable settings file, a broken or hostile server: the
// failure window, nothing saved, an earlier file kept.
TEST_F(Download, FailuresShowTheFailureWindowAndLeaveNoFile) {
    struct Fall {
        const char* was;
        std::optional<FtpZugang> zugang;  // none: the settings file below names the server
        QStringList einstellungen;
        bool dialog;        // the connection worked, so the user picked a file
        bool schliessfeld;  // the failure window is left by its close box instead of "OK"
    };
    // Copies of the working access, each spoiled in a single way.
    FtpZugang falschesKennwort = server.zugang();
    falschesKennwort.passwort = "falsch";
    FtpZugang keinServer = server.zugang();
    // A port reported as free, so nothing answers there.
    keinServer.port = FtpServer::freierPort();
    const QString port = "Port=" + QString::number(server.zugang().port);
    // Small limits, so that the hostile servers are caught at once.
    setzeFtpGrenzen(FtpGrenzen{4096, 1024, 1});
    FtpServer luegner(FtpVerhalten{1000, 0});
    luegner.anbieten("zerar.zip", 3000);
    FtpServer ohneGroesse(FtpVerhalten{FtpVerhalten::KeineGroesse, 0});
    ohneGroesse.anbieten("zerar.zip", 5000);
    FtpServer tropfen(FtpVerhalten{FtpVerhalten::WahreGroesse, 100});
    tropfen.anbieten("zerar.zip", 4000);
    const std::vector<Fall> faelle = {
        {"falsches Kennwort", falschesKennwort, {}, false, false},
        {"Archiv fehlt auf dem Server", server.zugang(), {}, true, false},
        {"kein Server am Port", keinServer, {}, false, true},
        {"ohne update.ini: der Platzhalter des Herausgebers", std::nullopt, {}, false, false},
        {"update.ini ohne Server", std::nullopt, {"[FTP]", port}, false, false},
        {"update.ini mit leerem Server", std::nullopt, {"[FTP]", "Server=", port}, false, false},
        {"update.ini mit falschem Port", std::nullopt, {"[FTP]", "Server=127.0.0.1", "Port=x21"}, false, true},
        {"update.ini mit Port außerhalb", std::nullopt, {"[FTP]", "Server=127.0.0.1", "Port=99999"}, false, false},
        {"sendet mehr als angekündigt", luegner.zugang(), {}, true, false},
        {"ohne Größe über der Grenze", ohneGroesse.zugang(), {}, true, false},
        {"tropft", tropfen.zugang(), {}, true, false},
    };
    {
        // An earlier zerar.zip holding "alt"; every failing case must leave it exactly as it is.
        QFile alt(zielpfad());
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Rewrites or removes the settings file, which also clears the direct access; that is why
        // a case with its own access sets it only afterwards.
        einstellungen(f.einstellungen);
        if (f.zugang) setzeFtpZugang(*f.zugang);
        nutzer.dialoge.clear();
        internet& w = oeffnen();
        // Only cases whose connection works reach the save dialog. Queuing an answer for the
        // others would leave it unused and fail the check in TearDown.
        if (f.dialog) nutzer.datei(zielpfad());
        w.Command1->click();

        EXPECT_EQ(nutzer.dialoge.size(), f.dialog ? 1u : 0u);
        // One failure window serves all cases, so its state is checked anew each time round.
        fehlerdown* fd = Fenster::vorhanden<fehlerdown>();
        ASSERT_NE(fd, nullptr);
        EXPECT_TRUE(fd->isVisible());
        EXPECT_EQ(fd->windowTitle(), "Fehler :");
        EXPECT_EQ(fd->Label1->text(), "Das file zerar.zip konnte nicht gespeichert werden.");
        EXPECT_EQ(fd->Label2->text(), "Bitte kontrollieren, ob Sie online sind");
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.isEnabled());
        // Whether the progress window exists depends on how far the failing case got.
        if (auto* d = Fenster::vorhanden<downloading>()) {
            EXPECT_FALSE(d->isVisible());
        }
        EXPECT_EQ(Inhalt(zielpfad()), "alt");
        EXPECT_EQ(Eintraege(ziel.path()), QStringList({"zerar.zip"}));
        // No message boxes appear; failures are shown only through the failure window.
        EXPECT_TRUE(nutzer.meldungen.empty());

        // Disables the main window first, so that leaving the failure window must be what enables
        // it again.
        m->setEnabled(false);
        // Cases alternate between the close box and OK, checking that both ways out restore the
        // windows the same way.
        if (f.schliessfeld)
            fd->close();
        else
            fd->Command1->click();
        EXPECT_FALSE(fd->isVisible());
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(m->isEnabled());
        EXPECT_TRUE(m->isVisible());
    }
    // The failure window beeps when it is created, not at each showing.
    EXPECT_EQ(nutzer.beeps, 1);

    // With the server back, the same window downloads.
    setzeFtpZugang(server.zugang());
    // New content of 500 bytes, which must replace the "alt" file kept through all the failures.
    const QByteArray inhalt = server.anbieten("zerar.zip", 500);
    internet& w = oeffnen();
    // Even after the eleven failures, the update window and its DOWNLOAD button are usable again.
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.Command1->isEnabled());
    nutzer.datei(zielpfad());
    w.Command1->click();
    EXPECT_EQ(Inhalt(zielpfad()), inhalt);
}

TEST_F(Download, ClosingTheProgressWindowCancelsAndLeavesNoFile) {
    // A 4 MiB file, much larger than the others here, so the bar can pass values between 0 and
    // 100, where the slot below acts.
    server.anbieten("zerar.zip", 4 * 1024 * 1024);
    downloading& d = Fenster::instanz<downloading>();
    QObject::connect(d.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        // Closes the progress window mid-transfer at the first value strictly between 0 and 100;
        // later values only close an already hidden window again.
        if (v > 0 && v < 100) d.close();
    });
    internet& w = oeffnen();
    // The status text from before the download, so the test can check that cancelling leaves it
    // alone.
    const QString vorher = w.Label6->text();
    nutzer.datei(zielpfad());
    w.Command1->click();

    // No partial file is left behind in the target folder.
    EXPECT_TRUE(Eintraege(ziel.path()).isEmpty());
    EXPECT_FALSE(d.isVisible());
    // Cancelling is not treated as a failure, so no failure window appears.
    EXPECT_EQ(Fenster::vorhanden<fehlerdown>(), nullptr);
    // Back in the update window, ready for another try.
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"internet", "internet"}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(w.Label6->text(), vorher);
}

}  // namespace
