// "Daten speichern" and "Daten laden": the data file with the remembered folder.
#pragma once

#include "Datenformat.h"
#include "Textdatei.h"

#include <QString>
#include <QStringList>
#include <functional>

// Saves the store through the save dialog with this title; true when the file was written.
// Rechenfehler is 2 afterwards when nothing was written, else 0.
bool DatenSpeichern(const QString& dialogTitel);

// The largest file taken for a data file, several hundred times the largest one the program
// writes; a larger one is refused unread.
inline constexpr qint64 MaxDatendateiGroesse = 16 * 1024 * 1024;

// Loads a data file through the open dialog and redraws via Hooks().neuZeichnen() if set.
void DatenLaden();

// The titles of the save dialog: the menu command and toolbar, and the save before ending.
inline const QString TitelDatenSpeichern = QStringLiteral("Daten speichern unter...");
inline const QString TitelSpeichernBeenden = QStringLiteral("Speichern unter ... und BEENDEN !");

// Why a chosen file was not loaded: it is no data file at all (wrong header, no regular file, far
// too large), or it starts as one but cannot be read to its end (cut short, a broken line, a value
// out of its range, a read error).
enum class Ladefehlerart { KeinDatenfeld, Beschaedigt };

// Shows the window "ladefehler" (modeless) with the text for the kind of failure. The main window
// sets it at start-up.
extern std::function<void(Ladefehlerart)> LadefehlerZeigen;

// The main window's caption for a chosen data file: "Kalo.exe - " and the path, shortened to its
// first and last 20 characters around "..." when it is longer than 45 characters.
QString LadeTitel(const QString& pfad);

// The lines of the data file for the store, the unit with the locale's decimal separator.
QStringList DatenTextzeilen(const Modul& m);
// The lines of a file reader as the data-file reader takes them (the reader must outlive it).
Zeilenquelle ZeilenAus(Zeilenleser& leser);
// Reads the lines of a data file into m, all or nothing (see DatenEinlesen).
Ladeergebnis DatenAusTextzeilen(const QStringList& zeilen, Modul& m);
