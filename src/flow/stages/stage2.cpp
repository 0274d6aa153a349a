// Stage 2: the tank column and the airfield, the mid-boss over the hangar, then the battleship NIMBUS.
#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "flow/stages/stage_script.h"

namespace {

// Every stage 2 copter has 15 hit points, angle 0 and fourth argument 0. The rows choose mode 0 or
// 1 and variant 1 or 2.
ScriptCall Copter(int x, int y, int mode, int variant) { return Enemy(x, y, 0, 0, 15, ENEMY_COPTER, mode, variant); }
// ENEMY4 always has 15 hit points and variant 1. It takes mode 1 in the 850 and 890 rows, and mode
// 0 in the AtIfNoBigEnemy rows from 1150 to 1220.
ScriptCall Enemy4(int x, int y, int mode) { return Enemy(x, y, 0, 0, 15, ENEMY4, mode, 1); }
// Tanks here have 26 hit points and mode 0; compare the 45-point, mode 1 tanks of stage 3.
ScriptCall Tank(int x, int y) { return Enemy(x, y, 0, 0, 26, ENEMY_TANK, 0, 1); }
// Unlike SideSatellite, the fourth argument is 0, and the angle and hit points are chosen per row:
// 26 hit points at angle 0, or 36 at angle 45 in the 3300 and 3325 rows.
ScriptCall StillSatellite(int x, int y, int hp, float angle) { return Enemy(x, y, angle, 0, hp, ENEMY_SATELLITE, 0, 1); }
// Fixed at angle -90, mode 2, variant 2 and 26 hit points. The rows place these at x 860 to 1100,
// to the right of every other spawn.
ScriptCall SideSatellite(int x, int y) { return Enemy(x, y, -90, 6, 26, ENEMY_SATELLITE, 2, 2); }
// Barrels have 4 hit points. The 2100 row packs six of them into a 2 by 3 block spanning x 60 to
// 96 and y -199 to -218, each at its own angle.
ScriptCall Barrel(int x, int y, float angle) { return Enemy(x, y, angle, 0, 4, ENEMY_BARREL, 0, 1); }

// A satellite down the left lane every 61 frames while the window lasts.
bool SatelliteStreamDue() { return Stage.clock >= 1701 && Stage.clock <= 2899 && reload8 < 0; }
// The reset runs inside the same rule that spawns, so the next spawn waits until reload8 drops
// below zero again. If reload8 falls by one per frame, 60 reaches -1 after 61 frames, which gives
// the spacing stated above.
void ReloadSatelliteStream() { reload8 = 60; }

// Once the mid-boss is gone, ENEMY9 sweeps across the screen and back, one cycle every 422 frames, timed by
// exact values of reload9.
bool Enemy9CycleOpen() { return Stage.clock >= 1601 && Stage.clock <= 2899 && STAGE_VAR1 > 0; }
// Spawns by exact equality with reload9, so each beat fires once per cycle only if reload9 passes
// through whole values. The function also rewinds reload9 itself when the cycle ends.
void Enemy9Cycle() {
    struct Beat {
        float reload;
        int x;
    };
    // The nine beats move x from 100 to 700 in steps of 150 and back again. Between beats reload9
    // falls by 40, except between 140 and 80, where the sweep turns and the gap is 60.
    static constexpr Beat kBeats[] = {{300, 100}, {260, 250}, {220, 400}, {180, 550}, {140, 700},
                                      {80, 550},  {40, 400},  {0, 250},   {-40, 100}};
    // At most one beat can match on a given frame, because the nine reload values are all
    // different.
    for (const Beat& b : kBeats)
        if (reload9 == b.reload) RunScriptCall(Enemy(b.x, -128, 0, 6, 35, ENEMY9, 0, 1));
    // Rewinding from -81 to 341 gives 341 - (-81) = 422 counts per cycle. The first beat of the
    // new cycle, at 300, comes 41 counts after the rewind.
    if (reload9 < -80) reload9 = 341;
}

// The list is not in clock order, since the boss rows sit at the top. Read by clock: the warning
// comes at 4530, NIMBUS at 4600, the stage music fades over 4551 to 4649, and the boss music
// starts only at 4750, 150 frames after the boss.
const std::vector<StageRule>& Rules() {
    static const std::vector<StageRule> rules = {
        At(5, {PlayMusic(StageMusic2, "StageMusic2"), StopMusicStream(StageComplete, "StageComplete")}),
        During(4551, 4649, {FadeMusic(StageMusic2, "StageMusic2")}),
        At(4750, {StopMusicStream(StageMusic2, "StageMusic2"), PlayMusic(BossMusic2, "BossMusic2")}),
        At(4530, {Warning("LARGE BATTLESHIP 'NIMBUS' IS APPROACHING!")}),
        At(4600, {Boss(BOSS_NIMBUS)}),
        At(1, {Bombable(100, 180, BOMBABLE_TESTBUILDING), Bombable(400, 180, BOMBABLE_TESTBUILDING),
               Bombable(700, 180, BOMBABLE_TESTBUILDING)}),
        At(20, {Tank(100, -150), Tank(500, -150), Tank(75, -300), Tank(225, -300), Tank(375, -300), Tank(525, -300),
                Tank(675, -300)}),
        At(220, {Copter(150, -250, 0, 2), Copter(300, -270, 0, 2)}),
        At(230, {Copter(350, -370, 0, 2), Copter(500, -300, 0, 2), Copter(600, -250, 0, 2), Copter(750, -300, 0, 2)}),
        At(300, {SideSatellite(980, 120), SideSatellite(1100, 120), StillSatellite(50, -210, 26, 0),
                 StillSatellite(400, -210, 26, 0), StillSatellite(550, -210, 26, 0), StillSatellite(700, -210, 26, 0),
                 Bombable(590, -500, BOMBABLE_TESTBUILDING)}),
        At(360, {Enemy(200, -256, 0, 6, 500, ENEMY_BIG_TANK, 2, 1)}),
        At(550, {Enemy(540, -350, 0, 0.7, 500, ENEMY_MIDSHIP, 0, 1)}),
        At(650, {SideSatellite(860, 0), SideSatellite(980, 0)}),
        At(750, {Enemy(100, -110, 0, 0, 24, ENEMY_BUILDING, 0, 1), Enemy(300, -110, 0, 0, 24, ENEMY_BUILDING, 0, 1),
                 Enemy(100, -240, 0, 0, 24, ENEMY_BUILDING, 0, 1), Enemy(300, -240, 0, 0, 24, ENEMY_BUILDING, 0, 1),
                 Enemy(100, -370, 0, 0, 24, ENEMY_BUILDING, 0, 1), Enemy(300, -370, 0, 0, 24, ENEMY_BUILDING, 0, 1)}),
        At(850, {Enemy4(600, -210, 1), Enemy4(700, -110, 1), Enemy4(800, -210, 1)}),
        At(890, {Enemy4(200, -510, 1), Enemy4(300, -410, 1), Enemy4(400, -510, 1)}),
        At(940, {Copter(150, -150, 0, 2), Copter(300, -150, 0, 2), Copter(150, -450, 0, 2), Copter(300, -450, 0, 2)}),
        At(1000, {Copter(225, -300, 1, 2), Copter(225, -370, 1, 2), StillSatellite(400, -210, 26, 0),
                  StillSatellite(550, -310, 26, 0), StillSatellite(700, -210, 26, 0)}),
        AtIfNoBigEnemy(1150, {Enemy4(300, -310, 0), Enemy4(400, -310, 0), Enemy4(500, -310, 0)}),
        AtIfNoBigEnemy(1180, {Enemy4(600, -310, 0), Enemy4(700, -310, 0)}),
        AtIfNoBigEnemy(1190, {Enemy4(100, -310, 0), Enemy4(200, -310, 0)}),
        AtIfNoBigEnemy(1220, {Enemy4(300, -310, 0), Enemy4(400, -310, 0), Enemy4(500, -310, 0)}),
        At(1350, {Boss(MIDBOSS_12), Bombable(500, -280, BOMBABLE_HANGAR)}),
        At(1500, {Copter(500, -100, 0, 1), Copter(600, -100, 0, 1), Copter(200, -100, 0, 1), Copter(300, -100, 0, 1)}),
        At(1540, {Copter(500, -200, 1, 1), Copter(600, -200, 1, 1), Copter(200, -200, 1, 1), Copter(300, -200, 1, 1)}),
        At(1590, {Copter(350, -100, 0, 1), Copter(450, -100, 0, 1)}),
        At(1630, {Copter(350, -200, 1, 1), Copter(450, -200, 1, 1)}),
        At(1680, {Copter(500, -100, 1, 1), Copter(600, -100, 1, 1), Copter(200, -100, 1, 1), Copter(300, -100, 1, 1)}),
        At(1720, {Copter(500, -200, 0, 1), Copter(600, -200, 0, 1), Copter(200, -200, 0, 1), Copter(300, -200, 0, 1)}),
        When(SatelliteStreamDue,
             {Enemy(170, -210, 0, 4, 20, ENEMY_SATELLITE, 1, 3), Run(ReloadSatelliteStream)}),
        At(2100, {Barrel(60, -200, 90), Barrel(77, -200, 0), Barrel(96, -199, -90), Barrel(60, -217, 0),
                  Barrel(78, -218, 180), Barrel(95, -217, -90)}),
        When(Enemy9CycleOpen, {Run(Enemy9Cycle)}),
        At(2500, {Bombable(50, -250, BOMBABLE_TESTBUILDING)}),
        At(2780, {Enemy(190, -300, 55, 6, 500, ENEMY_BIG_TANK, 2, 1), Enemy(610, -300, -55, 6, 500, ENEMY_BIG_TANK, 2, 1)}),
        At(3300, {Copter(200, -200, 1, 1), Copter(400, -200, 1, 1), Copter(600, -200, 1, 1),
                  StillSatellite(100, -225, 36, 45), StillSatellite(230, -225, 36, 45)}),
        At(3325, {StillSatellite(570, -225, 36, 45), StillSatellite(700, -225, 36, 45), Copter(300, -325, 0, 1),
                  Copter(500, -325, 0, 1), Enemy(100, -360, 0, 0, 51, ENEMY_BUILDING, 0, 1),
                  Enemy(250, -360, 0, 0, 51, ENEMY_BUILDING, 0, 1), Enemy(400, -360, 0, 0, 51, ENEMY_BUILDING, 0, 1),
                  Enemy(550, -360, 0, 0, 51, ENEMY_BUILDING, 0, 1), Enemy(700, -360, 0, 0, 51, ENEMY_BUILDING, 0, 1)}),
        At(3450, {Copter(200, -200, 1, 1), Copter(400, -200, 1, 1), Copter(600, -200, 1, 1), Copter(200, -300, 1, 2),
                  Copter(400, -300, 1, 2), Copter(600, -300, 1, 2)}),
        At(3440, {Enemy(540, -350, 0, 0.7, 500, ENEMY_MIDSHIP, 0, 1), Enemy(240, -350, 0, 0.7, 500, ENEMY_MIDSHIP, 0, 1)}),
        At(3625, {Tank(75, -300), Tank(675, -300)}),
        Always({StageEnd(3)}),
    };
    // The vector is static, so the reference outlives the call.
    return rules;
}

}  // namespace

// Unlike stages 1, 3 and 5, this script leaves the ground speed and the loop flag alone; it only
// sets the stage number and runs the rules.
void Stage2Script() {
    CURRENT_STAGE = 2;
    RunStageRules(Rules());
}
