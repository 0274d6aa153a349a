// Stage 6: the enemy headquarters. The guard posts and their mid-bosses, the descent down the shaft, the last
// mid-boss, then the final boss; 500 frames after the last boss the ending begins.
#include <cmath>

#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/globals.h"
#include "flow/drawables.h"
#include "flow/stages/stage_script.h"

namespace {

ScriptCall Copter(int x, int y, int mode, int variant) { return Enemy(x, y, 0, 0, 15, ENEMY_COPTER, mode, variant); }
ScriptCall Enemy31(int x, int y, int mode) { return Enemy(x, y, 0, 0, 100, ENEMY31, mode, 1); }
ScriptCall Enemy12(int x, int y, int hp) { return Enemy(x, y, 0, 0, hp, ENEMY12, 0, 1); }
ScriptCall Tank(int x, int y) { return Enemy(x, y, 0, 0, 26, ENEMY_TANK, 0, 100); }
ScriptCall Pipe() { return Bombable(400, -310, BOMBABLE_STAGE6_PIPE); }

int Clock() { return Stage.clock; }
// Whole-number quotients of the clock, used as radians.
double Q(int t, int by) { return static_cast<double>(t / by); }
int Bob(int t) { return static_cast<int>(80 * std::cos(Q(t, 5)) - 300); }

// The copters that open the stage once the first mid-boss is gone: one every 10 frames along a slow sine.
void OpeningCopters() {
    const int t = Clock();
    if (hpbarexists || t % 10 != 0) return;
    const int x = static_cast<int>(400 + 350 * std::sin(t / 50.0));
    if (t % 20 == 0)
        RunScriptCall(Copter(x, Bob(t), 1, 2));
    else
        RunScriptCall(Copter(x, Bob(t), 0, 1));
}

// A satellite down the left edge every 140 frames, and a wobbling one in the middle every 180.
void Satellites() {
    const int t = Clock();
    if (t % 140 == 0) RunScriptCall(Enemy(50, -210, 45, 0, 26, ENEMY_SATELLITE, 0, 1));
    if (t % 180 == 0) {
        const double a = 40 * std::sin(Q(t, 6));
        const int x = static_cast<int>(320 + 60 * std::cos(Q(t, 2)));
        RunScriptCall(Enemy(x, static_cast<int>(a - 200), static_cast<float>(a), 0, 26, ENEMY_SATELLITE, 1, 3));
    }
}

// Two copters mirrored about the middle every 20 frames.
void CopterPairs() {
    const int t = Clock();
    if (t % 20 != 0) return;
    const int y = Bob(t);
    RunScriptCall(Enemy(static_cast<int>(400 + 350 * std::sin(t / 30.0)), y, 0, 0, 15, ENEMY_COPTER, 2, 4));
    RunScriptCall(Enemy(static_cast<int>(400 - 350 * std::sin(t / 30.0)), y, 0, 0, 15, ENEMY_COPTER, 2, 4));
}

// The heavy column: an ENEMY30 every 10 frames while none is on screen (each holds the next back until it has
// gone), and a pair of ENEMY18 at the sides every 80.
void ColumnStream() {
    const int t = Clock();
    if (hpbarexists) return;
    if (t % 10 == 0 && STAGE_BIG_ENEMIES_SCREEN == 0)
        RunScriptCall(Enemy(static_cast<int>(400 + 50 * std::sin(t / 30.0)), -300, 0, 0, 800, ENEMY30, 1, 0));
    if (t % 80 == 0) {
        RunScriptCall(Enemy(static_cast<int>(150 - 100 * std::cos(t / 60.0)), -350, 0, 2.5, 25, ENEMY18, 0, 2));
        RunScriptCall(Enemy(static_cast<int>(650 + 100 * std::cos(t / 60.0)), -350, 0, 2.5, 25, ENEMY18, 0, 2));
    }
}

// Copters in twos every 20 frames and an ENEMY26 every 190, while no big enemy is in the way.
void MixedStream() {
    const int t = Clock();
    if (STAGE_BIG_ENEMIES_SCREEN != 0) return;
    if (t % 20 == 0) {
        const int x = static_cast<int>(400 + 350 * std::sin(t / 50.0));
        if (t % 40 == 0)
            RunScriptCall(Copter(x, Bob(t), 1, 2));
        else
            RunScriptCall(Copter(x, Bob(t), 0, 1));
        RunScriptCall(Copter(static_cast<int>(400 + 350 * std::sin(t / 30.0)), Bob(t), 2, 4));
    }
    if (t % 190 == 0)
        RunScriptCall(Enemy(static_cast<int>(400 - 350 * std::sin(t / 40.0)), -300, 0, 1.5, 105, ENEMY26, 0, 3));
}

// After the descent: copters and ENEMY31 in turn every 20 frames, an ENEMY10 every 80, an ENEMY20 every 1000.
void LateStream() {
    const int t = Clock();
    if (hpbarexists || STAGE_BIG_ENEMIES_SCREEN != 0) return;
    const double s = std::sin(t / 10.0);
    const double c = std::cos(Q(t, 5));
    const int x = static_cast<int>(400 + 350 * s);
    const int copterY = static_cast<int>(80 * c - 300);
    const int enemy31Y = static_cast<int>(150 + 130 * c);
    switch (t % 80) {
        case 0: RunScriptCall(Copter(x, copterY, 1, 2)); break;
        case 60: RunScriptCall(Enemy31(x, enemy31Y, 1)); break;
        case 40: RunScriptCall(Copter(x, copterY, 2, 4)); break;
        case 20: RunScriptCall(Enemy31(x, enemy31Y, 1)); break;
        default: break;
    }
    if (t % 80 == 0)
        RunScriptCall(Enemy(static_cast<int>(400 - 350 * std::sin(t / 30.0)), -300, 0, 0, 150, ENEMY10, 2, 2));
    if (t % 1000 == 0) RunScriptCall(Enemy(400, -250, 0, 6, 820, ENEMY20, 0, 2));
}

// Rows of ENEMY12 before the final boss: three on the even beat, four on the odd.
void FinalRows() {
    const int t = Clock();
    if (hpbarexists) return;
    if (t % 120 == 0)
        for (int x : {200, 400, 600}) RunScriptCall(Enemy12(x, -300, 121));
    if (t % 120 == 60)
        for (int x : {100, 300, 500, 700}) RunScriptCall(Enemy12(x, -300, 121));
}

// A zigzag line of ten copters.
void CopterLine() {
    for (int k = 0; k <= 9; ++k)
        RunScriptCall(Copter(50 + 75 * k, static_cast<int>(25 * std::cos(3.14 * k) - 200), 1, 1));
}

void GroundAtCruise() { Stage.scrollSpeed = 1.0; }
void GroundSlowing() { Stage.scrollSpeed -= 0.01; }

// The descent pieces are put in place above the screen and scroll in with the ground.
void SetUpDescent() {
    St6DescendClass& d = st6Descend;
    d.leftDoor.SetPosition(0, 300);
    d.rightDoor.SetPosition(800, 300);
    d.endFrame = 1600;
    d.descentFrame = 1;
    d.plateSpeed = 0;
    d.doorOffset = 0;
    d.descentY = -800;
    d.moving = 0;
    d.drawThisFrame = 1;
    for (int k = 0; k < 10; ++k) {
        d.plates[k].SetCenter(320, 320);
        d.plates[k].SetPosition(400, 300);
        d.plateDepth[k] = 10.0 * k;
        d.drawOrder[k] = k;
    }
    d.active = 1;
}

// The ground stops over the shaft and the descent begins; the far walls become the shaft's.
void StartDescent() {
    Stage.scrollSpeed = 0;
    st6Descend.active = 1;
    st6Descend.moving = 1;
    for (int k = 0; k < 3; ++k) {
        Stage.midTiles[k].sprite.SetImage(BG_IMG[12]);
        Stage.farTiles[k].sprite.SetImage(BG_IMG[11]);
    }
    PlaySound(MachinehumSFX);
}

void ResumeGround() { Stage.scrollSpeed = 1.0; }

// One frame of the descent: the doors slide apart, the plates rush up out of the shaft and, near the end, swell
// past the camera.
void DescentStep() {
    St6DescendClass& d = st6Descend;
    if (!d.active) return;
    if (d.moving) d.descentFrame += 1;
    d.drawThisFrame = 1;
    d.descentY += Stage.scrollSpeed;
    d.bottomPlate.SetPosition(300, d.descentY);
    if (d.descentFrame > 180) d.doorOffset += 2;
    if (d.descentFrame > 400) {
        d.plateSpeed += 0.02;
        if (d.plateSpeed > 1.0) d.plateSpeed = 1.0;
    }
    const float v = static_cast<float>(ViewOffSetX);
    const float door = d.doorOffset;
    d.leftDoor.SetPosition(-v - door, d.descentY + std::sin(double(door)));
    d.rightDoor.SetPosition(800 - v + door, d.descentY - std::sin(double(door)));
    for (int k = 0; k < 10; ++k) {
        Sprite& plate = d.plates[k];
        plate.SetCenter(v + 320, 320);
        if (d.moving) {
            d.plateDepth[k] += d.plateSpeed;
            if (d.plateDepth[k] > 100) d.plateDepth[k] = 0;
        }
        const float depth = d.plateDepth[k];
        plate.SetPosition(400, d.descentY);
        double s = 0.5 + depth / (170 - depth);
        if (d.descentFrame > d.endFrame) s += (d.descentFrame - d.endFrame) / 280;
        plate.SetScale(s, s);
        const int g = static_cast<int>(2.5 * depth) & 0xFF;
        plate.SetColor(Color(g, g, g, 255));
    }
    // Nearest last: each pass picks the shallowest plate left, comparing against a whole-number best.
    float left[10];
    for (int k = 0; k < 10; ++k) left[k] = d.plateDepth[k];
    for (int pass = 0; pass < 10; ++pass) {
        int best = 200;
        int found = 0;
        for (int k = 0; k < 10; ++k) {
            if (left[k] < best) {
                best = static_cast<int>(left[k]);
                found = k;
            }
        }
        d.drawOrder[pass] = found;
        left[found] = 2000;
    }
    if (d.descentFrame > d.endFrame + 300) {
        d.active = 0;
        d.moving = 0;
    }
}

void FadeStageMusic() { StageMusic6.SetVolume(StageMusic6.GetVolume() * 0.95); }
void StopAllMusic() { StopMusic(); }

// Rows held back while a boss bar is up.
bool At4500NoBossBar() { return Stage.clock == 4500 && !hpbarexists; }
bool At10800NoBossBar() { return Stage.clock == 10800 && !hpbarexists; }

// The last mid-boss is the secret one when the stage-2 mid-boss got away.
void LastMidBoss() { RunScriptCall(Boss(secretBossEnabled ? MIDBOSS_65 : MIDBOSS_64)); }

// The game is won 500 frames after the last boss; the flags are raised on every frame from then on until the
// ending takes over. A stage-6 practice run ends like any other stage instead.
void EndOfStage6() {
    if (STAGE_BOSS_KILLED != 1) return;
    if (PRACTISE == 0) {
        STAGE_VAR4 += 1;
        if (STAGE_VAR4 > 500) {
            gameClear = true;
            if (tlbEnabled) tlbClear = true;
            Ending_beginning = true;
        }
    } else if (PRACTISE == 6) {
        RunScriptCall(StageEnd(7));
    }
}

const std::vector<StageRule>& Rules() {
    static const std::vector<StageRule> rules = {
        // The repeating groups come before the timeline rows of the same frame.
        During(201, 899, {Run(OpeningCopters)}),
        During(1601, 2699, {Run(Satellites)}),
        During(3901, 4199, {Run(CopterPairs)}),
        During(4801, 6399, {Run(ColumnStream)}),
        During(6801, 7499, {Run(MixedStream)}),
        During(8201, 10499, {Run(LateStream)}),
        During(11601, 12349, {Run(FinalRows)}),
        At(10, {PlayMusic(StageMusic6, "StageMusic6")}),
        At(30, {Enemy31(400, 220, 0)}),
        At(40, {Enemy31(200, 200, 0)}),
        At(50, {Enemy31(600, 200, 0)}),
        At(100, {Enemy31(300, 120, 0)}),
        At(110, {Enemy31(500, 140, 0)}),
        At(120, {Enemy31(100, 140, 0)}),
        At(130, {Enemy31(700, 120, 0)}),
        At(180, {Boss(MIDBOSS_66)}),
        At(500, {Enemy(150, -780, 0, 0, 450, ENEMY17, 1, 5), Enemy(650, -780, 0, 0, 450, ENEMY17, 1, 5),
                 Tank(30, -450), Tank(110, -480), Tank(190, -450), Tank(770, -450), Tank(690, -480), Tank(610, -450)}),
        At(600, {Enemy(400, -780, 0, 0, 500, ENEMY17, 2, 5)}),
        At(700, {Enemy(400, -350, 0, 0, 1150, ENEMY27, 0, 2)}),
        At(1200, {Tank(50, -450), Tank(170, -450), Tank(750, -450), Tank(630, -450)}),
        At(1450, {Enemy(250, -250, 0, 6, 820, ENEMY20, 0, 2)}),
        At(1750, {Enemy(700, -250, 0, 0, 240, ENEMY10, 2, 2)}),
        At(1850, {Enemy(600, -250, 0, 0, 240, ENEMY10, 2, 2)}),
        At(1950, {Enemy(400, -250, 0, 0, 240, ENEMY10, 2, 2), Enemy(-90, -300, 0, 0, 500, ENEMY_PSHIP2, 0, 0)}),
        At(2000, {Enemy(680, -250, 0, 2.5, 2200, ENEMY32, 0, 2)}),
        At(2200, {Enemy12(50, -300, 141)}),
        At(2300, {Enemy12(450, -300, 141)}),
        At(2350, {Enemy(350, -300, 0, 0, 1000, ENEMY30, 1, 1)}),
        At(2600, {Enemy(300, -360, 0, 0, 500, ENEMY17, 2, 5)}),
        At(3025, {Boss(MIDBOSS_60)}),
        At(3050, {Enemy(890, -300, 0, 0, 500, ENEMY_PSHIP1, 0, 0)}),
        At(3300, {Run(CopterLine)}),
        At(3400, {Enemy12(250, -300, 141), Enemy12(400, -200, 141), Enemy12(550, -300, 141)}),
        At(3600, {Boss(MIDBOSS_61)}),
        At(4400, {Boss(MIDBOSS_62)}),
        When(At4500NoBossBar, {Enemy(100, -250, 0, 0, 350, ENEMY10, 2, 2), Enemy(400, -350, 0, 0, 350, ENEMY10, 2, 2),
                               Enemy(700, -250, 0, 0, 350, ENEMY10, 2, 2)}),
        During(0, 5999, {Run(GroundAtCruise)}),
        At(6150, {Run(SetUpDescent)}),
        At(6550, {Enemy(400, -250, 0, 6, 780, ENEMY20, 0, 2)}),
        At(6680, {Enemy12(100, -300, 241), Enemy12(400, -200, 241), Enemy12(700, -300, 241)}),
        During(7200, 7299, {Run(GroundSlowing)}),
        At(7300, {Run(StartDescent)}),
        At(7700, {Boss(MIDBOSS_63)}),
        Always({Run(DescentStep)}),
        At(9200, {Run(ResumeGround)}),
        At(9900, {Enemy(700, -300, 0, 6, 500, ENEMY_BIG_TANK, 2, 1)}),
        At(10100, {Enemy(400, -300, 0, 6, 500, ENEMY_BIG_TANK, 2, 1)}),
        At(10300, {Enemy(100, -300, 0, 6, 500, ENEMY_BIG_TANK, 2, 1)}),
        At(10400, {Enemy(650, -350, 0, 0, 1000, ENEMY27, 0, 2)}),
        When(At10800NoBossBar, {Enemy(-90, -300, 0, 0, 300, ENEMY_PSHIP2, 0, 0)}),
        At(10800, {Pipe()}),
        At(10000, {Enemy(1000, 100, 0, 1, 1100, ENEMY24, 2, 1)}),
        At(11100, {Pipe()}),
        At(11400, {Pipe()}),
        At(11700, {Pipe()}),
        At(12000, {Pipe()}),
        At(11200, {Run(LastMidBoss)}),
        At(12650, {Enemy(890, -300, 0, 0, 350, ENEMY_PSHIP1, 0, 0)}),
        At(12690, {Enemy(-90, -300, 0, 0, 350, ENEMY_PSHIP2, 0, 0)}),
        At(12950, {Enemy(400, -350, 0, 0, 1000, ENEMY27, 0, 2)}),
        At(13600, {Boss(BOSS_FINAL)}),
        During(13751, 13949, {Run(FadeStageMusic)}),
        At(13950, {Run(StopAllMusic)}),
        At(15000, {PlayMusic(FinalBossMusic, "FinalBossMusic")}),
        Always({Run(EndOfStage6)}),
    };
    return rules;
}

}  // namespace

void Stage6Script() {
    CURRENT_STAGE = 6;
    // Whatever a boss does to the ground, it neither runs backwards nor races.
    if (Stage.scrollSpeed < 0) Stage.scrollSpeed = 0;
    if (Stage.scrollSpeed > 60) Stage.scrollSpeed = 60;
    RunStageRules(Rules());
}
