/*
 * Process-wide setup: loads the bundled condensed font as the application font, ignores the
 * file-size signal, installs Qt's German translation once, connects the core's hooks to the
 * windows, and picks the program folder.
 */
#include "Plattform.h"
#include "Benutzer.h"
#include "KernFenster.h"

#include "Hooks.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>
#include <csignal>

namespace {
QString& ordnerVorgabe() {
    static QString o;
    return o;
}
}  // namespace

void SchriftLaden() {
    // Registers the resource named schrift, so the ":/schrift/" path resolves.
    Q_INIT_RESOURCE(schrift);
    const int id = QFontDatabase::addApplicationFont(":/schrift/DejaVuSansCondensed.ttf");
    const QStringList familien = QFontDatabase::applicationFontFamilies(id);
    if (!familien.isEmpty()) {
        // The condensed cut measures close to the narrow dialog font the window layouts were made for.
        QFont f(familien.front());
        f.setStretch(QFont::Condensed);
        f.setPixelSize(11);
        QApplication::setFont(f);
    }
}

// With SIGXFSZ ignored, a write past the file-size limit fails with an error and no longer ends
// the process.
void SchreibgrenzeAlsFehler() { std::signal(SIGXFSZ, SIG_IGN); }

bool QtDeutschLaden() {
    // One translator for the whole run; loading again (each test program's start) replaces nothing.
    static QTranslator* qtbase = nullptr;
    if (qtbase) return true;
    // Giving the translator the application as parent ties its lifetime to the application.
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qtbase = t;
    return true;
}

void KernAnbinden() {
    Hooks().rechenfehlerMelden = [](const std::string& text, const std::string& titel) {
        benutzer().meldung(QString::fromStdString(text), QString::fromStdString(titel), Knoepfe::AbbrechenWiederholenWeiter,
                           Symbol::Keins);
    };
    Hooks().fehlerFensterZeigen = [] { Fenster::instanz<Fehler>().show(); };
    // zuviel is shown modal, while Fehler is only shown, without waiting.
    Hooks().zuvielZeigen = [] { Fenster::instanz<zuviel>().modalZeigen(); };
}

QString Programmordner() {
    // A folder set by setzeProgrammordner wins; setting an empty string brings back the automatic
    // choice.
    if (!ordnerVorgabe().isEmpty()) return ordnerVorgabe();
    const QString exe = QCoreApplication::applicationDirPath();
    // The executable's folder is used when it is writable; otherwise the per-user application data
    // folder is used and created if it is missing.
    if (QFileInfo(exe).isWritable()) return exe;
    QString daten = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(daten);
    return daten;
}

void setzeProgrammordner(const QString& ordner) { ordnerVorgabe() = ordner; }
