// Text files of one value per line, as the program's files are kept: every line ended by CR LF,
// read back whether lines end in CR LF or LF alone.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

enum class Kodierung {
    Windows1252,  // the data files, as the program has always written them
    Utf8,         // files that hold paths of this machine ("path.scr")
};

// Windows-1252 bytes of a text; a character the code page cannot hold becomes "?".
QByteArray NachWindows1252(const QString& text);
// The text of Windows-1252 bytes (the five unassigned bytes keep their own code points).
QString AusWindows1252(const QByteArray& bytes);

// The lines of a file's bytes: one trailing CR of each line is dropped, and a final line end
// does not start another line.
QStringList TextZeilen(const QByteArray& inhalt, Kodierung k);

// The lines of a text file (as TextZeilen); nothing when it cannot be read.
std::optional<QStringList> TextdateiLesen(const QString& pfad, Kodierung k);

// Writes the lines, each ended by CR LF, whole or not at all (DateiSchreiben): false when writing
// failed, and then the old file is as it was.
bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen, Kodierung k);
