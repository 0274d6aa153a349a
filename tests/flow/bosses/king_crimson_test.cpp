// The stage-4 boss KING CRIMSON: the frames of its phases, defeat and removal when nothing hits it, the breaks
// and the defeat at their exact thresholds, the random draws and volleys its attacks make, and a run that
// shoots it down.
#include <gtest/gtest.h>

#include <vector>

#include "boss_test_support.h"
#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/game/boss_dispatch.h"
#include "flow/session.h"
#include "support/draws.h"

namespace {

using boss_test::ScriptFrame;
using boss_test::StepSafely;

// A stage-1 game long past its own spawns, with KING CRIMSON just spawned in slot 0.
boss& StartWithKingCrimson(HeadlessSession& s) { return boss_test::StartWithBoss(s, BOSS_KING_CRIMSON); }

// Runs until the boss is in `phase` with its timer at `timer` or past it, breaking earlier phases by damage.
boss& RunTo(HeadlessSession& s, int phase, float timer) {
    return boss_test::RunToPhase(s, StartWithKingCrimson(s), phase, timer, 11000, 3000);
}

ScriptFrame RunScriptAt(boss& B, float t) { return boss_test::RunScriptAt(B, t, boss_script_king_crimson); }

}  // namespace

// Nothing hits the boss: the entry flight ends after 201 frames, each fighting phase runs into its time limit
// (phase 2's counted from the spawn), the boss defeats itself with nothing paid and is removed 198 frames later.
TEST(KingCrimson, UndamagedRunPhasesDefeatAndRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithKingCrimson(s);
    int n = 0, phase2 = -1, phase3 = -1, phase4 = -1, timedOut = -1, defeated = -1, removed = -1;
    int phase3Hp = 0, phase4Hp = 0;
    bool armouredEntry = true, turretsShielded = true, laserChecked = false, turretsGoneChecked = false;
    float maxSpeed = 0;
    while (s.InGame() && removed < 0) {
        StepSafely(s);
        ++n;
        if (B.phase == 1 && B.damageMode != DAMAGE_ARMORED) armouredEntry = false;
        if (Stage.scrollSpeed > maxSpeed) maxSpeed = Stage.scrollSpeed;
        if (phase2 < 0 && B.phase == 2) {
            phase2 = n;
            EXPECT_EQ(B.timer, 0);
        }
        if (B.phase == 2 && phase2 < n && (B.part[1].hittable || B.part[2].hittable)) turretsShielded = false;
        if (phase2 > 0 && B.phase == 2) {
            EXPECT_GE(B.var[6], 100);
            EXPECT_LE(B.var[6], 190);
        }
        if (phase3 < 0 && B.phase == 3) {
            phase3 = n;
            phase3Hp = B.hp;
        }
        if (B.phase == 3 && B.timer == 2200 && !laserChecked) {
            laserChecked = true;
            EXPECT_EQ(Laser[3].mode, LASER_FIRING);
            EXPECT_NEAR(Laser[3].x, B.x, 10);
            EXPECT_TRUE(B.part[1].hittable && B.part[2].hittable);
        }
        if (phase4 < 0 && B.phase == 4) {
            phase4 = n;
            phase4Hp = B.hp;
            EXPECT_EQ(B.damageMode, DAMAGE_VULNERABLE) << "the break frame is still phase 3's";
        }
        if (phase4 > 0 && n == phase4 + 1) {
            turretsGoneChecked = true;
            EXPECT_EQ(B.part[1].alive, 0);
            EXPECT_EQ(B.part[2].alive, 0);
            EXPECT_EQ(B.damageMode, DAMAGE_INTANGIBLE);
        }
        if (timedOut < 0 && B.timedOut == 1) timedOut = n;
        if (defeated < 0 && B.deathFrames > 0) defeated = n;
        if (defeated > 0 && !B.alive) {
            removed = n;
            EXPECT_EQ(STAGE_BOSS_KILLED, 1);
        }
    }
    EXPECT_TRUE(armouredEntry);
    EXPECT_GE(maxSpeed, 100) << "the entry accelerates the ground to 100 px a frame";
    EXPECT_LT(maxSpeed, 101);
    EXPECT_TRUE(turretsShielded);
    EXPECT_TRUE(laserChecked);
    EXPECT_TRUE(turretsGoneChecked);
    EXPECT_EQ(phase2, 201);
    EXPECT_EQ(phase3, 5401);
    EXPECT_EQ(phase3Hp, 11045);
    EXPECT_EQ(phase4, 5401 + 5400);
    EXPECT_EQ(phase4Hp, 3395);
    EXPECT_EQ(timedOut, phase4 + 6000);
    EXPECT_EQ(defeated, timedOut + 1);
    EXPECT_EQ(removed, defeated + 198);
    EXPECT_EQ(SCORE, 0) << "timed-out breaks, turrets blown by the script and a timed-out defeat pay nothing";
}

// The breaks at 65 % and 20 % (strictly below), the time limits, and the defeat below 0, on both sides.
TEST(KingCrimson, ThresholdsAtTheirBoundaries) {
    struct Case {
        const char* name;
        int phase, hp, phaseFrames;  // set before the frame (-1 keeps phaseFrames)
        int wantPhase, wantHp;
        bool wantDying, wantTimedOut;
        int bonus;  // the break bonus paid per multiplier point (0: none)
    };
    static const Case kCases[] = {
        {"65 % exactly stays in phase 2", 2, 11050, -1, 2, 11050, false, false, 0},
        {"one below 65 % breaks", 2, 11049, -1, 3, 11049, false, false, 7000},
        {"phase 2 within its time", 2, 15000, 5399, 2, 15000, false, false, 0},
        {"phase 2 out of time breaks unpaid", 2, 15000, 5400, 3, 11045, false, false, 0},
        {"20 % exactly stays in phase 3", 3, 3400, -1, 3, 3400, false, false, 0},
        {"one below 20 % breaks", 3, 3399, -1, 4, 3399, false, false, 8000},
        {"phase 3 out of time breaks unpaid", 3, 10000, 5400, 4, 3395, false, false, 0},
        {"0 hit points is no defeat", 4, 0, -1, 4, 0, false, false, 0},
        {"below 0 is the defeat", 4, -1, -1, 4, -1, true, false, 0},
        {"phase 4 within its time", 4, 3000, 5999, 4, 3000, false, false, 0},
        {"phase 4 out of time", 4, 3000, 6000, 4, -5, false, true, 0},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = RunTo(s, c.phase, 100);
        ASSERT_EQ(B.phase, c.phase);
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = boss_test::StepThresholdCase(s, B, c);
        if (c.wantPhase != c.phase) {
            EXPECT_EQ(B.timer, 0);
            EXPECT_EQ(B.var[1], 0);
            EXPECT_EQ(B.phaseFrames, 1);
            boss_test::ExpectPaid(SCORE - scoreBefore, c.bonus, spot);
        }
        if (c.wantDying) boss_test::ExpectPaid(SCORE - scoreBefore, 25000, spot);
        if (c.wantTimedOut) boss_test::ExpectTimedOutDefeat(s, B, scoreBefore);
    }
}

// Turrets: shielded in phase 2; in phase 3 a destroyed turret pays 20,000 and 3,000 rank per multiplier point
// and leaves the bullets in the air; at the break to phase 4 a standing turret blows up unpaid.
TEST(KingCrimson, Turrets) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunTo(s, 3, 100);
    EXPECT_TRUE(B.part[1].hittable);
    ShootBullet(400, 300, 1, 0, BULLET_IMG_SMALL, BULLET_SINGLE, false, 50);
    const int slot = aAMMUS - 1;
    const int scoreBefore = SCORE;
    const double rankBefore = RANK;
    B.part[1].hp = -1;
    const int m = boss_test::PointBlank(B.part[1].sprite.GetPosition());
    StepSafely(s);
    EXPECT_EQ(B.part[1].alive, 0);
    EXPECT_EQ(Pati[slot].alive, 1) << "a turret's end cancels no bullets";
    EXPECT_EQ(SCORE - scoreBefore, 20000 * m);
    EXPECT_EQ(RANK - rankBefore, 3000 * m + 14) << "and the frame's own 14";

    B.hp = 3000;
    StepSafely(s);
    ASSERT_EQ(B.phase, 4);
    const int afterBreak = SCORE;
    StepSafely(s);
    EXPECT_EQ(B.part[2].alive, 0);
    EXPECT_EQ(B.part[2].noBonus, 1);
    EXPECT_EQ(SCORE, afterBreak) << "the script's own kill pays nothing";
}

// The draws and volleys the attacks make, counted with the script run alone.
TEST(KingCrimson, DrawsAndVolleys) {
    struct Case {
        const char* name;
        int phase;
        float timer;
        int draws, bullets;
    };
    static const Case kCases[] = {
        // Three exhaust glows a side, each an angle draw and the particle's own.
        {"entry glows", 1, 1, 12, 0},
        {"entry past the glows", 1, 60, 0, 0},
        // Two ring particles and one heading. The guns (12), 60 aimed braking bullets, 6 wing needles and 2
        // straight down.
        {"hull battery ring", 2, 1440, 3, 12 + 60 + 8},
        {"hull batteries between rings", 2, 1444, 0, 8},
        // The turret fans (54) and the four streams of 11.
        {"turret fans", 2, 600, 0, 54 + 44},
        {"sweep with backward needles", 2, 140, 0, 8 + 16},
        {"keel laser star", 3, 2200, 0, 5},
        {"aimed fans with the throw-back", 3, 660, 0, 10 + 12},
        {"phase 4 needles and streams", 4, 244, 0, 6 + 88},
        {"phase 4 spread, needles, streams and the left fan", 4, 280, 0, 6 + 88 + 25},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = c.phase == 1 ? StartWithKingCrimson(s) : RunTo(s, c.phase, 30);
        ASSERT_EQ(B.phase, c.phase);
        const ScriptFrame f = RunScriptAt(B, c.timer);
        EXPECT_EQ(f.draws, c.draws);
        EXPECT_EQ(f.bullets, c.bullets);
    }
}

// The break's one burst, and the death sequence's explosions and closing blast.
TEST(KingCrimson, DrawsOfBreakAndDeath) {
    TempWorkDir dir;
    HeadlessSession s;
    {
        boss& B = RunTo(s, 2, 30);
        B.hp = 11000;
        EXPECT_EQ(RunScriptAt(B, 45).draws, 2);
        EXPECT_EQ(B.phase, 3);
    }
    struct Case {
        float deathFrames;
        float reload;
        int draws;
    };
    // Every fifth frame a burst (y, x); at the end the ring and 55 delayed explosions (y, x each).
    static const Case kCases[] = {{5, 1, 0}, {5, -1, 2}, {201, 2, 1 + 110}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.deathFrames);
        boss& B = RunTo(s, 4, 30);
        B.deathFrames = c.deathFrames;
        reload7 = c.reload;
        const float before = B.core.sprite.GetPosition().y;
        EXPECT_EQ(RunScriptAt(B, 100).draws, c.draws);
        EXPECT_NEAR(B.core.sprite.GetPosition().y - before, c.deathFrames / 100, 1e-3);
        EXPECT_EQ(B.core.sprite.GetColor().g, static_cast<int>(255 - c.deathFrames));
    }
    // Every fourth frame a flavour explosion: its kind, y and x, then whatever the explosion itself draws.
    boss& B = RunTo(s, 4, 30);
    B.deathFrames = 8;
    reload7 = 1;
    EXPECT_GE(RunScriptAt(B, 100).draws, 3);
}

// Under the ship's fire through each phase's whole timeline and then worn down, with a turret shot down, the
// boss goes through all its breaks to its removal.
TEST(KingCrimson, ShotDownRun) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithKingCrimson(s);
    // Each fighting phase is held above its break until its whole timeline has run once.
    const float cover[3] = {2390, 2390, 1060};
    const int floorHp[3] = {11050 + 500, 3400 + 500, 500};
    boss_test::ExpectShotDown(s, B, cover, floorHp, [&B](int frames) {
        if (B.phase >= 2 && B.deathFrames < 0 && frames % 4 == 0) B.hp -= 45;
        if (B.phase == 3 && B.timer == 100) B.part[1].hp = -1;
    });
}

// Phase 3 at t = 60 (a multiple of 5 that no bomb row shares): five rounds of four spinning bullets, from 40 px
// either side of the boss position at +-4.32 t and those plus 180, speed 9 less a quarter per round, delay k.
TEST(KingCrimson, TwinSpiralsOfPhaseThree) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunTo(s, 3, 30);
    boss_test::StepUntilVolley(s, [&B] { return B.phase == 3 && B.timerInt == 59; });
    const int x = B.x, y = B.y;
    RunBossLoop();
    ASSERT_EQ(B.timer, 60);
    const double a = 4.32 * 60;
    std::vector<WantBullet> want;
    for (int k = 0; k < 5; ++k) {
        const double v = 9 - 0.25 * k;
        want.push_back({double(x + 40), double(y), v, a, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, double(k)});
        want.push_back({double(x - 40), double(y), v, -a, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, double(k)});
        want.push_back({double(x + 40), double(y), v, a + 180, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, double(k)});
        want.push_back({double(x - 40), double(y), v, -a + 180, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, double(k)});
    }
    ExpectVolley(want);
}
