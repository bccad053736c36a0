// One full redraw of the main picture with a full store: 100 points, 100 lines, 100 segments and
// 100 lines through two points, all flagged, on a shown picture.
#include "Bildfeld.h"
#include "Plattform.h"
#include "Zeichnen.h"
#include "Zustand.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void VollerSpeicher() {
    NeuerZustand();
    Modul& m = M();
    m.Einheit = 2;
    for (int i = 1; i <= MaxObjekte; ++i) {
        const Bruch a{i % 9, 2}, b{(i * 7) % 11, 3}, c{(i * 5) % 13, 4};
        m.Punkte[i] = {a, b, c, "P" + std::to_string(i)};
        m.PunktZeichnenFlag[i] = Wahr;
        m.Geraden[i] = {{b, c, a, ""}, {Bruch{1, 1}, Bruch{i % 3, 1}, Bruch{-(i % 4) - 1, 1}, ""}, {}, "g"};
        m.GeradeZeichnenFlag[i] = Wahr;
        const auto p = static_cast<std::int16_t>(i), q = static_cast<std::int16_t>(i % MaxObjekte + 1);
        m.StreckenPQ[i] = {Wahr, p, q};
        m.GeradenPQ[i] = {Wahr, q, p};
    }
    m.AnzPunkte = m.AnzGeraden = MaxObjekte;
    m.AnzStreckenPQ = m.AnzGeradenPQ = MaxObjekte;
}

void VolleNeuzeichnung(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_bild";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    SchriftLaden();
    QTemporaryDir ordner;
    setzeProgrammordner(ordner.path());
    QWidget fenster;
    Bildfeld bild(421, 421, 2, &fenster);
    QLabel zeile(&fenster);
    zeile.move(0, 430);
    bild.Speichern(ordner.filePath("leer.img"));
    fenster.show();
    setzeHauptbild(&bild, &zeile);
    VollerSpeicher();
    for (auto _ : state) NeuZeichnen();
    setzeHauptbild(nullptr, nullptr);
}
BENCHMARK(VolleNeuzeichnung)->Unit(benchmark::kMillisecond);

}  // namespace
