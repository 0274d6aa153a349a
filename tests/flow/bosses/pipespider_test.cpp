// The stage-5 boss PIPESPIDER: the frames of its phases, defeat and removal when nothing hits it, the breaks and
// the defeat at their exact thresholds, its breakable parts, the laser crosses of phase 2, the hatch and flaps,
// the random draws and volleys its attacks make, and a run that shoots it down.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss_test_support.h"
#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/bosses/pipespider.h"
#include "flow/game/boss_dispatch.h"
#include "flow/session.h"
#include "support/draws.h"

namespace {

using boss_test::ScriptFrame;
using boss_test::StepSafely;

constexpr int kLeftGun = 14, kRightGun = 15, kLeftPod = 8, kRightPod = 9, kHatch = 16, kLeftFlap = 17,
              kTurret = 19;

// A stage-1 game long past its own spawns, with PIPESPIDER just spawned in slot 0.
boss& StartWithPipespider(HeadlessSession& s) { return boss_test::StartWithBoss(s, BOSS_PIPESPIDER); }

// Runs until the boss is in `phase` with its timer at `timer` or past it, breaking earlier phases by damage.
boss& RunTo(HeadlessSession& s, int phase, float timer) {
    return boss_test::RunToPhase(s, StartWithPipespider(s), phase, timer, 12000, 4000);
}

ScriptFrame RunScriptAt(boss& B, float t) { return boss_test::RunScriptAt(B, t, boss_script_pipespider); }

}  // namespace

// Nothing hits the boss: the 181-frame entry, phase 2 running into its limit counted from the spawn, phase 3
// into its own, phase 4 ending the boss with nothing paid, and the removal 198 frames after the defeat.
TEST(Pipespider, UndamagedRunPhasesDefeatAndRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithPipespider(s);
    int n = 0, phase2 = -1, phase3 = -1, phase4 = -1, timedOut = -1, defeated = -1, removed = -1;
    int phase3Hp = 0, phase4Hp = 0, gunsGone = -1;
    bool armouredEntry = true;
    float speedAtPhase4 = 0;
    while (s.InGame() && removed < 0) {
        StepSafely(s);
        ++n;
        if (B.phase == 1 && B.damageMode != DAMAGE_ARMORED) armouredEntry = false;
        if (phase2 < 0 && B.phase == 2) {
            phase2 = n;
            EXPECT_FALSE(boss5addsAway);
        }
        if (phase3 < 0 && B.phase == 3) {
            phase3 = n;
            phase3Hp = B.hp;
            EXPECT_EQ(B.var[3], -600) << "the break's recoil";
        }
        if (phase4 < 0 && B.phase == 4) {
            phase4 = n;
            phase4Hp = B.hp;
            speedAtPhase4 = Stage.scrollSpeed;
            EXPECT_TRUE(boss5addsAway);
            EXPECT_EQ(B.part[kTurret].alive, 0);
            EXPECT_EQ(B.damageMode, DAMAGE_ARMORED) << "phase 4 runs in the frame of the break";
        }
        if (phase4 > 0 && gunsGone < 0 && B.part[kLeftGun].alive == 0 && B.part[kRightGun].alive == 0)
            gunsGone = n - phase4;
        if (timedOut < 0 && B.timedOut == 1) timedOut = n;
        if (defeated < 0 && B.deathFrames > 0) defeated = n;
        if (defeated > 0 && !B.alive) {
            removed = n;
            EXPECT_EQ(STAGE_BOSS_KILLED, 1);
        }
    }
    EXPECT_TRUE(armouredEntry);
    EXPECT_EQ(phase2, 181);
    EXPECT_EQ(phase3, 9901);
    EXPECT_EQ(phase3Hp, 12395);
    EXPECT_EQ(phase4, 9901 + 9900);
    EXPECT_EQ(phase4Hp, 4995);
    EXPECT_EQ(gunsGone, 61) << "the right gun is scrapped at T = 60 and blows up on the next frame";
    EXPECT_NEAR(Stage.scrollSpeed - speedAtPhase4, 5.9f, 1e-3f);
    EXPECT_EQ(timedOut, phase4 + 7000);
    EXPECT_EQ(defeated, timedOut + 1);
    EXPECT_EQ(removed, defeated + 198);
    EXPECT_EQ(SCORE, 0) << "timed-out breaks, scrapped guns and a timed-out defeat pay nothing";
}

// The breaks at 62 % and 25 % (at or below), the time limits, and the defeat below 0, on both sides.
TEST(Pipespider, ThresholdsAtTheirBoundaries) {
    struct Case {
        const char* name;
        int phase, hp, phaseFrames;  // set before the frame (-1 keeps phaseFrames)
        int wantPhase, wantHp;
        bool wantDying, wantTimedOut, paid;
    };
    static const Case kCases[] = {
        {"one above 62 % stays in phase 2", 2, 12401, -1, 2, 12401, false, false, false},
        {"62 % exactly breaks", 2, 12400, -1, 3, 12400, false, false, true},
        {"phase 2 within its time", 2, 15000, 9899, 2, 15000, false, false, false},
        {"phase 2 out of time breaks unpaid", 2, 15000, 9900, 3, 12395, false, false, false},
        {"one above 25 % stays in phase 3", 3, 5001, -1, 3, 5001, false, false, false},
        {"25 % exactly breaks", 3, 5000, -1, 4, 5000, false, false, true},
        {"phase 3 out of time breaks unpaid", 3, 10000, 9900, 4, 4995, false, false, false},
        {"0 hit points is no defeat", 4, 0, -1, 4, 0, false, false, false},
        {"below 0 is the defeat", 4, -1, -1, 4, -1, true, false, true},
        {"phase 4 within its time", 4, 3000, 6999, 4, 3000, false, false, false},
        {"phase 4 out of time", 4, 3000, 7000, 4, -5, false, true, false},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = RunTo(s, c.phase, 150);
        ASSERT_EQ(B.phase, c.phase);
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = boss_test::StepThresholdCase(s, B, c);
        const int paid = SCORE - scoreBefore;
        const int unit = c.wantDying ? 30000 : 7000;
        if (c.paid) {
            boss_test::ExpectPaid(paid, unit, spot);
        } else if (c.wantPhase != c.phase) {
            EXPECT_EQ(paid, 0);
        }
        if (c.wantPhase != c.phase) {
            EXPECT_EQ(B.timer, 0);
            EXPECT_EQ(B.phaseFrames, 1);
        }
        if (c.wantTimedOut) boss_test::ExpectTimedOutDefeat(s, B, scoreBefore);
    }
}

// Side guns and pods pay their bonus in score and rank and cancel every enemy bullet when shot down.
TEST(Pipespider, BreakableParts) {
    struct Case {
        int part, score, rank;
    };
    static const Case kCases[] = {{kLeftGun, 20000, 600}, {kRightGun, 20000, 600}, {kLeftPod, 8000, 100},
                                  {kRightPod, 8000, 100}};
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.part);
        boss& B = RunTo(s, 2, 30);
        ShootBullet(400, 300, 1, 0, BULLET_IMG_SMALL, BULLET_SINGLE, false, 50);
        const int slot = aAMMUS - 1;
        const int scoreBefore = SCORE;
        const double rankBefore = RANK;
        B.part[c.part].hp = -1;
        const int m = boss_test::PointBlank(B.part[c.part].sprite.GetPosition());
        StepSafely(s);
        EXPECT_EQ(B.part[c.part].alive, 0);
        EXPECT_EQ(Pati[slot].alive, 0);
        EXPECT_EQ(SCORE - scoreBefore, c.score * m);
        EXPECT_EQ(RANK - rankBefore, static_cast<double>(c.rank) * m + 14) << "and the frame's own 14";
    }
}

// The laser crosses of phase 2: they turn half a degree per warning frame, fire from T = 1060, and the cycle
// restarts at T = 1121.
TEST(Pipespider, LaserCrosses) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunTo(s, 2, 1059);
    ASSERT_EQ(B.timerInt, 1059);
    EXPECT_EQ(Laser[0].mode, LASER_WARNING);
    StepSafely(s);
    EXPECT_EQ(B.var[7], 59);
    for (int base : {0, 10, 20, 30})
        for (int b = 0; b <= 3; ++b) {
            EXPECT_EQ(Laser[base + b].mode, LASER_FIRING);
            EXPECT_EQ(Laser[base + b].angle, 29.5f + 90 * b);
        }
    while (B.timerInt < 1121) StepSafely(s);
    EXPECT_EQ(B.cooldown[2], 59);
    StepSafely(s);
    EXPECT_EQ(Laser[33].mode, LASER_WARNING);
    EXPECT_EQ(B.var[7], 60);
}

// The hatch opens a frame every third from phase 3's T = 200 and closes from T = 1300; the flaps open from phase
// 4's T = 120 and slide out 7 pixels a frame.
TEST(Pipespider, HatchAndFlaps) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunTo(s, 3, 209);
    EXPECT_EQ(B.part[kHatch].frame, 3);
    StepSafely(s);
    const Bpart& hatch = B.part[kHatch];
    EXPECT_EQ(hatch.frame, 4);
    EXPECT_EQ(hatch.sprite.GetSubRect().left, hatch.sheetX + 4 * hatch.frameW);
    while (B.timerInt < 1330) StepSafely(s);
    EXPECT_EQ(B.part[kHatch].frame, 0);

    boss& B4 = RunTo(s, 4, 150);
    const Bpart& flap = B4.part[kLeftFlap];
    EXPECT_EQ(flap.frame, 8);
    EXPECT_EQ(flap.sprite.GetPosition().x, B4.core.sprite.GetPosition().x + flap.offsetX - 56);
}

// The draws and volleys the attacks make, counted with the script run alone.
TEST(Pipespider, DrawsAndVolleys) {
    struct Case {
        const char* name;
        int phase;
        float timer;
        bool gunsDown;
        int draws, bullets;
    };
    static const Case kCases[] = {
        // Five lines of 16 bullets, five draws each; the flash's angle and the two particles' own.
        {"phase 2 cannon blast", 2, 240, false, 5 * 16 * 5 + 3, 80},
        {"phase 3 cannon blast", 3, 60, false, 2 * 16 * 5 + 3, 32},
        {"aimed cross", 2, 180, false, 1, 28},
        {"opening sweep", 2, 50, false, 0, 200},
        {"wreck ring in place of the sweep", 2, 50, true, 0, 240},
        // A heading and a speed per bullet.
        {"braking shower", 4, 600, false, 60, 30},
        {"heavy braking shower", 4, 1720, false, 200, 100},
        {"splitting cross", 4, 416, false, 0, 4},
        {"socket flowers", 3, 310, false, 0, 60},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = RunTo(s, c.phase, 30);
        ASSERT_EQ(B.phase, c.phase);
        if (c.gunsDown) B.part[kLeftGun].alive = 0;
        const ScriptFrame f = RunScriptAt(B, c.timer);
        EXPECT_EQ(f.draws, c.draws);
        EXPECT_EQ(f.bullets, c.bullets);
    }
}

// The breaks' six bursts, and the death sequence's explosions, big blasts and closing blast.
TEST(Pipespider, DrawsOfBreaksAndDeath) {
    TempWorkDir dir;
    HeadlessSession s;
    for (int phase : {2, 3}) {
        SCOPED_TRACE(phase);
        boss& B = RunTo(s, phase, 30);
        B.hp = phase == 2 ? 12400 : 5000;
        EXPECT_EQ(RunScriptAt(B, 30).draws, 12);
        EXPECT_EQ(B.phase, phase + 1);
    }
    struct Case {
        float deathFrames;
        int draws;
        int red, green, blue;
    };
    // Even frames a burst (y, x); the big blasts' rings; at the end the ring and 21 bursts (y, x each).
    static const Case kCases[] = {{7, 0, 112, 98, 158}, {50, 2 + 1, 155, 55, 115}, {100, 2, 205, 5, 65},
                                  {203, 1 + 42, 205, 5, 25}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.deathFrames);
        boss& B = RunTo(s, 4, 30);
        B.deathFrames = c.deathFrames;
        EXPECT_EQ(RunScriptAt(B, 100).draws, c.draws);
        const Color col = B.core.sprite.GetColor();
        EXPECT_EQ(col.r, c.red);
        EXPECT_EQ(col.g, c.green);
        EXPECT_EQ(col.b, c.blue);
    }
}

// Under the ship's fire through each phase's whole timeline and then worn down, with guns and a pod shot down
// along the way (so the wreck fire runs), the boss goes through all its breaks to its removal.
TEST(Pipespider, ShotDownRun) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithPipespider(s);
    // Each fighting phase is held above its break until its whole timeline has run once.
    const float cover[3] = {3190, 4540, 1750};
    const int floorHp[3] = {12400 + 500, 5000 + 500, 500};
    boss_test::ExpectShotDown(s, B, cover, floorHp, [&B](int frames) {
        if (B.deathFrames < 0 && frames % 4 == 0) {
            if (B.phase == 2) B.hp -= 10;
            if (B.phase == 3) B.hp -= 7;
            if (B.phase == 4) B.hp -= 10;
        }
        if (B.phase == 2 && B.timerInt == 40) B.part[kLeftGun].hp = -1;
        if (B.phase == 3 && B.timerInt == 100) {
            B.part[kRightGun].hp = -1;
            B.part[kLeftPod].hp = -1;
        }
    });
}

// Phase 4 at t = 416: the cross of four splitting shells from the boss position, speed 7, delay 5, turned by
// var[0] / -5 where var[0] has counted the 16 frames since t = 400.
TEST(Pipespider, CrossOfPhaseFour) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunTo(s, 4, 300);
    boss_test::StepUntilVolley(s, [&B] { return B.phase == 4 && B.timerInt == 415; });
    const int x = B.x, y = B.y;
    RunBossLoop();
    ASSERT_EQ(B.timer, 416);
    EXPECT_EQ(B.var[0], 16);
    std::vector<WantBullet> cross;
    for (int c : {0, 90, 180, 270})
        cross.push_back({double(x), double(y), 7, 16 / -5.0 + c, BULLET_IMG_LARGE, BULLET_SPLIT_EDGE, 5});
    ExpectVolley(cross);
}

// Phase 2 at t = 396 (every 22 in 380..820): the fan from the socket part[10], ten directions 8 degrees apart
// turned 6t, three speeds 4, 4.5, 5 each 4 degrees further back; small, single, delay 11.
TEST(Pipespider, SocketFanOfPhaseTwo) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunTo(s, 2, 300);
    boss_test::StepUntilVolley(s, [&B] { return B.phase == 2 && B.timerInt == 395; });
    RunBossLoop();
    ASSERT_EQ(B.timer, 396);
    const Vec2f p = B.part[10].sprite.GetPosition();
    const double px = static_cast<int>(p.x), py = static_cast<int>(p.y);
    std::vector<WantBullet> fan;
    for (int b = 0; b < 10; ++b)
        for (int m = 0; m < 3; ++m)
            fan.push_back({px, py, 4 + 0.5 * m, 6.0 * 396 + 8 * b - 4 * m, BULLET_IMG_SMALL, BULLET_SINGLE, 11});
    ExpectVolley(fan);
}

// A cannon blast's recoil var[3] -= S cos(a / 57.3) is worked out in double and rounded once, as it is stored;
// rounding the push to float before it is taken off gives another var[3] for most facings.
TEST(Pipespider, RecoilRoundsOnceAsItIsStored) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithPipespider(s);
    i = 0;
    int other = 0;
    for (int a = -180; a <= 180; a += 7) {
        SCOPED_TRACE(a);
        const float before = -123.456f;
        B.var[3] = before;
        B.part[kTurret].angle = a;
        pipespider::Recoil(500);
        const double push = 500 * std::cos(boss_test::AtRunTime(a) / 57.3);
        const float want = static_cast<float>(before - push);
        EXPECT_EQ(B.var[3], want);
        other += before - static_cast<float>(push) != want;
    }
    EXPECT_GT(other, 0);
}
