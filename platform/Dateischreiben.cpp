#include "Dateischreiben.h"

GanzeDatei::GanzeDatei(const QString& pfad) : datei_(pfad) {}

bool GanzeDatei::oeffnen() {
    // Unbuffered, so that each write reaches the system and reports its own failure.
    fehler_ = !datei_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return !fehler_;
}

bool GanzeDatei::schreiben(const char* daten, qint64 laenge) {
    while (!fehler_ && laenge > 0) {
        const qint64 n = datei_.isOpen() ? datei_.write(daten, laenge) : -1;
        if (n <= 0) fehler_ = true;
        else {
            daten += n;
            laenge -= n;
        }
    }
    return !fehler_;
}

bool GanzeDatei::abschliessen() {
    if (!datei_.isOpen()) return false;
    // commit() alone may report success after a flush that failed, so the flush and the device's
    // error state are checked first, and only a clean file replaces the target.
    if (fehler_ || !datei_.flush() || datei_.error() != QFileDevice::NoError) {
        fehler_ = true;
        datei_.cancelWriting();
        datei_.commit();  // discards the temporary file; the target is left alone
        return false;
    }
    return datei_.commit();
}

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    GanzeDatei d(pfad);
    return d.oeffnen() && d.schreiben(inhalt) && d.abschliessen();
}
