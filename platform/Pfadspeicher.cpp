/*
 * Keeps the folder and the data-file name as two UTF-8 lines in a file in the program folder,
 * writing defaults on a failed read. PfadTeilen splits a full path into those two parts.
 */
#include "Pfadspeicher.h"
#include "Plattform.h"
#include "Textdatei.h"

namespace {
QString Speicherdatei() { return Programmordner() + "/path.scr"; }
}  // namespace

Pfadangaben PfadspeicherLesen() {
    const std::optional<QStringList> z = TextdateiLesen(Speicherdatei(), Kodierung::Utf8);
    if (z && z->size() >= 2) return {z->at(0), z->at(1)};
    const Pfadangaben vorgabe{Programmordner(), StandardDateiname};
    PfadspeicherSchreiben(vorgabe);
    return vorgabe;
}

bool PfadspeicherSchreiben(const Pfadangaben& p) {
    return TextdateiSchreiben(Speicherdatei(), {p.ordner, p.dateiname}, Kodierung::Utf8);
}

Pfadangaben PfadTeilen(const QString& pfad) {
    // The search starts at the second-last character, so a trailing slash is ignored: for "a/b/" i
    // is 1, which gives "a" and "b/". Paths under two characters become the name alone.
    const qsizetype i = pfad.size() < 2 ? -1 : pfad.lastIndexOf('/', pfad.size() - 2);
    if (i < 0) return {QString(), pfad};
    return {pfad.left(i), pfad.mid(i + 1)};
}
