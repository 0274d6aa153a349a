// One game frame's drawing of a saturated playfield, rendered into a real window: every pool at its used
// capacity, drawn by the game's own passes (mixed textures and blend modes), then the HUD, then the display.
// Also prints the ratio of the frame time to a plain fill of the same number of pixels (x_fill).
// Needs a display (run under xvfb-run; Mesa's software renderer there); skipped without one.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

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
#include "platform/image.h"
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/view.h"
#include "platform/window.h"

#include "bench_data.h"

namespace {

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

// Passes every draw on to the window and adds up the screen pixels each one covers (its quad clipped to the
// window), so a frame can be compared with a plain fill of as many pixels.
class PixelCountingTarget final : public DrawTarget {
public:
    explicit PixelCountingTarget(Window& w) : win_(w) {}
    void Draw(const Sprite& s) override {
        win_.Draw(s);
        if (!s.GetImage() || s.GetImage()->Empty()) return;
        const IntRect& r = s.GetSubRect();
        AddQuad(s.GetPosition(), s.GetRotation(), s.GetScale(), s.GetCenter(), float(r.Width()), float(r.Height()));
    }
    void Draw(const Text& t) override {
        win_.Draw(t);
        const FloatRect r = t.GetRect();
        AddQuad({r.left, r.top}, 0, {1, 1}, {0, 0}, r.Width(), r.Height());
    }
    void Draw(const Shape& s) override {
        win_.Draw(s);
        const FloatRect& r = s.GetRect();
        const Vec2f c = s.GetCenter();
        AddQuad(s.GetPosition(), s.GetRotation(), s.GetScale(), {c.x - r.left, c.y - r.top}, r.Width(), r.Height());
    }
    void SetView(const View& v) override {
        win_.SetView(v);
        view_ = v.GetRect();
    }
    void Clear(Color c) override { win_.Clear(c); }
    bool IsReal() const override { return true; }
    double Pixels() const { return pixels_; }

private:
    // The sprite's corners as drawn (rotation counter-clockwise on screen), mapped through the view to the
    // 800 x 600 window, clipped to it; the area by the shoelace formula.
    void AddQuad(Vec2f pos, float rot, Vec2f scale, Vec2f centre, float w, float h) {
        const double a = rot * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
        std::vector<std::pair<double, double>> poly;
        const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        for (const auto& k : corners) {
            const double x = (k[0] - centre.x) * scale.x, y = (k[1] - centre.y) * scale.y;
            const double wx = pos.x + x * c + y * s, wy = pos.y - x * s + y * c;
            poly.push_back({(wx - view_.left) * 800 / view_.Width(), (wy - view_.top) * 600 / view_.Height()});
        }
        ClipAxis(poly, 0, 0, true);
        ClipAxis(poly, 0, 800, false);
        ClipAxis(poly, 1, 0, true);
        ClipAxis(poly, 1, 600, false);
        double area = 0;
        for (size_t k = 0; k < poly.size(); ++k) {
            const auto& p = poly[k];
            const auto& q = poly[(k + 1) % poly.size()];
            area += p.first * q.second - q.first * p.second;
        }
        pixels_ += std::fabs(area) / 2;
    }
    // One edge of Sutherland-Hodgman: keeps the part of the polygon on the inner side of coordinate = limit.
    static void ClipAxis(std::vector<std::pair<double, double>>& poly, int axis, double limit, bool keepAbove) {
        std::vector<std::pair<double, double>> out;
        auto coord = [axis](const std::pair<double, double>& p) { return axis == 0 ? p.first : p.second; };
        auto inside = [&](const std::pair<double, double>& p) { return keepAbove ? coord(p) >= limit : coord(p) <= limit; };
        for (size_t k = 0; k < poly.size(); ++k) {
            const auto& p = poly[k];
            const auto& q = poly[(k + 1) % poly.size()];
            if (inside(p)) out.push_back(p);
            if (inside(p) != inside(q)) {
                const double t = (limit - coord(p)) / (coord(q) - coord(p));
                out.push_back({p.first + t * (q.first - p.first), p.second + t * (q.second - p.second)});
            }
        }
        poly.swap(out);
    }

    Window& win_;
    FloatRect view_{0, 0, 800, 600};
    double pixels_ = 0;
};

void DrawSaturatedFrame(DrawTarget& target, const View& screen) {
    ArmLasers();
    target.SetView(screen);
    target.Clear(Color(0, 0, 0, 255));
    DrawPlayfield(target);
    target.SetView(screen);
    DrawHud(target);
}

// Milliseconds per frame of the renderer's plain limit: a clear, then `pixels` pixels filled by one batched
// draw of one smooth, opaque texture with ordinary alpha blending (whole-window quads and one strip), then the
// display.
double FillReferenceMs(Window& window, double pixels) {
    Image img;
    img.Create(64, 64);
    for (unsigned y = 0; y < 64; ++y)
        for (unsigned x = 0; x < 64; ++x) img.SetPixel(x, y, Color(x * 4, y * 4, (x ^ y) * 4, 255));
    Sprite quad(img);
    const View screen;
    auto frame = [&] {
        window.SetView(screen);
        window.Clear(Color(0, 0, 0, 255));
        double left = pixels;
        while (left > 0) {
            const double rows = std::min(600.0, left / 800);
            quad.SetScale(800.f / 64, float(rows) / 64);
            window.Draw(quad);
            left -= 800 * rows;
        }
        window.Display();
    };
    frame();  // the texture is made on first use
    constexpr int kFrames = 30;
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < kFrames; ++k) frame();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / kFrames;
}

void BM_RenderSaturatedPlayfield(benchmark::State& state) {
    if (!ReadyToDraw(state)) return;
    for (int k = 0; k < 5; ++k) IconG[k].sprite.SetImage(BombIconIMG);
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
    const auto wall0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        DrawSaturatedFrame(window, screen);
        window.Display();
    }
    const auto wall1 = std::chrono::steady_clock::now();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    const double ms = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
    const double frameMs = std::chrono::duration<double, std::milli>(wall1 - wall0).count() / double(state.iterations());
    state.counters["main_thread_ms"] = state.iterations() ? ms / double(state.iterations()) : 0;

    // How close the frame is to the renderer's limit: its time over that of filling as many pixels plainly.
    PixelCountingTarget counter(window);
    DrawSaturatedFrame(counter, screen);
    window.Display();
    const double fillMs = FillReferenceMs(window, counter.Pixels());
    state.counters["pixels"] = counter.Pixels();
    state.counters["fill_ms"] = fillMs;
    state.counters["x_fill"] = frameMs / fillMs;
    window.Close();
    ResetAllPools();
}
BENCHMARK(BM_RenderSaturatedPlayfield)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);

}  // namespace
