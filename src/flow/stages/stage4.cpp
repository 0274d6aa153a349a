// Stage 4: the fleet. After the opening waves a rush of large enemies comes one after another, each waiting for
// the previous one to be gone; once the rush is over the clock jumps to 1,000,000 and the stage plays out its
// tail up to the battleship KING CRIMSON.
#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "flow/stages/stage_script.h"

namespace {

// The clock the stage jumps to when the rush is over; the tail of the timeline counts from here.
constexpr int kTail = 1000000;

ScriptCall Enemy14(int x, int y) { return Enemy(x, y, 0, 0, 150, ENEMY14, 0, 1); }
ScriptCall Enemy16(int x, float angle, int mode) { return Enemy(x, -80, angle, 13, 15, ENEMY16, mode, 1); }

// The swarm of 150: four pairs of columns closing in from both sides, each column four deep.
void Enemy13Swarm() {
    for (int k = 0; k <= 3; ++k) {
        for (int j = 0; j <= 3; ++j) RunScriptCall(Enemy(50 + 90 * k, -128 + 5 * k - 50 * j, 0, 6, 5, ENEMY13, 0, 1));
        for (int j = 0; j <= 3; ++j)
            RunScriptCall(Enemy(750 - 90 * k, -200 + 5 * k - 50 * j, 0, 6, 5, ENEMY13, 1, 1));
    }
}

// Two ENEMY16 streams on reload2: four abreast every 21 frames before the rush, eight every 33 after it.
bool FirstStreamDue() { return Stage.clock >= 701 && Stage.clock <= 899 && reload2 < 0; }
void ReloadFirstStream() { reload2 = 20; }
bool SecondStreamDue() { return Stage.clock >= kTail + 101 && Stage.clock <= kTail + 779 && reload2 < 0; }
void ReloadSecondStream() { reload2 = 32; }

// An ENEMY11 every 100 frames of the tail, unless a big enemy is still on screen.
bool Enemy11Due() {
    const int t = Stage.clock;
    return t > kTail + 100 && t <= kTail + 799 && t % 100 == 0 && STAGE_BIG_ENEMIES_SCREEN == 0;
}

void OpenRush() { STAGE_VAR1 = 0; }

// The rush. STAGE_VAR1 counts it on: the boss loop raises it when a large enemy is gone, each spawn raises it
// once more, so every spawn waits for an even count. Should the count stand still with nothing in play for 181
// frames in a row, it steps on by itself.
void RushControl() {
    if (STAGE_VAR1 == 0) stage4_bosscooldown = 0;
    if (STAGE_VAR1 >= 1 && STAGE_VAR1 <= 10 && STAGE_BOSS_KILLED != 1) {
        if (hpbarexists) {
            stage4_bosscooldown = 0;
        } else {
            stage4_bosscooldown -= 1;
            if (stage4_bosscooldown < -180) STAGE_VAR1 += 1;
        }
    }
    if (Stage.clock == 1500) {
        RunScriptCall(Boss(MIDBOSS_43));
        STAGE_VAR1 = 1;
    } else {
        if (STAGE_VAR1 == 2) {
            RunScriptCall(Boss(MIDBOSS_42));
            STAGE_VAR1 += 1;
        }
        if (STAGE_VAR1 == 4) {
            RunScriptCall(Boss(MIDBOSS_44));
            STAGE_VAR1 += 1;
        }
    }
    if (STAGE_VAR1 == 6) {
        RunScriptCall(Boss(MIDBOSS_45));
        RunScriptCall(Boss(MIDBOSS_46));
        STAGE_VAR1 += 1;
    }
    if (STAGE_VAR1 == 9) {
        RunScriptCall(Boss(SHINUGAYOI ? MIDBOSS_48 : MIDBOSS_47));
        STAGE_VAR1 += 1;
    }
    // The rush is over: on to the tail. Only once, as the tail's clock is past the test.
    if (STAGE_VAR1 > 10 && Stage.clock <= kTail - 1) {
        Stage.clock = kTail;
        STAGE_VAR1 = 0;
    }
}

const std::vector<StageRule>& Rules() {
    static const std::vector<StageRule> rules = {
        At(60, {PlayMusic(StageMusic4, "StageMusic4"), StopMusicStream(StageComplete, "StageComplete")}),
        At(200, {Enemy14(400, 850)}),
        At(230, {Enemy14(200, 850)}),
        At(260, {Enemy14(600, 850)}),
        At(290, {Enemy14(300, 850)}),
        At(320, {Enemy14(500, 850)}),
        At(350, {Enemy14(150, 850)}),
        At(360, {Enemy14(400, 850)}),
        At(150, {Run(Enemy13Swarm)}),
        When(FirstStreamDue, {Enemy16(350, 15, 0), Enemy16(450, 15, 0), Enemy16(550, 15, 0), Enemy16(650, 15, 0),
                              Run(ReloadFirstStream)}),
        At(440, {Enemy(300, -180, 0, 0, 1000, ENEMY15, 0, 1)}),
        At(840, {Enemy(600, -250, 0, 0, 350, ENEMY10, 2, 2)}),
        At(920, {Enemy(200, -250, 0, 0, 350, ENEMY10, 2, 2)}),
        At(1050, {Enemy(400, -250, 0, 0, 350, ENEMY10, 2, 2)}),
        At(1350, {Warning("MULTIPLE LARGE ENEMIES APPROACHING!"), Run(OpenRush)}),
        Always({Run(RushControl)}),
        When(SecondStreamDue, {Enemy16(560, 0, 1), Enemy16(620, 0, 1), Enemy16(700, 0, 1), Enemy16(780, 0, 1),
                               Enemy16(20, 0, 1), Enemy16(100, 0, 1), Enemy16(180, 0, 1), Enemy16(260, 0, 1),
                               Run(ReloadSecondStream)}),
        At(kTail + 50, {Enemy(400, -180, 0, 0, 1000, ENEMY15, 0, 1)}),
        When(Enemy11Due, {Enemy(400, -200, 0, 0, 335, ENEMY11, 1, 3)}),
        At(kTail + 1000, {Enemy14(150, 750), Enemy14(300, 800), Enemy14(450, 850), Enemy14(600, 800),
                          Enemy14(750, 750)}),
        At(kTail + 1200, {Enemy14(100, 800), Enemy14(250, 800), Enemy14(400, 800), Enemy14(550, 800),
                          Enemy14(700, 800)}),
        At(kTail + 1150, {Warning("TERRIBLE BATTLESHIP 'KING CRIMSON' IS APPROACHING!")}),
        At(kTail + 1360, {Boss(BOSS_KING_CRIMSON)}),
        During(kTail + 1151, kTail + 1249, {FadeMusic(StageMusic4, "StageMusic4")}),
        At(kTail + 1420, {StopMusicStream(StageMusic4, "StageMusic4"), PlayMusic(BossMusic2, "BossMusic2")}),
        Always({StageEnd(5)}),
    };
    return rules;
}

}  // namespace

void Stage4Script() {
    CURRENT_STAGE = 4;
    RunStageRules(Rules());
}
