/*
 * Gives the core's user-facing calls (message boxes, beeps, file choosers and modal windows) a Qt
 * implementation, and lets another Benutzer stand in for it. benutzer() returns the object passed
 * to setzeBenutzer while one is set, else one static QtBenutzer; setzeBenutzer(nullptr) goes back
 * to it. meldung turns a button set into Qt buttons through KnopfListe and KnopfText and maps the
 * button clicked back to its Antwort. modalZeigen runs a nested event loop that ends when the
 * window is hidden or destroyed.
 */
#include "Benutzer.h"

#include "Dateidialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <vector>

namespace {

// Ends a modal wait when its window is hidden.
class VerbergenWaechter : public QObject {
public:
    explicit VerbergenWaechter(QEventLoop& schleife) : schleife_(schleife) {}
    // Returns false, so the Hide event still reaches the window; the filter only watches for it.
    // Quitting the loop makes exec in modalZeigen return.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) schleife_.quit();
        return false;
    }

private:
    QEventLoop& schleife_;
};

// The answers in the order their buttons are added; meldung makes the first one the default. The
// return after the switch covers a value outside the enum and still gives one answer.
std::vector<Antwort> KnopfListe(Knoepfe k) {
    switch (k) {
    case Knoepfe::OK: return {Antwort::OK};
    case Knoepfe::OKAbbrechen: return {Antwort::OK, Antwort::Abbrechen};
    case Knoepfe::JaNeinAbbrechen: return {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen};
    case Knoepfe::JaNein: return {Antwort::Ja, Antwort::Nein};
    case Knoepfe::WiederholenAbbrechen: return {Antwort::Wiederholen, Antwort::Abbrechen};
    case Knoepfe::AbbrechenWiederholenWeiter: return {Antwort::Abbrechen, Antwort::Wiederholen, Antwort::Weiter};
    }
    return {Antwort::OK};
}

class QtBenutzer : public Benutzer {
public:
    // The box belongs to the active window. Plain text format keeps a "<" in a message from being
    // read as markup.
    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(titel);
        box.setText(text);
        box.setTextFormat(Qt::PlainText);
        switch (symbol) {
        case Symbol::Keins: box.setIcon(QMessageBox::NoIcon); break;
        case Symbol::Stopp: box.setIcon(QMessageBox::Critical); break;
        case Symbol::Frage: box.setIcon(QMessageBox::Question); break;
        case Symbol::Ausruf: box.setIcon(QMessageBox::Warning); break;
        case Symbol::Info: box.setIcon(QMessageBox::Information); break;
        }
        std::vector<std::pair<QPushButton*, Antwort>> knoepfe_;
        // Every button has the same role, so the answer comes only from which button was clicked,
        // looked up in this list; the value exec returns is not used.
        for (Antwort a : KnopfListe(knoepfe)) knoepfe_.emplace_back(box.addButton(KnopfText(a), QMessageBox::ActionRole), a);
        // KnopfListe never returns an empty list, so front() always exists.
        box.setDefaultButton(knoepfe_.front().first);
        box.exec();
        // The clicked button's answer. With none clicked, the next loop searches in list order, so
        // closing a Ja/Nein/Abbrechen box yields Nein, which comes before Abbrechen.
        for (auto& [k, a] : knoepfe_)
            if (box.clickedButton() == k) return a;
        // Closed by its title bar: the cancelling answer where there is one.
        for (auto& [k, a] : knoepfe_)
            if (a == Antwort::Abbrechen || a == Antwort::Nein) return a;
        // Only a box with OK alone gets here, because every other set holds Abbrechen or Nein;
        // closing it counts as OK.
        return knoepfe_.front().second;
    }

    void beep() override { QApplication::beep(); }

    // One dialog serves opening and saving; DateidialogEinrichten sets it up for the mode. A
    // cancelled dialog or an empty path gives nothing, so callers never get "".
    std::optional<QString> waehlen(const DateiAuswahl& a, bool speichern) {
        QFileDialog dialog(QApplication::activeWindow());
        DateidialogEinrichten(dialog, a, speichern);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        const QString p = dialog.selectedFiles().constFirst();
        if (p.isEmpty()) return std::nullopt;
        return p;
    }

    std::optional<QString> dateiOeffnen(const DateiAuswahl& a) override { return waehlen(a, false); }
    std::optional<QString> dateiSpeichern(const DateiAuswahl& a) override { return waehlen(a, true); }

    // Application modality blocks input to every other window of the program while this one is up.
    void modalZeigen(QWidget* fenster) override {
        fenster->setWindowModality(Qt::ApplicationModal);
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
        // A window already hidden again after show would send no Hide event to end the loop, so
        // there is no wait.
        if (fenster->isHidden()) return;
        // One event loop per call, so a window may be shown modal again from its own handler.
        QEventLoop schleife;
        VerbergenWaechter waechter(schleife);
        // f becomes null if the window is destroyed during the loop, so the filter is only removed
        // from a window that still exists.
        QPointer<QWidget> f(fenster);
        fenster->installEventFilter(&waechter);
        // Ends the wait when the window is deleted as well as when it is hidden.
        QObject::connect(fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
        schleife.exec();
        if (f) f->removeEventFilter(&waechter);
    }
};

Benutzer* aktueller = nullptr;

}  // namespace

// echt is made on the first call and lives until the program ends.
Benutzer& benutzer() {
    static QtBenutzer echt;
    return aktueller ? *aktueller : echt;
}

void setzeBenutzer(Benutzer* b) { aktueller = b; }

// The German caption of each answer; "OK" for a value outside the enum.
QString KnopfText(Antwort a) {
    switch (a) {
    case Antwort::OK: return "OK";
    case Antwort::Ja: return "Ja";
    case Antwort::Nein: return "Nein";
    case Antwort::Abbrechen: return "Abbrechen";
    case Antwort::Wiederholen: return "Wiederholen";
    case Antwort::Weiter: return "Weiter";
    }
    return "OK";
}
