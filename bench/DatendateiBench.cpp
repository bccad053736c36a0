// "Daten speichern" and "Daten laden" with every store full (100 objects of each kind and both
// draw lists full), through the real commands and real files in a temporary folder.
#include "Benutzer.h"
#include "Datendatei.h"
#include "Plattform.h"
#include "VollerBestand.h"
#include "Zustand.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A user who always picks the same file and agrees to overwrite it.
class FesterBenutzer : public Benutzer {
public:
    explicit FesterBenutzer(QString pfad) : pfad_(std::move(pfad)) {}
    Antwort meldung(const QString&, const QString&, Knoepfe, Symbol) override { return Antwort::Ja; }
    void beep() override {}
    std::optional<QString> dateiOeffnen(const DateiAuswahl&) override { return pfad_; }
    std::optional<QString> dateiSpeichern(const DateiAuswahl&) override { return pfad_; }
    void modalZeigen(QWidget*) override {}

private:
    QString pfad_;
};

struct Umgebung {
    Umgebung() : app(argc, argv), benutzer(ordner.path() + "/voll.dat") {
        setzeProgrammordner(ordner.path());
        setzeBenutzer(&benutzer);
    }
    int argc = 1;
    char name[16] = "bench";
    char* argv[2] = {name, nullptr};
    QCoreApplication app;
    QTemporaryDir ordner;
    FesterBenutzer benutzer;
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

void Vorbereiten() {
    umgebung();
    NeuerZustand();
    VollenBestandFuellen(M());
    M().Geaendert = 1;
}

void BM_SpeichernUndLaden(benchmark::State& state) {
    Vorbereiten();
    for (auto _ : state) {
        if (!DatenSpeichern(TitelDatenSpeichern)) state.SkipWithError("nicht gespeichert");
        DatenLaden();
    }
}
BENCHMARK(BM_SpeichernUndLaden)->Unit(benchmark::kMillisecond);

void BM_Speichern(benchmark::State& state) {
    Vorbereiten();
    for (auto _ : state) DatenSpeichern(TitelDatenSpeichern);
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
    Vorbereiten();
    DatenSpeichern(TitelDatenSpeichern);
    for (auto _ : state) DatenLaden();
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);

}  // namespace
