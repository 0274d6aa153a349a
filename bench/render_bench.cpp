// One game frame's drawing of a saturated playfield, rendered into a real window: every pool at its used
// capacity, drawn by the game's own passes (mixed textures and blend modes), then the HUD, then the display.
// Needs a display (run under xvfb-run; Mesa's software renderer there); skipped without one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/game/game_frame.h"
#include "platform/view.h"
#include "platform/window.h"

namespace {
namespace fs = std::filesystem;

// The generated data tree, made once next to the benchmark's own build.
bool LoadGeneratedData() {
    static int state = 0;  // 0 not tried, 1 loaded, -1 failed
    if (state != 0) return state == 1;
    state = -1;
    std::random_device rd;
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const fs::path root = fs::temp_directory_path() / ("tyrn-bench-" + std::to_string(getpid()) + "-" +
                                                       std::to_string(rd()));
    fs::create_directories(root / "game");
    std::string cmd = "\"";
    cmd += (exe.parent_path() / "datagen").string() + "\" \"" + (root / "data").string() + "\" >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0 || !fs::exists(root / "data" / ".complete")) return false;
    const fs::path old = fs::current_path();
    fs::current_path(root / "game");
    InitGame();
    fs::current_path(old);
    std::error_code ec;
    fs::remove_all(root, ec);
    BuildFixedDrawables();
    for (int k = 0; k < 5; ++k) IconG[k].sprite.SetImage(BombIconIMG);
    state = 1;
    return true;
}

// Every pool filled to the slots the game walks, with the mix a heavy fight has: effects come in bursts of one
// kind, bullets in volleys of one look.
void SaturatePools() {
    ResetAllPools();
    setrandoms();
    aAMMUS = fAMMUS = aITEM = aPARTICLE = aEMITTER = aBEMITTER = aENEMY = aBOSS = 0;
    aBOMBABLE = aSMOLDER = aFLYTXT = 0;
    InitLaser();
    MULTIBULLET = 1;
    xRANK = 0.5f;

    const int bulletLooks[] = {BULLET_IMG_LARGE, BULLET_IMG_NEEDLE, BULLET_IMG_MEDIUM_A, BULLET_IMG_MEDIUM_SPIN,
                               BULLET_IMG_SMALL, BULLET_IMG_MEDIUM_B, BULLET_IMG_MEDIUM_C, BULLET_IMG_TINY};
    for (int n = 0; n <= PATI_LIMIT; ++n)
        ShootBullet(20 + (n * 37) % 760, 20 + (n * 53) % 560, 0, float(n * 7), bulletLooks[(n / 40) % 8],
                    BULLET_SINGLE, false, -1);

    const int particleTypes[] = {PARTICLE_BULLET_SPARK, PARTICLE_SPARK,     PARTICLE_HIT,
                                 PARTICLE_BASE_EXPLOSION, PARTICLE_SHRAPNEL, PARTICLE_SMALL_EXPLOSION,
                                 PARTICLE_GLOW,         PARTICLE_EXPLOSION};
    for (int n = 0; n <= PARTICLE_LIMIT; ++n)
        CreateParticle(30 + (n * 29) % 740, 30 + (n * 41) % 540, 0, n * 11, 1 << 30, particleTypes[(n / 25) % 8],
                       1.0f);

    const int enemyTypes[] = {ENEMY_SATELLITE, ENEMY_BIG_TANK, ENEMY4,  ENEMY5,  ENEMY_TANK, ENEMY_COPTER,
                              ENEMY_MIDSHIP,   ENEMY9,         ENEMY10, ENEMY11, ENEMY12,    ENEMY13};
    for (int n = 0; n <= VIHU_WALK; ++n)
        SpawnEnemy(40 + (n * 31) % 720, 40 + (n * 23) % 500, 0, 0, 10, enemyTypes[(n / 10) % 12], 0, 0);
    for (int n = 0; n <= VIHU_WALK; ++n) {
        vihu[n].sprite.SetPosition(40.f + (n * 31) % 720, 40.f + (n * 23) % 500);
        vihu[n].turret.SetPosition(40.f + (n * 31) % 720, 40.f + (n * 23) % 500);
    }

    const int bossKinds[] = {BOSS_FINAL, BOSS_GROUNDHOG, MIDBOSS_44, MIDBOSS_63, BOSS_NIMBUS};
    for (int kind : bossKinds) SpawnBoss(kind);
    for (int s = 0; s <= POMO_WALK; ++s) {
        boss& B = Pomo[s];
        if (!B.alive) continue;
        const float cx = 150.f + 120 * s, cy = 150.f + 40 * s;
        B.core.sprite.SetPosition(cx, cy);
        B.hitBox.sprite.SetPosition(cx, cy);
        for (int k = 0; k < BOSS_PARTS_USED; ++k) B.part[k].sprite.SetPosition(cx + B.part[k].offsetX, cy + B.part[k].offsetY);
    }

    const int buildings[] = {BOMBABLE_TESTBUILDING, BOMBABLE_HANGAR, BOMBABLE_BUILDING3, BOMBABLE_BUILDING4,
                             BOMBABLE_PIPE, BOMBABLE_STAGE6_PIPE};
    for (int n = 0; n <= BOMBABLE_LIMIT; ++n) CreateBombable(50 + (n * 97) % 700, 50 + (n * 61) % 500, buildings[n % 6]);

    const int items[] = {ITEM_MEDAL, ITEM_BOMB_FRAGMENT, ITEM_GROUND_MEDAL};
    for (int n = 0; n <= ITEM_LIMIT; ++n) CreateItem(30 + (n * 43) % 740, 30 + (n * 19) % 540, items[(n / 10) % 3]);

    for (int n = 0; n <= FPATI_LIMIT; ++n)
        ShootFriendlyBullet(200 + (n * 13) % 400, 100 + (n * 17) % 450, 0, 180, SHOT_MAIN,
                            n % 2 ? SHOT_IMG_BULLET1 : SHOT_IMG_FLAME, 1);
    for (int n = 0; n <= FLYTXT_LIMIT; ++n) CreateText(50 + (n * 71) % 700, 50 + (n * 37) % 500, "12800", 1 << 30, 1 + n % 3);

    Player.sprite.SetPosition(400, 450);
    Player.inPlay = true;
    Player.invulnTimer = 0;  // no shield, and the beams cannot kill
    BULLET_GLOW_ON = true;
    bulletcolor = 0;
    aika = 1;
    LIVES = 3;
    BOMB_FRAGMENTS[0] = 100;
    SCORE = 1234560;
    gamemode = 1;
}

// The beam scripts re-arm their slots every frame.
void ArmLasers() {
    for (int n = 0; n < LASER_USED; ++n)
        fLaser(n, 20.f + (n * 37) % 760, 0, float((n * 13) % 90) - 45, 0.5f, n % 3 ? LASER_FIRING : LASER_WARNING);
}

void BM_RenderSaturatedPlayfield(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    if (!LoadGeneratedData()) {
        state.SkipWithError("datagen did not produce a complete tree");
        return;
    }
    Window window;
    window.Create(800, 600, "render bench", false, false);
    // Argument 0 draws every sprite on its own; 1 batches runs of sprites sharing texture and blend mode.
    window.SetSpriteBatching(state.range(0) != 0);
    SaturatePools();
    const View screen;
    // The time column is wall time per frame, the CPU column every thread of the process (the software
    // renderer's included); `main_thread_ms` is what the game's own thread spends, submission included.
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (auto _ : state) {
        ArmLasers();
        window.SetView(screen);
        window.Clear(Color(0, 0, 0, 255));
        DrawPlayfield(window);
        window.SetView(screen);
        DrawHud(window);
        window.Display();
    }
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    const double ms = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
    state.counters["main_thread_ms"] = state.iterations() ? ms / double(state.iterations()) : 0;
    window.Close();
    ResetAllPools();
}
BENCHMARK(BM_RenderSaturatedPlayfield)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);

}  // namespace
