// The stage-1 boss UKKO: the frames of its phases, defeat and removal when nothing hits it, the phase break and
// the defeat at their exact thresholds, and its turrets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_test_support.h"
#include "combat/boss.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/session.h"

namespace {
using boss_test::StepSafely;

// A game with UKKO spawned at once (slot 0), run until the boss timer reaches `timer`.
boss& StartWithUkko(HeadlessSession& s, float timer) { return boss_test::SpawnAndRunTo(s, BOSS_UKKO, timer); }

// Breaks phase 1 and runs phase 2 until its timer reaches `timer`.
boss& StartInPhaseTwo(HeadlessSession& s, float timer) {
    boss& B = StartWithUkko(s, 300);
    B.hp = 4000;
    StepSafely(s);
    while (s.InGame() && B.timer < timer) StepSafely(s);
    return B;
}
}  // namespace

// Nothing hits the boss: phase 1 times out after 5400 frames and breaks with nothing paid, phase 2 times out
// after 3600 more, the defeat follows a frame later (nothing paid), the 200-frame death ends in the removal and
// the stage changes 301 frames after that.
TEST(Ukko, UndamagedRunPhasesDefeatAndRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 0});
    int spawned = -1, vulnerable = -1, phaseTwo = -1, phaseTwoHp = 0, phaseTwoArmouredUntil = -1, timedOut = -1,
        defeated = -1, removed = -1, nextStage = -1;
    bool lasersChecked = false;
    while (s.InGame() && nextStage < 0) {
        const int before = Stage.clock;
        StepSafely(s);
        if (CURRENT_STAGE == 2) {
            nextStage = before + 1;
            break;
        }
        const int t = Stage.clock;
        const boss& B = Pomo[0];
        if (spawned < 0 && B.alive && B.kind == BOSS_UKKO) spawned = t;
        if (spawned < 0) continue;
        if (vulnerable < 0 && B.phase == 1 && B.damageMode == DAMAGE_VULNERABLE) vulnerable = t;
        if (phaseTwo < 0 && B.phase == 2) {
            phaseTwo = t;
            phaseTwoHp = B.hp;
            EXPECT_EQ(B.part[6].alive, 0) << "the cannon goes with the break";
        }
        if (phaseTwo > 0 && B.damageMode == DAMAGE_ARMORED) phaseTwoArmouredUntil = t;
        if (phaseTwo > 0 && !lasersChecked && B.timer == 150) {
            lasersChecked = true;
            EXPECT_EQ(Laser[2].mode, LASER_FIRING);
            EXPECT_EQ(Laser[3].mode, LASER_FIRING);
            EXPECT_EQ(Laser[2].x, B.x + 130);
            EXPECT_EQ(Laser[3].x, B.x - 130);
        }
        if (timedOut < 0 && B.timedOut == 1) timedOut = t;
        if (defeated < 0 && B.deathFrames > 0) defeated = t;
        if (removed < 0 && defeated > 0 && !B.alive) {
            removed = t;
            EXPECT_EQ(STAGE_BOSS_KILLED, 1);
        }
    }
    EXPECT_EQ(spawned, 2710);
    EXPECT_EQ(vulnerable, 2710 + 219);
    EXPECT_EQ(phaseTwo, 2710 + 5400);
    EXPECT_EQ(phaseTwoHp, 4195);
    EXPECT_EQ(phaseTwoArmouredUntil, phaseTwo + 89);
    EXPECT_TRUE(lasersChecked);
    EXPECT_EQ(timedOut, phaseTwo + 3600);
    EXPECT_EQ(defeated, timedOut + 1);
    EXPECT_EQ(removed, defeated + 198);
    EXPECT_EQ(nextStage, removed + 301);
    EXPECT_EQ(SCORE, 0) << "a timed-out break and a timed-out defeat pay nothing";
}

// The break below 42 % of the hit points (strictly), the phase-1 time limit, the defeat below 0 and the
// phase-2 time limit, each on both sides of its boundary.
TEST(Ukko, ThresholdsAtTheirBoundaries) {
    struct Case {
        const char* name;
        int phase;        // the phase the boss is in
        int hp;           // hit points set before the frame
        int phaseFrames;  // phaseFrames set before the frame (-1 keeps them)
        int wantPhase;
        int wantHp;       // after the frame
        bool wantDying;
        bool wantTimedOut;
    };
    static const Case kCases[] = {
        {"42 % exactly stays in phase 1", 1, 4200, -1, 1, 4200, false, false},
        {"one below 42 % breaks", 1, 4199, -1, 2, 4199, false, false},
        {"phase 1 within its time", 1, 10000, 5399, 1, 10000, false, false},
        {"phase 1 out of time breaks", 1, 10000, 5400, 2, 4195, false, false},
        {"0 hit points is no defeat", 2, 0, -1, 2, 0, false, false},
        {"below 0 is the defeat", 2, -1, -1, 2, -1, true, false},
        {"phase 2 within its time", 2, 3000, 3599, 2, 3000, false, false},
        {"phase 2 out of time", 2, 3000, 3600, 2, -5, false, true},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = c.phase == 1 ? StartWithUkko(s, 300) : StartInPhaseTwo(s, 150);
        ASSERT_EQ(B.phase, c.phase);
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = boss_test::StepThresholdCase(s, B, c);
        if (c.phase == 1 && c.wantPhase == 2) {
            EXPECT_EQ(B.part[6].alive, 0);
            EXPECT_EQ(B.var[5], -149) << "phase 2 runs in the frame of the break";
            // 3000 times the multiplier at the hit box, or nothing when the phase ran out of time.
            boss_test::ExpectPaid(SCORE - scoreBefore, c.phaseFrames < 0 ? 3000 : 0, spot);
        }
        if (c.wantDying) boss_test::ExpectPaid(SCORE - scoreBefore, 12000, spot);
        if (c.wantTimedOut) boss_test::ExpectTimedOutDefeat(s, B, scoreBefore);
    }
}

// Turrets and small guns pay out when destroyed; with every turret gone the attack cycle skips the turret
// streams and loops back to 410 instead of 280.
TEST(Ukko, TurretsAndTheAttackLoop) {
    TempWorkDir dir;
    HeadlessSession s;
    for (bool destroyAll : {false, true}) {
        SCOPED_TRACE(destroyAll ? "all turrets destroyed" : "turrets intact");
        boss& B = StartWithUkko(s, 250);
        const int scoreBefore = SCORE;
        const double rankBefore = RANK;
        // Each turret pays 3000 and each small gun 1000 times the multiplier where it stands, in score and rank.
        int want = 0;
        if (destroyAll) {
            for (int k = 1; k <= 4; ++k) {
                B.part[k].hp = -1;
                want += 3000 * boss_test::PointBlank(B.part[k].sprite.GetPosition());
            }
            B.part[7].hp = -1;
            want += 1000 * boss_test::PointBlank(B.part[7].sprite.GetPosition());
        }
        StepSafely(s);
        if (destroyAll) {
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(B.part[k].alive, 0);
            EXPECT_EQ(B.part[7].alive, 0);
            EXPECT_EQ(B.part[8].alive, 1);
            EXPECT_EQ(B.var[7], 4);
            EXPECT_EQ(SCORE - scoreBefore, want);
            EXPECT_EQ(RANK - rankBefore, want + 14) << "and the frame's own 14";
        } else {
            EXPECT_EQ(B.var[7], 0);
            EXPECT_EQ(SCORE, scoreBefore);
        }
        while (s.InGame() && B.timerInt != 1760) StepSafely(s);
        EXPECT_EQ(B.timer, destroyAll ? 410 : 280);
    }
}

// Phase 2's half-ring, 50 frames after a sine wall (the wall's clock at 10): twenty bullets from 100 px above the
// boss position, aimed, from 90 degrees left of the ship in steps of 9, speed 7, small, straight, delay 2.
TEST(Ukko, HalfRingOfPhaseTwo) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartInPhaseTwo(s, 200);
    boss_test::StepUntilVolley(s, [&B] { return B.cooldown[1] == 10 && B.timer > 200 && B.timer < 680; });
    const int x = B.x, y = B.y;
    RunBossLoop();
    const double aim = HeadingToShip(x, y - 100);
    std::vector<WantBullet> ring;
    for (int c = 0; c < 20; ++c)
        ring.push_back({double(x), double(y - 100), 7, 9.0 * c - 90 + aim, BULLET_IMG_SMALL, BULLET_STRAIGHT, 2});
    ExpectVolley(ring);
}
