#pragma once
// Shared by the boss tests: frames run with a ship that never dies, finding a boss, clearing the air, one run
// of a script alone, the checks every threshold case makes after its frame, and the mid-boss frames and shot-down
// runs.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/game/boss_dispatch.h"
#include "flow/game/game_frame.h"
#include "flow/session.h"
#include "support/draws.h"
#include "support/volley.h"

namespace boss_test {

// `v` as a value known only at run time. Tests that work a script's arithmetic out by hand pass their inputs
// through it, so that the compiler does not fold the sines and cosines at build time: its folding is exact to
// the last bit, the C library's sine at run time (which the game uses) may differ from it there.
template <class T>
T AtRunTime(T v) {
    volatile T held = v;
    return held;
}

// The ship never dies in these runs; only the test (or the ship's shots when `shoot`) changes the boss.
inline void StepSafely(HeadlessSession& s, int frames = 1, bool shoot = false) {
    SessionInput in;
    in.shoot = shoot;
    for (int k = 0; k < frames && s.InGame(); ++k) {
        Player.invulnTimer = 1000;
        s.Step(in);
    }
}

// The first of the six boss slots holding a living boss of `kind`, or -1.
inline int SlotOf(int kind) {
    for (int k = 0; k < 6; ++k)
        if (Pomo[k].alive == 1 && Pomo[k].kind == kind) return k;
    return -1;
}

// No enemy bullets, particles or emitters, so that a frame's draws are the boss's own.
inline void ClearEffects() {
    for (auto& b : Pati) b.alive = 0;
    for (auto& p : Particle) p.alive = 0;
    for (auto& e : Emitter) e.alive = 0;
    for (auto& e : BEmitter) e.alive = 0;
}

// Runs `step` (at most `limit` times) until `ready()` holds after one, then clears the air and readies the bullet
// pool for a volley (support/volley.h): the test then runs the next boss loop alone and reads Pati[0], Pati[1], ...
template <class Ready, class Step>
void StepUntilVolley(Ready ready, Step step, int limit = 20000) {
    for (int n = 0; n < limit && !ready(); ++n) step();
    ASSERT_TRUE(ready());
    ClearEffects();
    ReadyForVolley();
}

template <class Ready>
void StepUntilVolley(HeadlessSession& s, Ready ready, int limit = 20000) {
    StepUntilVolley(ready, [&s] { StepSafely(s); }, limit);
}

// A stage clock no stage-1 rule fires on: the test's boss is the only thing the scripts add.
inline constexpr int kQuietClock = 100000;

// A stage-1 game long past its own spawns, with the boss of `kind` just spawned in slot 0.
inline boss& StartWithBoss(HeadlessSession& s, int kind) {
    s.Start(GameSetup{1, 1, 0});
    Stage.clock = kQuietClock;
    SpawnBoss(kind);
    return Pomo[0];
}

// A fresh stage-1 game with the boss of `kind` spawned at once in slot 0, run until its timer reaches `timer`.
inline boss& SpawnAndRunTo(HeadlessSession& s, int kind, float timer) {
    s.Start(GameSetup{1, 1, 0});
    SpawnBoss(kind);
    while (s.InGame() && Pomo[0].timer < timer) StepSafely(s);
    return Pomo[0];
}

// Runs until the boss is in `phase` with its timer at `timer` or past it, breaking phase 2 by setting its hit
// points to `breakHp2` and phase 3 by setting them to `breakHp3` where the phase asked for lies beyond.
inline boss& RunToPhase(HeadlessSession& s, boss& B, int phase, float timer, int breakHp2, int breakHp3) {
    while (s.InGame() && B.alive && (B.phase < phase || B.timer < timer)) {
        if (B.phase == 2 && phase > 2) B.hp = breakHp2;
        if (B.phase == 3 && phase > 3) B.hp = breakHp3;
        StepSafely(s);
    }
    return B;
}

// Runs the script of slot `slot` once, outside the boss loop.
inline void RunScriptOf(int slot) {
    i = slot;
    RunBossScript();
}

inline int LiveBullets() {
    int n = 0;
    for (int k = 0; k <= PATI_LIMIT; ++k) n += Pati[k].alive == 1;
    return n;
}

struct ScriptFrame {
    int draws = 0;
    int bullets = 0;
};

// Runs `script` alone (no boss loop, no other updates) on slot 0 for one frame at timer t, with no enemy bullet
// in the air, and counts the random draws and the bullets it makes.
inline ScriptFrame RunScriptAt(boss& B, float t, void (*script)()) {
    i = 0;
    B.timer = t;
    B.timerInt = static_cast<int>(t);
    for (bullet& p : Pati) p.alive = 0;
    aAMMUS = 0;
    MULTIBULLET = 1;
    DrawCounter d;
    script();
    return {d.Count(), aAMMUS};
}

// The state a threshold case expects after its frame.
inline void ExpectOutcome(const boss& B, int phase, int hp, bool dying, bool timedOut) {
    EXPECT_EQ(B.phase, phase);
    EXPECT_EQ(B.hp, hp);
    EXPECT_EQ(B.deathFrames > 0, dying);
    EXPECT_EQ(B.timedOut == 1, timedOut);
}

// Sets a threshold case's hit points and phase frames (-1 keeps them) on the boss, runs one frame and checks the
// state the case expects after it; returns the score before the frame. The caller has checked the phase.
template <class Case>
int StepThresholdCase(HeadlessSession& s, boss& B, const Case& c) {
    B.hp = c.hp;
    if (c.phaseFrames >= 0) B.phaseFrames = c.phaseFrames;
    const int scoreBefore = SCORE;
    StepSafely(s);
    ExpectOutcome(B, c.wantPhase, c.wantHp, c.wantDying, c.wantTimedOut);
    return scoreBefore;
}

// The point-blank multiplier of the scoring rule between `at` and the ship: 10 within 50 px, one less for each
// further 50 px, 1 from 450 px on.
inline int PointBlank(Vec2f at) {
    const Vec2f ship = Player.sprite.GetPosition();
    const double d = std::hypot(double(at.x) - ship.x, double(at.y) - ship.y);
    int m = 1;
    while (m < 10 && d < 50 * (10 - m)) ++m;
    return m;
}

// Where the boss loop puts the hit box in the next frame (the core's position plus its offset), before anything
// of that frame moves: where the defeat and the phase breaks measure their multiplier.
inline Vec2f HitBoxSpot(const boss& B) {
    const Vec2f c = B.core.sprite.GetPosition();
    return {c.x + B.hitBox.offsetX, c.y + B.hitBox.offsetY};
}

// `paid` is `unit` times the point-blank multiplier at `at` (nothing when `unit` is 0).
inline void ExpectPaid(int paid, int unit, Vec2f at) {
    EXPECT_EQ(paid, unit * PointBlank(at)) << "unit " << unit << " at (" << at.x << ", " << at.y << ")";
}

// Watches a run frame by frame (Before, the frame, After) and checks the frame of the defeat: it pays the kill
// score times the multiplier at the hit box, besides the 10 of the hit flash when a shot hit in that frame.
struct DefeatWatch {
    const boss& B;
    int scoreBefore = 0;
    Vec2f spot{};
    bool fighting = false;
    int defeats = 0;

    void Before() {
        scoreBefore = SCORE;
        spot = HitBoxSpot(B);
        fighting = B.alive == 1 && B.deathFrames < 0;
    }
    void After() {
        if (!fighting || B.deathFrames <= 0) return;
        ++defeats;
        const int flash = B.hitFlash > 0 ? 10 : 0;
        EXPECT_EQ(SCORE - scoreBefore - flash, B.killScore * PointBlank(spot)) << "the defeat's payment";
    }
};

// A boss that ran out of time is defeated on the next frame, with nothing paid.
inline void ExpectTimedOutDefeat(HeadlessSession& s, const boss& B, int scoreBefore) {
    StepSafely(s);
    EXPECT_GT(B.deathFrames, 0);
    EXPECT_EQ(SCORE, scoreBefore) << "a timed-out defeat pays nothing";
}

// Under the ship's fire until the boss is removed (or 20,000 frames): `wear(frame)` runs before each frame (the
// damage and the parts the test shoots off). Each fighting phase (2, 3, 4) is held above its floor hit points
// until its timer has reached its cover time, so that its whole timeline runs once; all three must be covered,
// the defeat pays its kill score at the multiplier of the hit box, and the boss is removed with the stage's boss
// marked killed.
template <class Wear>
void ExpectShotDown(HeadlessSession& s, boss& B, const float (&cover)[3], const int (&floorHp)[3], Wear wear) {
    bool covered[3] = {};
    DefeatWatch defeat{B};
    for (int frames = 0; s.InGame() && B.alive && frames < 20000; ++frames) {
        wear(frames);
        if (B.deathFrames < 0 && B.phase >= 2) {
            const int k = B.phase - 2;
            if (B.timer >= cover[k]) covered[k] = true;
            if (!covered[k] && B.hp < floorHp[k]) B.hp = floorHp[k];
        }
        defeat.Before();
        StepSafely(s, 1, true);
        defeat.After();
    }
    EXPECT_TRUE(covered[0] && covered[1] && covered[2]);
    EXPECT_EQ(defeat.defeats, 1);
    EXPECT_EQ(B.alive, 0);
    EXPECT_EQ(STAGE_BOSS_KILLED, 1);
}

// A mid-boss frame: the ship never dies, no stage rule fires and the ground moves at 1 px a frame, its speed
// in the stages where the mid-bosses come.
inline void MidbossStep(HeadlessSession& s, const SessionInput& in = SessionInput{}) {
    Player.invulnTimer = 1000;
    Stage.clock = kQuietClock;
    Stage.scrollSpeed = 1.0f;
    s.Step(in);
}

// A fresh stage-1 game in `mode` with the mid-boss of `kind` spawned at once in slot 0.
inline boss& StartMidboss(HeadlessSession& s, int kind, int mode = 1) {
    s.Start(GameSetup{1, mode, 0});
    SpawnBoss(kind);
    return Pomo[0];
}

// Bullets fired since the bullet cursor stood at `cursor`.
inline int FiredSince(int cursor) { return (aAMMUS - cursor + PATI_LIMIT + 1) % (PATI_LIMIT + 1); }

// The ship shoots the boss down for real (its hit points cut to 300 to make the run short), keeping under it for
// at most `maxFrames` mid-boss frames; says whether the boss went into its death (once, with the defeat paid).
inline bool ShootDownMidboss(HeadlessSession& s, boss& B, int maxFrames) {
    B.hp = 300;
    SessionInput in;
    in.shoot = true;
    bool defeated = false;
    DefeatWatch defeat{B};
    for (int frames = 0; s.InGame() && B.alive && frames < maxFrames; ++frames) {
        const Vec2f h = B.hitBox.sprite.GetPosition();
        Player.sprite.SetPosition(std::fmin(std::fmax(h.x, 50.f), 750.f), 520);
        defeat.Before();
        MidbossStep(s, in);
        defeat.After();
        if (B.deathFrames > 0) defeated = true;
    }
    return defeated && defeat.defeats == 1;
}

}  // namespace boss_test
