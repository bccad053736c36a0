// The solver and the inverse beside FLINT's fmpq_mat_solve and fmpq_mat_inv on the same regular
// systems: four with integers -9 .. 9 for every size 1 to 6 and four 6 x 6 with thirds. Each
// iteration solves or inverts the next of the four, so the time is the mean over the set.
//   bench_linsys --benchmark_filter='Kalo|Flint'
#include "LgsRechnen.h"

#include <flint/fmpq_mat.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>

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

// The same system for both sides: the program's fractions and FLINT's matrices A and b.
struct FlintSystem {
    fmpq_mat_t a, b;
    explicit FlintSystem(int n) {
        fmpq_mat_init(a, n, n);
        fmpq_mat_init(b, n, 1);
    }
    ~FlintSystem() {
        fmpq_mat_clear(a);
        fmpq_mat_clear(b);
    }
    FlintSystem(const FlintSystem&) = delete;
    FlintSystem& operator=(const FlintSystem&) = delete;
};

constexpr int SatzGroesse = 4;

struct Satz {
    int n;
    std::array<LgsSystem, SatzGroesse> kalo;
    std::array<FlintSystem, SatzGroesse> flint;
    explicit Satz(int groesse) : n(groesse), flint{FlintSystem(groesse), FlintSystem(groesse), FlintSystem(groesse), FlintSystem(groesse)} {}
};

// Four regular n x n systems, entries z / nenner with z from -9 to 9 drawn from a fixed seed;
// a singular draw is drawn again. Everything beyond n is 0, as the grid reads it.
const Satz& Systeme(int n, int nenner) {
    static std::array<std::array<std::unique_ptr<Satz>, LgsMax + 1>, 4> saetze;
    std::unique_ptr<Satz>& satz = saetze[nenner][n];
    if (satz) return *satz;
    satz = std::make_unique<Satz>(n);
    std::mt19937 zufall(static_cast<std::uint32_t>(1000 * n + nenner));
    for (int t = 0; t < SatzGroesse; ++t) {
        LgsSystem& s = satz->kalo[t];
        FlintSystem& f = satz->flint[t];
        fmpq_t det;
        fmpq_init(det);
        do {
            for (int i = 1; i <= LgsMax; ++i)
                for (int j = 0; j <= LgsMax; ++j) {
                    const bool drin = i <= n && j <= n;
                    const std::int32_t z = drin ? static_cast<std::int32_t>(zufall() % 19) - 9 : 0;
                    Bruch x{z, nenner};
                    (j == 0 ? s.b[i] : s.a[i][j]) = Kuerzen(x);
                    if (!drin) continue;
                    fmpq_t q;
                    fmpq_init(q);
                    fmpq_set_si(q, z, static_cast<ulong>(nenner));
                    fmpq_set(j == 0 ? fmpq_mat_entry(f.b, i - 1, 0) : fmpq_mat_entry(f.a, i - 1, j - 1), q);
                    fmpq_clear(q);
                }
            fmpq_mat_det(det, f.a);
        } while (fmpq_is_zero(det));
        fmpq_clear(det);
    }
    return *satz;
}

int Groesse(const benchmark::State& state) { return static_cast<int>(state.range(1)); }
int Nenner(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void LoesenKalo(benchmark::State& state) {
    const Satz& s = Systeme(Groesse(state), Nenner(state));
    int t = 0;
    for (auto _ : state) {
        LgsErgebnis e = LgsLoesen(s.kalo[t], s.n);
        benchmark::DoNotOptimize(e);
        t = (t + 1) % SatzGroesse;
    }
    for (const LgsSystem& sys : s.kalo)
        if (LgsLoesen(sys, s.n).art != LgsArt::Eindeutig || M().Rechenfehler != 0) state.SkipWithError("nicht eindeutig gelöst");
}

void LoesenFlint(benchmark::State& state) {
    const Satz& s = Systeme(Groesse(state), Nenner(state));
    fmpq_mat_t x;
    fmpq_mat_init(x, s.n, 1);
    int t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fmpq_mat_solve(x, s.flint[t].a, s.flint[t].b));
        benchmark::ClobberMemory();
        t = (t + 1) % SatzGroesse;
    }
    fmpq_mat_clear(x);
}

void InverseKalo(benchmark::State& state) {
    const Satz& s = Systeme(Groesse(state), Nenner(state));
    LgsQuadrat inverse;
    int t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Inversberechnen(s.kalo[t].a, s.n, inverse));
        benchmark::ClobberMemory();
        t = (t + 1) % SatzGroesse;
    }
    for (const LgsSystem& sys : s.kalo)
        if (Inversberechnen(sys.a, s.n, inverse) != InversArt::Vorhanden) state.SkipWithError("keine Inverse");
}

void InverseFlint(benchmark::State& state) {
    const Satz& s = Systeme(Groesse(state), Nenner(state));
    fmpq_mat_t inverse;
    fmpq_mat_init(inverse, s.n, s.n);
    int t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fmpq_mat_inv(inverse, s.flint[t].a));
        benchmark::ClobberMemory();
        t = (t + 1) % SatzGroesse;
    }
    fmpq_mat_clear(inverse);
}

// Integers (denominator 1) for sizes 1 to 6, thirds (denominator 3) for 6 x 6.
void Faelle(benchmark::internal::Benchmark* b) {
    b->ArgNames({"nenner", "n"});
    for (int n = 1; n <= LgsMax; ++n) b->Args({1, n});
    b->Args({3, LgsMax});
}
BENCHMARK(LoesenKalo)->Apply(Faelle);
BENCHMARK(LoesenFlint)->Apply(Faelle);
BENCHMARK(InverseKalo)->Apply(Faelle);
BENCHMARK(InverseFlint)->Apply(Faelle);

}  // namespace
