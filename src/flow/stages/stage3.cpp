// Stage 3: the copter squadrons over the plant, the satellite columns past the mid-boss, then GROUNDHOG.
#include <cmath>

#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "flow/stages/stage_script.h"

namespace {

// Stage 3 copters all use mode 0 and 15 hit points; only the variant changes, between 1 and 2.
ScriptCall Copter(int x, int y, int variant) { return Enemy(x, y, 0, 0, 15, ENEMY_COPTER, 0, variant); }
// ENEMY18 with fourth argument 2.5, 25 hit points and variant 2. Every single spawn from 60 to
// 300, and both diver streams, use it.
ScriptCall Diver(int x, int y) { return Enemy(x, y, 0, 2.5, 25, ENEMY18, 0, 2); }
ScriptCall Enemy12(int x, int y) { return Enemy(x, y, 0, 0, 141, ENEMY12, 0, 1); }
// Hit points 500 and variant 5 are fixed; the mode (1, 2 or 3) is chosen per row.
ScriptCall Enemy17(int x, int y, int mode) { return Enemy(x, y, 0, 0, 500, ENEMY17, mode, 5); }
ScriptCall Satellite(int x, int y, float angle) { return Enemy(x, y, angle, 6, 16, ENEMY_SATELLITE, 0, 1); }
// Mode 1 with 45 hit points. The 1600 row passes variant 100; every other row passes variant 1.
ScriptCall Tank(int x, int y, int variant) { return Enemy(x, y, 0, 0, 45, ENEMY_TANK, 1, variant); }

// A stream of ENEMY18 down one lane, one every 33 frames for six in all.
bool DiverDue(int first) {
    const int t = Stage.clock;
    // True on first, first + 33 and so on up to first + 165, which is six frames. For first = 400
    // these are 400, 433, 466, 499, 532 and 565.
    return t >= first && t <= first + 165 && (t - first) % 33 == 0;
}
// Six divers at x 600, over frames 400 to 565.
bool RightDiversDue() { return DiverDue(400); }
// Six more divers at x 150, over frames 4500 to 4665.
bool LeftDiversDue() { return DiverDue(4500); }

// Past the mid-boss, satellites cross in columns: first from the right, then (overlapping) from the left, a pair
// every 50 frames, each pair a little lower than the one before.
bool SatelliteColumnsDue() { return Stage.clock % 50 == 0; }
// Called on every clock that is a multiple of 50, for the whole stage; the two windows inside
// decide whether anything spawns.
void SatelliteColumns() {
    const int t = Stage.clock;
    // Right side: frames 3350 to 3950, thirteen pairs in all.
    if (t > 3300 && t <= 3999) {
        // At t = 3350, y = 1.5 × 50 - 420 = -345. Each later pair is 75 lower, ending at 555 at
        // frame 3950. Because 1.5 × 50 is a whole number, the int cast never drops a fraction
        // here.
        const int y = int(1.5 * (t - 3300) - 420);
        RunScriptCall(Enemy(970, y, -90, 4, 8, ENEMY_SATELLITE, 1, 3));
        // The second satellite is 70 further left and 180 lower than the first.
        RunScriptCall(Enemy(900, y + 180, -90, 4, 8, ENEMY_SATELLITE, 1, 3));
    }
    // Left side: frames 3750 to 4350, thirteen pairs. Frames 3750 to 3950 overlap the right side,
    // so four satellites come in on each of those frames.
    if (t > 3700 && t <= 4399) {
        // The same ramp, restarted at 3700, so at frame 3750 y is -345 again.
        const int y = int(1.5 * (t - 3700) - 420);
        // Mirrored: x is -170 and -100, the angle is 90, and the second satellite is again 180
        // lower.
        RunScriptCall(Enemy(-170, y, 90, 4, 8, ENEMY_SATELLITE, 1, 3));
        RunScriptCall(Enemy(-100, y + 180, 90, 4, 8, ENEMY_SATELLITE, 1, 3));
    }
}

// While GROUNDHOG digs in, copters come down along a sine of the clock, one every 20 frames.
bool SineCopterDue() { return Stage.clock >= 6001 && Stage.clock <= 6499 && Stage.clock % 20 == 0; }
// Spawns one copter per due frame. The rule allows 6001..6499 at multiples of 20, that is 6020 to
// 6480, so 24 copters in all.
void SineCopter() {
    // Integer division: every clock from 6015 to 6029 gives q = 401. Since spawns are 20 frames
    // apart, q steps by one or two between them (6020 gives 401, 6040 gives 402, 6060 gives 404).
    const int q = Stage.clock / 15;  // whole radians on purpose: the lanes jump about
    // Sine lies in [-1, 1], so x stays within 50 to 750 before the int cast.
    RunScriptCall(Copter(int(400 + 350 * std::sin(double(q))), -300, 2));
}

// The rows are not in clock order; for example, the 2200 rows follow the 2400 ones. GROUNDHOG is
// spawned at 6000, its warning follows at 6600 and the boss music at 6650, with the sine copters
// of 6020 to 6480 in between.
const std::vector<StageRule>& Rules() {
    static const std::vector<StageRule> rules = {
        At(2, {PlayMusic(StageMusic3, "StageMusic3"), StopMusicStream(StageComplete, "StageComplete")}),
        AtIfNoBigEnemy(60, {Diver(450, -250)}),
        AtIfNoBigEnemy(80, {Diver(350, -300)}),
        AtIfNoBigEnemy(100, {Diver(750, -350)}),
        AtIfNoBigEnemy(160, {Diver(150, -250)}),
        AtIfNoBigEnemy(180, {Diver(250, -300)}),
        AtIfNoBigEnemy(200, {Diver(50, -350)}),
        AtIfNoBigEnemy(260, {Diver(650, -250)}),
        AtIfNoBigEnemy(280, {Diver(750, -300)}),
        AtIfNoBigEnemy(300, {Diver(300, -350)}),
        AtIfNoBigEnemy(350, {Copter(600, -250, 2), Copter(750, -300, 2)}),
        AtIfNoBigEnemy(400, {Copter(150, -250, 2), Copter(300, -270, 2)}),
        AtIfNoBigEnemy(450, {Copter(350, -370, 2), Copter(500, -300, 2)}),
        AtIfNoBigEnemy(500, {Copter(600, -250, 2), Copter(750, -300, 2)}),
        When(RightDiversDue, {Diver(600, -350)}),
        At(560, {Enemy(300, -180, 0, 6, 910, ENEMY20, 0, 2)}),
        At(590, {Enemy(770, -220, 220, 6, 16, ENEMY_SATELLITE, 0, 1)}),
        At(600, {Enemy(30, -250, 90, 6, 16, ENEMY_SATELLITE, 0, 1)}),
        AtIfNoBigEnemy(870, {Enemy12(500, -300)}),
        AtIfNoBigEnemy(900, {Enemy12(700, -300)}),
        At(970, {Satellite(700, -250, -80), Satellite(710, -350, -95)}),
        At(1000, {Enemy(480, -180, 0, 6, 910, ENEMY20, 0, 2)}),
        At(1020, {Copter(150, -250, 2), Copter(300, -270, 2)}),
        At(1030, {Copter(350, -370, 2), Copter(500, -300, 2)}),
        At(1040, {Copter(600, -250, 2), Copter(750, -300, 2)}),
        At(1210, {Satellite(40, -150, 0), Satellite(70, -255, 30), Satellite(120, -370, -45),
                  Satellite(680, -350, -20), Satellite(690, -200, -40)}),
        AtIfNoBigEnemy(1450, {Copter(150, -250, 1), Copter(300, -270, 1), Copter(350, -370, 1),
                              Copter(500, -150, 1), Copter(600, -350, 1), Copter(750, -200, 1)}),
        At(1550, {Bombable(460, -310, BOMBABLE_BUILDING4), Enemy17(200, -250, 3)}),
        AtIfNoBigEnemy(1600, {Copter(150, -250, 2), Copter(300, -270, 2), Copter(350, -370, 2),
                              Copter(500, -300, 2), Copter(600, -250, 2), Copter(750, -300, 2)}),
        At(1600, {Tank(700, -470, 100), Tank(750, -370, 100)}),
        At(1800, {Satellite(400, -150, 0), Satellite(475, -255, 30), Satellite(600, -310, -45)}),
        At(1900, {Satellite(705, -315, -70), Satellite(805, -340, -85)}),
        At(2180, {Enemy12(150, -300)}),
        At(2240, {Enemy12(350, -300)}),
        At(2280, {Enemy12(550, -300)}),
        At(2320, {Enemy12(750, -300)}),
        At(2360, {Enemy12(650, -300)}),
        At(2400, {Enemy12(450, -300)}),
        At(2200, {Enemy(140, -450, 0, 0, 180, ENEMY19, 0, 2), Enemy(350, -350, 0, 0, 180, ENEMY19, 0, 2)}),
        At(2350, {Bombable(110, -550, BOMBABLE_BUILDING4), Bombable(310, -550, BOMBABLE_BUILDING4)}),
        At(2400, {Enemy17(600, -250, 1), Enemy17(550, -550, 1)}),
        At(2700, {Copter(150, -320, 1), Copter(300, -260, 1), Copter(350, -200, 1)}),
        At(3040, {Boss(MIDBOSS_31)}),
        At(4100, {Enemy17(180, -250, 2)}),
        At(4150, {Enemy17(650, -780, 3)}),
        When(SatelliteColumnsDue, {Run(SatelliteColumns)}),
        At(4500, {Enemy12(450, -300), Enemy12(650, -300)}),
        When(LeftDiversDue, {Diver(150, -350)}),
        At(4750, {Tank(100, -440, 1), Tank(250, -435, 1), Tank(400, -430, 1), Tank(550, -435, 1),
                  Tank(700, -440, 1)}),
        At(5030, {Enemy(400, -180, 0, 6, 1000, ENEMY20, 0, 2)}),
        At(5120, {Copter(150, -320, 1), Copter(300, -260, 1), Copter(500, -260, 1), Copter(650, -320, 1)}),
        At(5250, {Enemy(360, -400, 0, 0, 180, ENEMY19, 0, 2), Tank(220, -300, 1), Tank(515, -300, 1),
                  Enemy17(200, -780, 2), Enemy17(600, -780, 1)}),
        At(5600, {Bombable(100, -600, BOMBABLE_BUILDING4), Bombable(700, -600, BOMBABLE_BUILDING4),
                  Satellite(250, -600, 0)}),
        At(5605, {Satellite(350, -610, 5)}),
        At(5610, {Satellite(450, -590, -5), Satellite(550, -600, 3)}),
        At(6000, {Boss(BOSS_GROUNDHOG)}),
        When(SineCopterDue, {Run(SineCopter)}),
        At(6600, {Warning("ATTACK THE TARGET 'GROUNDHOG'!")}),
        At(6650, {StopMusicStream(StageMusic3, "StageMusic3"), PlayMusic(BossMusic1, "BossMusic1")}),
        Always({StageEnd(4)}),
    };
    // The vector is static, so the reference outlives the call.
    return rules;
}

}  // namespace

void Stage3Script() {
    // The clock is read once on entry, and every branch below tests this same value.
    const int t = Stage.clock;
    // The speed is pinned to 1.5 on every call up to 6799, so any other change to it is
    // overwritten on the next call. From 6800 on it is no longer reset.
    if (t <= 6799) Stage.scrollSpeed = 1.5;
    CURRENT_STAGE = 3;
    // Once the scroll passes 1000 the loop flag is set, and it is not cleared here.
    if (Stage.scroll > 1000) Stage.loop = true;
    // GROUNDHOG bursts out and the ground races away under it; nothing slows it again this stage.
    if (t >= 6801 && t <= 6899) Stage.scrollSpeed += 0.1;
    // Over frames 6551 to 6649, 99 multiplications by 0.9 leave about 0.9^99, roughly 3e-5, of the
    // starting volume just before the stream is stopped at 6650.
    if (t >= 6551 && t <= 6649) StageMusic3.SetVolume(StageMusic3.GetVolume() * 0.9);
    // The rules run after this frame's speed and volume changes.
    RunStageRules(Rules());
}
