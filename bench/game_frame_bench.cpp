#include <benchmark/benchmark.h>

#include "combat/enemy.h"
#include "flow/session.h"

// Whole headless game frames of a practice run with the ship moving and shooting among enemies.
static void BM_HeadlessGameFrame(benchmark::State& state) {
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 1, 0, false, false, 0});
    int f = 0;
    for (auto _ : state) {
        if (f % 60 == 0) SpawnEnemy(100 + (f * 37) % 600, -40, 0, 2, 30, ENEMY_COPTER, 0, 0);
        SessionInput in;
        in.shoot = true;
        in.left = (f / 50) % 2 == 0;
        in.right = !in.left;
        s.Step(in);
        if (!s.InGame()) s.Start(GameSetup{1, 1, 1, 0, false, false, 0});
        ++f;
    }
}
BENCHMARK(BM_HeadlessGameFrame);
