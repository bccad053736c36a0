// One full redraw of the main picture with a full store: 100 points, 100 lines, 100 segments and
// 100 lines through two points, all flagged, on a shown picture.
#include "Hauptbildumgebung.h"
#include "Zustand.h"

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
    Hauptbildumgebung umgebung;
    VollerSpeicher();
    for (auto _ : state) NeuZeichnen();
}
BENCHMARK(VolleNeuzeichnung)->Unit(benchmark::kMillisecond);

}  // namespace
