// The stage-3 boss GROUNDHOG: its ground passage, the phases, defeat and removal when nothing hits it, the break
// and the time limits at their exact boundaries, its parts, the generator draws of its destructions and death,
// and a damaged run to its defeat.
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
constexpr int kBossPractice3 = 13;

using boss_test::StepSafely;

int FindGroundhog() {
    for (int k = 0; k < POMO_WALK; ++k)
        if (Pomo[k].alive && Pomo[k].kind == BOSS_GROUNDHOG) return k;
    return -1;
}

// A game of `practice` (the stage-3 practice, or the boss practice of stage 3) with GROUNDHOG in play and
// processed exactly once. The boss-practice script spawns it at stage frame 150; where no script does, the
// test spawns it then.
boss& StartWithGroundhog(HeadlessSession& s, int practice) {
    s.Start(GameSetup{1, 1, practice, 0, false, false, 0});
    while (s.InGame() && Stage.clock < 150 && FindGroundhog() < 0) StepSafely(s);
    if (FindGroundhog() < 0) {
        SpawnBoss(BOSS_GROUNDHOG);
        StepSafely(s);
    }
    return Pomo[FindGroundhog()];
}

// Boss practice: phase 1 lasts the first frame; run phase 2 until its timer reaches `timer`.
boss& StartInPhaseTwo(HeadlessSession& s, float timer) {
    boss& B = StartWithGroundhog(s, kBossPractice3);
    while (s.InGame() && B.timer < timer) StepSafely(s);
    return B;
}

boss& StartInPhaseThree(HeadlessSession& s, float timer) {
    boss& B = StartInPhaseTwo(s, 10);
    B.hp = 3000;
    StepSafely(s);
    while (s.InGame() && B.timer < timer) StepSafely(s);
    return B;
}

// One call of the script of slot `slot`, with no enemy bullet alive to be cancelled into sparks.
int ScriptDraws(int slot) {
    for (int k = 0; k <= PATI_LIMIT; ++k) Pati[k].alive = 0;
    i = slot;
    DrawCounter draws;
    boss_script_groundhog();
    return draws.Count();
}
}  // namespace

// The ground passage: dimmed and untouchable, riding down with the ground, lifting off once below y 200 and
// climbing out of the top; phase 2 begins after 900 frames with phaseFrames still counting. It fires nothing.
TEST(Groundhog, GroundPassage) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithGroundhog(s, 3);
    int lifted = -1, gone = -1, phaseTwo = -1;
    for (int frame = 2; s.InGame() && phaseTwo < 0 && frame < 1000; ++frame) {
        // Only the boss: the stage's own enemies would fire after the break clears the bullets.
        for (int k = 0; k <= VIHU_WALK; ++k) vihu[k].alive = 0;
        StepSafely(s);
        if (B.phase == 1) {
            EXPECT_EQ(B.damageMode, DAMAGE_INTANGIBLE);
            EXPECT_EQ(B.part[4].sprite.GetColor(), Color(105, 105, 165, 255));
        }
        if (lifted < 0 && B.var[2] == 1) lifted = frame;
        if (gone < 0 && B.var[2] == -1) gone = frame;
        if (phaseTwo < 0 && B.phase == 2) phaseTwo = frame;
        if (B.phase == 1 && frame == 20) {
            EXPECT_EQ(B.var[8], 1) << "the turrets track the ship from timerInt 10";
        }
    }
    EXPECT_GT(lifted, 0);
    EXPECT_GT(gone, lifted);
    EXPECT_EQ(phaseTwo, 901);
    EXPECT_EQ(B.phaseFrames, 901) << "not reset by the change to phase 2";
    EXPECT_EQ(B.timer, 0);
    EXPECT_EQ(B.damageMode, DAMAGE_VULNERABLE);
    int bullets = 0;
    for (int k = 0; k <= PATI_LIMIT; ++k) bullets += Pati[k].alive;
    EXPECT_EQ(bullets, 0);
}

// Boss practice, nothing hits the boss: phase 2 from the first frame, broken by its time limit 7200 frames
// after the spawn with nothing paid; phase 3 blows off the armour for nothing, opens the hatch, runs out of
// time after 6000 frames; the defeat follows a frame later and the 220-frame death ends in the removal.
TEST(Groundhog, UndamagedRunPhasesDefeatAndRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithGroundhog(s, kBossPractice3);
    EXPECT_EQ(B.phase, 2);
    const int score = SCORE;
    int frame = 1, phaseThree = -1, timedOut = -1, defeated = -1, removed = -1, killedFlag = -1;
    bool lasersChecked = false, hatchChecked = false;
    while (s.InGame() && removed < 0 && frame < 20000) {
        StepSafely(s);
        ++frame;
        if (B.phase == 2 && !lasersChecked && B.timerInt == 1030) {
            lasersChecked = true;
            for (int k = 10; k <= 12; ++k) EXPECT_EQ(Laser[k].mode, LASER_FIRING);
            EXPECT_NEAR(Laser[11].angle, Laser[10].angle + 45, 1e-3);
        }
        if (phaseThree < 0 && B.phase == 3) {
            phaseThree = frame;
            EXPECT_EQ(B.hp, 3370);
            EXPECT_EQ(B.var[5], -200);
        }
        if (phaseThree > 0 && !hatchChecked && B.timerInt == 500 && B.deathFrames < 0) {
            hatchChecked = true;
            EXPECT_EQ(B.part[2].offsetY, -80) << "the hatch is open";
            EXPECT_EQ(B.part[1].sprite.GetColor(), Color(255, 255, 255, 255));
            for (int k = 4; k <= 10; ++k) EXPECT_EQ(B.part[k].alive, 0) << "part " << k;
            EXPECT_EQ(B.damageMode, DAMAGE_VULNERABLE);
        }
        if (timedOut < 0 && B.timedOut == 1) timedOut = frame;
        if (defeated < 0 && B.deathFrames > 0) defeated = frame;
        if (killedFlag < 0 && STAGE_BOSS_KILLED == 1) killedFlag = frame;
        if (defeated > 0 && !B.alive) removed = frame;
    }
    EXPECT_TRUE(lasersChecked);
    EXPECT_TRUE(hatchChecked);
    EXPECT_EQ(phaseThree, 7201);
    EXPECT_EQ(timedOut, phaseThree + 6000);
    EXPECT_EQ(defeated, timedOut + 1);
    EXPECT_EQ(killedFlag, defeated + 217);
    EXPECT_EQ(removed, defeated + 218);
    EXPECT_EQ(SCORE, score) << "timed-out break and defeat, armour blown off by the script: nothing is paid";
}

// The break at or below a quarter of the hit points, the phase time limits and the defeat, on both sides.
TEST(Groundhog, ThresholdsAtTheirBoundaries) {
    struct Case {
        const char* name;
        int phase, hp, phaseFrames;  // phaseFrames -1 keeps them
        int wantPhase, wantHp;
        bool wantDying, wantTimedOut;
    };
    static const Case kCases[] = {
        {"one above a quarter", 2, 3376, -1, 2, 3376, false, false},
        {"a quarter exactly breaks", 2, 3375, -1, 3, 3375, false, false},
        {"phase 2 within its time", 2, 10000, 7199, 2, 10000, false, false},
        {"phase 2 out of time", 2, 10000, 7200, 3, 3370, false, false},
        {"0 hit points is no defeat", 3, 0, -1, 3, 0, false, false},
        {"below 0 is the defeat", 3, -1, -1, 3, -1, true, false},
        {"phase 3 within its time", 3, 3000, 5999, 3, 3000, false, false},
        {"phase 3 out of time", 3, 3000, 6000, 3, -5, false, true},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = c.phase == 2 ? StartInPhaseTwo(s, 400) : StartInPhaseThree(s, 150);
        ASSERT_EQ(B.phase, c.phase);
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = boss_test::StepThresholdCase(s, B, c);
        if (c.wantPhase == 3 && c.phase == 2) {
            EXPECT_EQ(B.damageMode, DAMAGE_ARMORED) << "phase 3 runs in the frame of the break";
            EXPECT_EQ(B.phaseFrames, 1);
            boss_test::ExpectPaid(SCORE - scoreBefore, c.phaseFrames < 0 ? 5000 : 0, spot);
        }
        if (c.wantDying) boss_test::ExpectPaid(SCORE - scoreBefore, 20000, spot);
        if (c.wantTimedOut) boss_test::ExpectTimedOutDefeat(s, B, scoreBefore);
    }
}

// Destroyed turrets pay and open the side armour behind them; lost turrets are replaced by battery streams; a
// shot-off wing burns for 90 frames, paying once, then falls off and knocks the hull aside.
TEST(Groundhog, PartsAndTheirDestruction) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartInPhaseTwo(s, 570);
    EXPECT_FALSE(B.part[6].hittable);
    EXPECT_FALSE(B.part[7].hittable);
    B.part[9].hp = -1;
    int score = SCORE;
    const Vec2f turret = B.part[9].sprite.GetPosition();
    StepSafely(s);
    EXPECT_EQ(B.part[9].alive, 0);
    boss_test::ExpectPaid(SCORE - score, 5000, turret);
    StepSafely(s);
    EXPECT_TRUE(B.part[7].hittable) << "the right plate opens once its turret is gone";
    EXPECT_FALSE(B.part[6].hittable);

    // 580 < t < 630: only the right battery streams, three bullets every fourth frame.
    while (s.InGame() && B.timer < 599) StepSafely(s);
    for (int k = 0; k <= PATI_LIMIT; ++k) Pati[k].alive = 0;
    StepSafely(s);
    ASSERT_EQ(B.timerInt, 600);
    int bullets = 0;
    for (int k = 0; k <= PATI_LIMIT; ++k) bullets += Pati[k].alive;
    EXPECT_EQ(bullets, 1 + 3) << "one stream from the left turret, three from the right battery";

    B.part[4].hp = -1;
    score = SCORE;
    const double rank = RANK;
    const int m = boss_test::PointBlank(B.part[4].sprite.GetPosition());
    StepSafely(s);
    EXPECT_EQ(SCORE - score, 12000 * m);
    EXPECT_EQ(RANK - rank, 10000.0 * m + 14) << "and the frame's own 14";
    EXPECT_EQ(B.part[4].deathFrames, 1);
    EXPECT_FALSE(B.part[4].hittable);
    score = SCORE;
    const float recoil = B.var[5];
    StepSafely(s, 89);
    EXPECT_EQ(B.part[4].alive, 1);
    EXPECT_EQ(SCORE, score) << "the burning wing pays only once";
    StepSafely(s);
    EXPECT_EQ(B.part[4].alive, 0);
    EXPECT_GT(B.var[5], recoil + 200) << "knocked aside";
}

// The generator draws of the break, the burning wing and the death sequence, counted on single script calls.
TEST(Groundhog, DrawsOfDestructionsAndDeath) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartInPhaseTwo(s, 300);
    const int slot = FindGroundhog();

    // Phase 2 fires without drawing; the break draws the three burst offsets.
    EXPECT_EQ(ScriptDraws(slot), 0);
    B.hp = 100;
    B.timer += 1;
    B.timerInt = static_cast<int>(B.timer);
    EXPECT_EQ(ScriptDraws(slot), 6);
    EXPECT_EQ(B.phase, 3);

    // The wing: nothing on the bonus frame, 2 on every third frame, 3 more on every ninth (and whatever the
    // decorative explosion of the drawn kind takes), the ring when it falls off.
    B.part[5].hp = -1;
    for (int frame = 1; frame <= 91; ++frame) {
        B.timer = 300;
        B.timerInt = 300;
        const int want = (frame % 3 == 0 ? 2 : 0) + (frame % 9 == 0 ? 3 : 0) + (frame == 91 ? 1 : 0);
        if (frame % 9 == 0)
            EXPECT_GE(ScriptDraws(slot), want) << "wing frame " << frame;
        else
            EXPECT_EQ(ScriptDraws(slot), want) << "wing frame " << frame;
    }
    EXPECT_EQ(B.part[5].alive, 0);

    // The death: 2 on every third frame, 3 more on every sixth, a ring at 50, 100 and 120, and the closing
    // blast (a ring and 55 trailing emitters of two draws).
    B.hp = -1;
    B.part[4].hp = 100;
    for (int d = 2; d <= 220; ++d) {
        B.deathFrames = static_cast<float>(d);
        const int want = (d % 3 == 0 ? 2 : 0) + (d % 6 == 0 ? 3 : 0) + (d == 50 || d == 100 || d == 120 ? 1 : 0) +
                         (d == 220 ? 1 + 110 : 0);
        if (d % 6 == 0)
            EXPECT_GE(ScriptDraws(slot), want) << "death frame " << d;
        else
            EXPECT_EQ(ScriptDraws(slot), want) << "death frame " << d;
    }
}

// The ship shoots and the parts wear down: turrets, cannon, plates and wings go, the boss breaks into phase 3
// and dies there, and the removal marks the stage cleared.
TEST(Groundhog, DamagedRunToDefeat) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithGroundhog(s, kBossPractice3);
    bool sawPhase3 = false;
    boss_test::DefeatWatch defeat{B};
    int frames = 0;
    while (s.InGame() && B.alive && B.kind == BOSS_GROUNDHOG && frames < 8000) {
        if (B.deathFrames < 0 && B.timer > 200) {
            B.hp -= 6;
            for (int k = 4; k <= 10; ++k)
                if (B.part[k].alive && B.part[k].hp >= 0) B.part[k].hp -= 5;
        }
        defeat.Before();
        StepSafely(s, 1, true);
        defeat.After();
        ++frames;
        sawPhase3 |= B.phase == 3;
    }
    EXPECT_TRUE(sawPhase3);
    EXPECT_EQ(B.alive, 0);
    EXPECT_EQ(STAGE_BOSS_KILLED, 1);
    EXPECT_EQ(defeat.defeats, 1);
}

// Phase 3's ring at T = 1000: ten directions 36 degrees apart, each six large bullets from the boss position at
// speeds 3 to 8 turning 6 degrees per step, the whole ring turned by 4.14 x the timer; delay 5.
TEST(Groundhog, RingOfPhaseThree) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartInPhaseThree(s, 900);
    boss_test::StepUntilVolley(s, [&B] { return B.phase == 3 && B.timerInt == 999; });
    const int x = B.x, y = B.y;
    RunBossLoop();
    ASSERT_EQ(B.timer, 1000);
    std::vector<WantBullet> ring;
    for (int k = 0; k < 10; ++k)
        for (int j = 0; j < 6; ++j)
            ring.push_back({double(x), double(y), 3.0 + j, 4.14 * 1000 + 36 * k + 6 * j, BULLET_IMG_LARGE, BULLET_SINGLE, 5});
    ExpectVolley(ring);
}

// Phase 2 at t = 665 (every 7 in 660..960): four rounds from the forward ports F- (x - 44, y - 96) and
// F+ (x + 44, y - 96), turning 6.5426 degrees a frame in opposite senses, three arms 120 apart, opened by 2
// degrees and slowed by half a pixel per round from 16; spinning, slowing down, delay 0.
TEST(Groundhog, ForwardPortsOfPhaseTwo) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartInPhaseTwo(s, 600);
    boss_test::StepUntilVolley(s, [&B] { return B.phase == 2 && B.timerInt == 664; });
    const int x = B.x, y = B.y;
    RunBossLoop();
    ASSERT_EQ(B.timer, 665);
    const double a = 6.5426 * 665;
    std::vector<WantBullet> want;
    for (int k = 0; k < 4; ++k)
        for (double arm : {0.0, 120.0, -120.0}) {
            want.push_back({double(x - 44), double(y - 96), 16 - 0.5 * k, a + arm + 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_SLOWDOWN, 0});
            want.push_back({double(x + 44), double(y - 96), 16 - 0.5 * k, -a + arm - 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_SLOWDOWN, 0});
        }
    ExpectVolley(want);
}
