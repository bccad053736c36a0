#include "LgsRechnen.h"

#include <benchmark/benchmark.h>

namespace {

// A regular 6 x 6 system with single-digit entries whose elimination stays within 32 bits.
LgsGitter Gitter() {
    const int zeilen[6][7] = {{1, 2, 0, 3, 1, 4, 1}, {2, 5, 1, 6, 2, 9, 2}, {0, 1, 3, 2, 1, 1, 3},
                              {3, 6, 1, 1, 4, 2, 4}, {1, 3, 2, 4, 6, 5, 5}, {2, 4, 1, 7, 3, 9, 6}};
    LgsGitter g;
    for (int k = 1; k <= LgsKaesten; ++k) {
        const int i = GitterZeile(k), j = GitterSpalte(k);
        g[k - 1] = std::to_string(zeilen[i - 1][j == 0 ? 6 : j - 1]);
    }
    return g;
}

void Loesen6x6(benchmark::State& state) {
    const LgsSystem s = GitterLesen(Gitter()).system;
    for (auto _ : state) {
        LgsErgebnis e = LgsLoesen(s, 6);
        benchmark::DoNotOptimize(e);
    }
    if (M().Rechenfehler != 0 || LgsLoesen(s, 6).art != LgsArt::Eindeutig) state.SkipWithError("nicht eindeutig gelöst");
}
BENCHMARK(Loesen6x6);

void LesenUndLoesen6x6(benchmark::State& state) {
    const LgsGitter g = Gitter();
    for (auto _ : state) {
        const GitterErgebnis gelesen = GitterLesen(g);
        LgsErgebnis e = LgsLoesen(gelesen.system, 6);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(LesenUndLoesen6x6);

void Inverse6x6(benchmark::State& state) {
    const LgsSystem s = GitterLesen(Gitter()).system;
    LgsQuadrat inverse;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Inversberechnen(s.a, 6, inverse));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Inverse6x6);

}  // namespace
