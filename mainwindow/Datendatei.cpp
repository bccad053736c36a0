#include "Datendatei.h"

#include "Benutzer.h"
#include "Datenformat.h"
#include "Fenster.h"
#include "Hooks.h"
#include "Pfadspeicher.h"
#include "Textdatei.h"
#include "Zahltext.h"
#include "Zustand.h"

#include <QFileInfo>

std::function<void(Ladefehlerart)> LadefehlerZeigen;

namespace {

const QString DateiFilter = QStringLiteral("Kalo-Daten (*.dat)");

// Reads the path memory; Dateiname takes its second line.
Pfadangaben PfadeHolen() {
    const Pfadangaben p = PfadspeicherLesen();
    M().Dateiname = S(p.dateiname);
    return p;
}

// Remembers the folder and name of a file that was completely written or read.
void PfadeMerken(const QString& pfad) {
    const Pfadangaben p = PfadTeilen(pfad);
    M().Dateiname = S(p.dateiname);
    PfadspeicherSchreiben(p);  // where it cannot be written, the values in memory go on
}

// Clears the picture and draws everything flagged, with the main window disabled meanwhile.
void Neuzeichnen() {
    QWidget* haupt = Fenster::hauptfenster();
    if (haupt) haupt->setEnabled(false);
    if (Hooks().neuZeichnen) Hooks().neuZeichnen();
    if (haupt) haupt->setEnabled(true);
}

void LadefehlerMelden(Ladefehlerart art) {
    if (LadefehlerZeigen) LadefehlerZeigen(art);
}

bool NichtGeschrieben() {
    M().Rechenfehler = 2;
    return false;
}

}  // namespace

QStringList DatenTextzeilen(const Modul& m) {
    QStringList zeilen;
    for (const std::string& z : DatenZeilen(m, S(ZahlText(m.Einheit)))) zeilen << Q(z);
    return zeilen;
}

Ladeergebnis DatenAusTextzeilen(const QStringList& zeilen, Modul& m) {
    std::vector<std::string> text;
    text.reserve(zeilen.size());
    for (const QString& z : zeilen) text.push_back(S(z));
    return DatenEinlesen(text, m);
}

Zeilenquelle ZeilenAus(Zeilenleser& leser) {
    return [&leser]() -> std::optional<std::string> {
        const std::optional<QString> z = leser.naechste();
        return z ? std::optional(S(*z)) : std::nullopt;
    };
}

QString LadeTitel(const QString& pfad) {
    const QString vorne = QStringLiteral("Kalo.exe - ");
    if (pfad.size() <= 45) return vorne + pfad;
    return vorne + pfad.left(20) + "..." + pfad.right(20);
}

bool DatenSpeichern(const QString& dialogTitel) {
    Modul& m = M();
    if (m.Geaendert == 0) benutzer().beep();
    m.Rechenfehler = 0;
    const Pfadangaben p = PfadeHolen();

    const std::optional<QString> ziel =
        benutzer().dateiSpeichern(DateiAuswahl{dialogTitel, DateiFilter, p.dateiname, p.ordner});
    if (!ziel || ziel->isEmpty()) return NichtGeschrieben();
    if (QFileInfo::exists(*ziel) &&
        benutzer().meldung(*ziel + " schon vorhanden; überschreiben ?", "Warnung", Knoepfe::JaNein, Symbol::Keins) !=
            Antwort::Ja)
        return NichtGeschrieben();

    if (!TextdateiSchreiben(*ziel, DatenTextzeilen(m), Kodierung::Windows1252)) {
        benutzer().meldung("Die Datei konnte nicht gespeichert werden.", "Warnung", Knoepfe::OK, Symbol::Ausruf);
        return NichtGeschrieben();
    }
    m.Geaendert = 0;
    PfadeMerken(*ziel);
    return true;
}

void DatenLaden() {
    M().AllesZeichnenModus = 0;
    M().DialogZustand = 0;
    M().DialogModus = 0;
    const Pfadangaben p = PfadeHolen();

    const std::optional<QString> pfad =
        benutzer().dateiOeffnen(DateiAuswahl{QStringLiteral("Daten laden"), DateiFilter, p.dateiname, p.ordner});
    EreignisseAbarbeiten();
    EreignisseAbarbeiten();
    if (!pfad || pfad->isEmpty()) {
        Neuzeichnen();
        return;
    }
    if (QWidget* haupt = Fenster::hauptfenster()) haupt->setWindowTitle(LadeTitel(*pfad));

    // Only a regular file is opened (a named pipe would wait for a writer for good), and one far
    // larger than any data file is not read at all.
    if (!NormaleDatei(*pfad) || QFileInfo(*pfad).size() > MaxDatendateiGroesse) {
        LadefehlerMelden(Ladefehlerart::KeinDatenfeld);
        return;
    }
    Zeilenleser leser(*pfad, Kodierung::Windows1252, MaxDatendateiGroesse);
    Ladeergebnis ergebnis = DatenEinlesen(ZeilenAus(leser), M());
    if (leser.fehler()) ergebnis = Ladeergebnis::Fehlerhaft;  // what was read cannot be trusted
    switch (ergebnis) {
    case Ladeergebnis::FalscherKopf:
        LadefehlerMelden(Ladefehlerart::KeinDatenfeld);  // nothing loaded, nothing redrawn
        return;
    case Ladeergebnis::Fehlerhaft:
        LadefehlerMelden(Ladefehlerart::Beschaedigt);
        Neuzeichnen();
        return;
    case Ladeergebnis::Geladen:
        break;
    }
    M().Geaendert = 0;
    PfadeMerken(*pfad);
    Neuzeichnen();
}
