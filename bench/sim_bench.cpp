// Headless simulation speed in whole game frames: a played stage 1 (PLAY through the boss to stage 2), and a
// saturated scene with every pool at its used capacity. Items processed = game frames.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/texts.h"
#include "flow/session.h"

namespace {

// Shots all the way, a short weave, a bomb now and then; at the boss, focused and close in.
SessionInput Stage1Input(int f) {
    SessionInput in;
    const bool boss = CURRENT_STAGE == 1 && Stage.clock > 2700;
    in.shoot = true;
    in.focus = boss;
    in.up = boss && Stage.clock < 2800;
    const int weave = (f / 10) % 4;
    in.left = weave == 0;
    in.right = weave == 2;
    in.bomb = f % 600 == 599;
    return in;
}

const GameSetup kStage1Game{3, 1, 0, 0, false, false, 0};

}  // namespace

// Stage 1 from PLAY to the change to stage 2 with scripted input, over and over. The ship is kept out of
// harm's way so that every pass plays the whole stage, boss included.
static void BM_Stage1Frames(benchmark::State& state) {
    HeadlessSession s;
    s.Start(kStage1Game);
    int f = 0;
    for (auto _ : state) {
        Player.invulnTimer = 1000;
        s.Step(Stage1Input(f++));
        if (!s.InGame() || CURRENT_STAGE != 1) {
            state.PauseTiming();
            s.Start(kStage1Game);
            f = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Stage1Frames)->Unit(benchmark::kMicrosecond);

namespace {

// Fills every free slot of every pool up to its used limit (the ring cursor is pointed at the free slot, so
// each creation lands there). Positions spread over the playfield; lifetimes long.
void Saturate(int f) {
    for (int k = 0; k <= PATI_LIMIT; ++k)
        if (!Pati[k].alive) {
            aAMMUS = k;
            ShootBullet(110 + (k * 37) % 580, 20 + (k * 53) % 560, 1.5f, float((k * 29) % 360), 1 + k % 10,
                        k % 3 == 0 ? BULLET_CURVE_CW : BULLET_SINGLE, false, -1);
        }
    for (int k = 0; k <= FPATI_LIMIT; ++k)
        if (!fPati[k].alive) {
            fAMMUS = k;
            ShootFriendlyBullet(150 + (k * 41) % 500, 300 + (k * 17) % 300, 2, 180, SHOT_MAIN, SHOT_IMG_BULLET1, 1);
        }
    for (int k = 0; k <= ITEM_LIMIT; ++k)
        if (!Item[k].alive) {
            aITEM = k;
            CreateItem(120 + (k * 31) % 560, (k * 23) % 300, k % 2 ? ITEM_MEDAL : ITEM_BOMB_FRAGMENT);
        }
    for (int k = 0; k <= PARTICLE_LIMIT; ++k)
        if (!Particle[k].alive) {
            aPARTICLE = k;
            CreateParticle((k * 13) % 800, (k * 7) % 600, 1, (k * 11) % 360, 1000, PARTICLE_EXPLOSION, 1.0f);
        }
    for (int k = 0; k <= EMITTER_LIMIT; ++k)
        if (!Emitter[k].alive) {
            aEMITTER = k;
            CreateEmitter((k * 19) % 800, (k * 3) % 600, 1000, 1000, PARTICLE_SPARK, EMIT_SINGLE, 5, 1 << 20, 0, 0, 0);
        }
    for (int k = 0; k <= BEMITTER_LIMIT; ++k)
        if (!BEmitter[k].alive) {
            aBEMITTER = k;
            CreateBulletEmitter(100 + (k * 47) % 600, 50 + (k * 13) % 300, 1000, 10, 10, 1);
        }
    static const int kTypes[] = {ENEMY_SATELLITE, ENEMY_COPTER, ENEMY_TANK, ENEMY5, ENEMY9, ENEMY13};
    for (int k = 0; k <= VIHU_LIMIT; ++k)
        if (!vihu[k].alive) {
            aENEMY = k;
            SpawnEnemy(100 + (k * 43) % 600, -50 + (k * 7) % 300, 0, 1, 1000000, kTypes[k % 6], k % 2, 1);
        }
    for (int k = 0; k <= POMO_LIMIT; ++k)
        if (!Pomo[k].alive) {
            aBOSS = k;
            SpawnBoss(BOSS_UKKO);
        }
    for (int k = 0; k <= BOMBABLE_LIMIT; ++k)
        if (!Bomb_target[k].alive) {
            aBOMBABLE = k;
            CreateBombable(100 + (k * 61) % 600, -200 + (k * 29) % 700, BOMBABLE_TESTBUILDING);
        }
    for (int k = 0; k <= SMOLDER_LIMIT; ++k)
        if (!Smolder[k].alive) {
            aSMOLDER = k;
            CreateSmolder((k * 37) % 800, (k * 19) % 600, SMOLDER_CRATER8);
        }
    for (int k = 0; k <= FLYTXT_LIMIT; ++k)
        if (!F_text[k].alive) {
            aFLYTXT = k;
            CreateText((k * 71) % 700, (k * 13) % 600, "10x", 1000, FLYTEXT_WHITE);
        }
    for (int k = 0; k < LASER_USED; ++k)
        fLaser(k, float(100 + (k * 7) % 600), float((k * 3) % 200), float((k * 11) % 360), 0.5f, LASER_WARNING);
    (void)f;
}

// The saturated scene played from a fresh start for a fixed number of frames: a hash of every frame's state
// digest. Speed work on the passes must leave it as recorded.
std::uint64_t SaturatedRunDigest(int frames) {
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 1, 0, false, false, 0});
    // The pools are filled before the first frame works out the rank factor: start it from this game's rank,
    // not from whatever an earlier game in the process left.
    xRANK = static_cast<float>(RANK / 10000000);
    std::uint64_t h = 1469598103934665603ull;
    for (int f = 0; f < frames && s.InGame(); ++f) {
        Player.invulnTimer = 1000;
        Saturate(f);
        SessionInput in;
        in.shoot = true;
        in.left = (f / 30) % 2 == 0;
        in.right = !in.left;
        s.Step(in);
        const StateDigest d = s.Digest();
        auto add = [&h](const auto& v) {
            unsigned char bytes[sizeof v];
            std::memcpy(bytes, &v, sizeof v);
            for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
        };
        add(d.randomState);
        add(d.score);
        add(d.lives);
        add(d.bombs);
        add(d.rank);
        add(d.stage);
        add(d.stageClock);
        add(d.shipX);
        add(d.shipY);
        add(d.poolHash);
    }
    return h;
}

// Recorded once the arithmetic took the stated types (double trigonometry), and checked unchanged by the speed
// work; only a deliberate change of the game's results may re-record it.
constexpr std::uint64_t kRecordedSaturatedDigest = 0x5586e7390cc93533ull;

}  // namespace

// A game frame with every pool full: enemy bullets, shots, items, particles, emitters, bullet emitters,
// enemies, boss slots, ground structures, decals, flying texts and armed lasers. The pools are topped up
// outside the timing before each frame. The label shows whether 600 frames of it end in the recorded state.
static void BM_SaturatedFrames(benchmark::State& state) {
    const std::uint64_t digest = SaturatedRunDigest(600);
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 1, 0, false, false, 0});
    int f = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!s.InGame()) s.Start(GameSetup{1, 1, 1, 0, false, false, 0});
        Player.invulnTimer = 1000;
        Saturate(f);
        state.ResumeTiming();
        SessionInput in;
        in.shoot = true;
        in.left = (f / 30) % 2 == 0;
        in.right = !in.left;
        s.Step(in);
        ++f;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    char label[96];
    std::snprintf(label, sizeof label, "state %016llx %s", static_cast<unsigned long long>(digest),
                  digest == kRecordedSaturatedDigest ? "as recorded" : "DIFFERS from the recorded state");
    state.SetLabel(label);
}
BENCHMARK(BM_SaturatedFrames)->Unit(benchmark::kMicrosecond);
