// Stage 1: copters and light armour over the city, then the battletank UKKO.
#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "flow/stages/stage_script.h"

namespace {

// The swarm of 1890: four pairs of columns closing in from both sides, each column four deep.
void Enemy13Swarm() {
    // Spawns 32 ENEMY13 in all: for each k there is one left column and one right column of four.
    // With k = 0..3 the left columns stand at x 50, 140, 230 and 320, and the right ones mirror
    // them at 750, 660, 570 and 480, so the pairs close in toward the middle as k grows.
    for (int k = 0; k <= 3; ++k) {
        // Left column, mode 0. Each step of j puts the next enemy 50 higher, and each k starts 5
        // lower. For k = 1 the four sit at y -123, -173, -223 and -273.
        for (int j = 0; j <= 3; ++j) RunScriptCall(Enemy(50 + 90 * k, -128 + 5 * k - 50 * j, 0, 6, 5, ENEMY13, 0, 1));
        // Right column, mode 1. The spacing is the same, but it starts at -200 + 5k, which is 72
        // above the left column of the same k, so the two sides do not arrive level.
        for (int j = 0; j <= 3; ++j)
            RunScriptCall(Enemy(750 - 90 * k, -200 + 5 * k - 50 * j, 0, 6, 5, ENEMY13, 1, 1));
    }
}

// Copters in this stage differ only in position, hit points, mode and variant; the angle and the
// fourth argument are always 0.
ScriptCall Copter(int x, int y, int hp, int mode, int variant) { return Enemy(x, y, 0, 0, hp, ENEMY_COPTER, mode, variant); }
// Every satellite of the 2050 wave has 16 hit points, fourth argument 6, mode 0 and variant 2;
// only the position and the angle change.
ScriptCall Satellite(int x, int y, float angle) { return Enemy(x, y, angle, 6, 16, ENEMY_SATELLITE, 0, 2); }

// The list is built once, on the first call, as a function-local static and is reused on every
// later frame. The 1890 row is the only one in this stage that goes through AtIfNoBigEnemy.
const std::vector<StageRule>& Rules() {
    static const std::vector<StageRule> rules = {
        At(2, {PlayMusic(StageMusic1, "StageMusic1"), StopMusicStream(StageComplete, "StageComplete")}),
        At(130, {Copter(400, -150, 5, 1, 5)}),
        At(170, {Copter(150, -250, 5, 0, 5), Copter(250, -350, 5, 1, 5), Copter(600, -120, 5, 0, 5)}),
        At(270, {Copter(550, -350, 5, 0, 5), Copter(250, -350, 5, 1, 3)}),
        At(350, {Copter(350, -250, 5, 0, 3), Copter(450, -350, 5, 1, 3), Copter(200, -150, 5, 1, 3)}),
        At(400, {Copter(650, -280, 5, 0, 3)}),
        At(460, {Enemy(950, 280, 0, 0, 250, ENEMY10, 1, 1)}),
        At(560, {Enemy(520, -120, 45, 6, 16, ENEMY5, 0, 2), Enemy(370, -120, 45, 6, 16, ENEMY5, 0, 2),
                 Enemy(700, -120, 45, 6, 16, ENEMY5, 0, 2)}),
        At(670, {Enemy(200, -300, 0, 0, 141, ENEMY12, 0, 1), Enemy(350, -450, 0, 0, 141, ENEMY12, 0, 1)}),
        At(780, {Enemy(950, 250, 0, 0, 250, ENEMY10, 1, 1)}),
        At(800, {Enemy(450, -120, 0, 6, 16, ENEMY5, 0, 2), Enemy(580, -120, 0, 6, 16, ENEMY5, 0, 2),
                 Enemy(720, -120, 0, 6, 16, ENEMY5, 0, 2), Enemy(505, -250, 0, 6, 16, ENEMY5, 0, 2),
                 Enemy(650, -250, 0, 6, 16, ENEMY5, 0, 2), Enemy(410, -380, 0, 6, 16, ENEMY5, 0, 2),
                 Enemy(570, -380, 0, 6, 16, ENEMY5, 0, 2)}),
        At(850, {Enemy(180, -400, 0, 0, 335, ENEMY11, 0, 3)}),
        At(1040, {Copter(100, -250, 15, 0, 3)}),
        At(1100, {Bombable(181, -482, BOMBABLE_BUILDING3), Bombable(240, -1022, BOMBABLE_BUILDING3),
                  Bombable(775, -1331, BOMBABLE_BUILDING3), Copter(250, -250, 15, 1, 3),
                  Enemy(350, -350, 0, 0, 335, ENEMY11, 0, 3)}),
        At(1160, {Copter(400, -250, 15, 0, 3)}),
        At(1220, {Copter(550, -250, 15, 1, 3)}),
        At(1250, {Enemy(650, -400, 0, 0, 335, ENEMY11, 0, 3)}),
        At(1280, {Copter(700, -250, 15, 0, 3), Copter(200, -250, 15, 0, 3)}),
        At(1340, {Copter(550, -350, 15, 1, 3), Copter(150, -350, 15, 1, 3)}),
        At(1400, {Copter(400, -380, 15, 0, 3), Copter(100, -380, 15, 0, 3), Enemy(350, -320, 0, 0, 16, ENEMY5, 0, 2),
                  Enemy(500, -520, 0, 0, 16, ENEMY5, 0, 2), Enemy(650, -320, 0, 0, 16, ENEMY5, 0, 2)}),
        At(1580, {Enemy(400, -410, 0, 0, 141, ENEMY12, 0, 1), Enemy(600, -128, 0, 6, 35, ENEMY9, 0, 1),
                  Enemy(200, -128, 0, 6, 35, ENEMY9, 0, 1)}),
        At(1650, {Enemy(180, -330, 0, 0, 16, ENEMY5, 0, 2), Enemy(230, -510, 0, 0, 16, ENEMY5, 0, 2),
                  Enemy(580, -578, 0, 0, 16, ENEMY5, 0, 2), Enemy(620, -389, 0, 0, 16, ENEMY5, 0, 2)}),
        At(1800, {Enemy(300, -128, 0, 6, 35, ENEMY9, 0, 1), Enemy(500, -128, 0, 6, 35, ENEMY9, 0, 1)}),
        AtIfNoBigEnemy(1890, {Run(Enemy13Swarm)}),
        At(2050, {Satellite(120, -120, 34), Satellite(300, -120, 74), Satellite(450, -120, 0),
                  Satellite(580, -120, -25), Satellite(720, -120, 0), Satellite(180, -250, -5),
                  Satellite(350, -250, -45), Satellite(505, -250, 20), Satellite(650, -250, 40),
                  Enemy(770, -220, 0, 6, 16, ENEMY5, 0, 2), Satellite(100, -380, -45), Satellite(280, -380, -45),
                  Satellite(410, -380, 20), Satellite(570, -380, 40), Satellite(680, -380, -45)}),
        At(2200, {Enemy(250, -220, 0, 0, 250, ENEMY10, 2, 1), Enemy(650, -250, 0, 0, 250, ENEMY10, 2, 1)}),
        At(2480, {StopMusicStream(StageMusic1, "StageMusic1"),
                  Warning("GARGANTUAN BATTLETANK 'UKKO' IS APPROACHING!")}),
        At(2590, {PlayMusic(BossMusic1, "BossMusic1")}),
        At(2710, {Boss(BOSS_UKKO)}),
        Always({StageEnd(2)}),
    };
    // The vector is static, so the reference stays valid after the call returns.
    return rules;
}

}  // namespace

// Adjusts the ground before the rules run, so the rules of a frame see that frame's speed and loop
// flag.
void Stage1Script() {
    // The ground slows down as the stage opens, and loops over its last stretch once it gets there.
    if (Stage.clock <= 199) {
        // Lowers the speed by 0.05 per call, down to a floor of 2.0, while the clock is at most
        // 199. Starting from 5.0, the floor is reached after 60 calls. After clock 199 the speed
        // is no longer touched here.
        Stage.scrollSpeed -= 0.05;
        if (Stage.scrollSpeed < 2.0) Stage.scrollSpeed = 2.0;
    }
    // The flag is only ever set here, never cleared: once the scroll passes 7000 the loop stays on
    // for the rest of the stage.
    if (Stage.scroll > 7000) Stage.loop = true;
    CURRENT_STAGE = 1;
    RunStageRules(Rules());
}
