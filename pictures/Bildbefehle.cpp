/*
 * Saves the main picture through the user's save dialog and prints it with an error message on
 * failure. BildSpeichern loops between the path store, the save dialog and the overwrite question
 * until a file is written, the user cancels, or writing fails. After a write it stores the chosen
 * folder together with the current data-file name.
 */
#include "Bildbefehle.h"

#include "Benutzer.h"
#include "Bildfeld.h"
#include "Drucken.h"
#include "Fenster.h"
#include "Pfadspeicher.h"
#include "Zustand.h"

#include <QFileInfo>

namespace {
// These are page offsets in twips, handed to BildDrucken.
constexpr int DruckLinks = 2000;  // twips
constexpr int DruckOben = 500;
}  // namespace

BildDialog HauptbildDialog() {
    return {QStringLiteral("kalobild.bmp"), QStringLiteral("Grafik-Bitmap (*.bmp)"),
            QStringLiteral("Grafik speichern unter...")};
}

bool BildSpeichern(const Bildfeld& bild, const BildDialog& dialog) {
    // Each pass reads the path store again and reopens the dialog. "Nein" to the overwrite
    // question starts the next pass.
    for (;;) {
        const Pfadangaben p = PfadspeicherLesen();
        const std::optional<QString> ziel =
            benutzer().dateiSpeichern(DateiAuswahl{dialog.titel, dialog.filter, dialog.vorschlag, p.ordner});
        // Both a cancelled dialog and an empty path end the save without writing.
        if (!ziel || ziel->isEmpty()) return false;
        // Only "Ja" to the question writes over an existing file; any other answer goes back to
        // the dialog.
        if (QFileInfo::exists(*ziel) &&
            benutzer().meldung(*ziel + " schon vorhanden; überschreiben ?", "Warnung", Knoepfe::JaNein,
                               Symbol::Keins) != Antwort::Ja)
            continue;  // the dialog again; the file stays as it is

        // A failed write shows a message and returns false without touching the path store.
        if (!bild.Speichern(*ziel)) {
            benutzer().meldung("Das Bild konnte nicht gespeichert werden.", "Warnung", Knoepfe::OK, Symbol::Ausruf);
            return false;
        }
        // Before any data file the remembered name stays (a new path memory holds "kalodat.dat").
        QString dateiname = M().Dateiname.empty() ? p.dateiname : Q(M().Dateiname);
        // If neither the module nor the store holds a name, the standard name is written.
        if (dateiname.isEmpty()) dateiname = StandardDateiname;
        PfadspeicherSchreiben({PfadTeilen(*ziel).ordner, dateiname});
        return true;
    }
}

bool BildDruckenMelden(const Bildfeld& bild) {
    // The return value comes straight from BildDrucken; only a failure shows the message.
    if (BildDrucken(bild.bild(), DruckLinks, DruckOben)) return true;
    benutzer().meldung("Das Bild konnte nicht gedruckt werden.", "Warnung", Knoepfe::OK, Symbol::Ausruf);
    return false;
}
