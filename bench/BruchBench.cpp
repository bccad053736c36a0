/*
 * Measures the four checked fraction operations on one fixed pair and the text parser on five
 * inputs. Items processed count each operation or each parsed text once.
 */
#include "Bruch.h"
#include "Parser.h"

#include <benchmark/benchmark.h>

namespace {

void Operationen(benchmark::State& state) {
    Bruch a{355, 113}, b{-22, 7};
    for (auto _ : state) {
        Bruch s = BruchPlus(a, b);
        Bruch d = BruchMinus(a, b);
        Bruch p = BruchMal(a, b);
        Bruch q = BruchDurch(a, b);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(q);
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(Operationen);

void Parser(benchmark::State& state) {
    // Five differently written numbers, so each pass parses an integer, decimals with comma and
    // with point, a negative fraction and an exponent text.
    const std::string texte[] = {"7", "-1,25", "0.123456789", "-6/8", "1e5"};
    for (auto _ : state)
        for (const auto& t : texte) benchmark::DoNotOptimize(BruchAusText(t));
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(Parser);

}  // namespace
