/*
 * Times single Random(0, 360) calls after seeding with setrandoms.
 */
#include <benchmark/benchmark.h>

#include "core/random.h"

static void BM_Random(benchmark::State& state) {
    setrandoms();
    for (auto _ : state) benchmark::DoNotOptimize(Random(0, 360));
}
BENCHMARK(BM_Random);
