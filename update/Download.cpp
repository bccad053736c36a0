/*
 * The update download's windows work together as follows. DOWNLOAD in internet logs in first, then
 * asks where to save the archive. While FtpVerbindung::laden runs, it shows the modal progress
 * window downloading. The progress callback moves the bar, runs pending events and stops the
 * transfer once downloading::abgebrochen has been set by that window's zurueck. Success rewrites
 * internet's texts in place. Failure disables and hides internet and shows fehlerdown, whose
 * zurueck re-enables internet and shows the main window again.
 */
#include "Download.h"

#include "Benutzer.h"
#include "FtpLaden.h"
#include "Pfadspeicher.h"
#include "Plattform.h"
#include "Textdatei.h"
#include "Zustand.h"

#include <QFont>

#include <algorithm>

namespace {

// Shown as the source of the download; the maker's real address belongs here.
const QString Webadresse = QStringLiteral("(Webadresse des Herausgebers)");

// Turns on wrapping and returns the label, so a beschriftung call can be wrapped inline for the
// long texts.
QLabel* Absatz(QLabel* l) {
    l->setWordWrap(true);
    return l;
}

// The folder the save dialog starts in: line 1 of the path memory, else the program folder.
// Line 2, the current data file, is taken over where there is one.
QString Ausgangsordner() {
    // Reads path.scr as UTF-8; a missing or empty file, or an empty first line, falls back to the
    // program folder.
    const std::optional<QStringList> z = TextdateiLesen(Programmordner() + "/path.scr", Kodierung::Utf8);
    if (!z || z->isEmpty() || z->at(0).isEmpty()) return Programmordner();
    // Side effect: a second line becomes M().Dateiname, although callers only ask for the folder.
    if (z->size() >= 2) M().Dateiname = S(z->at(1));
    return z->at(0);
}

}  // namespace

internet::internet() : Fenster("internet", "Download (update)  kalo.exe  (zerar.zip)", 8400, 4800) {
    Label1 = beschriftung("Für ein update von kalo.exe gehen Sie bitte online.", 300, 180, 7800, 300);
    Label2 = beschriftung("Wenn Sie online sind, clicken Sie ' DOWNLOAD '  :", 300, 600, 5000, 300);
    Command1 = knopf("DOWNLOAD", 5600, 540, 2200, 450);
    Label6 = Absatz(beschriftung(
        "Nach dem Speichern gehen Sie in den gewählten Ordner und doppelcklicken zerar.zip.", 300, 1260, 7800, 450));
    Label7 = Absatz(beschriftung("Wer noch kein Zip-Programm hat, lädt sich eines von der Webseite seines Herstellers "
                                 "herunter und installiert es.",
                                 300, 1800, 7800, 450));
    Label8 = Absatz(beschriftung(
        "Die update-Dateien befinden sich dann (entzippt) in Ihrem Ordner und kalo.exe kann gestartet werden.", 300,
        2340, 7800, 450));
    // Empty until a successful download fills it.
    Label3 = beschriftung("", 300, 3000, 7800, 300);
    Command2 = knopf("back", 3600, 3840, 1200, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { zurueck(); });
}

void internet::Command1Click() {
    // Read before login, so the Dateiname side effect happens even when the login fails.
    const QString ordner = Ausgangsordner();

    // Connect and log in first, so that nobody picks a file for a server that cannot be reached.
    // Only repaints run meanwhile: DOWNLOAD must not start again.
    FtpVerbindung verbindung;
    if (!verbindung.anmelden([](qint64, qint64) {
            EreignisseAbarbeiten(true);
            return true;
        }).ok()) {
        Fehlerweg();
        return;
    }

    const std::optional<QString> gewaehlt =
        benutzer().dateiSpeichern(DateiAuswahl{QStringLiteral("zerar.zip speichern unter..."), QString(), UpdateArchiv, ordner});
    // A cancelled dialog or an empty path returns quietly, with the internet window left as it
    // was.
    if (!gewaehlt || gewaehlt->isEmpty()) return;
    const QString pfad = *gewaehlt;

    // The same window object serves every download, so bar and cancel flag must be reset before
    // each one.
    downloading& d = Fenster::instanz<downloading>();
    d.Label2->setText(pfad);
    d.Label3->setText(Webadresse);
    hide();
    EreignisseAbarbeiten();
    d.setWindowTitle("Downloading  " + UpdateArchiv + " (ca. 320 KB)");
    d.ProgressBar1->setValue(0);
    // Clears a cancel left over from an earlier download; otherwise the first progress report
    // would stop this transfer.
    d.abgebrochen = false;
    d.show();
    EreignisseAbarbeiten();

    // The progress window is modal to the whole program, so the events run here reach only it.
    const FtpErgebnis e = verbindung.laden(UpdateArchiv, pfad, [&d](qint64 empfangen, qint64 gesamt) {
        // Percent of the total; when the total is 0 the bar stays unchanged, which avoids dividing
        // by zero. For example, 163848 of 327697 bytes gives 49, and the clamp keeps any overshoot
        // at 100.
        if (gesamt > 0) d.ProgressBar1->setValue(static_cast<int>(std::clamp<qint64>(empfangen * 100 / gesamt, 0, 100)));
        EreignisseAbarbeiten();
        // Returning false makes laden stop with FtpStatus::Abgebrochen.
        return !d.abgebrochen;
    });
    EreignisseAbarbeiten();
    d.hide();

    // A cancel is not a failure: the internet window comes back unchanged, without fehlerdown.
    if (e.status == FtpStatus::Abgebrochen) {
        modalZeigen();
        return;
    }
    if (!e.ok()) {
        Fehlerweg();
        return;
    }

    Label1->setText("");
    Label2->setText("");
    // Disabled after success, so the same archive cannot be fetched again from this window.
    Command1->setEnabled(false);
    Label6->setText("Der download war erfolgreich nach  :  " + pfad);
    // Only the folder part of the chosen path is named.
    Label7->setText("Gehen Sie in den Ordner  " + PfadTeilen(pfad).ordner);
    Label8->setText("Entzippen Sie dort zerar.zip durch Doppelclick.");
    Label3->setText("          kalo.exe kann dann gestartet werden");
    modalZeigen();
}

void internet::Fehlerweg() {
    // Stays disabled until fehlerdown::zurueck enables it again.
    setEnabled(false);
    hide();
    Fenster::instanz<fehlerdown>().show();
}

downloading::downloading() : Fenster("downloading", "Downloading  zerar.zip (ca. 320 KB)", 7200, 3000) {
    setWindowModality(Qt::ApplicationModal);
    Label1 = beschriftung("Bitte warten, zerar.zip wird gerade gespeichert", 300, 180, 6600, 300);
    Label4 = beschriftung("von  :", 300, 600, 900, 300);
    Label3 = beschriftung("", 1200, 600, 5700, 300);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    // The range matches the percent computed in the progress callback.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setGeometry(Tw(300), Tw(1020), Tw(6600), Tw(360));
    Label5 = beschriftung("nach  :", 300, 1560, 900, 300);
    Label2 = beschriftung("", 1200, 1560, 5700, 300);
    Label6 = beschriftung("BITTE WARTEN   !", 300, 2100, 6600, 450);
    QFont f(QStringLiteral("Times New Roman"), 12);
    f.setBold(true);
    Label6->setFont(f);
}

fehlerdown::fehlerdown() : Fenster("fehlerdown", "Fehler :", 5400, 2100, true) {
    Label1 = beschriftung("Das file zerar.zip konnte nicht gespeichert werden.", 300, 240, 4800, 300);
    Label2 = beschriftung("Bitte kontrollieren, ob Sie online sind", 300, 660, 4800, 300);
    Command1 = knopf("OK", 2100, 1260, 1200, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
}

void fehlerdown::zurueck() {
    hide();
    internet& w = Fenster::instanz<internet>();
    w.setEnabled(true);
    // The update window is enabled again but not shown; only the main window is shown, and only if
    // hauptfenster returns one.
    w.hide();
    if (QWidget* h = hauptfenster()) {
        h->setEnabled(true);
        h->show();
    }
}
