// The large enemies of stage 4 (kinds 42 to 48): departures and removals of undamaged and defeated runs, the
// defeat and part thresholds at their boundaries, the twins, the charged blast, and the random draws that the
// patterns and death routines make.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_test_support.h"
#include "combat/boss.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/flow_fixture.h"
#include "flow/game/boss_dispatch.h"
#include "flow/session.h"
#include "support/draws.h"

namespace {

using boss_test::kQuietClock;
using boss_test::RunScriptOf;

void Step(HeadlessSession& s, const SessionInput& in = SessionInput{}) {
    Player.invulnTimer = 1000;
    Stage.clock = kQuietClock;
    s.Step(in);
}

// A fresh game with the given SpawnBoss arguments spawned into slots 0, 1, ...
void StartWith(HeadlessSession& s, std::initializer_list<int> spawns) {
    s.Start(GameSetup{1, 1, 0});
    for (int k : spawns) SpawnBoss(k);
}

}  // namespace

// Left alone, each enemy leaves on a fixed frame (the twins once their hit box is below y 900), raises
// STAGE_VAR1 by one, scores nothing, and stops firing some frames before it goes.
TEST(Stage4LargeEnemies, UndamagedRunsLeaveAndCount) {
    struct Case {
        int kind;
        int leaveFrame;  // frame after the spawn on which it leaves
        int silentFrom;  // from this frame on it fires no bullet (0: not checked)
    };
    const Case kCases[] = {
        {MIDBOSS_42, 4301, 4002}, {MIDBOSS_43, 4302, 0}, {MIDBOSS_44, 4301, 4122},
        {MIDBOSS_47, 4301, 4151}, {MIDBOSS_48, 4301, 4151},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        StartWith(s, {c.kind});
        const boss& B = Pomo[0];
        int left = -1, lastShot = -1;
        bool laserWarned = false, laserFired = false;
        for (int n = 1; n <= 4400 && s.InGame() && left < 0; ++n) {
            const int cursor = aAMMUS;
            Step(s);
            if (aAMMUS != cursor) lastShot = n;
            EXPECT_LT(B.deathFrames, 0);
            if (!B.alive) left = n;
            if (c.kind == MIDBOSS_48 && B.timerInt == 680) laserWarned = Laser[13].alive && Laser[13].mode == LASER_WARNING;
            if (c.kind == MIDBOSS_48 && B.timerInt == 720) laserFired = Laser[0].alive && Laser[0].mode == LASER_FIRING;
        }
        EXPECT_EQ(left, c.leaveFrame);
        EXPECT_EQ(STAGE_VAR1, 1);
        EXPECT_EQ(SCORE, 0);
        EXPECT_FALSE(hpbarexists);
        if (c.silentFrom > 0) { EXPECT_LT(lastShot, c.silentFrom); }
        if (c.kind == MIDBOSS_48) {
            EXPECT_TRUE(laserWarned);
            EXPECT_TRUE(laserFired);
        }
    }
}

// The twins: SpawnBoss(46) is stored as 45 and differs only in lane and lag; the right twin sinks out first,
// each leaves once its hit box is below y 900, and every turret turns by exactly 1.5 degrees a frame.
TEST(Stage4LargeEnemies, TwinsSinkOutOneAfterTheOther) {
    TempWorkDir dir;
    HeadlessSession s;
    StartWith(s, {MIDBOSS_45, MIDBOSS_46});
    const boss& L = Pomo[0];
    const boss& R = Pomo[1];
    ASSERT_EQ(L.kind, MIDBOSS_45);
    ASSERT_EQ(R.kind, MIDBOSS_45);
    EXPECT_EQ(L.var[7], 250);
    EXPECT_EQ(L.var[6], 800);
    EXPECT_EQ(R.var[7], 650);
    EXPECT_EQ(R.var[6], 300);
    int leftGone = -1, rightGone = -1;
    float lastHitY[2] = {0, 0};
    for (int n = 1; n <= 3000 && (leftGone < 0 || rightGone < 0); ++n) {
        float before[2][6];
        for (int t = 0; t < 2; ++t)
            for (int k = 0; k < 6; ++k) before[t][k] = Pomo[t].part[3 + k].sprite.GetRotation();
        Step(s);
        for (int t = 0; t < 2; ++t) {
            const boss& B = Pomo[t];
            if (!B.alive) continue;
            lastHitY[t] = B.hitBox.sprite.GetPosition().y;
            for (int k = 0; k < 6; ++k) {
                const float turn = std::fmod(B.part[3 + k].sprite.GetRotation() - before[t][k] + 360.f, 360.f);
                EXPECT_TRUE(std::fabs(turn - 1.5f) < 1e-3f || std::fabs(turn - 358.5f) < 1e-3f) << turn;
                EXPECT_EQ(B.part[3 + k].angle, static_cast<int>(B.part[3 + k].sprite.GetRotation()));
            }
        }
        if (leftGone < 0 && !L.alive) {
            leftGone = n;
            EXPECT_GT(L.hitBox.sprite.GetPosition().y, 900);
            EXPECT_LE(lastHitY[0], 900);
        }
        if (rightGone < 0 && !R.alive) {
            rightGone = n;
            EXPECT_GT(R.hitBox.sprite.GetPosition().y, 900);
            EXPECT_LE(lastHitY[1], 900);
        }
    }
    ASSERT_GT(rightGone, 0);
    ASSERT_GT(leftGone, 0);
    // The left twin's target trails by 500 frames.
    EXPECT_GT(leftGone - rightGone, 450);
    EXPECT_LT(leftGone - rightGone, 550);
    EXPECT_EQ(STAGE_VAR1, 2);
    EXPECT_EQ(SCORE, 0);
}

// 0 hit points is no defeat, -1 is; the kill pays killScore times the multiplier (nothing else: kind 42's
// orbiters pop for nothing while it dies), the removal comes deathLength - 2 frames after the defeat frame and
// raises STAGE_VAR1; kind 48 leaves an extra life.
TEST(Stage4LargeEnemies, DefeatAndRemoval) {
    struct Case {
        int kind, killScore, deathLength;
    };
    const Case kCases[] = {
        {MIDBOSS_42, 3000, 120}, {MIDBOSS_43, 12000, 70}, {MIDBOSS_44, 9000, 120}, {MIDBOSS_45, 7500, 120},
        {MIDBOSS_46, 7500, 120}, {MIDBOSS_47, 20500, 120}, {MIDBOSS_48, 40500, 120},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        StartWith(s, {c.kind});
        boss& B = Pomo[0];
        for (int n = 0; n < 300; ++n) Step(s);
        B.hp = 0;
        Step(s);
        EXPECT_LT(B.deathFrames, 0) << "0 hit points is no defeat";
        B.hp = -1;
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = SCORE;
        Step(s);
        ASSERT_EQ(B.deathFrames, 2);
        boss_test::ExpectPaid(SCORE - scoreBefore, c.killScore, spot);
        int n = 0;
        while (B.alive && n < 400) {
            Step(s);
            ++n;
        }
        EXPECT_EQ(n, c.deathLength - 2);
        EXPECT_EQ(STAGE_VAR1, 1);
        EXPECT_EQ(SCORE, scoreBefore + c.killScore * boss_test::PointBlank(spot)) << "the death routine pays nothing more";
        if (c.kind == MIDBOSS_42) {
            for (int k = 1; k <= 9; ++k) EXPECT_EQ(B.part[k].alive, 0) << "orbiter " << k; }
        bool extend = false;
        for (const ItemClass& it : Item) extend = extend || (it.alive && it.type == ITEM_EXTEND);
        EXPECT_EQ(extend, c.kind == MIDBOSS_48);
    }
}

// Destructible parts: at 0 hit points they stand, below 0 they go and pay their bonus (score and rank) times
// the multiplier. Kind 44's lost gun clears every enemy bullet for the next 30 frames.
TEST(Stage4LargeEnemies, PartDestruction) {
    struct Case {
        int kind, part, bonus;
    };
    const Case kCases[] = {
        {MIDBOSS_42, 1, 2000}, {MIDBOSS_42, 9, 2000}, {MIDBOSS_44, 3, 7500}, {MIDBOSS_44, 4, 7500},
        {MIDBOSS_45, 3, 5000}, {MIDBOSS_45, 8, 5000}, {MIDBOSS_47, 1, 4000}, {MIDBOSS_47, 2, 8000},
        {MIDBOSS_48, 1, 8000}, {MIDBOSS_48, 2, 8000},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " part " + std::to_string(c.part));
        StartWith(s, {c.kind});
        boss& B = Pomo[0];
        for (int n = 0; n < 120; ++n) Step(s);
        B.part[c.part].hp = 0;
        Step(s);
        EXPECT_EQ(B.part[c.part].alive, 1);
        const int score = SCORE;
        const double rank = RANK;
        B.part[c.part].hp = -1;
        const int m = boss_test::PointBlank(B.part[c.part].sprite.GetPosition());
        Step(s);
        EXPECT_EQ(B.part[c.part].alive, 0);
        EXPECT_EQ(SCORE - score, c.bonus * m);
        EXPECT_DOUBLE_EQ(RANK - rank, 300.0 * m + 14) << "and the frame's own 14";
        if (c.kind == MIDBOSS_44) {
            EXPECT_EQ(B.var[0], 60);
            Step(s);
            EXPECT_EQ(B.var[0], 30);
        }
    }
}

// Kind 44's charge: it starts at T = 105 over the ship's x, the lower pieces open fully and close again, and
// the blast comes at v = 190 (t = 200) with its 270 draws: 144 curtain flashes, 30 spark pairs (speed and
// particle), two lights (angle and particle) and two rings. It kills a vulnerable ship near a curtain point.
TEST(Stage4LargeEnemies, ChargedBlast) {
    TempWorkDir dir;
    HeadlessSession s;
    StartWith(s, {MIDBOSS_44});
    boss& B = Pomo[0];
    while (B.timerInt < 105) Step(s);
    EXPECT_EQ(B.var[7], 95);
    EXPECT_EQ(B.var[3], Player.sprite.GetPosition().x);
    while (B.timerInt < 199) Step(s);
    // Fully open: the last frame of the lower pieces' strip.
    const Bpart& lower = B.part[5];
    EXPECT_EQ(lower.sprite.GetSubRect().left, lower.sheetX + 5 * lower.frameW);
    EXPECT_EQ(B.var[5], 0) << "the sink speed is reset at v = 140";
    Step(s);
    EXPECT_EQ(B.timerInt, 200);
    EXPECT_EQ(B.var[5], 1);
    while (B.timerInt < 262) Step(s);
    EXPECT_EQ(B.var[2], 0);
    EXPECT_EQ(B.var[7], -5);

    struct Case {
        const char* name;
        float dx, dy;  // ship offset from the boss
        int invuln;
        bool killed;
    };
    const Case kCases[] = {
        {"at the first left curtain point", -75, 120, -1, true},
        {"at the first right curtain point", 75, 120, -1, true},
        {"invulnerable at a curtain point", -75, 120, 5, false},
        {"far above the boss", 0, -300, -1, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        StartWith(s, {MIDBOSS_44});
        for (int n = 0; n < 20; ++n) Step(s);
        Player.inPlay = true;
        Player.entering = false;
        Player.dying = false;
        Player.invulnTimer = c.invuln;
        Player.sprite.SetPosition(B.x + c.dx, B.y + c.dy);
        B.timer = 150;  // no other attack this frame
        B.var[7] = 189;
        const float sink = B.var[5];
        DrawCounter draws;
        RunScriptOf(0);
        EXPECT_EQ(draws.Count(), 270);
        EXPECT_EQ(Player.dying, c.killed);
        EXPECT_EQ(B.var[5], sink + 1);
        EXPECT_EQ(B.var[6], -600);
        EXPECT_EQ(whitescreen, 50);
        Player.dying = false;
    }
}

// Kind 42 draws its pattern every frame while t < 100, and on a change draws again (up to three times) only
// while the draw repeats the pattern that ended.
TEST(Stage4LargeEnemies, OrbiterPlatformPatternDraws) {
    TempWorkDir dir;
    HeadlessSession s;
    StartWith(s, {MIDBOSS_42});
    boss& B = Pomo[0];
    for (int n = 0; n < 50; ++n) Step(s);
    {
        DrawCounter draws;
        RunScriptOf(0);
        EXPECT_EQ(draws.Count(), 1) << "t < 100";
        EXPECT_EQ(B.var[1], 1);
    }
    for (int n = 0; n < 100; ++n) Step(s);
    ASSERT_GT(B.timer, 100);
    const int lengths[6] = {1, 210, 50, 270, 190, 70};
    bool sawThree = false;
    for (int trial = 0; trial < 60; ++trial) {
        // Predict the draws from the generator's current state.
        const std::uint32_t saved = random_state;
        const int first = static_cast<int>(Random(0.5f, 6.0f));
        const int second = static_cast<int>(Random(0.5f, 6.0f));
        random_state = saved;
        const bool repeat = trial % 2 == 0;  // make the first draw repeat the old pattern
        if (first > 5) continue;  // a draw of exactly 6.0 names no pattern length
        const int old = repeat ? first : first == 1 ? 2 : 1;
        const int expected = !repeat ? 1 : second == old ? 3 : 2;
        sawThree = sawThree || expected == 3;
        B.var[2] = static_cast<float>(old);
        B.var[1] = static_cast<float>(lengths[old] + 1);
        B.timer = 150;
        DrawCounter draws;
        RunScriptOf(0);
        EXPECT_EQ(draws.Count(), expected) << "trial " << trial;
        EXPECT_GE(B.var[2], 1);
        EXPECT_LE(B.var[2], 5);
        EXPECT_EQ(B.var[1], 1) << "the pattern clock restarts";
        Random(0, 1);  // a new generator state for the next trial
    }
    EXPECT_TRUE(sawThree);
}

// Kind 42's orbits and beams divide the float timer in float before the double phases join it: at t = 1234
// orb j stands at the core + (150 sin(t/62) sin(t/22 + phi_j), 100 cos(t/22 + phi_j)), orbiter m of it at the orb
// + (40 cos(t/10 + phi_m), 40 sin(t/10 + phi_m)), and orbiter k's beam (pattern 1, warning) at var[4] + (5 + 15
// xRANK) sin(t/10 + 3.14 k / 3). The same sums with the quotients taken in double put the pieces and the beams
// elsewhere.
TEST(Stage4LargeEnemies, OrbitsAndBeamsDivideTheTimerInFloat) {
    TempWorkDir dir;
    HeadlessSession s;
    StartWith(s, {MIDBOSS_42});
    boss& B = Pomo[0];
    B.core.sprite.SetPosition(412.5f, 196.25f);
    B.x = 412;
    B.y = 196;
    B.timer = 1234;
    B.timerInt = 1234;
    B.var[1] = 50;  // pattern 1, inside its warning window
    B.var[2] = 1;
    B.var[4] = 12.5f;
    xRANK = 0.25f;
    RunScriptOf(0);
    const double kPhase[3] = {0, 2.0724, -2.0724};
    const float t = boss_test::AtRunTime(1234.f);
    const double td = t;
    const Vec2f c{412.5f, 196.25f};
    int otherPieces = 0, otherBeams = 0;
    for (int j = 1; j <= 3; ++j) {
        const double ph = kPhase[j - 1];
        const float ox = static_cast<float>(c.x + 150 * std::sin(double(t / 62)) * std::sin(t / 22 + ph));
        const float oy = static_cast<float>(c.y + 100 * std::cos(t / 22 + ph));
        const float otherX = static_cast<float>(c.x + 150 * std::sin(td / 62) * std::sin(td / 22 + ph));
        EXPECT_EQ(B.part[11 + j].sprite.GetPosition().x, ox) << "orb " << j;
        EXPECT_EQ(B.part[11 + j].sprite.GetPosition().y, oy) << "orb " << j;
        otherPieces += otherX != ox;
        for (int m = 1; m <= 3; ++m) {
            const int k = 3 * (j - 1) + m;
            const double pm = kPhase[m - 1];
            const Vec2f p = B.part[k].sprite.GetPosition();
            EXPECT_EQ(p.x, static_cast<float>(ox + 40 * std::cos(t / 10 + pm))) << "orbiter " << k;
            EXPECT_EQ(p.y, static_cast<float>(oy + 40 * std::sin(t / 10 + pm))) << "orbiter " << k;
            otherPieces += static_cast<float>(ox + 40 * std::cos(td / 10 + pm)) != p.x;
            const float beam = static_cast<float>(12.5f + (5 + 15 * xRANK) * std::sin(t / 10 + 3.14 * k / 3));
            EXPECT_EQ(Laser[k].angle, beam) << "beam " << k;
            EXPECT_EQ(Laser[k].x, p.x);
            otherBeams += static_cast<float>(12.5f + (5 + 15 * xRANK) * std::sin(td / 10 + 3.14 * k / 3)) != beam;
        }
    }
    EXPECT_GT(otherPieces, 0);
    EXPECT_GT(otherBeams, 0);
}

// The movement targets, truncated to whole pixels, are worked out from float quotients and double sines, and
// the core moves toward them. Kind 43 at var[1] = 2678 aims at x 342 (341 with a double quotient); kind 44 at
// var[1] = 3277 at x 441 (442); kind 48 leaving at var[1] = 4260 with a sway of 20 at y 3449, where a float sine of
// 177.5 would give 3450. The dying twin (kind 45) divides its timer in float too; there every frame's target
// comes out the same either way.
TEST(Stage4LargeEnemies, MovementTargetsInTheStatedTypes) {
    struct Case {
        const char* name;
        int kind;
        float counter;      // var[1]
        float timer;
        float deathFrames;  // -5 while fighting
        int x, y;           // the target worked out by hand
        int otherX, otherY; // the target of the other reading
        float div;
    };
    const float f43 = boss_test::AtRunTime(2678.f), f44 = boss_test::AtRunTime(3277.f);
    const float f48 = boss_test::AtRunTime(4260.f), t45 = boss_test::AtRunTime(1000.f);
    const double d43 = f43, d44 = f44, d45 = t45;
    const Case kCases[] = {
        {"43 hover", MIDBOSS_43, f43, 700, -5, static_cast<int>(400 + 70 * std::sin(double(f43 / 40))),
         static_cast<int>(200 + 10 * std::cos(double(f43 / 70))), static_cast<int>(400 + 70 * std::sin(d43 / 40)),
         static_cast<int>(200 + 10 * std::cos(d43 / 70)), 30},
        {"44 hover", MIDBOSS_44, f44, 300, -5, static_cast<int>(400 + 100 * std::sin(double(f44 / 50))),
         static_cast<int>(100 + 10 * std::cos(double(f44 / 70))), static_cast<int>(400 + 100 * std::sin(d44 / 50)),
         static_cast<int>(100 + 10 * std::cos(d44 / 70)), 60},
        {"45 dying", MIDBOSS_45, 0, t45, 5, static_cast<int>(250 + 20 * std::sin(double(t45 / 50))), 200,
         static_cast<int>(250 + 20 * std::sin(d45 / 50)), 200, 60},
        {"48 leaving", MIDBOSS_48, f48, 500, -5, static_cast<int>(400 + 3 * 20 * std::sin(double(f48 / 20))),
         static_cast<int>(130 + 20 * std::sin(double(f48 / 24)) + 3300), static_cast<int>(400 + 60 * std::sin(f48 / 20)),
         static_cast<int>(130 + 20 * std::sin(f48 / 24) + 3300), 20},
    };
    EXPECT_EQ(kCases[0].x, 342);
    EXPECT_EQ(kCases[0].otherX, 341);
    EXPECT_EQ(kCases[1].x, 441);
    EXPECT_EQ(kCases[1].otherX, 442);
    EXPECT_EQ(kCases[3].y, 3449);
    EXPECT_EQ(kCases[3].otherY, 3450);
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        StartWith(s, {c.kind});
        boss& B = Pomo[0];
        const Vec2f start{300.5f, 200.25f};
        B.core.sprite.SetPosition(start.x, start.y);
        B.x = 300;
        B.y = 200;
        B.var[1] = c.counter;
        B.var[6] = c.kind == MIDBOSS_48 ? 20 : c.kind == MIDBOSS_45 ? 800 : 0;
        B.var[7] = c.kind == MIDBOSS_45 ? 250 : -5;
        B.timer = c.timer;
        B.timerInt = static_cast<int>(c.timer);
        B.deathFrames = c.deathFrames;
        RunScriptOf(0);
        const Vec2f moved = B.core.sprite.GetPosition();
        B.core.sprite.SetPosition(start.x, start.y);
        B.MoveTo(c.x, c.y, c.div);
        EXPECT_EQ(moved.x, B.core.sprite.GetPosition().x);
        EXPECT_EQ(moved.y, B.core.sprite.GetPosition().y);
    }
}

// Kind 48's machine-gun sweep adds -2.2 sin(t / 25 + 1.57) to var[5] on every even frame from t = 802: the sum
// is worked out in double and rounded once, as it is stored. Rounding each step to float before adding first
// drifts apart at t = 844.
TEST(Stage4LargeEnemies, MachineGunSweepRoundsOnceAsItIsStored) {
    TempWorkDir dir;
    HeadlessSession s;
    StartWith(s, {MIDBOSS_48});
    boss& B = Pomo[0];
    B.var[5] = 0;
    float want = 0, stepped = 0;
    int driftAt = -1;
    for (int t = 802; t <= 900; t += 2) {
        B.timer = static_cast<float>(t);
        B.timerInt = t;
        B.var[1] = 1000;
        B.var[6] = 40;
        B.deathFrames = -5;
        RunScriptOf(0);
        const float tf = boss_test::AtRunTime(static_cast<float>(t));
        want = static_cast<float>(want + -2.2 * std::sin(tf / 25 + 1.57));
        stepped += static_cast<float>(-2.2 * std::sin(tf / 25 + 1.57));
        ASSERT_EQ(B.var[5], want) << "t " << t;
        if (driftAt < 0 && stepped != want) driftAt = t;
    }
    EXPECT_EQ(driftAt, 844);
}

// The death routines: explosions on their cadence draw their two offsets, and the closing blast draws the ring's
// spin plus each emitter's offsets (and, for 42 and 43, each emitter's life).
TEST(Stage4LargeEnemies, DeathRoutineDraws) {
    struct Case {
        int kind;
        int deathFrames, deathLength;
        int draws;
    };
    const Case kCases[] = {
        {MIDBOSS_42, 4, 120, 2},    {MIDBOSS_42, 5, 120, 0},   {MIDBOSS_42, 121, 121, 1 + 13 * 3},
        {MIDBOSS_43, 3, 70, 2},     {MIDBOSS_43, 71, 71, 1 + 21 * 3},
        {MIDBOSS_44, 3, 120, 2},    {MIDBOSS_44, 121, 121, 1 + 11 * 2},
        {MIDBOSS_45, 3, 120, 2},    {MIDBOSS_45, 121, 121, 1 + 31 * 2},
        {MIDBOSS_47, 3, 120, 2},    {MIDBOSS_47, 121, 121, 1 + 31 * 2},
        {MIDBOSS_48, 3, 120, 2},    {MIDBOSS_48, 121, 121, 1 + 31 * 2},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " df " + std::to_string(c.deathFrames));
        StartWith(s, {c.kind});
        boss& B = Pomo[0];
        for (int n = 0; n < 20; ++n) Step(s);
        B.timer = 500;  // kind 43's exhaust is off
        B.deathFrames = static_cast<float>(c.deathFrames);
        B.deathLength = c.deathLength;
        const float y = B.core.sprite.GetPosition().y;
        DrawCounter draws;
        RunScriptOf(0);
        EXPECT_EQ(draws.Count(), c.draws);
        if (c.kind <= MIDBOSS_44) { EXPECT_FLOAT_EQ(B.core.sprite.GetPosition().y, y + B.var[5] - 0.04f) << "it sinks"; }
    }
}

// A run with the ship shooting, every part destroyed and the boss defeated, through its death to the removal.
TEST(Stage4LargeEnemies, DamagedRunsToRemoval) {
    TempWorkDir dir;
    HeadlessSession s;
    for (int kind : {MIDBOSS_42, MIDBOSS_43, MIDBOSS_44, MIDBOSS_45, MIDBOSS_47, MIDBOSS_48}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        StartWith(s, {kind});
        boss& B = Pomo[0];
        SessionInput fire;
        fire.shoot = true;
        const int fightFrames = kSanitized ? 400 : 1300;
        boss_test::DefeatWatch defeat{B};
        for (int n = 0; n < fightFrames + 200 && B.alive; ++n) {
            if (n == 250)
                for (int k = 1; k <= 14; ++k) B.part[k].hp = -1;
            if (n == fightFrames && B.deathFrames < 0) B.hp = -1;
            defeat.Before();
            Step(s, fire);
            defeat.After();
        }
        EXPECT_FALSE(B.alive);
        EXPECT_EQ(STAGE_VAR1, 1);
        EXPECT_EQ(defeat.defeats, 1);
    }
}

// A volley on each enemy's main path, fired by the boss loop alone after the frame named:
// 42 with all nine orbiters gone: the four-way needle spray from (x -+ 20, y -+ 20) at 6 + 9/7, angles
//    90 - 4.467t, 4.467t - 90, 4.467t, -4.467t;
// 43 at t = 850: four braking spinners from (x, y) at 7.5: 18.4t and + 180 (delay 5), + 2 and + 182 (delay 4);
// 44 with both guns gone, at t = 300: the wrecks' spirals from where the guns stood, 2.463t, -2.463t and those
//    plus 180, speed 11, small, straight;
// 45 at t = 30 (every 15, not every 22): from (x -+ 122, y - 140) at 9, left, down and right;
// 47 at t = 1040: the aimed ring from (x, y - 20), twenty at 9 (t + 18k) then twenty at 8.5 (t + 2 + 18k);
// 48 with its spiral due at t = 200: four pairs from the hit box -+ (30, 20) at 6 + 0.8k, +-7.243 aika, delay 7.
TEST(Stage4LargeEnemies, MainPathVolleys) {
    TempWorkDir dir;
    HeadlessSession s;
    auto volleyAfter = [&s](auto ready) { boss_test::StepUntilVolley(ready, [&s] { Step(s); }); };
    {
        SCOPED_TRACE("kind 42");
        StartWith(s, {MIDBOSS_42});
        boss& B = Pomo[0];
        for (int k = 1; k <= 9; ++k) {
            B.part[k].alive = 0;
            B.part[k].hp = -5;
        }
        volleyAfter([&B] { return B.timer > 150 && B.var[6] == 9 && B.cooldown[2] < 0; });
        const int x = B.x, y = B.y;
        RunBossLoop();
        const double t = B.timer, v = 6 + 9 / 7.0;
        ExpectVolley({{double(x - 20), double(y - 20), v, 90 - 4.467 * t, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, 0},
                      {double(x + 20), double(y - 20), v, 4.467 * t - 90, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, 0},
                      {double(x - 20), double(y + 20), v, 4.467 * t, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, 0},
                      {double(x + 20), double(y + 20), v, -4.467 * t, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, 0}});
    }
    {
        SCOPED_TRACE("kind 43");
        StartWith(s, {MIDBOSS_43});
        boss& B = Pomo[0];
        volleyAfter([&B] { return B.timerInt == 849; });
        const int x = B.x, y = B.y;
        RunBossLoop();
        const double a = 18.4 * 850;
        ExpectVolley({{double(x), double(y), 7.5, a, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, 5},
                      {double(x), double(y), 7.5, a + 180, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, 5},
                      {double(x), double(y), 7.5, a + 2, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, 4},
                      {double(x), double(y), 7.5, a + 182, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, 4}});
    }
    {
        SCOPED_TRACE("kind 44");
        StartWith(s, {MIDBOSS_44});
        boss& B = Pomo[0];
        for (int k : {3, 4}) {
            B.part[k].alive = 0;
            B.part[k].hp = -5;
        }
        volleyAfter([&B] { return B.timerInt == 299; });
        RunBossLoop();
        ASSERT_EQ(B.timer, 300);
        const Vec2f l = B.part[3].sprite.GetPosition(), r = B.part[4].sprite.GetPosition();
        const double a = 2.463 * 300;
        const double lx = static_cast<int>(l.x), ly = static_cast<int>(l.y);
        const double rx = static_cast<int>(r.x), ry = static_cast<int>(r.y);
        ExpectVolley({{lx, ly, 11, a, BULLET_IMG_SMALL, BULLET_STRAIGHT, 0},
                      {rx, ry, 11, -a, BULLET_IMG_SMALL, BULLET_STRAIGHT, 0},
                      {lx, ly, 11, a + 180, BULLET_IMG_SMALL, BULLET_STRAIGHT, 0},
                      {rx, ry, 11, -a + 180, BULLET_IMG_SMALL, BULLET_STRAIGHT, 0}});
    }
    {
        SCOPED_TRACE("kind 45");
        StartWith(s, {MIDBOSS_45});
        boss& B = Pomo[0];
        volleyAfter([&B] { return B.timerInt == 29; });
        const int x = B.x, y = B.y;
        RunBossLoop();
        std::vector<WantBullet> want;
        for (int k = 0; k < 3; ++k) {
            want.push_back({double(x - 122), double(y - 140), 9, 90.0 * k - 90, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, 0});
            want.push_back({double(x + 122), double(y - 140), 9, 90.0 * k - 90, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, 0});
        }
        ExpectVolley(want);
    }
    {
        SCOPED_TRACE("kind 47");
        StartWith(s, {MIDBOSS_47});
        boss& B = Pomo[0];
        volleyAfter([&B] { return B.timerInt == 1039; });
        const int x = B.x, y = B.y;
        RunBossLoop();
        const double aim = HeadingToShip(x, y - 20);
        std::vector<WantBullet> ring;
        for (int k = 0; k < 20; ++k)
            ring.push_back({double(x), double(y - 20), 9, aim + 1040 + 18 * k, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, 0});
        for (int k = 0; k < 20; ++k)
            ring.push_back({double(x), double(y - 20), 8.5, aim + 1042 + 18 * k, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, 0});
        ExpectVolley(ring);
    }
    {
        SCOPED_TRACE("kind 48");
        StartWith(s, {MIDBOSS_48});
        boss& B = Pomo[0];
        volleyAfter([&B] { return B.timerInt == 199; });
        B.cooldown[1] = -1;
        RunBossLoop();
        const Vec2f h = B.hitBox.sprite.GetPosition();
        const double a = 7.243 * aika;
        std::vector<WantBullet> want;
        for (int k = 0; k < 4; ++k) {
            want.push_back({double(static_cast<int>(h.x - 30)), double(static_cast<int>(h.y - 20)), 6 + 0.8 * k, a,
                            BULLET_IMG_SMALL, BULLET_STRAIGHT, 7});
            want.push_back({double(static_cast<int>(h.x + 30)), double(static_cast<int>(h.y - 20)), 6 + 0.8 * k, -a,
                            BULLET_IMG_SMALL, BULLET_STRAIGHT, 7});
        }
        ExpectVolley(want);
    }
}
