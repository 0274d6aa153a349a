// The stage-6 battleship: its six phases when nothing hits it, the key parts and their destruction sequences,
// the thresholds at their exact boundaries, the random draws of its attacks, and the hand-over to the hidden
// last boss at the end of its death.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "boss_test_support.h"
#include "combat/boss.h"
#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/flow_fixture.h"
#include "flow/game/game_frame.h"
#include "flow/session.h"
#include "support/draws.h"
#include "support/volley.h"

namespace {
using boss_test::ClearEffects;
using boss_test::SlotOf;
using boss_test::StepSafely;

// A boss practice of the last stage, run until its boss has come (the practice script brings it at clock 150;
// while that script is not there, the test brings it then).
boss& StartWithFinal(HeadlessSession& s, int mode = 1) {
    s.Start(GameSetup{1, mode, 16});
    while (s.InGame() && Stage.clock < 150 && SlotOf(BOSS_FINAL) < 0) StepSafely(s);
    if (SlotOf(BOSS_FINAL) < 0) SpawnBoss(BOSS_FINAL);
    boss& B = Pomo[SlotOf(BOSS_FINAL)];
    if (B.timer < 1) StepSafely(s);
    return B;
}

constexpr int kKeyOfPhase[5] = {0, 0, 11, 14, 3};

// Brings the boss into `phase` (2..6) by destroying the key part of every earlier phase (and, for phase 6,
// by taking half of its hit points).
boss& RunToPhase(HeadlessSession& s, int phase, int mode = 1) {
    boss& B = StartWithFinal(s, mode);
    while (s.InGame() && B.phase < 2) StepSafely(s);
    while (s.InGame() && B.phase < phase && B.phase <= 4) {
        Bpart& key = B.part[kKeyOfPhase[B.phase]];
        if (key.hp >= 0) key.hp = -1;
        StepSafely(s);
    }
    if (phase == 6 && B.phase == 5) {
        B.hp = 4000;
        StepSafely(s);
    }
    return B;
}
}  // namespace

// Nothing hits the boss: each key part is destroyed by its phase's time limit (7200 frames) and takes its
// sequence (91 or 121 frames) to vanish, phase 5 breaks at its time limit, phase 6 times out, the defeat follows
// a frame later and the 400-frame death ends in the removal. Nothing is paid, and in NORMAL mode with a low score
// the hidden boss does not come.
TEST(FinalBoss, UndamagedRunPhasesDefeatAndRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithFinal(s);
    const int slot = SlotOf(BOSS_FINAL);
    const int spawned = Stage.clock;
    ASSERT_EQ(B.timer, 1);
    int phaseAt[7] = {0, spawned, -1, -1, -1, -1, -1};
    int phaseSixHp = 0, timedOut = -1, defeated = -1, removed = -1;
    float speedAt1400 = 0, speedAtBreak = 0;
    bool vanishedOnTime[3] = {false, false, false};
    while (s.InGame() && removed < 0) {
        StepSafely(s);
        const int t = Stage.clock;
        if (B.phase == 1 && B.timerInt == 1400) speedAt1400 = Stage.scrollSpeed;
        for (int p = 2; p <= 6; ++p)
            if (phaseAt[p] < 0 && B.phase == p) {
                phaseAt[p] = t;
                if (p == 2) {
                    speedAtBreak = Stage.scrollSpeed;
                    EXPECT_EQ(B.part[19].alive, 0) << "the distant picture goes with the approach";
                }
                if (p >= 3 && p <= 5) {
                    // The key part of the phase before vanished on this frame, after its whole sequence.
                    const Bpart& key = B.part[kKeyOfPhase[p - 1]];
                    vanishedOnTime[p - 3] = key.alive == 0 && key.deathFrames == (p == 5 ? 121 : 91);
                }
                if (p == 6) {
                    phaseSixHp = B.hp;
                    EXPECT_EQ(B.part[15].alive, 0) << "the barrier goes with the break";
                }
            }
        if (timedOut < 0 && B.timedOut == 1) timedOut = t;
        if (defeated < 0 && B.deathFrames > 0) defeated = t;
        if (defeated > 0 && Pomo[slot].kind == BOSS_FINAL && !Pomo[slot].alive) removed = t;
    }
    EXPECT_EQ(phaseAt[2], spawned + 1500);
    EXPECT_NEAR(speedAtBreak - speedAt1400, 10.1, 1e-3) << "0.1 more on each frame from t = 1401 to 1501";
    EXPECT_EQ(phaseAt[3], phaseAt[2] + 7201 + 90);
    EXPECT_EQ(phaseAt[4], phaseAt[3] + 7201 + 90);
    EXPECT_EQ(phaseAt[5], phaseAt[4] + 7201 + 120);
    for (bool v : vanishedOnTime) EXPECT_TRUE(v);
    EXPECT_EQ(phaseAt[6], phaseAt[5] + 7201);
    EXPECT_EQ(phaseSixHp, 4745);
    EXPECT_EQ(timedOut, phaseAt[6] + 7201);
    EXPECT_EQ(defeated, timedOut + 1);
    EXPECT_EQ(removed, defeated + 398);
    EXPECT_EQ(STAGE_BOSS_KILLED, 1);
    EXPECT_EQ(SlotOf(BOSS_TLB), -1);
    EXPECT_EQ(SCORE, 0) << "time limits pay nothing";
}

// The key parts' hit points and the phases' time limits, the barrier break below half the hit points
// (strictly) and the defeat below 0, each on both sides of its boundary.
TEST(FinalBoss, ThresholdsAtTheirBoundaries) {
    struct Case {
        const char* name;
        int phase;          // the phase the boss is in
        int bossHp;         // set before the frame (-99 keeps it)
        int keyHp;          // the key part's hit points set before the frame (-99 keeps them)
        int phaseFrames;    // set before the frame (-1 keeps them)
        int wantPhase;
        bool wantKeyBurning;  // the phase's key part has started its destruction
        bool wantDying, wantTimedOut;
        int wantPaid;       // -1: a positive multiple of the phase's bonus; 0: nothing
    };
    static const Case kCases[] = {
        {"left battery at 0 holds", 2, -99, 0, -1, 2, false, false, false, 0},
        {"left battery below 0 burns", 2, -99, -1, -1, 2, true, false, false, -1},
        {"phase 2 within its time", 2, -99, -99, 7200, 2, false, false, false, 0},
        {"phase 2 out of time burns the battery unpaid", 2, -99, -99, 7201, 2, true, false, false, 0},
        {"phase 3 out of time burns the right battery unpaid", 3, -99, -99, 7201, 3, true, false, false, 0},
        {"rear section below 0 burns", 4, -99, -1, -1, 4, true, false, false, -1},
        {"half the hit points hold the barrier", 5, 4750, -99, -1, 5, false, false, false, 0},
        {"one below half breaks the barrier", 5, 4749, -99, -1, 6, false, false, false, -1},
        {"phase 5 within its time", 5, -99, -99, 7200, 5, false, false, false, 0},
        {"phase 5 out of time breaks unpaid", 5, -99, -99, 7201, 6, false, false, false, 0},
        {"0 hit points is no defeat", 6, 0, -99, -1, 6, false, false, false, 0},
        {"below 0 is the defeat", 6, -1, -99, -1, 6, false, true, false, -1},
        {"phase 6 out of time", 6, 3000, -99, 7201, 6, false, false, true, 0},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = RunToPhase(s, c.phase);
        ASSERT_EQ(B.phase, c.phase);
        StepSafely(s, 300);  // past the armoured opening of phases 3 and 4
        Bpart* key = c.phase <= 4 ? &B.part[kKeyOfPhase[c.phase]] : nullptr;
        if (c.bossHp != -99) B.hp = c.bossHp;
        if (key && c.keyHp != -99) key->hp = c.keyHp;
        if (c.phaseFrames >= 0) B.phaseFrames = c.phaseFrames;
        // A key part pays where it stands, the phase-5 break and the defeat at the hit box.
        const Vec2f spot = key ? key->sprite.GetPosition() : boss_test::HitBoxSpot(B);
        const int scoreBefore = SCORE;
        StepSafely(s);
        const int paid = SCORE - scoreBefore;
        EXPECT_EQ(B.phase, c.wantPhase);
        if (key) {
            EXPECT_EQ(key->deathFrames == 1, c.wantKeyBurning);
            if (c.wantKeyBurning) {
                EXPECT_EQ(key->noBonus, 1);
            }
        }
        EXPECT_EQ(B.deathFrames > 0, c.wantDying);
        EXPECT_EQ(B.timedOut == 1, c.wantTimedOut);
        if (c.wantPaid == 0) {
            EXPECT_EQ(paid, 0);
        }
        if (c.wantPaid < 0) {
            const int bonus = c.phase <= 3 ? 10000 : c.phase == 4 ? 20000 : c.phase == 5 ? 10000 : 35000;
            boss_test::ExpectPaid(paid, bonus, spot);
        }
        if (c.wantTimedOut) boss_test::ExpectTimedOutDefeat(s, B, scoreBefore);
    }
}

// A key part burns for its whole sequence, reddening, unhittable and silent, and the phase moves on the frame it
// vanishes; the small turrets pay 5000 times their multiplier when destroyed.
TEST(FinalBoss, KeyPartSequenceAndSmallTurrets) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunToPhase(s, 2);
    StepSafely(s, 450);
    Bpart& battery = B.part[11];
    battery.hp = -1;
    StepSafely(s);
    EXPECT_EQ(battery.sprite.GetColor(), Color(255, 253, 253, 255));
    for (int n = 2; n <= 90; ++n) {
        StepSafely(s);
        ASSERT_EQ(battery.deathFrames, n);
        EXPECT_FALSE(battery.hittable);
        EXPECT_EQ(B.phase, 2);
    }
    EXPECT_EQ(battery.sprite.GetColor(), Color(255, 75, 75, 255));
    StepSafely(s);
    EXPECT_EQ(battery.alive, 0);
    EXPECT_EQ(B.phase, 3);
    EXPECT_EQ(B.timer, 0);

    for (int k : {12, 13}) {
        const int scoreBefore = SCORE;
        B.part[k].hp = -1;
        const Vec2f turret = B.part[k].sprite.GetPosition();
        StepSafely(s);
        EXPECT_EQ(B.part[k].alive, 0);
        boss_test::ExpectPaid(SCORE - scoreBefore, 5000, turret);
    }
}

// The batteries turn toward the ship by the turn rate of the phase, the shorter way round, and rest within
// 2 degrees of it.
TEST(FinalBoss, BatteriesTurnTowardTheShip) {
    TempWorkDir dir;
    HeadlessSession s;
    auto offTarget = [](const Bpart& p) {
        Vec2f pos = p.sprite.GetPosition();
        Vec2f ship = Player.sprite.GetPosition();
        float want = Global_Angle(GetAngle(static_cast<int>(pos.x), static_cast<int>(pos.y),
                                           static_cast<int>(ship.x), static_cast<int>(ship.y)));
        float diff = Global_Angle(p.sprite.GetRotation()) - want;
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        return diff;
    };
    for (float start : {90.f, -90.f}) {
        SCOPED_TRACE(start);
        boss& B = RunToPhase(s, 2);
        StepSafely(s, 500);  // the ship has settled; the turn rate is 0.3 until t = 1000
        Bpart& battery = B.part[11];
        battery.sprite.SetRotation(battery.sprite.GetRotation() - offTarget(battery) + start);
        StepSafely(s);
        EXPECT_NEAR(std::abs(offTarget(battery)), 89.7f, 0.1f);
        StepSafely(s, 320);
        EXPECT_LE(std::abs(offTarget(battery)), 3.f);
    }
}

// The draws of the attacks that take random numbers: the two laser directions of phase 2, two draws from -20
// to 20 at T = 49 in that order, and the fan that the first of them aims at T = 120 (seven pairs of five from
// (400, -50) at speed 10, each pair 4 + 8j + 2k either side of it, delay 5k); the jittered cloud of phase 4 (2
// per bullet, 44), and a key part's burst frames (2).
TEST(FinalBoss, RandomDrawsOfAttacks) {
    TempWorkDir dir;
    HeadlessSession s;
    {
        boss& B = RunToPhase(s, 2);
        do StepSafely(s);
        while (B.timerInt != 48);
        ClearEffects();
        const std::uint32_t before = random_state;
        const float first = Random(-20, 20);
        const float second = Random(-20, 20);
        random_state = before;
        DrawCounter lasers;
        RunBossLoop();
        ASSERT_EQ(B.timerInt, 49);
        EXPECT_EQ(lasers.Count(), 2);
        EXPECT_EQ(B.var[4], first);
        EXPECT_EQ(B.var[5], second);

        while (B.timerInt != 119) StepSafely(s);
        ClearEffects();
        ReadyForVolley();
        RunBossLoop();
        std::vector<WantBullet> fan;
        for (int j = 0; j < 7; ++j)
            for (int k = 0; k < 5; ++k) {
                fan.push_back({400, -50, 10, first + 4.0 + 8 * j + 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, 5.0 * k});
                fan.push_back({400, -50, 10, first - 4.0 - 8 * j - 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, 5.0 * k});
            }
        ExpectVolley(fan);
    }
    {
        boss& B = RunToPhase(s, 4);
        do StepSafely(s);
        while (B.timerInt != 299);
        ClearEffects();
        DrawCounter cloud;
        RunBossLoop();
        ASSERT_EQ(B.timerInt, 300);
        EXPECT_EQ(cloud.Count(), 44);
    }
    {
        boss& B = RunToPhase(s, 3);
        StepSafely(s, 300);
        B.part[14].hp = -1;
        ClearEffects();
        RunBossLoop();  // the first step: bonus, deathFrames 1
        ASSERT_EQ(B.part[14].deathFrames, 1);
        ClearEffects();
        DrawCounter quiet;
        RunBossLoop();  // deathFrames 2: neither burst nor flavour
        EXPECT_EQ(quiet.Count(), 0);
        DrawCounter burst;
        RunBossLoop();  // deathFrames 3: a burst
        EXPECT_EQ(burst.Count(), 2);
    }
}

// In DEATH mode the hidden boss rides off the wreck during the death and takes over at its end; the final blast
// spreads 65 delayed scatter emitters after its three undelayed ones.
TEST(FinalBoss, DeathHandsOverToTheHiddenBoss) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunToPhase(s, 6, 3);
    const int slot = SlotOf(BOSS_FINAL);
    const float riderY = B.part[1].offsetY;
    StepSafely(s, 150);
    B.hp = -1;
    StepSafely(s);
    ASSERT_GT(B.deathFrames, 0);
    while (s.InGame() && B.deathFrames < 399) StepSafely(s);
    EXPECT_LT(B.part[1].offsetY, riderY - 500) << "the rider climbs away, faster and faster";
    EXPECT_EQ(B.core.sprite.GetColor(), Color(255, 55, 55, 255));
    ClearEffects();
    RunBossLoop();
    EXPECT_FALSE(Pomo[slot].alive == 1 && Pomo[slot].kind == BOSS_FINAL);
    EXPECT_GE(SlotOf(BOSS_TLB), 0);
    EXPECT_EQ(STAGE_BOSS_KILLED, 0);
    EXPECT_EQ(whitescreen, 350);
    int delayed[65] = {};
    int undelayed = 0;
    for (const auto& e : Emitter) {
        if (!e.alive || e.mode != EMIT_SCATTER || e.particleType != PARTICLE_BASE_EXPLOSION) continue;
        if (e.spreadX == 64 && e.life == 20 && e.delay >= 0 && e.delay < 65) delayed[e.delay] += 1;
        if (e.spreadX != 64 && e.delay == 0) undelayed += 1;
    }
    for (int n : delayed) EXPECT_EQ(n, 1);
    EXPECT_EQ(undelayed, 3);
}

// A damaged run: the ship shoots throughout while the key parts and the boss lose their hit points, to the
// defeat and the removal.
TEST(FinalBoss, DamagedRunToRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartWithFinal(s);
    const int slot = SlotOf(BOSS_FINAL);
    SessionInput fire;
    fire.shoot = true;
    boss_test::DefeatWatch defeat{B};
    int frames = 0;
    while (s.InGame() && Pomo[slot].alive == 1 && Pomo[slot].kind == BOSS_FINAL && frames < 20000) {
        Player.invulnTimer = 1000;
        if (B.phase >= 2 && B.phase <= 4 && B.phaseFrames == 400) B.part[kKeyOfPhase[B.phase]].hp -= 6000;
        if (B.phase >= 5 && B.phaseFrames == 400) B.hp -= 5000;
        defeat.Before();
        s.Step(fire);
        defeat.After();
        ++frames;
    }
    EXPECT_FALSE(Pomo[slot].alive == 1 && Pomo[slot].kind == BOSS_FINAL);
    EXPECT_EQ(defeat.defeats, 1);
    EXPECT_LT(frames, 20000);
}

// Phase 6's opening star, on a frame of 120 < t < 160 with its clock run out: eight large braking bullets from
// 170 px below the boss position, speed 4, at 3t - 45j, delay 10; the clock reloads with 4.
TEST(FinalBoss, OpeningStarOfPhaseSix) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = RunToPhase(s, 6);
    boss_test::StepUntilVolley(s, [&B] { return B.phase == 6 && B.timer >= 120 && B.timer < 158 && B.cooldown[1] < 0; });
    const int x = B.x, y = B.y;
    RunBossLoop();
    const double t = B.timer;
    std::vector<WantBullet> star;
    for (int j = 0; j < 8; ++j)
        star.push_back({double(x), double(y + 170), 4, 3 * t - 45 * j, BULLET_IMG_LARGE, BULLET_BRAKE_DASH, 10});
    ExpectVolley(star);
    EXPECT_EQ(B.cooldown[1], 3) << "reloaded with 4, less the loop's 1";
}

// Phase 2's spoke volley at t = 504: with S = 65 asin(sin(t / 45)) (the float t / 45, the rest in double) each
// spoke's heading a = S + 45j stays double, so its side bullets head at a + 1.5 and a - 1.5 rounded once. Rounding
// a to float first moves two of the sixteen side bullets.
TEST(FinalBoss, SpokeHeadingsStayDoubleUntilEachBullet) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = boss_test::StartWithBoss(s, BOSS_FINAL);
    B.phase = 2;
    B.timer = 504;
    B.timerInt = 504;
    ReadyForVolley();
    boss_test::RunScriptOf(0);
    ASSERT_EQ(B.var[7], 1);
    ASSERT_EQ(aAMMUS, 8 * 5 + 8);
    const float t = boss_test::AtRunTime(504.f);
    const double S = 65 * std::asin(std::sin(double(t / 45)));
    const float speeds[4] = {10, 10.15f, 10.15f, 10.3f};
    int other = 0;
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        const double a = S + 45 * static_cast<float>(j);
        const double turns[4] = {0, 1.5, -1.5, 0};
        for (int n = 0; n < 4; ++n) {
            const bullet& p = Pati[5 * j + n];
            EXPECT_EQ(p.speed, speeds[n]);
            EXPECT_EQ(p.angle, static_cast<float>(a + turns[n]));
            other += static_cast<float>(static_cast<float>(a) + turns[n]) != p.angle;
        }
        EXPECT_EQ(Pati[5 * j + 4].angle, static_cast<float>(a)) << "the trailing line";
    }
    EXPECT_EQ(other, 2);
}
