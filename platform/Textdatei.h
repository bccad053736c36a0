// Text files of one value per line, as the program's files are kept: every line ended by CR LF,
// read back whether lines end in CR LF or LF alone.
#pragma once

#include <QByteArray>
#include <QFile>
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

// True for a regular file or a link to one. Nothing else is ever opened for reading: a named pipe
// or a device would keep the program waiting for good.
bool NormaleDatei(const QString& pfad);

// The lines of a text file (as TextZeilen); nothing when it cannot be read or is no regular file.
std::optional<QStringList> TextdateiLesen(const QString& pfad, Kodierung k);

// A text file read one line at a time (lines as TextZeilen gives them), reading no further than
// the lines asked for and no more than a given number of bytes in all, so that a file of any size
// costs no more memory than that.
class Zeilenleser {
public:
    Zeilenleser(const QString& pfad, Kodierung k, qint64 hoechstens);

    // False when the file cannot be opened or is no regular file.
    bool offen() const { return datei_.isOpen(); }
    // The next line; nothing at the end of the file, after a read error and beyond the limit
    // (fehler() tells these apart from the end).
    std::optional<QString> naechste();
    bool fehler() const { return fehler_; }
    // How many bytes of the file the lines handed out so far took.
    qint64 gelesen() const { return gelesen_; }

private:
    QFile datei_;
    Kodierung kodierung_;
    qint64 rest_;
    qint64 gelesen_ = 0;
    bool fehler_ = false;
};

// Writes the lines, each ended by CR LF, whole or not at all (DateiSchreiben): false when writing
// failed, and then the old file is as it was.
bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen, Kodierung k);
