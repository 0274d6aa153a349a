/*
 * Two microbenchmarks of one frame's update passes over pools filled before timing starts. Each
 * resets every pool before and after, so the benchmarks do not see each other's leftovers.
 */
#include <benchmark/benchmark.h>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"

// One game frame's enemy-bullet pass over a full pool of still bullets.
static void BM_UpdateBulletsFullPool(benchmark::State& state) {
    ResetAllPools();
    setrandoms();
    // A zero cursor with single bullets lets each ShootBullet take the next slot in turn.
    aAMMUS = 0;
    MULTIBULLET = 1;
    // The ship sits at y 5000, far from every bullet, which spans x 100..699 and y 50..549.
    Player.sprite.SetPosition(400, 5000);
    for (int n = 0; n <= PATI_LIMIT; ++n)
        ShootBullet(100 + n % 600, 50 + n % 500, 0, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, -1);
    for (auto _ : state) {
        vihupateja = 0;
        update_bullets();
    }
    ResetAllPools();
}
BENCHMARK(BM_UpdateBulletsFullPool);

// One frame of the particle and emitter passes over full pools.
static void BM_UpdateEffectsFullPools(benchmark::State& state) {
    ResetAllPools();
    setrandoms();
    aPARTICLE = aEMITTER = 0;
    // The loop bound is inclusive, so every slot up to the limit is taken; the 1 << 30 argument
    // keeps the pools from emptying during the timed loop.
    for (int n = 0; n <= PARTICLE_LIMIT; ++n) CreateParticle(n % 800, n % 600, 1, n, 1 << 30, PARTICLE_EXPLOSION, 1);
    for (int n = 0; n <= EMITTER_LIMIT; ++n)
        CreateEmitter(400, 300, 1 << 30, 1 << 30, PARTICLE_SPARK, EMIT_SINGLE, 5, 1 << 30, 0, 0, 0);
    for (auto _ : state) {
        update_emitters();
        update_particles();
    }
    ResetAllPools();
}
BENCHMARK(BM_UpdateEffectsFullPools);
