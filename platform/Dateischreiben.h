// Writing a file whole or not at all. Every file the program writes goes through here: the bytes go
// to a temporary file beside the target, which replaces the target only after every write and the
// final flush succeeded. On any failure the target stays exactly as it was.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file written piece by piece, for writers that do not hold the whole content at once:
//
//   GanzeDatei d(pfad);
//   if (!d.oeffnen()) return false;
//   while (...) if (!d.schreiben(teil)) return false;  // the destructor throws the piece away
//   return d.abschliessen();
class GanzeDatei {
public:
    // An unfinished file is thrown away when the object goes; the target keeps its old content.
    explicit GanzeDatei(const QString& pfad);
    GanzeDatei(const GanzeDatei&) = delete;
    GanzeDatei& operator=(const GanzeDatei&) = delete;

    // Creates the temporary file; false when the folder cannot take it.
    bool oeffnen();
    // Appends the bytes; false when any of them could not be written, and from then on.
    bool schreiben(const char* daten, qint64 laenge);
    bool schreiben(const QByteArray& daten) { return schreiben(daten.constData(), daten.size()); }
    // Flushes, checks, and puts the file in place of the target. False, and the target unchanged,
    // when anything written so far failed, the flush failed, or the replacement failed.
    bool abschliessen();
    // Why the last step failed, as the system says it.
    QString fehlertext() const { return datei_.errorString(); }

private:
    QSaveFile datei_;
    bool fehler_ = false;
};

// Writes the bytes as the whole new content of the file (see GanzeDatei); true when they are there.
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt);
