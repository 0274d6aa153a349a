// The hidden last boss: its entry, phases, defeat and removal when nothing hits it, the thresholds at their
// exact boundaries, the armour and shield that follow the ship's invulnerability, the formations of its pieces
// and the random draws of its break and final blast.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss_test_support.h"
#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/map.h"
#include "flow/flow_fixture.h"
#include "flow/game/game_frame.h"
#include "flow/session.h"
#include "support/draws.h"

namespace {
using boss_test::ClearEffects;
using boss_test::SlotOf;
using boss_test::StepSafely;

// A boss practice of the last stage in which the hidden boss comes in place of the practice boss, at clock 150;
// returned after its first frame.
boss& StartWithTlb(HeadlessSession& s, int mode = 1) {
    s.Start(GameSetup{1, mode, 16});
    while (s.InGame() && Stage.clock < 150) StepSafely(s);
    for (int k = 0; k < 6; ++k) Pomo[k].alive = 0;
    SpawnBoss(BOSS_TLB);
    boss& B = Pomo[SlotOf(BOSS_TLB)];
    StepSafely(s);
    return B;
}

// Runs the boss into phase 2 (`phase` 2) or on through its break into phase 3.
boss& RunToPhase(HeadlessSession& s, int phase) {
    boss& B = StartWithTlb(s);
    while (s.InGame() && B.phase < 2) StepSafely(s);
    if (phase == 3) {
        B.hp = 3000;
        StepSafely(s);
    }
    return B;
}
}  // namespace

// Nothing hits the boss: the 200-frame entry races the ground and turns the backdrop, phase 2 breaks at its
// 5500-frame time limit, phase 3 times out after 5000 more, the defeat follows a frame later and the 340-frame
// death ends in the removal, with every piece blown up on the way. Nothing is paid; the boss counts as beaten.
TEST(Tlb, UndamagedRunPhasesDefeatAndRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 16});
    while (s.InGame() && Stage.clock < 150) StepSafely(s);
    for (int k = 0; k < 6; ++k) Pomo[k].alive = 0;
    const float speedAtSpawn = Stage.scrollSpeed;
    SpawnBoss(BOSS_TLB);
    const int slot = SlotOf(BOSS_TLB);
    boss& B = Pomo[slot];
    StepSafely(s);
    const int spawned = Stage.clock;
    int phaseTwo = -1, phaseThree = -1, phaseThreeHp = 0, timedOut = -1, defeated = -1, removed = -1;
    bool piecesGone = false, clearFromDefeat = false;
    while (s.InGame() && removed < 0) {
        StepSafely(s);
        const int t = Stage.clock;
        if (phaseTwo < 0 && B.phase == 2) {
            phaseTwo = t;
            EXPECT_NEAR(Stage.scrollSpeed - speedAtSpawn, 59.7, 1e-3);
            EXPECT_EQ(Stage.midTiles[0].sprite.GetImage(), &BG_IMG[12]);
            EXPECT_EQ(Stage.midTiles[2].sprite.GetImage(), &BG_IMG[12]);
            EXPECT_EQ(Stage.farTiles[2].sprite.GetImage(), &BG_IMG[13]);
            EXPECT_EQ(B.timer, 0);
        }
        if (phaseThree < 0 && B.phase == 3) {
            phaseThree = t;
            phaseThreeHp = B.hp;
            EXPECT_EQ(B.var[4], 4) << "the wide swing for the rest of the fight";
        }
        if (timedOut < 0 && B.timedOut == 1) timedOut = t;
        if (defeated < 0 && B.deathFrames > 0) {
            defeated = t;
            clearFromDefeat = tlbClear;
        }
        if (defeated > 0 && !Pomo[slot].alive) {
            removed = t;
            piecesGone = true;
            for (int n = 1; n <= 8; ++n) piecesGone = piecesGone && B.part[n].alive == 0;
        }
    }
    EXPECT_EQ(phaseTwo, spawned + 199);
    EXPECT_EQ(phaseThree, phaseTwo + 5500);
    EXPECT_EQ(phaseThreeHp, 3675);
    EXPECT_EQ(timedOut, phaseThree + 5000);
    EXPECT_EQ(defeated, timedOut + 1);
    EXPECT_EQ(removed, defeated + 338);
    EXPECT_TRUE(clearFromDefeat);
    EXPECT_TRUE(piecesGone);
    EXPECT_EQ(STAGE_BOSS_KILLED, 1);
    EXPECT_EQ(SCORE, 0) << "time limits pay nothing";
}

// The break at 40 % of the hit points (at or below), the phase-2 time limit, the defeat below 0 and the phase-3
// time limit, each on both sides of its boundary.
TEST(Tlb, ThresholdsAtTheirBoundaries) {
    struct Case {
        const char* name;
        int phase;
        int hp;           // set before the frame (-99 keeps it)
        int phaseFrames;  // set before the frame (-1 keeps them)
        int wantPhase;
        int wantHp;
        bool wantDying, wantTimedOut;
        int wantBonus;    // the bonus whose multiple (1..10) is paid, or 0
    };
    static const Case kCases[] = {
        {"just above 40 % stays", 2, 3681, -1, 2, 3681, false, false, 0},
        {"40 % exactly breaks", 2, 3680, -1, 3, 3680, false, false, 20000},
        {"phase 2 within its time", 2, -99, 5499, 2, 9200, false, false, 0},
        {"phase 2 out of time breaks unpaid", 2, -99, 5500, 3, 3675, false, false, 0},
        {"0 hit points is no defeat", 3, 0, -1, 3, 0, false, false, 0},
        {"below 0 is the defeat", 3, -1, -1, 3, -1, true, false, 50000},
        {"phase 3 within its time", 3, -99, 4999, 3, 3000, false, false, 0},
        {"phase 3 out of time", 3, -99, 5000, 3, -5, false, true, 0},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = RunToPhase(s, c.phase);
        ASSERT_EQ(B.phase, c.phase);
        if (c.hp != -99) B.hp = c.hp;
        if (c.phaseFrames >= 0) B.phaseFrames = c.phaseFrames;
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = SCORE;
        StepSafely(s);
        const int paid = SCORE - scoreBefore;
        boss_test::ExpectOutcome(B, c.wantPhase, c.wantHp, c.wantDying, c.wantTimedOut);
        boss_test::ExpectPaid(paid, c.wantBonus, spot);
        if (c.wantTimedOut) boss_test::ExpectTimedOutDefeat(s, B, scoreBefore);
    }
}

// The boss is armoured while the ship's invulnerability has 31 frames or more to run; the shield shows while
// the ship is invulnerable and fades out over 40 frames after.
TEST(Tlb, ArmourAndShieldFollowTheShip) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithTlb(s);  // the entry: nothing is fired at the ship
    for (int invuln : {31, 30}) {
        Player.invulnTimer = invuln;
        s.Step(SessionInput{});
        EXPECT_EQ(B.damageMode, invuln >= 31 ? DAMAGE_ARMORED : DAMAGE_VULNERABLE) << invuln;
    }
    Bpart& shield = B.part[0];
    EXPECT_EQ(shield.alive, 1);
    EXPECT_EQ(shield.sprite.GetColor().a, 200);
    int shown = 0;
    for (int n = 0; n < 60 && B.phase == 1; ++n) {
        Player.invulnTimer = 0;
        s.Step(SessionInput{});
        if (shield.alive == 1) ++shown;
    }
    EXPECT_EQ(shown, 39);
    EXPECT_EQ(shield.sprite.GetColor().a, 0);
}

// From T = 690 the pieces line up in a zigzag across the screen: x = 50, 150, ..., 750, alternately 40 above
// and below the line 50 above the boss, mirrored about the middle.
TEST(Tlb, ZigzagFormation) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunToPhase(s, 2);
    do StepSafely(s);
    while (s.InGame() && B.timerInt != 800);
    ASSERT_EQ(B.var[4], 1);
    const int above[8] = {-1, 1, -1, 1, 1, -1, 1, -1};
    const float line = B.hitBox.sprite.GetPosition().y - 50;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        Vec2f p = B.part[n].sprite.GetPosition();
        EXPECT_NEAR(p.x, 100 * n - 50, 15);
        EXPECT_GT((p.y - line) * above[n - 1], 20);
    }
}

// The random draws: the phase break's three bursts (2 each) and the final blast of the death: the frame's four
// scatter bursts (8), the ring (1) and 45 x 3 delayed emitters (2 each, 270).
TEST(Tlb, RandomDrawsOfBreakAndBlast) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunToPhase(s, 2);
    do StepSafely(s);
    while (s.InGame() && B.timerInt != 100);  // nothing fires at t = 101, and no afterimages on odd frames
    B.hp = 3680;
    ClearEffects();
    DrawCounter breakDraws;
    RunBossLoop();
    ASSERT_EQ(B.phase, 3);
    EXPECT_EQ(breakDraws.Count(), 6);

    B.hp = -1;
    StepSafely(s);
    ASSERT_GT(B.deathFrames, 0);
    while (s.InGame() && B.deathFrames < 339) StepSafely(s);
    ClearEffects();
    DrawCounter blast;
    RunBossLoop();
    EXPECT_EQ(blast.Count(), 8 + 1 + 270);
    EXPECT_EQ(whitescreen, 355);
    EXPECT_EQ(B.alive, 0);
}

// A damaged run: the ship shoots throughout while the boss loses its hit points, to the defeat and the removal.
TEST(Tlb, DamagedRunToRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithTlb(s);
    const int slot = SlotOf(BOSS_TLB);
    SessionInput fire;
    fire.shoot = true;
    boss_test::DefeatWatch defeat{B};
    int frames = 0;
    while (s.InGame() && Pomo[slot].alive == 1 && frames < 20000) {
        Player.invulnTimer = 1000;
        if (B.phase >= 2 && B.phaseFrames == 700) B.hp -= 5600;
        defeat.Before();
        s.Step(fire);
        defeat.After();
        ++frames;
    }
    EXPECT_EQ(Pomo[slot].alive, 0);
    EXPECT_TRUE(tlbClear);
    EXPECT_EQ(defeat.defeats, 1);
    EXPECT_LT(frames, 20000);
}

// Phase 2 at t = 762 (a multiple of 6 in 760..1280): four braking spinners from the boss position at speed 10,
// square to each other at 180 - 1.4 t, -1.4 t, -1.4 t - 90 and -1.4 t + 90, delay 20.
TEST(Tlb, SquareOfPhaseTwo) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunToPhase(s, 2);
    boss_test::StepUntilVolley(s, [&B] { return B.phase == 2 && B.timerInt == 761; });
    const int x = B.x, y = B.y;
    RunBossLoop();
    ASSERT_EQ(B.timer, 762);
    const double r = 1.4 * 762;
    std::vector<WantBullet> want;
    for (double a : {180 - r, -r, -r - 90, -r + 90})
        want.push_back({double(x), double(y), 10, a, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, 20});
    ExpectVolley(want);
}
