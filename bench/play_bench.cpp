// Real play drawn into a real window: every stage and every boss from its practice start, the ship shooting and
// weaving, each game frame (simulation, drawing and display) timed on its own. Prints per scene the median and
// 99th-percentile frame time and the share of frames within the 16.7 ms budget of 60 frames per second.
// Needs a display (run under xvfb-run; Mesa's software renderer there); skipped without one.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "combat/bullet.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/session.h"

#include "bench_data.h"

namespace {

constexpr int kFrames = 1500;
constexpr double kBudgetMs = 1000.0 / 60;

// Shooting all the way; sideways in 20-frame sweeps, and up and down more slowly, so the ship crosses the
// bullet patterns. No bombs: they would clear the very bullets that make a scene heavy.
SessionInput WeaveInput(int f) {
    SessionInput in;
    in.shoot = true;
    const int side = (f / 20) % 4;
    in.left = side == 0;
    in.right = side == 2;
    const int height = (f / 45) % 4;
    in.up = height == 1;
    in.down = height == 3;
    return in;
}

int LiveBullets() {
    int n = 0;
    for (int k = 0; k <= PATI_LIMIT; ++k) n += Pati[k].alive == 1;
    return n;
}

// CPU time of every thread of the process (the software renderer's included): the work a frame costs, which
// a busy machine stretches less than the wall time.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> v, double p) {
    const size_t k = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + long(k), v.end());
    return v[k];
}

// Argument: the practice entry, a stage 1..6 or a boss 11..16.
void BM_PracticePlayDrawn(benchmark::State& state) {
    if (!ReadyToDraw(state)) return;
    const int practice = int(state.range(0));
    const GameSetup setup{1, 1, practice, 0, false, false, 0};
    // The game start and the stage set-up load pictures from "../data/".
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(GeneratedGameFolder());
    HeadlessSession s(true);
    std::vector<double> ms;
    ms.reserve(kFrames);
    int peakBullets = 0, restarts = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        ms.clear();
        const double cpu0 = ProcessCpuMs();
        s.Start(setup);
        for (int f = 0; f < kFrames; ++f) {
            // A run that ends (game over, or the boss beaten) starts again from the same practice entry.
            if (!s.InGame()) {
                s.Start(setup);
                ++restarts;
            }
            const auto t0 = std::chrono::steady_clock::now();
            s.Step(WeaveInput(f));
            const auto t1 = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            peakBullets = std::max(peakBullets, LiveBullets());
        }
        cpuMs = ProcessCpuMs() - cpu0;
        double total = 0;
        for (double v : ms) total += v;
        state.SetIterationTime(total / 1000);
    }
    std::filesystem::current_path(old);
    const auto within = std::count_if(ms.begin(), ms.end(), [](double v) { return v <= kBudgetMs; });
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["within_%"] = 100.0 * double(within) / double(ms.size());
    state.counters["cpu_ms/frame"] = cpuMs / double(ms.size());
    state.counters["peak_bullets"] = peakBullets;
    state.counters["restarts"] = restarts;
    state.SetLabel(practice > 10 ? "boss " + std::to_string(practice - 10) : "stage " + std::to_string(practice));
}
BENCHMARK(BM_PracticePlayDrawn)
    ->DenseRange(1, 6)
    ->DenseRange(11, 16)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
