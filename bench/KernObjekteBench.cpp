// What a user waits on when a dialog opens with full stores: every list text of 100 objects,
// and the exact routines a position dialog runs per click.
#include "Geometrie.h"
#include "Listentexte.h"
#include "Zustand.h"

#include <benchmark/benchmark.h>

namespace {

// Fills every slot from 1 to MaxObjekte of points, lines, planes and spheres with fractions that
// depend on the index, so each list text has distinct, non-trivial numbers to format.
void VolleSpeicher() {
    NeuerZustand();
    Modul& m = M();
    for (int i = 1; i <= MaxObjekte; ++i) {
        const Punkt p{{i, 3}, {-i, 7}, {2 * i + 1, 2}, "A"};
        m.Punkte[i] = p;
        m.Geraden[i].Aufpunkt = p;
        m.Geraden[i].Richtung = Punkt{{1, 1}, {-2, 3}, {i, 1}, ""};
        m.Ebenen[i].Normalenvektor = Punkt{{-1, 1}, {i, 5}, {3, 4}, ""};
        m.Ebenen[i].d = {i, 2};
        m.Kugeln[i].Mittelpunkt = p;
        m.Kugeln[i].RadiusQuadrat = {i * i, 4};
    }
    // Setting all four counts to MaxObjekte marks every filled slot as present in the store.
    m.AnzPunkte = m.AnzGeraden = m.AnzEbenen = m.AnzKugeln = MaxObjekte;
}

void ListenFuellen(benchmark::State& state) {
    VolleSpeicher();
    for (auto _ : state) {
        // Slots start at 1, as in the fill; slot 0 is never touched.
        for (int i = 1; i <= MaxObjekte; ++i) {
            benchmark::DoNotOptimize(PunktText("P", i));
            benchmark::DoNotOptimize(GeradeText("g", i));
            benchmark::DoNotOptimize(EbeneKoordText("E", i));
            benchmark::DoNotOptimize(EbeneParamText("E", i));
            benchmark::DoNotOptimize(KugelText("K", i));
            benchmark::DoNotOptimize(KugelFolgezeile("K", i));
        }
    }
    // Six texts are built per index on each pass, so the items processed are 6 * MaxObjekte per
    // iteration.
    state.SetItemsProcessed(state.iterations() * 6 * MaxObjekte);
}
BENCHMARK(ListenFuellen);

void SchnittUndLot(benchmark::State& state) {
    // Fixed inputs with mixed denominators; each iteration calls the three routines once on them,
    // counted as three items.
    const Punkt A{{1, 2}, {3, 1}, {-4, 3}, ""}, Q{{0, 1}, {5, 4}, {2, 1}, ""};
    const Vektor u{{1, 1}, {-2, 3}, {5, 1}, ""}, n{{3, 1}, {1, 2}, {-1, 1}, ""};
    for (auto _ : state) {
        benchmark::DoNotOptimize(SchnittGeradeEbene(A, u, Q, n));
        benchmark::DoNotOptimize(LotfusspunktGerade(Q, A, u));
        benchmark::DoNotOptimize(AbstandPunktEbene(A, n, Q));
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(SchnittUndLot);

}  // namespace
