// The stage-2 boss NIMBUS: its phases, defeat and removal when nothing hits it, the branch through phase 2 when
// its pieces are shot off, the breaks and time limits at their exact boundaries, the generator draws of its
// attacks, and a damaged run to its defeat.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss_test_support.h"
#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/game/boss_dispatch.h"
#include "flow/session.h"
#include "support/draws.h"

namespace {
using boss_test::LiveBullets;
using boss_test::StepSafely;

// A game with NIMBUS spawned at once (slot 0), run until the boss timer reaches `timer`.
boss& StartWithNimbus(HeadlessSession& s, float timer) { return boss_test::SpawnAndRunTo(s, BOSS_NIMBUS, timer); }

// Shoots off both wings: they go on the next frame, the middle section a frame later, and phase 2 starts on
// the frame after that.
boss& StartInPhaseTwo(HeadlessSession& s) {
    boss& B = StartWithNimbus(s, 300);
    B.part[1].hp = -1;
    B.part[2].hp = -1;
    StepSafely(s, 3);
    return B;
}

boss& StartInWreckPhase(HeadlessSession& s, int phase) {
    boss& B = phase == 3 ? StartWithNimbus(s, 300) : StartInPhaseTwo(s);
    B.hp = 5000;
    StepSafely(s);
    return B;
}

// One call of the script on slot 0 with no enemy bullet alive (so that no cancelled bullet makes a spark).
struct ScriptRun {
    int draws, bullets;
};
ScriptRun RunScriptOnce() {
    for (int k = 0; k <= PATI_LIMIT; ++k) Pati[k].alive = 0;
    i = 0;
    DrawCounter draws;
    boss_script_nimbus();
    return {draws.Count(), LiveBullets()};
}
}  // namespace

// Nothing hits the boss: phase 1 runs out of time after 7201 frames and breaks into phase 3 with nothing paid,
// phase 3 runs out after 3600 more, the defeat follows a frame later, and the 200-frame death ends in the
// removal.
TEST(Nimbus, UndamagedRunPhasesDefeatAndRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    s.Start(GameSetup{1, 1, 2, 0, false, false, 0});
    int slot = -1, spawned = -1, phaseThree = -1, armouredUntil = -1, timedOut = -1, defeated = -1, removed = -1;
    int killedFlag = -1;
    int scoreAtSpawn = 0;
    float scrollBefore = 0;
    while (s.InGame() && removed < 0) {
        const float scroll = Stage.scrollSpeed;
        StepSafely(s);
        const int t = Stage.clock;
        if (slot < 0)
            for (int k = 0; k < POMO_WALK; ++k)
                if (Pomo[k].alive && Pomo[k].kind == BOSS_NIMBUS) slot = k;
        if (slot < 0) continue;
        const boss& B = Pomo[slot];
        if (spawned < 0) {
            spawned = t;
            scoreAtSpawn = SCORE;
        }
        if (phaseThree < 0 && B.phase == 3) {
            phaseThree = t;
            scrollBefore = scroll;
            EXPECT_EQ(B.hp, 5035);
            EXPECT_EQ(B.killScore, 15000);
            EXPECT_EQ(B.part[4].alive, 0) << "the guns go with the break";
            EXPECT_EQ(B.part[1].alive, 1) << "the wings blow off on the next frame";
        }
        if (phaseThree > 0 && t == phaseThree + 1) {
            for (int k : {1, 2, 3}) EXPECT_EQ(B.part[k].alive, 0);
        }
        if (phaseThree > 0 && t == phaseThree + 100) {
            EXPECT_NEAR(Stage.scrollSpeed - scrollBefore, 90 * 0.07, 1e-3) << "90 frames of acceleration";
        }
        if (phaseThree > 0 && B.damageMode == DAMAGE_ARMORED) armouredUntil = t;
        if (timedOut < 0 && B.timedOut == 1) timedOut = t;
        if (defeated < 0 && B.deathFrames > 0) defeated = t;
        if (killedFlag < 0 && STAGE_BOSS_KILLED == 1) killedFlag = t;
        if (defeated > 0 && !B.alive) {
            removed = t;
            EXPECT_EQ(STAGE_BOSS_KILLED, 1);
        }
    }
    EXPECT_EQ(spawned, 4600);
    EXPECT_EQ(phaseThree, 4600 + 7201);
    EXPECT_EQ(armouredUntil, phaseThree + 29);
    EXPECT_EQ(timedOut, phaseThree + 3600);
    EXPECT_EQ(defeated, timedOut + 1);
    EXPECT_EQ(killedFlag, defeated + 197) << "the wreck's closing blast comes a frame before the removal";
    EXPECT_EQ(removed, defeated + 198);
    EXPECT_EQ(SCORE, scoreAtSpawn) << "a timed-out break, pieces lost with it and a timed-out defeat pay nothing";
}

// Losing both wings takes the middle section with it a frame later (still paid), and phase 2 follows a frame
// after that, with its time limit still counted from the spawn.
TEST(Nimbus, StrippedOfItsPiecesGoesToPhaseTwo) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithNimbus(s, 300);
    B.part[1].hp = -1;
    B.part[2].hp = -1;
    // Each wing pays 3000 and the middle 1000 times the multiplier where it stands.
    const int wings = 3000 * (boss_test::PointBlank(B.part[1].sprite.GetPosition()) +
                              boss_test::PointBlank(B.part[2].sprite.GetPosition()));
    int score = SCORE;
    StepSafely(s);
    EXPECT_EQ(B.part[1].alive + B.part[2].alive + B.part[4].alive + B.part[5].alive, 0);
    EXPECT_EQ(B.part[3].alive, 1);
    EXPECT_EQ(SCORE - score, wings);

    const int middle = 1000 * boss_test::PointBlank(B.part[3].sprite.GetPosition());
    score = SCORE;
    StepSafely(s);
    EXPECT_EQ(B.part[3].alive, 0);
    EXPECT_EQ(B.part[6].alive, 0);
    EXPECT_EQ(SCORE - score, middle);
    EXPECT_EQ(B.phase, 1);

    const int phaseFrames = B.phaseFrames;
    StepSafely(s);
    EXPECT_EQ(B.phase, 2);
    EXPECT_EQ(B.timer, 0);
    EXPECT_EQ(B.phaseFrames, phaseFrames + 1);
}

// The breaks below 42 % of the hit points (strictly), the phase time limits, the defeat below 0 and the
// wreck's time limit, each on both sides of its boundary. A break runs the next phase in the same frame.
TEST(Nimbus, ThresholdsAtTheirBoundaries) {
    struct Case {
        const char* name;
        int phase;
        int hp;
        int phaseFrames;  // -1 keeps them
        int wantPhase, wantHp, wantKillScore;
        bool wantDying, wantTimedOut;
    };
    static const Case kCases[] = {
        {"phase 1 at 42 % exactly", 1, 5040, -1, 1, 5040, 15000, false, false},
        {"phase 1 below 42 % breaks to 3", 1, 5039, -1, 3, 5039, 15000, false, false},
        {"phase 1 within its time", 1, 10000, 7200, 1, 10000, 15000, false, false},
        {"phase 1 out of time", 1, 10000, 7201, 3, 5035, 15000, false, false},
        {"phase 2 at 42 % exactly", 2, 5040, -1, 2, 5040, 15000, false, false},
        {"phase 2 below 42 % breaks to 4", 2, 5039, -1, 4, 5039, 30000, false, false},
        {"phase 2 out of time", 2, 10000, 7201, 4, 5035, 30000, false, false},
        {"phase 3 at 0 is no defeat", 3, 0, -1, 3, 0, 15000, false, false},
        {"phase 3 below 0 is the defeat", 3, -1, -1, 3, -1, 15000, true, false},
        {"phase 3 within its time", 3, 3000, 3599, 3, 3000, 15000, false, false},
        {"phase 3 out of time", 3, 3000, 3600, 3, -5, 15000, false, true},
        {"phase 4 out of time", 4, 3000, 3600, 4, -5, 30000, false, true},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = c.phase == 1 ? StartWithNimbus(s, 300) : c.phase == 2 ? StartInPhaseTwo(s) : StartInWreckPhase(s, c.phase);
        ASSERT_EQ(B.phase, c.phase);
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = boss_test::StepThresholdCase(s, B, c);
        EXPECT_EQ(B.killScore, c.wantKillScore);
        if (c.wantPhase != c.phase) {
            EXPECT_EQ(B.damageMode, DAMAGE_ARMORED) << "the wreck starts armoured";
            const int bonus = c.phaseFrames >= 0 ? 0 : c.phase == 1 ? 5000 : 7000;
            boss_test::ExpectPaid(SCORE - scoreBefore, bonus, spot);
        }
        if (c.wantDying) boss_test::ExpectPaid(SCORE - scoreBefore, c.wantKillScore, spot);
        if (c.wantTimedOut) boss_test::ExpectTimedOutDefeat(s, B, scoreBefore);
    }
}

// The draws from the shared generator that each attack and destruction makes, and what it fires.
TEST(Nimbus, DrawsOfEachAttack) {
    struct Case {
        const char* name;
        int phase;
        float timer;
        bool middleDead;
        int destroyPart;  // 0: none
        bool arcsDue;     // reload2 run out, so the twin arcs fire
        int draws;
        int bullets;  // at MULTIBULLET 1
    };
    static const Case kCases[] = {
        {"slow gun volley", 1, 815, false, 0, false, 1, 12},
        {"gun volley without the middle section only draws", 1, 880, true, 0, false, 1, 0},
        {"fast gun volley", 1, 1000, false, 0, false, 1, 12},
        {"twin arcs draw nothing", 1, 300, false, 0, true, 0, 20},
        {"side sprays draw nothing", 1, 1200, false, 0, false, 0, 16},
        {"wreck spray of phase 3", 3, 300, false, 0, false, 10, 2},
        {"wreck spray of phase 4", 4, 300, false, 0, false, 10, 2},
        {"a wing blown off", 1, 250, false, 1, false, 10, 0},
        {"the middle section blown off", 1, 250, false, 3, false, 10, 0},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = StartWithNimbus(s, 250);
        ASSERT_EQ(MULTIBULLET, 1);
        B.phase = c.phase;
        B.timer = c.timer;
        B.timerInt = static_cast<int>(c.timer);
        for (float& cd : B.cooldown) cd = -1;
        reload2 = c.arcsDue ? -1 : 30;
        reload6 = 30;
        if (c.middleDead) {
            B.part[3].alive = 0;
            B.part[3].type = PART_NONE;
        }
        if (c.destroyPart) B.part[c.destroyPart].hp = -1;
        const float volleys = b;
        const ScriptRun run = RunScriptOnce();
        EXPECT_EQ(run.draws, c.draws);
        EXPECT_EQ(run.bullets, c.bullets);
        if (c.draws == 1) {
            EXPECT_EQ(b, volleys + 3) << "every volley counts, fired or not";
            EXPECT_EQ(B.cooldown[3] < 0, c.middleDead) << "a volley that cannot fire does not reload";
        }
    }
}

// The guns and the middle section are shot off first, so the boss goes through phase 2 into phase 4, dies
// there with the doubled kill score and is removed after its death sequence.
TEST(Nimbus, DamagedRunToDefeat) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithNimbus(s, 1);
    bool sawPhase2 = false, sawPhase4 = false;
    boss_test::DefeatWatch defeat{B};
    int frames = 0;
    while (s.InGame() && B.alive && B.kind == BOSS_NIMBUS && frames < 6000) {
        if (B.deathFrames < 0) {
            B.hp -= 6;
            for (int k : {1, 2, 3})
                if (B.part[k].alive) B.part[k].hp -= 8;
        }
        defeat.Before();
        StepSafely(s, 1, true);
        defeat.After();
        ++frames;
        sawPhase2 |= B.phase == 2;
        sawPhase4 |= B.phase == 4;
    }
    EXPECT_TRUE(sawPhase2);
    EXPECT_TRUE(sawPhase4);
    EXPECT_EQ(B.alive, 0);
    EXPECT_EQ(STAGE_BOSS_KILLED, 1);
    EXPECT_EQ(defeat.defeats, 1);
    EXPECT_EQ(B.killScore, 30000) << "the kill score of phase 4";
}

// At T = 710 of phase 1 the mirrored spiral: twelve arms 30 degrees apart of eight large accelerating bullets
// from 50 px above the boss position, each bullet 8 degrees further round and 1/1.3 faster than the one before.
TEST(Nimbus, MirroredSpiralAt710) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithNimbus(s, 600);
    boss_test::StepUntilVolley(s, [&B] { return B.phase == 1 && B.timerInt == 709; });
    const int x = B.x, y = B.y;
    RunBossLoop();
    ASSERT_EQ(B.timerInt, 710);
    std::vector<WantBullet> spiral;
    for (int b = 0; b < 12; ++b)
        for (int c = 0; c < 8; ++c)
            spiral.push_back({double(x), double(y - 50), 2 + c / 1.3, 30.0 * b + 8 * c, BULLET_IMG_LARGE, BULLET_ACCEL, 0});
    ExpectVolley(spiral);
}

// The sweep angle of phase 1 falls by the double 1.754 per frame and is kept as a float: after n frames it is
// the float sum of those steps, which a sum of the float 1.754 misses.
TEST(Nimbus, SweepAngleFallsByTheDoubleStepAndIsStoredAsAFloat) {
    HeadlessSession s;
    boss& B = StartWithNimbus(s, 300);
    ASSERT_EQ(B.phase, 1);
    for (int frames : {4, 6, 8}) {
        SCOPED_TRACE(frames);
        B.var[1] = 0;
        B.var[2] = 0;
        float expected = 0, inFloat = 0;
        for (int f = 0; f < frames; ++f) {
            RunScriptOnce();
            expected = float(expected - 1.754);
            inFloat -= 1.754f;
        }
        EXPECT_EQ(B.var[2], expected);
        EXPECT_NE(expected, inFloat);
    }
}

// The right twin arc of phase 1 (reload2 at 10) at t = 360: a = -150 + 30 sin((int)t / -30) is a double and stays
// one until each bullet's angle a + 30b (and a + 30b + 2) is handed over. Rounding a to float first moves 16 of
// the 20 headings.
TEST(Nimbus, TwinArcKeepsItsAngleDoubleUntilEachBullet) {
    HeadlessSession s;
    boss& B = StartWithNimbus(s, 300);
    ASSERT_EQ(B.phase, 1);
    B.timer = 360;
    B.timerInt = 360;
    reload2 = 10;
    reload6 = 50;
    ReadyForVolley();
    const int x = B.x, y = B.y;
    boss_test::RunScriptOf(0);
    ASSERT_EQ(aAMMUS, 20);
    const double a = -150 + 30 * std::sin(static_cast<double>(boss_test::AtRunTime(360) / -30));
    int other = 0;
    for (int k = 0; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const float b = static_cast<float>(k);
        EXPECT_EQ(Pati[2 * k].sprite.GetPosition().x, x + 60);
        EXPECT_EQ(Pati[2 * k].sprite.GetPosition().y, y - 100);
        EXPECT_EQ(Pati[2 * k].angle, static_cast<float>(a + 30 * b));
        EXPECT_EQ(Pati[2 * k + 1].angle, static_cast<float>(a + 30 * b + 2));
        other += static_cast<float>(a) + 30 * b != Pati[2 * k].angle;
        other += static_cast<float>(a) + 30 * b + 2 != Pati[2 * k + 1].angle;
    }
    EXPECT_EQ(other, 16);
}
