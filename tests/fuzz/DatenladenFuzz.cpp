// Any bytes as a data file: no crash, no undefined behaviour; a refused file leaves the store as it
// was; an accepted one satisfies every limit of the format, writing it out and reading that back
// gives the same lines, and the main picture is redrawn from it as after "Daten laden" (a unit or a
// record the drawing cannot end with shows up as a timeout).
#include "Benutzer.h"
#include "Datendatei.h"
#include "Hauptbildumgebung.h"
#include "Textdatei.h"
#include "Zustand.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

bool BruchGueltig(const Bruch& b) { return b.Nenner > 0; }

bool PunktGueltig(const Punkt& p) { return BruchGueltig(p.x1) && BruchGueltig(p.x2) && BruchGueltig(p.x3); }

void GrenzenPruefen(const Modul& m) {
    Pruefen(m.Einheit > 0 && std::isfinite(m.Einheit) && std::isfinite(5 * m.Einheit));
    for (int n : {int(m.AnzPunkte), int(m.AnzVektoren), int(m.AnzGeraden), int(m.AnzEbenen), int(m.AnzKugeln),
                  int(m.AnzStreckenPQ), int(m.AnzGeradenPQ)})
        Pruefen(n >= 0 && n <= MaxObjekte);
    for (int i = 1; i <= m.AnzPunkte; ++i) Pruefen(PunktGueltig(m.Punkte[i]));
    for (int i = 1; i <= m.AnzKugeln; ++i) Pruefen(BruchGueltig(m.Kugeln[i].RadiusQuadrat));
    for (int i = 1; i <= m.AnzEbenen; ++i) Pruefen(BruchGueltig(m.Ebenen[i].d) && PunktGueltig(m.Ebenen[i].v));
    for (int i = 1; i <= m.AnzStreckenPQ; ++i)
        Pruefen(m.StreckenPQ[i].P >= 1 && m.StreckenPQ[i].P <= m.AnzPunkte && m.StreckenPQ[i].Q >= 1 &&
                m.StreckenPQ[i].Q <= m.AnzPunkte);
    for (int i = 1; i <= m.AnzGeradenPQ; ++i)
        Pruefen(m.GeradenPQ[i].P >= 1 && m.GeradenPQ[i].P <= m.AnzPunkte && m.GeradenPQ[i].Q >= 1 &&
                m.GeradenPQ[i].Q <= m.AnzPunkte);
}

// A user who cancels every message and picks no file.
class StummerBenutzer : public Benutzer {
public:
    Antwort meldung(const QString&, const QString&, Knoepfe, Symbol) override { return Antwort::Abbrechen; }
    void beep() override {}
    std::optional<QString> dateiOeffnen(const DateiAuswahl&) override { return std::nullopt; }
    std::optional<QString> dateiSpeichern(const DateiAuswahl&) override { return std::nullopt; }
    void modalZeigen(QWidget*) override {}
};

}  // namespace

// Qt stays up to the end of the process, so fontconfig's caches are never handed back: not a leak
// of the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // The main picture with its range line and blank background, under the offscreen platform; kept
    // to the end of the process, since Qt cannot be torn down by the exit handlers.
    static const Hauptbildumgebung* hauptbild = new Hauptbildumgebung;
    (void)hauptbild;

    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    NeuerZustand();
    M().AnzPunkte = 1;
    M().Punkte[1].Name = "vorher";
    const QStringList zeilen = TextZeilen(inhalt, Kodierung::Windows1252);
    if (DatenAusTextzeilen(zeilen, M()) != Ladeergebnis::Geladen) {
        Pruefen(M().AnzPunkte == 1 && M().Punkte[1].Name == "vorher" && M().Einheit == 2);
        return 0;
    }
    GrenzenPruefen(M());
    const QStringList geschrieben = DatenTextzeilen(M());
    auto wieder = std::make_unique<Modul>();
    Pruefen(DatenAusTextzeilen(geschrieben, *wieder) == Ladeergebnis::Geladen);
    Pruefen(DatenTextzeilen(*wieder) == geschrieben);
    // Drawing errors are reported through a message box, which the silent user answers.
    static StummerBenutzer stumm;
    setzeBenutzer(&stumm);
    NeuZeichnen();
    return 0;
}
