// The mid-bosses of stage 6 (kinds 60 to 66): departures of undamaged runs, the defeat at its threshold and the
// removal frames, kind 60's untouchable approach and firing bands, the spheres of 61 and 62, kind 63's beam,
// kind 64's frozen laser, kind 65's rank-scaled reloads and laser aiming, the random draws of the death
// routines, and runs in which the ship shoots each of them down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_test_support.h"
#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/ground.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"
#include "flow/flow_fixture.h"
#include "flow/game/boss_dispatch.h"
#include "flow/session.h"
#include "support/draws.h"

namespace {

using boss_test::FiredSince;
using boss_test::MidbossStep;
using boss_test::StartMidboss;
using boss_test::kQuietClock;

void RunFrames(HeadlessSession& s, int n) {
    for (int k = 0; k < n && s.InGame(); ++k) MidbossStep(s);
}

// Runs the script of slot 0 once, outside the boss loop.
void RunScript() { boss_test::RunScriptOf(0); }

// A mid-boss of `kind` standing at (400, 150) with its timer at `t`.
boss& MidbossAt(HeadlessSession& s, int kind, int t) {
    boss& B = StartMidboss(s, kind);
    B.core.sprite.SetPosition(400, 150);
    B.x = 400;
    B.y = 150;
    B.timer = t;
    B.timerInt = t;
    return B;
}

}  // namespace

// Left alone, each mid-boss leaves on its own: 66 and 65 on fixed frames, 60, 61 and 62 once their hit box has
// ridden down past a bound, 63 after its retreat and 64 after sinking away. None scores or counts in STAGE_VAR1;
// 66's pod lines only ever warn.
TEST(Stage6Midbosses, UndamagedRunsLeaveWithoutScoring) {
    struct Case {
        int kind;
        int leaveFrame;   // 0: decided by its position, checked below
        float hitBoxBound;  // the hit box's y passes this bound on the frame it leaves (0: not checked)
    };
    const Case kCases[] = {
        {MIDBOSS_66, 1351, 0}, {MIDBOSS_60, 0, 900}, {MIDBOSS_61, 2302, 1300}, {MIDBOSS_62, 2252, 1300},
        {MIDBOSS_63, 0, 0},    {MIDBOSS_64, 0, 0},   {MIDBOSS_65, 1571, 0},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        const boss& B = StartMidboss(s, c.kind);
        int left = -1, retreat = -1;
        float lastHitY = 0;
        bool pods = false;
        for (int n = 1; n <= 4000 && s.InGame() && left < 0; ++n) {
            lastHitY = B.hitBox.sprite.GetPosition().y;
            MidbossStep(s);
            EXPECT_LT(B.deathFrames, 0);
            if (c.kind == MIDBOSS_66)
                for (int slot : {1, 2})
                    if (Laser[slot].alive) {
                        pods = true;
                        EXPECT_EQ(Laser[slot].mode, LASER_WARNING);
                    }
            if (c.kind == MIDBOSS_63 && retreat < 0 && B.phase == 2) retreat = n;
            if (!B.alive) left = n;
        }
        ASSERT_GT(left, 0);
        if (c.leaveFrame > 0) {
            EXPECT_EQ(left, c.leaveFrame);
        }
        if (c.hitBoxBound > 0) {
            EXPECT_GT(B.hitBox.sprite.GetPosition().y, c.hitBoxBound);
            EXPECT_LE(lastHitY, c.hitBoxBound);
        }
        if (c.kind == MIDBOSS_66) {
            EXPECT_TRUE(pods);
        }
        if (c.kind == MIDBOSS_63) {
            EXPECT_EQ(retreat, 3002);
            EXPECT_GT(B.y, 1000);
        }
        if (c.kind == MIDBOSS_64) {
            EXPECT_GT(B.y, 2000);
        }
        EXPECT_EQ(SCORE, 0);
        EXPECT_EQ(STAGE_VAR1, 0);
        EXPECT_FALSE(hpbarexists);
    }
}

// hp 0 is not a defeat, hp -1 is; the death routine runs to the removal deathLength - 1 frames later (the
// defeat frame included), pays killScore x the point-blank multiplier, counts in STAGE_VAR1, and only 60 leaves
// a crater.
TEST(Stage6Midbosses, DefeatAtThresholdAndRemovalFrame) {
    struct Case {
        int kind, deathLength, killScore;
    };
    const Case kCases[] = {
        {MIDBOSS_66, 60, 15000},  {MIDBOSS_60, 210, 15000}, {MIDBOSS_61, 120, 15000}, {MIDBOSS_62, 120, 15000},
        {MIDBOSS_63, 150, 30000}, {MIDBOSS_64, 120, 25000}, {MIDBOSS_65, 160, 100000},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        boss& B = StartMidboss(s, c.kind);
        RunFrames(s, 300);
        ASSERT_TRUE(B.alive);
        B.hp = 0;
        MidbossStep(s);
        EXPECT_LT(B.deathFrames, 0);
        B.hp = -1;
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = SCORE;
        MidbossStep(s);
        EXPECT_EQ(B.deathFrames, 2);
        boss_test::ExpectPaid(SCORE - scoreBefore, c.killScore, spot);
        int frames = 1;
        while (B.alive && s.InGame() && frames < 400) {
            MidbossStep(s);
            ++frames;
        }
        EXPECT_FALSE(B.alive);
        EXPECT_EQ(frames, c.deathLength - 1);
        EXPECT_EQ(STAGE_VAR1, 1);
        bool crater = false;
        for (int k = 0; k <= SMOLDER_LIMIT; ++k)
            if (Smolder[k].alive && Smolder[k].type == SMOLDER_CRATER8) crater = true;
        EXPECT_EQ(crater, c.kind == MIDBOSS_60);
    }
}

// The death routines draw two numbers per explosion emitter (y, then x) on their explosion frames, and on the
// last frame one for the ring particle and two per closing emitter (three for 64, whose lives are drawn). 63
// adds its beam's per-frame flicker.
TEST(Stage6Midbosses, DeathRoutineDraws) {
    struct Case {
        int kind;
        float deathFrames;
        int draws;
    };
    const Case kCases[] = {
        {MIDBOSS_66, 3, 2},   {MIDBOSS_66, 61, 1 + 31 * 2},  {MIDBOSS_60, 3, 2},   {MIDBOSS_60, 211, 1 + 31 * 2},
        {MIDBOSS_61, 1, 0},   {MIDBOSS_61, 121, 1 + 66 * 2}, {MIDBOSS_62, 121, 1 + 66 * 2},
        {MIDBOSS_63, 3, 3},   {MIDBOSS_63, 151, 2 + 31 * 2}, {MIDBOSS_64, 3, 2},   {MIDBOSS_64, 121, 1 + 21 * 3},
        {MIDBOSS_65, 3, 2},   {MIDBOSS_65, 161, 1 + 31 * 2},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " death frame " + std::to_string(c.deathFrames));
        boss& B = StartMidboss(s, c.kind);
        RunFrames(s, 2);
        B.deathFrames = c.deathFrames;
        DrawCounter draws;
        RunScript();
        EXPECT_EQ(draws.Count(), c.draws);
        EXPECT_EQ(whitescreen == 255, c.deathFrames >= B.deathLength);
    }
}

// Kind 60 cannot be hurt while above y -100, fires only while y <= 299 or 321 <= y <= 499, and turns each
// turret by exactly 1.5 degrees a frame.
TEST(Stage6Midbosses, FortressBandsAndTurrets) {
    TempWorkDir dir;
    HeadlessSession s;
    const boss& B = StartMidboss(s, MIDBOSS_60);
    bool firedHigh = false, firedLow = false, intangible = false;
    while (B.alive && s.InGame()) {
        const int y = B.y;
        const float before[2] = {B.part[0].sprite.GetRotation(), B.part[1].sprite.GetRotation()};
        const int cursor = aAMMUS;
        MidbossStep(s);
        if (!B.alive) break;
        EXPECT_EQ(B.damageMode, y < -100 ? DAMAGE_INTANGIBLE : DAMAGE_VULNERABLE) << y;
        intangible |= B.damageMode == DAMAGE_INTANGIBLE && y > -1000;
        if (FiredSince(cursor) > 0) {
            EXPECT_TRUE(y <= 299 || (y >= 321 && y <= 499)) << y;
            firedHigh |= y >= 0 && y <= 299;
            firedLow |= y >= 321;
        }
        for (int k = 0; k < 2; ++k) {
            const float turn = std::fmod(B.part[k].sprite.GetRotation() - before[k] + 360.f, 360.f);
            EXPECT_TRUE(std::fabs(turn - 1.5f) < 1e-3f || std::fabs(turn - 358.5f) < 1e-3f) << turn;
            EXPECT_EQ(B.part[k].angle, static_cast<int>(B.part[k].sprite.GetRotation()));
        }
    }
    EXPECT_TRUE(intangible);
    EXPECT_TRUE(firedHigh);
    EXPECT_TRUE(firedLow);
}

// A sphere falls below 0 hit points to be destroyed; it pays 5000 and 300 rank per multiplier step and cancels
// no bullet. With every sphere gone the hull still fires its rings every fifth frame.
TEST(Stage6Midbosses, SpheresAreDestroyedAtTheirThreshold) {
    TempWorkDir dir;
    HeadlessSession s;
    for (int kind : {MIDBOSS_61, MIDBOSS_62}) {
        SCOPED_TRACE(kind);
        boss& B = StartMidboss(s, kind);
        RunFrames(s, 1500);
        Bpart& sphere = B.part[3];
        sphere.hp = 0;
        RunScript();
        EXPECT_EQ(sphere.alive, 1);
        std::vector<int> live;
        for (int k = 0; k <= PATI_LIMIT; ++k)
            if (Pati[k].alive) live.push_back(k);
        ASSERT_FALSE(live.empty());
        sphere.hp = -1;
        const int score = SCORE;
        const double rank = RANK;
        const int m = boss_test::PointBlank(sphere.sprite.GetPosition());
        RunScript();
        EXPECT_EQ(sphere.alive, 0);
        EXPECT_EQ(SCORE - score, 5000 * m);
        EXPECT_DOUBLE_EQ(RANK - rank, 300.0 * m);
        for (int k : live) EXPECT_TRUE(Pati[k].alive) << k;

        for (int k = 0; k < 8; ++k) {
            B.part[k].hp = -5;
            B.part[k].alive = 0;
        }
        for (int n = 0; n < 40; ++n) {
            const int cursor = aAMMUS;
            MidbossStep(s);
            const int fired = FiredSince(cursor);
            EXPECT_EQ(fired > 0, B.timerInt % 5 == 0) << B.timerInt;
        }
    }
}

// The beam's start: three draws for its flash (light angle, light, ring), one for the width flicker, and on
// even frames fifteen for five sparks; the cannon recoils and the screen flashes.
TEST(Stage6Midbosses, BeamStartDraws) {
    struct Case {
        float timer;
        int draws;
    };
    const Case kCases[] = {{301, 4}, {302, 19}};
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        boss& B = StartMidboss(s, MIDBOSS_63);
        RunFrames(s, 5);
        B.timer = c.timer;
        B.var[9] = 30;
        whitescreen = 0;
        DrawCounter draws;
        RunScript();
        EXPECT_EQ(draws.Count(), c.draws) << c.timer;
        EXPECT_EQ(B.var[6], 29);
        EXPECT_EQ(B.var[4], 300);
        EXPECT_EQ(whitescreen, 95);
        EXPECT_EQ(B.part[12].alive, 1);
        EXPECT_EQ(B.part[13].alive, 1);
    }
}

// The beam kills anywhere below its head within 80 x width across, but only while its clock is above 10.
TEST(Stage6Midbosses, BeamKillsBelowItsHead) {
    struct Case {
        float clock;  // var[6] before the frame (it falls by one first)
        float dx, dy;  // ship from the beam head
        bool killed;
    };
    const Case kCases[] = {
        {12, 0, 300, true},  {12, 60, 900, true}, {12, 90, 300, false},
        {12, 0, -80, false}, {11, 0, 300, false},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.clock) + " " + std::to_string(c.dx) + " " + std::to_string(c.dy));
        boss& B = StartMidboss(s, MIDBOSS_63);
        RunFrames(s, 400);
        // At t = 400 the cannon holds still, so the head stays where it is.
        B.timer = 400;
        B.var[8] = 0;
        B.var[6] = c.clock + 1;
        RunScript();
        const Vec2f head = B.part[13].sprite.GetPosition();
        Player.sprite.SetPosition(head.x + c.dx, head.y + c.dy);
        Player.inPlay = true;
        Player.entering = false;
        Player.dying = false;
        Player.invulnTimer = -1;
        B.var[6] = c.clock;
        RunScript();
        EXPECT_EQ(Player.dying, c.killed);
        Player.dying = false;
        Player.invulnTimer = 1000;
    }
}

// A charge that has begun fires its beam even after the cannon's defeat.
TEST(Stage6Midbosses, BeamFiresAfterDefeatDuringCharge) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartMidboss(s, MIDBOSS_63);
    while (B.timerInt < 431 && s.InGame()) MidbossStep(s);
    ASSERT_GT(B.var[9], 0);
    B.hp = -1;
    bool fired = false;
    while (B.alive && s.InGame()) {
        MidbossStep(s);
        if (B.deathFrames > 0 && B.var[6] == 29) fired = B.part[12].alive == 1;
    }
    EXPECT_TRUE(fired);
}

// While kind 64's gun laser fires, the aim point that the gun follows stands still however the ship moves.
TEST(Stage6Midbosses, PlatformLaserFreezesItsAim) {
    TempWorkDir dir;
    HeadlessSession s;
    const boss& B = StartMidboss(s, MIDBOSS_64);
    int frozenFrames = 0, warned = 0;
    float aimX = 0, aimY = 0;
    bool wasFiring = false;
    for (int n = 1; n < 900 && s.InGame(); ++n) {
        Player.sprite.SetPosition(200 + 400 * (n % 2), 500);
        MidbossStep(s);
        const bool firing = B.timer > 141 && B.timer < 899 && B.cooldown[6] < -1;
        if (firing && wasFiring) {
            EXPECT_EQ(B.aimX, aimX);
            EXPECT_EQ(B.aimY, aimY);
            EXPECT_EQ(Laser[2].mode, LASER_FIRING);
            ++frozenFrames;
        }
        if (B.timer > 141 && B.timer < 899 && B.cooldown[6] >= 0 && Laser[2].mode == LASER_WARNING) ++warned;
        wasFiring = firing;
        aimX = B.aimX;
        aimY = B.aimY;
    }
    EXPECT_GT(frozenFrames, 100);
    EXPECT_GT(warned, 100);
}

// Kind 65's reloads shrink with the rank (pinned by the mode): fans every 121 or 86 frames, spin streams every
// 5 or 4, twin rings every 11 or 9; its lasers are aimed only when the laser clock passes 30 exactly, which
// happens at xRANK 1 and not at NOVICE's rank, where they stay straight down.
TEST(Stage6Midbosses, SecretCraftReloadsWithRank) {
    struct Case {
        int mode;
        int fans, spins, rings;
        bool aimed;
    };
    const Case kCases[] = {{2, 121, 5, 11, false}, {3, 86, 4, 9, true}};
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        const boss& B = StartMidboss(s, MIDBOSS_65, c.mode);
        std::vector<int> reloads[3];  // frames on which cooldown[1], [2] and [4] were reloaded
        const int slots[3] = {1, 2, 4};
        bool lasersFired = false;
        for (int n = 1; n <= 1260 && s.InGame(); ++n) {
            float before[3];
            for (int k = 0; k < 3; ++k) before[k] = B.cooldown[slots[k]];
            MidbossStep(s);
            for (int k = 0; k < 3; ++k)
                if (B.cooldown[slots[k]] > before[k]) reloads[k].push_back(n);
            if (B.timer > 950 && B.timer < 1250 && Laser[1].alive && Laser[1].mode == LASER_FIRING) {
                lasersFired = true;
                if (!c.aimed) {
                    EXPECT_EQ(Laser[1].angle, 0);
                }
            }
        }
        const int expected[3] = {c.fans, c.spins, c.rings};
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(reloads[k].size(), 3u) << k;
            for (size_t r = 1; r < reloads[k].size(); ++r) EXPECT_EQ(reloads[k][r] - reloads[k][r - 1], expected[k]) << k;
        }
        EXPECT_TRUE(lasersFired);
        const bool aimed = B.var[4] != 0 || B.var[5] != 0 || B.var[6] != 0 || B.var[7] != 0;
        EXPECT_EQ(aimed, c.aimed);
    }
}

// The laser aiming draws one jitter per laser, four in all.
TEST(Stage6Midbosses, SecretCraftLaserAimDraws) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartMidboss(s, MIDBOSS_65);
    RunFrames(s, 2);
    B.timer = 1001;
    B.cooldown[1] = B.cooldown[2] = B.cooldown[4] = 50;
    B.cooldown[3] = 30;
    DrawCounter draws;
    RunScript();
    EXPECT_EQ(draws.Count(), 4);
}

// The timer divides in float before it meets a double term, and the sine or arcsine is then taken in double.
// Kind 65's twin rings at t = 1000: 1000 / 30 is not a whole float, so the 20 x 2 shots of the slowest ring
// (and the two large shots that follow it) take other headings when the quotient is taken in double; t / 20 and
// t / 10 are whole and agree. Kind 66's bullet beams at t = 501 (spread 8): 501 / 5 in float moves every beam.
TEST(Stage6Midbosses, TimerQuotientsAreFloat) {
    TempWorkDir dir;
    HeadlessSession s;
    {
        SCOPED_TRACE("kind 65");
        boss& B = MidbossAt(s, MIDBOSS_65, 1000);
        B.cooldown[1] = B.cooldown[2] = B.cooldown[3] = 50;
        B.cooldown[4] = -1;  // the twin rings are due; the lasers neither aim nor arm
        Player.sprite.SetPosition(331.5f, 470.25f);
        ReadyForVolley();
        RunScript();
        ASSERT_EQ(aAMMUS, 126);
        const float t = boss_test::AtRunTime(1000.f);
        const double td = t;
        const float aim = GetAngle_P(400, 150);
        const int divisors[3] = {30, 20, 10}, radii[3] = {40, 30, 20};
        const float speeds[3] = {7, 9, 11};
        int otherRing = 0, otherLarge = 0;
        auto heading = [&](int side, int n) {
            return static_cast<float>(aim + side * (70 * std::asin(std::sin(double(t / divisors[n])))));
        };
        auto otherHeading = [&](int side, int n) {
            return static_cast<float>(aim + side * (70 * std::asin(std::sin(td / divisors[n]))));
        };
        for (int b = 0; b <= 19; ++b)
            for (int side : {1, -1})
                for (int n = 0; n < 3; ++n) {
                    const bullet& p = Pati[6 * b + (side == 1 ? 0 : 3) + n];
                    const double phi = 0.314 * b;
                    EXPECT_EQ(p.sprite.GetPosition().x, static_cast<int>(400 + 70 * side + radii[n] * std::cos(phi)));
                    EXPECT_EQ(p.sprite.GetPosition().y, static_cast<int>(150 - 27 + radii[n] * std::sin(phi)));
                    EXPECT_EQ(p.speed, speeds[n]);
                    EXPECT_EQ(p.angle, heading(side, n)) << "b " << b << " side " << side << " ring " << n;
                    otherRing += otherHeading(side, n) != heading(side, n);
                }
        int k = 120;  // then the large shots, fastest first, left before right
        for (int n = 2; n >= 0; --n)
            for (int side : {-1, 1}) {
                const bullet& p = Pati[k++];
                EXPECT_EQ(p.sprite.GetPosition().x, 400 + 70 * side);
                EXPECT_EQ(p.speed, speeds[n]);
                EXPECT_EQ(p.angle, heading(side, n)) << "large shot " << k;
                otherLarge += otherHeading(side, n) != heading(side, n);
            }
        EXPECT_EQ(otherRing, 40);
        EXPECT_EQ(otherLarge, 2);
    }
    {
        SCOPED_TRACE("kind 66");
        boss& B = MidbossAt(s, MIDBOSS_66, 501);
        B.var[1] = 500;
        B.var[3] = 20;         // grows and is held at 8
        B.cooldown[3] = -100;  // the beams fan out
        Player.sprite.SetPosition(300.5f, 480.5f);
        ReadyForVolley();
        RunScript();
        ASSERT_EQ(B.var[3], 8);
        ASSERT_EQ(aAMMUS, 12);
        const float t = boss_test::AtRunTime(501.f);
        const double td = t;
        int other = 0;
        for (int b = 0; b <= 5; ++b)
            for (int side : {-1, 1}) {
                const bullet& p = Pati[2 * b + (side == 1 ? 1 : 0)];
                const double th = 1.0466666666666666 * b - side * double(t / 5);
                const double thOther = 1.0466666666666666 * b - side * (td / 5);
                EXPECT_EQ(p.sprite.GetPosition().x, static_cast<int>(400 + 85 * side + 30 * std::cos(th)));
                EXPECT_EQ(p.sprite.GetPosition().y, static_cast<int>(150 + 110 + 15 * std::sin(th)));
                EXPECT_EQ(p.speed, 20);
                EXPECT_EQ(p.angle, static_cast<float>(8 * std::cos(th))) << "b " << b << " side " << side;
                other += static_cast<float>(8 * std::cos(thOther)) != p.angle;
            }
        EXPECT_GE(other, 10);
    }
}

// Kind 63 sums its floats in the text's order. A sweep's fan angle is (var[0] + 80) + 7c, each step rounded to
// float: with var[0] = 16.0000095 the sixth shot (c = 5) heads at 131, where var[0] + (80 + 7c) would give
// 131.000015. The beam width u = var[6] / 12 - 1 is a float quotient (the power then taken in double): with the
// clock falling from 29 to 28 the width is 0.942935884, where a double quotient gives 0.942935526.
TEST(Stage6Midbosses, BeamCannonSumsInFloatInTheTextsOrder) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = MidbossAt(s, MIDBOSS_63, 662);
    const float v = 16.0000095f;
    B.var[0] = v;
    ReadyForVolley();
    RunScript();
    ASSERT_EQ(aAMMUS, 12);
    int other = 0;
    for (int c = 0; c <= 11; ++c) {
        const float angle = v + 80 + 7 * c;
        EXPECT_EQ(Pati[c].angle, angle) << c;
        other += v + static_cast<float>(80 + 7 * c) != angle;
    }
    EXPECT_EQ(Pati[5].angle, 131.f);
    EXPECT_EQ(v + static_cast<float>(80 + 35), 131.000015f);
    EXPECT_GT(other, 0);

    struct Case {
        float clock;  // var[6] before the frame; the frame lowers it by one
        float width;  // var[7] after it
    };
    const Case kCases[] = {{29, 0.942935884f}, {6, 0.52545321f}, {3, 0.266353756f}, {18, 1.33228672f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.clock);
        B.var[6] = c.clock;
        B.var[9] = -5;
        B.timer = 10;
        B.timerInt = 10;
        RunScript();
        const float clock = boss_test::AtRunTime(c.clock - 1);
        const float u = clock / 12 - 1;
        const float width = static_cast<float>(std::fabs((4 * u - std::pow(double(u), 6) + 5) / 5));
        const double ud = double(clock) / 12 - 1;
        EXPECT_EQ(B.var[7], width);
        EXPECT_EQ(width, c.width);
        EXPECT_NE(static_cast<float>(std::fabs((4 * ud - std::pow(ud, 6) + 5) / 5)), width);
    }
}

// The ship under each mid-boss shoots it down for real (its hit points cut to make the run short), through the
// death routine to the removal.
TEST(Stage6Midbosses, ShotDownRuns) {
    TempWorkDir dir;
    HeadlessSession s;
    for (int kind : {MIDBOSS_66, MIDBOSS_60, MIDBOSS_61, MIDBOSS_62, MIDBOSS_63, MIDBOSS_64, MIDBOSS_65}) {
        SCOPED_TRACE(kind);
        boss& B = StartMidboss(s, kind);
        RunFrames(s, 150);
        EXPECT_TRUE(boss_test::ShootDownMidboss(s, B, 3000));
        EXPECT_FALSE(B.alive);
        EXPECT_EQ(STAGE_VAR1, 1);
    }
}

// A volley on each mid-boss's main path, fired by the boss loop alone after the frame named:
// 66 at t = 680: twenty pairs of curving shells from (x, y - 30), speed 3.5 and 2.5 in turn, 210 + 18b + 30
//    clockwise and 150 - 18b - 30 counter-clockwise, delay b/2;
// 60 at t = 306 (every 17, not every 50): six shots a quarter turn apart from each side of the core, +-205 px
//    across at -16, 39 and 78 below, speeds 5, 6, 7, turning -t on the left and +t on the right, delay 15;
// 61 and 62 at t = 304 (every 4, not every 5): each sphere straight away from the ring centre, speed 8, delay 20;
// 63 at t = 662: twelve shots of the first sweep from (x, y - 60), 5 + 0.8c at var[0] + 80 + 7c, delay 20 - c;
// 64 at t = 962 (every 13): twenty points on a 100 px circle, each firing outward, 3 degrees either side, and a
//    short one back inward;
// 65 with its braking triples due at t = 300: four rounds from (x -+ 70, y - 25) at 8 + 0.3b, +-3.2t and those
//    -+ 120, opened by half a degree per round.
TEST(Stage6Midbosses, MainPathVolleys) {
    TempWorkDir dir;
    HeadlessSession s;
    auto volleyAfter = [&s](auto ready) { boss_test::StepUntilVolley(ready, [&s] { MidbossStep(s); }); };
    {
        SCOPED_TRACE("kind 66");
        boss& B = StartMidboss(s, MIDBOSS_66);
        volleyAfter([&B] { return B.timerInt == 679; });
        const int x = B.x, y = B.y;
        RunBossLoop();
        std::vector<WantBullet> want;
        for (int b = 0; b < 20; ++b) {
            const double v = 3 + 0.5 * (b % 2 == 0 ? 1 : -1);
            want.push_back({double(x), double(y - 30), v, 210.0 + 18 * b + 30, BULLET_IMG_LARGE, BULLET_CURVE_CW_SLOW, 0.5 * b});
            want.push_back({double(x), double(y - 30), v, 150.0 - 18 * b - 30, BULLET_IMG_LARGE, BULLET_CURVE_CCW_SLOW, 0.5 * b});
        }
        ExpectVolley(want);
    }
    {
        SCOPED_TRACE("kind 60");
        boss& B = StartMidboss(s, MIDBOSS_60);
        volleyAfter([&B] { return B.timerInt == 305; });
        ASSERT_LE(B.y, 299);
        RunBossLoop();
        const Vec2f c = B.core.sprite.GetPosition();
        std::vector<WantBullet> want;
        for (int b = 0; b < 4; ++b) {
            const double left = 90.0 * b - 306, right = 90.0 * b + 306;
            const int l = static_cast<int>(c.x - 205), r = static_cast<int>(c.x + 205);
            want.push_back({double(l), double(static_cast<int>(c.y - 16)), 5, left, BULLET_IMG_LARGE, BULLET_SINGLE, 15});
            want.push_back({double(l), double(static_cast<int>(c.y + 39)), 6, left, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, 15});
            want.push_back({double(l), double(static_cast<int>(c.y + 78)), 7, left, BULLET_IMG_SMALL, BULLET_SINGLE, 15});
            want.push_back({double(r), double(static_cast<int>(c.y - 16)), 5, right, BULLET_IMG_LARGE, BULLET_SINGLE, 15});
            want.push_back({double(r), double(static_cast<int>(c.y + 39)), 6, right, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, 15});
            want.push_back({double(r), double(static_cast<int>(c.y + 78)), 7, right, BULLET_IMG_SMALL, BULLET_SINGLE, 15});
        }
        ExpectVolley(want);
    }
    for (int kind : {MIDBOSS_61, MIDBOSS_62}) {
        SCOPED_TRACE(kind);
        boss& B = StartMidboss(s, kind);
        volleyAfter([&B] { return B.timerInt == 303; });
        RunBossLoop();
        const Vec2f core = B.core.sprite.GetPosition();
        const int cx = static_cast<int>(kind == MIDBOSS_61 ? core.x - 170 : core.x + 430);
        const int cy = static_cast<int>(kind == MIDBOSS_61 ? core.y - 30 : core.y + 40);
        std::vector<WantBullet> want;
        for (int k = 0; k < 8; ++k) {
            const Vec2f p = B.part[k].sprite.GetPosition();
            const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
            want.push_back({double(px), double(py), 8, HeadingToward(px, py, cx, cy) - 180, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, 20});
        }
        ExpectVolley(want);
    }
    {
        SCOPED_TRACE("kind 63");
        boss& B = StartMidboss(s, MIDBOSS_63);
        volleyAfter([&B] { return B.phase != 2 && B.timerInt == 661; });
        const int x = B.x, y = B.y;
        const float sweep = B.var[0];
        RunBossLoop();
        EXPECT_FLOAT_EQ(B.var[0], sweep - 8) << "the sweep turns after the shots";
        // Each fan angle is the float sum (var[0] + 80) + 7c, in the text's order.
        std::vector<WantBullet> want;
        for (int c = 0; c < 12; ++c)
            want.push_back({double(x), double(y - 60), 5 + 0.8 * c, sweep + 80 + 7 * c,
                            c == 11 ? BULLET_IMG_LARGE : BULLET_IMG_MEDIUM_B, BULLET_SINGLE, 20.0 - c});
        ExpectVolley(want, 0, 1e-6);
    }
    {
        SCOPED_TRACE("kind 64");
        boss& B = StartMidboss(s, MIDBOSS_64);
        volleyAfter([&B] { return B.timerInt == 961; });
        const int x = B.x, y = B.y;
        RunBossLoop();
        // t / 24 divides in float; the outward heading is a float, turned by 3 and 180 in float. (The double
        // quotient would land on the same whole pixels here, as it does all through the window.)
        const float t = boss_test::AtRunTime(962.f);
        std::vector<WantBullet> want;
        for (int b = 0; b < 20; ++b) {
            const double th = 0.3488888888888889 * b + t / 24;
            const int px = static_cast<int>(x + 100 * std::cos(th) - 12), py = static_cast<int>(y + 100 * std::sin(th) - 12);
            const float a = GetAngle(px, py, x, y) + 180;
            want.push_back({double(px), double(py), 6, a, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_DASH, 10});
            want.push_back({double(px), double(py), 6, a - 3, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_DASH, 10});
            want.push_back({double(px), double(py), 6, a + 3, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_DASH, 10});
            want.push_back({double(px), double(py), 6, a + 180, BULLET_IMG_SMALL, BULLET_SHORT, 10});
        }
        ExpectVolley(want, 0, 0);
    }
    {
        SCOPED_TRACE("kind 65");
        boss& B = StartMidboss(s, MIDBOSS_65);
        volleyAfter([&B] { return B.timerInt == 299; });
        B.cooldown[1] = 50;  // the aimed fans are not due
        B.cooldown[2] = -1;  // the braking triples are
        const int x = B.x, y = B.y;
        RunBossLoop();
        const double a = 3.2 * 300;
        std::vector<WantBullet> want;
        for (int b = 0; b < 4; ++b) {
            const double v = 8 + 0.3 * b, o = 0.5 * b;
            for (double w : {a - o, a - 120 + o, a + 120 + o})
                want.push_back({double(x - 70), double(y - 25), v, w, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, 0});
            for (double w : {-a + o, -a + 120 - o, -a - 120 - o})
                want.push_back({double(x + 70), double(y - 25), v, w, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, 0});
        }
        ExpectVolley(want);
    }
}
