// Stage 5: the supply line, crossing squadrons and heavy gunships, the mid-boss, then PIPESPIDER.
#include <cmath>

#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "flow/stages/stage_script.h"

namespace {

// Hit points 15 and angle 0 are fixed. The timeline rows pair mode 2 with variant 3, or mode 1
// with variant 2; SineCopters also uses mode 0 with variant 1.
ScriptCall Copter(int x, int y, int mode, int variant) { return Enemy(x, y, 0, 0, 15, ENEMY_COPTER, mode, variant); }
// Pipes are bombables, and the rows stack them vertically at x 400.
ScriptCall Pipe(int x, int y) { return Bombable(x, y, BOMBABLE_PIPE); }
// Fourth argument 1.5, 235 hit points, mode 0 and variant 3. The 10500 row builds its ENEMY26
// directly instead, with fourth argument 0, mode 2 and variant 2.
ScriptCall Enemy26(int x, int y) { return Enemy(x, y, 0, 1.5, 235, ENEMY26, 0, 3); }
// Every stage 5 ENEMY10 from this helper has 350 hit points, mode 2 and variant 2. The 10500 row
// builds two directly with 305 hit points and variant 3.
ScriptCall Enemy10(int x, int y) { return Enemy(x, y, 0, 0, 350, ENEMY10, 2, 2); }
// The hit points (600 or 650) and the mode (1 or 2) come from each row; the other arguments are
// fixed.
ScriptCall Enemy25(int x, int y, int hp, int mode) { return Enemy(x, y, 0, 0, hp, ENEMY25, mode, 1); }
// Always spawned at (-200, 100), left of x 0. Only the hit points differ between rows: 1400, 1200,
// 1300 and 1400.
ScriptCall Enemy24(int hp) { return Enemy(-200, 100, 0, 1, hp, ENEMY24, 1, 1); }

// A fast line of nine ENEMY21, 85 pixels apart, coming in from (x, y) stepping by (dx, dy).
std::vector<ScriptCall> Line21(int x, int y, int dx, int dy, float angle) {
    // Nine spawns, k = 0..8. Line21(900, 200, 85, 0, -90) puts them at x 900, 985, ... 1580 on y
    // 200, while Line21(350, -100, 0, -85, 0) stacks them at x 350 from y -100 up to -780.
    std::vector<ScriptCall> calls;
    for (int k = 0; k <= 8; ++k) calls.push_back(Enemy(x + dx * k, y + dy * k, angle, 15, 15, ENEMY21, 0, 1));
    return calls;
}

// A column of six ENEMY21 straight down at x, 90 pixels apart.
std::vector<ScriptCall> Column21(int x, int y) {
    // Six spawns, k = 0..5; for example, Column21(500, -100) covers y -100 to -550.
    std::vector<ScriptCall> calls;
    for (int k = 0; k <= 5; ++k) calls.push_back(Enemy(x, y - 90 * k, 0, 15, 15, ENEMY21, 0, 1));
    return calls;
}

// a is taken by value, so the caller's vector is untouched. The entries of b are appended after
// those of a, so the column spawns first and the extras after it.
std::vector<ScriptCall> Concat(std::vector<ScriptCall> a, const std::vector<ScriptCall>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int Clock() { return Stage.clock; }
// The copter bob: the clock over 5, as a whole number, taken as radians.
int Bob(int t) { return static_cast<int>(80 * std::cos(static_cast<double>(t / 5)) - 300); }

// A copter every 20 frames weaving across the top, an ENEMY12 from the other side every 80.
void SineCopters() {
    // Runs on every frame from 61 to 799; the modulo tests below pick out the spawn frames.
    const int t = Clock();
    // When STAGE_BIG_ENEMIES_SCREEN is exactly 1, this skips both the copter and the ENEMY12 of
    // this frame.
    if (STAGE_BIG_ENEMIES_SCREEN == 1) return;
    if (t % 20 == 0) {
        // This is a real division, unlike the one in Bob. At t = 80, sin(0.5) ≈ 0.479, so x = 567.
        const int x = static_cast<int>(400 + 350 * std::sin(t / 160.0));
        // The modes alternate: multiples of 40 give mode 1 with variant 2, and the other multiples
        // of 20 give mode 0 with variant 1.
        if (t % 40 == 0)
            RunScriptCall(Copter(x, Bob(t), 1, 2));
        else
            RunScriptCall(Copter(x, Bob(t), 0, 1));
    }
    // Mirrored about x 400 from the copters: at t = 80 the ENEMY12 comes in at x 232 while the
    // copter is at 567.
    if (t % 80 == 0)
        RunScriptCall(Enemy(static_cast<int>(400 - 350 * std::sin(t / 160.0)), -300, 0, 0, 141, ENEMY12, 0, 1));
}

// Satellite trios sweeping in from the right, then from the left, every 80 frames.
void RightSatelliteTrios() {
    const int t = Clock();
    // Within the 1301..1999 window this fires at 1360, 1440, ... 1920, which is eight trios.
    if (t % 80 != 0) return;
    // y follows the clock, so each trio starts 80 lower than the one before. At 1360 the three sit
    // at y -500, -400 and -300.
    RunScriptCall(Enemy(940, t - 1860, -90, 4, 8, ENEMY_SATELLITE, 1, 2));
    RunScriptCall(Enemy(970, t - 1760, -90, 4, 8, ENEMY_SATELLITE, 1, 2));
    RunScriptCall(Enemy(900, t - 1660, -90, 4, 8, ENEMY_SATELLITE, 1, 2));
}
void LeftSatelliteTrios() {
    const int t = Clock();
    // Within the 2401..3099 window this fires at 2480 through 3040, which is eight trios.
    if (t % 80 != 0) return;
    // The same rise of 80 per trio. At 2480 they start at y -440, -340 and -240, with variant 3
    // instead of 2.
    RunScriptCall(Enemy(-140, t - 2920, 90, 4, 8, ENEMY_SATELLITE, 1, 3));
    RunScriptCall(Enemy(-170, t - 2820, 90, 4, 8, ENEMY_SATELLITE, 1, 3));
    RunScriptCall(Enemy(-100, t - 2720, 90, 4, 8, ENEMY_SATELLITE, 1, 3));
}

// Two ENEMY21 crossing from the top corners every 20 frames.
void CrossingPairs() {
    // The spawn frames in 5701..6099 are the multiples of 20 from 5720 to 6080. The big-enemy test
    // drops a pair outright rather than delaying it.
    if (Clock() % 20 != 0 || STAGE_BIG_ENEMIES_SCREEN == 1) return;
    // The pair comes from the two top corners, x 0 and 800, at angles 45 and -45, so the two
    // cross.
    RunScriptCall(Enemy(0, -200, 45, 6.5, 15, ENEMY21, 0, 1));
    RunScriptCall(Enemy(800, -200, -45, 6.5, 15, ENEMY21, 0, 1));
}

// A zigzag line of eight copters every 140 frames, held back while a boss bar is up.
void CopterLines() {
    // The spawn frames are 8260, 8400, ... 9240, so at most eight lines. A frame where hpbarexists
    // is set drops its line entirely.
    if (Clock() % 140 != 0 || hpbarexists) return;
    // 3.14 is not exactly pi, so the cosine falls just short of ±1, and the int cast truncates
    // toward zero. As a result, even k give y -160 and odd k give y -199.
    for (int k = 0; k <= 7; ++k)
        RunScriptCall(Enemy(50 + 100 * k, static_cast<int>(20 * std::cos(3.14 * k) - 180), 0, 0, 18, ENEMY_COPTER, 1, 1));
}

// Two copters on out-of-step sine paths every 20 frames.
void CopterPairs() {
    const int t = Clock();
    if (t % 20 != 0) return;
    // Both copters use the same bob height, so each pair spawns level.
    const int y = Bob(t);
    // The sines over t/40 and t/30 have different periods, so the two x positions drift in and out
    // of step from one pair to the next.
    RunScriptCall(Enemy(static_cast<int>(400 + 350 * std::sin(t / 40.0)), y, 0, 0, 15, ENEMY_COPTER, 2, 4));
    RunScriptCall(Enemy(static_cast<int>(400 + 350 * std::sin(t / 30.0)), y, 0, 0, 15, ENEMY_COPTER, 2, 4));
}

// Over frames 12151 to 12249, 99 calls multiply the volume by 0.9^99, about 3e-5 of its start,
// before the stream is stopped at 12400.
void FadeStageMusic() { StageMusic5.SetVolume(StageMusic5.GetVolume() * 0.9); }
// Over frames 12301 to 12399, 99 calls add 4.95 to the speed; the boss row at 12400 follows
// directly after.
void SpeedUpGround() { Stage.scrollSpeed += 0.05; }

std::vector<ScriptCall> Stage5Stream16() {
    std::vector<ScriptCall> calls;
    // Eight from the right, at x 840, 990, ... 1890 on y 50, at angle -90.
    for (int k = 0; k <= 7; ++k) calls.push_back(Enemy(840 + 150 * k, 50, -90, 1.5, 15, ENEMY21, 0, 1));
    // Eight from the left, at x -40, -190, ... -1090 on y 500, at angle 90; this makes sixteen in
    // all for the 5300 row.
    for (int k = 0; k <= 7; ++k) calls.push_back(Enemy(-40 - 150 * k, 500, 90, 1.5, 15, ENEMY21, 0, 1));
    return calls;
}

// Read by clock, the end of the stage runs: warning at 12200, music fade over 12151 to 12249,
// ground speed-up over 12301 to 12399, then PIPESPIDER and the boss music together at 12400.
const std::vector<StageRule>& Rules() {
    static const std::vector<StageRule> rules = {
        During(12151, 12249, {Run(FadeStageMusic)}),
        During(12301, 12399, {Run(SpeedUpGround)}),
        // The repeating groups come before the timeline rows of the same frame, except where a row says so.
        During(61, 799, {Run(SineCopters)}),
        During(2401, 3099, {Run(LeftSatelliteTrios)}),
        During(8201, 9299, {Run(CopterLines)}),
        During(10101, 10599, {Run(CopterPairs)}),
        At(60, {PlayMusic(StageMusic5, "StageMusic5"), StopMusicStream(StageComplete, "StageComplete"), Enemy24(1400)}),
        At(160, {Pipe(400, -130), Pipe(400, -160), Pipe(400, -190)}),
        At(600, {Enemy(75, -300, 0, 0, 26, ENEMY_TANK, 0, 1), Enemy(225, -250, 0, 0, 26, ENEMY_TANK, 0, 1),
                 Enemy(375, -250, 0, 0, 26, ENEMY_TANK, 0, 1), Enemy(525, -250, 0, 0, 26, ENEMY_TANK, 0, 1),
                 Enemy(675, -300, 0, 0, 26, ENEMY_TANK, 0, 1)}),
        At(900, {Enemy26(250, -400), Enemy26(550, -400)}),
        At(1000, {Enemy(100, -200, 180, 2, 500, ENEMY22, 0, 1), Enemy(700, -200, 0, 2, 500, ENEMY22, 0, 1)}),
        At(1060, {Pipe(400, -300), Pipe(400, -900)}),
        At(1200, Line21(900, 200, 85, 0, -90)),
        At(1300, Line21(350, -100, 0, -85, 0)),
        At(1400, Line21(-100, 300, -85, 0, 90)),
        At(1500, Line21(900, 300, 85, 0, -90)),
        At(1600, Line21(550, -100, 0, -85, 0)),
        // At 1600 the trio comes between the line and the gunships.
        During(1301, 1999, {Run(RightSatelliteTrios)}),
        At(1600, {Enemy26(250, -400), Enemy26(550, -400)}),
        At(2000, {Copter(150, -300, 2, 3), Copter(590, -250, 2, 3), Copter(710, -200, 2, 3)}),
        At(2084, {Enemy(100, -200, 0, 2, 500, ENEMY22, 0, 1), Enemy(700, -200, 180, 2, 500, ENEMY22, 0, 1),
                  Pipe(400, -300), Pipe(400, -900)}),
        At(2100, {Copter(250, -300, 2, 3), Copter(490, -250, 2, 3), Copter(610, -200, 2, 3)}),
        At(2400, Line21(900, 250, 85, 0, -90)),
        At(2500, Line21(-100, 150, -85, 0, 90)),
        At(2700, {Enemy24(1200)}),
        At(3000, {Enemy25(540, -318, 600, 2)}),
        AtIfNoBigEnemy(3060, {Enemy(200, -300, 0, 0, 141, ENEMY12, 0, 1), Enemy(600, -300, 0, 0, 141, ENEMY12, 0, 1)}),
        AtIfNoBigEnemy(3090, {Enemy(400, -300, 0, 0, 141, ENEMY12, 0, 1)}),
        At(3200, {Enemy10(250, -250), Copter(400, -200, 2, 3), Copter(450, -300, 2, 3), Copter(490, -250, 2, 3)}),
        At(3300, {Copter(650, -300, 2, 3), Copter(690, -250, 2, 3), Copter(610, -200, 2, 3)}),
        At(3400, {Copter(400, -200, 1, 2), Copter(450, -300, 1, 2), Copter(490, -250, 1, 2)}),
        At(3500, {Enemy10(350, -250), Copter(150, -300, 2, 3), Copter(590, -250, 2, 3), Copter(710, -200, 2, 3),
                  Copter(600, -200, 1, 2), Copter(550, -300, 1, 2), Copter(490, -250, 1, 2)}),
        At(3700, {Copter(500, -200, 1, 2), Copter(450, -300, 1, 2), Copter(590, -250, 1, 2)}),
        At(3720, {Enemy26(300, -400), Copter(150, -300, 2, 3), Copter(590, -250, 2, 3), Copter(710, -200, 2, 3)}),
        At(3750, {Enemy25(290, -318, 650, 1)}),
        At(3850, {Copter(250, -200, 2, 3), Copter(290, -200, 2, 3), Copter(210, -150, 2, 3)}),
        At(4000, {Copter(760, -150, 1, 2), Copter(650, -350, 1, 2), Copter(500, -350, 1, 2)}),
        At(4093, {Enemy25(525, -318, 650, 2)}),
        At(4100, {Enemy10(650, -250)}),
        At(4200, {Copter(150, -300, 2, 3), Copter(590, -250, 2, 3), Copter(710, -200, 2, 3)}),
        At(4323, {Enemy25(180, -318, 650, 1)}),
        At(4400, {Copter(350, -350, 1, 2), Copter(700, -350, 1, 2), Enemy10(250, -250)}),
        At(4508, {Enemy25(655, -318, 650, 2)}),
        At(4750, {Copter(360, -150, 1, 2), Copter(250, -350, 1, 2), Copter(150, -350, 1, 2)}),
        At(4900, {Copter(260, -150, 1, 2), Copter(350, -350, 1, 2), Copter(400, -350, 1, 2)}),
        At(4950, {Copter(360, -150, 1, 2), Copter(250, -350, 1, 2), Copter(150, -350, 1, 2)}),
        At(5000, {Copter(460, -150, 1, 2), Copter(350, -350, 1, 2), Copter(700, -350, 1, 2), Enemy10(250, -250)}),
        At(5300, Stage5Stream16()),
        At(5650, {Enemy24(1300)}),
        At(6000, {Enemy(200, -300, 30, 6, 700, ENEMY_BIG_TANK, 2, 1), Enemy(600, -300, -30, 6, 700, ENEMY_BIG_TANK, 2, 1)}),
        // The crossing pairs come after the tanks of 6000.
        During(5701, 6099, {Run(CrossingPairs)}),
        AtIfNoBigEnemy(6100, {Enemy26(400, -400)}),
        At(6300, {Enemy(130, -250, 0, 0, 900, ENEMY23, 1, 1)}),
        At(6700, {Enemy26(400, -400)}),
        At(6900, {Enemy(100, -128, 0, 6, 35, ENEMY9, 0, 1), Enemy(700, -128, 0, 6, 35, ENEMY9, 0, 1)}),
        At(7000, {Enemy26(150, -350), Enemy26(650, -400)}),
        At(7500, {Boss(MIDBOSS_51)}),
        At(9052, {Enemy(100, -250, 0, 0, 450, ENEMY23, 0, 1), Enemy(400, -250, 0, 0, 450, ENEMY23, 0, 1),
                  Enemy(700, -250, 0, 0, 450, ENEMY23, 0, 1)}),
        At(9342, {Enemy(250, -250, 0, 0, 450, ENEMY23, 0, 1), Enemy(550, -250, 0, 0, 450, ENEMY23, 0, 1)}),
        At(9560, {Pipe(400, -400), Pipe(400, -500)}),
        At(10300, {Enemy(245, -250, 0, 0, 900, ENEMY23, 1, 1)}),
        At(10500, {Enemy(650, -400, 0, 1.5, 305, ENEMY10, 0, 3), Enemy(150, -400, 0, 1.5, 305, ENEMY10, 0, 3),
                   Enemy(400, -400, 0, 0, 235, ENEMY26, 2, 2)}),
        At(10800, {Enemy(200, -450, 0, 0, 180, ENEMY19, 0, 2), Enemy(600, -450, 0, 0, 180, ENEMY19, 0, 2)}),
        At(10900, {Enemy26(600, -400)}),
        At(11000, Column21(500, -100)),
        At(11100, Concat(Column21(400, -150), {Enemy26(200, -400)})),
        At(11200, Column21(300, -150)),
        At(11600, {Enemy24(1400)}),
        At(12200, {Warning("SUPPLY LINE DEFENDER 'PIPESPIDER' IS APPROACHING!")}),
        At(12400, {Boss(BOSS_PIPESPIDER), StopMusicStream(StageMusic5, "StageMusic5"), PlayMusic(BossMusic1, "BossMusic1")}),
        Always({StageEnd(6)}),
    };
    // The vector is static, so the reference outlives the call.
    return rules;
}

}  // namespace

void Stage5Script() {
    CURRENT_STAGE = 5;
    // The loop flag is set on every call from the first frame on, unlike stages 1 and 3, which
    // wait for the scroll to pass a mark.
    Stage.loop = true;
    // The speed is set to 1.0 only while the clock is at most 4. After that it is changed only by
    // SpeedUpGround near the boss.
    if (Stage.clock <= 4) Stage.scrollSpeed = 1.0;
    RunStageRules(Rules());
}
