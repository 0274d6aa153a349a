// The mid-bosses of stages 2, 3 and 5 (kinds 12, 31 and 51): departures of undamaged runs, the defeat at its
// threshold and the removal frames, kind 12's untouchable entry and rank-grown streams, kind 31's lasers and
// ring cadence, kind 51's cycle of patterns, and the random draws that their attacks and deaths make.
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
using boss_test::LiveBullets;

// Runs frames until the boss timer has reached `timer` (kind 51 counts its timer from its appearance).
void RunUntil(HeadlessSession& s, const boss& B, float timer, int phase = 0) {
    for (int n = 0; n < 5000 && s.InGame() && B.alive; ++n) {
        if (B.timer >= timer && (phase == 0 || B.phase == phase)) return;
        MidbossStep(s);
    }
}

// Runs the script of slot 0 once, outside the boss loop.
void RunScript() { boss_test::RunScriptOf(0); }

}  // namespace

// Left alone, kind 12 is untouchable for 699 frames, fires only inside 900 < t < 1400, leaves on its 1601st
// frame and only then sets the secret-boss flag; nothing is scored or counted.
TEST(Midboss12, UndamagedRunLeavesAndOpensTheSecretBoss) {
    TempWorkDir dir;
    HeadlessSession s;
    const boss& B = StartMidboss(s, MIDBOSS_12);
    int vulnerable = -1, left = -1, firstShot = -1, lastShot = -1;
    for (int n = 1; n <= 1700 && s.InGame() && left < 0; ++n) {
        const int cursor = aAMMUS;
        MidbossStep(s);
        if (FiredSince(cursor) > 0) {
            if (firstShot < 0) firstShot = n;
            lastShot = n;
        }
        if (vulnerable < 0 && B.damageMode == DAMAGE_VULNERABLE) vulnerable = n;
        if (n < 700) {
            EXPECT_EQ(B.damageMode, DAMAGE_INTANGIBLE);
        }
        if (!B.alive) left = n;
        if (left < 0) {
            EXPECT_FALSE(secretBossEnabled) << "frame " << n;
        }
    }
    EXPECT_EQ(vulnerable, 700);
    EXPECT_EQ(firstShot, 901);
    EXPECT_EQ(lastShot, 1396);
    EXPECT_EQ(left, 1601);
    EXPECT_TRUE(secretBossEnabled);
    EXPECT_FALSE(hpbarexists);
    EXPECT_EQ(STAGE_VAR1, 0);
    EXPECT_EQ(SCORE, 0);
    secretBossEnabled = false;
}

// A shot inside the hit box passes through while the walker rides in and hurts it once it fights.
TEST(Midboss12, UntouchableWhileRidingIn) {
    TempWorkDir dir;
    HeadlessSession s;
    for (float t : {600.f, 750.f}) {
        SCOPED_TRACE(t);
        boss& B = StartMidboss(s, MIDBOSS_12);
        RunUntil(s, B, t);
        const int hp = B.hp;
        fbullet& shot = fPati[0];
        shot = fbullet{};
        shot.alive = 1;
        shot.damage = 10;
        shot.sprite.SetPosition(B.core.sprite.GetPosition().x, B.core.sprite.GetPosition().y);
        MidbossStep(s);
        EXPECT_EQ(B.hp, t < 700 ? hp : hp - 10);
    }
}

// The twin streams make 12 calls per bullet multiplicity, each multiplied again: 12, 48 or 108 bullets; the
// aimed fours are four calls.
TEST(Midboss12, StreamsGrowWithTheBulletMultiplicity) {
    TempWorkDir dir;
    HeadlessSession s;
    for (int multi : {1, 2, 3}) {
        for (bool fours : {false, true}) {
            SCOPED_TRACE(testing::Message() << multi << (fours ? " fours" : " streams"));
            boss& B = StartMidboss(s, MIDBOSS_12);
            B.timer = 1000;
            B.timerInt = 1000;
            B.cooldown[1] = fours ? -1.f : 5.f;
            B.cooldown[2] = fours ? 5.f : -1.f;
            MULTIBULLET = multi;
            const int before = LiveBullets();
            RunScript();
            EXPECT_EQ(LiveBullets() - before, fours ? 4 * multi : 12 * multi * multi);
            EXPECT_EQ(B.cooldown[fours ? 1 : 2], fours ? 35 : 4);
        }
    }
    MULTIBULLET = 1;
}

// Left alone, kind 31 hovers, fires, dives once t passes 1280 and leaves when its hit box passes y 900,
// counted in STAGE_VAR1 and without score. Its beams warn together, then alternate; its side rings alternate
// sides and come faster.
TEST(Midboss31, UndamagedRunLasersRingsAndDive) {
    TempWorkDir dir;
    HeadlessSession s;
    const boss& B = StartMidboss(s, MIDBOSS_31);
    int left = -1;
    std::vector<int> ringFrames;
    std::vector<float> ringSides;
    for (int n = 1; n <= 3000 && s.InGame() && left < 0; ++n) {
        const int cursor = aAMMUS;
        const float side = B.var[9];
        const int x = B.x;
        MidbossStep(s);
        if (B.timer >= 270 && B.timer < 590 && FiredSince(cursor) == 96) {
            ringFrames.push_back(B.timerInt);
            ringSides.push_back(side);
        }
        const int T = B.timerInt;
        if (T == 230 || T == 250 || T == 300) {
            EXPECT_TRUE(Laser[2].alive && Laser[3].alive);
            EXPECT_EQ(Laser[2].x, x + 105);
            EXPECT_EQ(Laser[3].x, x - 105);
        }
        if (T == 230) {
            EXPECT_TRUE(Laser[2].mode == LASER_WARNING && Laser[3].mode == LASER_WARNING);
        }
        if (T == 250) {
            EXPECT_TRUE(Laser[2].mode == LASER_FIRING && Laser[3].mode == LASER_WARNING);
        }
        if (T == 300) {
            EXPECT_TRUE(Laser[2].mode == LASER_WARNING && Laser[3].mode == LASER_FIRING);
        }
        if (T <= 1280) {
            EXPECT_EQ(B.var[5], 0);
        }
        if (!B.alive) left = n;
    }
    // Reloaded with 60 - (t - 270) / 6: from every 61 frames down to every 10 by the end of the window.
    EXPECT_EQ(ringFrames, (std::vector<int>{270, 331, 381, 423, 458, 487, 511, 531, 548, 562, 574, 584}));
    for (size_t k = 0; k < ringSides.size(); ++k) EXPECT_EQ(ringSides[k], k % 2 == 0 ? 0 : 1);
    EXPECT_GT(left, 1290);
    EXPECT_GT(B.hitBox.sprite.GetPosition().y, 900);
    EXPECT_EQ(STAGE_VAR1, 1);
    EXPECT_EQ(SCORE, 0);
}

// Left alone, kind 51 waits 60 frames off screen, appears at (400, 100), runs the patterns 0..4 twice, 251
// frames each, and leaves at the end of the tenth cycle without score or count.
TEST(Midboss51, UndamagedRunCyclesAndLeaves) {
    TempWorkDir dir;
    HeadlessSession s;
    const boss& B = StartMidboss(s, MIDBOSS_51);
    int appeared = -1, left = -1;
    std::vector<int> cycleStarts;
    std::vector<int> patterns;
    for (int n = 1; n <= 3000 && s.InGame() && left < 0; ++n) {
        const int phase = B.phase;
        const float pattern = B.var[4];
        MidbossStep(s);
        if (phase == 1 && B.phase == 2) {
            appeared = n;
            EXPECT_EQ(B.core.sprite.GetPosition().x, 400);
            EXPECT_EQ(B.core.sprite.GetPosition().y, 100);
            EXPECT_GT(whitescreen, 100);
        }
        if (B.phase == 2 && B.timer == 0 && appeared != n) {
            cycleStarts.push_back(n);
            patterns.push_back(static_cast<int>(B.var[4]));
            EXPECT_EQ(B.var[4], pattern == 4 ? 0 : pattern + 1);
            if (B.var[4] == 3 && B.alive) {
                // The crossing cycle starts from the edges.
                EXPECT_EQ(B.core.sprite.GetPosition().x, 0);
                EXPECT_EQ(B.core.sprite.GetPosition().y, 100);
                EXPECT_EQ(B.part[1].offsetX, 800);
            }
        }
        if (!B.alive) left = n;
    }
    EXPECT_EQ(appeared, 60);
    ASSERT_EQ(cycleStarts.size(), 10u);
    for (size_t k = 0; k < cycleStarts.size(); ++k) EXPECT_EQ(cycleStarts[k], 60 + 251 * static_cast<int>(k + 1));
    EXPECT_EQ(patterns, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(left, 2570);
    EXPECT_EQ(STAGE_VAR1, 0);
    EXPECT_EQ(SCORE, 0);
}

// The swinging streams of pattern 0 stop after 22 volleys; the jumping ring of pattern 2 is centred where the
// mid-boss stood before the jump.
TEST(Midboss51, SwingingStreamsAndJumpingRing) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartMidboss(s, MIDBOSS_51);
    RunUntil(s, B, 249, 2);
    EXPECT_EQ(B.var[4], 0);
    EXPECT_EQ(B.var[3], 154);

    RunUntil(s, B, 1, 2);
    while (s.InGame() && B.var[4] != 2) MidbossStep(s);
    while (s.InGame() && B.timerInt != 29) MidbossStep(s);
    const int oldX = B.x, oldY = B.y;
    const int cursor = aAMMUS;
    MidbossStep(s);
    ASSERT_EQ(B.timerInt, 30);
    // The ring's 36 bullets come first, then six falling shells.
    double sx = 0, sy = 0;
    for (int k = 0; k < 36; ++k) {
        const bullet& b = Pati[(cursor + k) % (PATI_LIMIT + 1)];
        ASSERT_TRUE(b.alive);
        sx += b.sprite.GetPosition().x;
        sy += b.sprite.GetPosition().y;
    }
    EXPECT_NEAR(sx / 36, oldX, 1.0);
    EXPECT_NEAR(sy / 36, oldY, 1.0);
    EXPECT_NE(B.core.sprite.GetPosition().x, oldX);
}

// Pattern 4's wavy stream at t = 90, after the tangent spiral's 16 bullets: the counter b is a float, so the
// speed 8 + b / 6 is a float sum of a float quotient, and the heading 3 sin(b / 3) takes the sine (in double) of
// the float b / 3; ShootBullet adds the aim in float. Dividing in double gives 4 other speeds (b = 25:
// 12.1666670 for 12.1666660) and other headings.
TEST(Midboss51, WavyStreamDividesTheFloatCounterInFloat) {
    TempWorkDir dir;
    HeadlessSession s;
    boss& B = StartMidboss(s, MIDBOSS_51);
    B.phase = 2;
    B.var[4] = 4;
    B.var[6] = 0;
    B.timer = 90;
    B.timerInt = 90;
    B.core.sprite.SetPosition(400, 100);
    B.x = 400;
    B.y = 100;
    Player.sprite.SetPosition(310.75f, 450.25f);
    ReadyForVolley();
    RunScript();
    ASSERT_EQ(aAMMUS, 16 + 30);
    const float aim = GetAngle(400, 50, 310, 450);
    int otherSpeeds = 0, otherHeadings = 0;
    for (int k = 0; k <= 29; ++k) {
        SCOPED_TRACE(k);
        const float b = boss_test::AtRunTime(static_cast<float>(k));
        const float speed = 8 + b / 6;
        const float heading = static_cast<float>(3 * std::sin(double(b / 3))) + aim;
        const bullet& p = Pati[16 + k];
        EXPECT_EQ(p.speed, speed);
        EXPECT_EQ(p.angle, heading);
        EXPECT_EQ(p.delay, b);
        const double bd = b;
        otherSpeeds += static_cast<float>(8 + bd / 6) != speed;
        otherHeadings += static_cast<float>(3 * std::sin(bd / 3)) + aim != heading;
    }
    EXPECT_EQ(Pati[16 + 25].speed, 12.166666f);
    EXPECT_EQ(static_cast<float>(8 + boss_test::AtRunTime(25.0) / 6), 12.166667f);
    EXPECT_EQ(otherSpeeds, 4);
    EXPECT_GT(otherHeadings, 0);
}

// Random draws of the attacks and deaths, each frame run alone. CreateParticle draws once per particle.
TEST(MidbossDraws, AttacksAndDeathsDrawAsStated) {
    struct Case {
        const char* name;
        int kind;
        float timer;
        float deathFrames;  // -5 while fighting
        float pattern;      // kind 51's var[4]
        int draws;
    };
    const Case kCases[] = {
        {"12 exhaust: angle and speed per particle", MIDBOSS_12, 1250, -5, 0, 6},
        {"12 quiet frame", MIDBOSS_12, 800, -5, 0, 0},
        {"12 death explosion", MIDBOSS_12, 800, 3, 0, 2},
        {"12 death, no explosion", MIDBOSS_12, 800, 4, 0, 0},
        {"31 column volley: one per bullet", MIDBOSS_31, 150, -5, 0, 16},
        {"31 between volleys", MIDBOSS_31, 151, -5, 0, 0},
        {"31 death explosion", MIDBOSS_31, 500, 3, 0, 2},
        {"31 death, no explosion", MIDBOSS_31, 500, 4, 0, 0},
        {"51 jump with ring and shells", MIDBOSS_51, 30, -5, 2, 16},
        {"51 between jumps", MIDBOSS_51, 31, -5, 2, 0},
        {"51 cycle end", MIDBOSS_51, 251, -5, 0, 4},
        {"51 cycle end into the crossing", MIDBOSS_51, 251, -5, 2, 5},
        {"51 death jump", MIDBOSS_51, 100, 20, 0, 4},
        {"51 death explosion", MIDBOSS_51, 100, 21, 0, 2},
        {"51 death, nothing", MIDBOSS_51, 100, 1, 0, 0},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boss& B = StartMidboss(s, c.kind);
        for (float& cd : B.cooldown) cd = 5;
        if (c.kind == MIDBOSS_51) {
            B.phase = 2;
            B.core.sprite.SetPosition(400, 100);
            B.var[4] = c.pattern;
        }
        B.timer = c.timer;
        B.timerInt = static_cast<int>(c.timer);
        B.deathFrames = c.deathFrames;
        DrawCounter draws;
        RunScript();
        EXPECT_EQ(draws.Count(), c.draws);
    }
}

// The defeat comes below 0 hit points, not at 0, and pays the kill score times the multiplier; the removal
// follows deathLength - 2 frames later and counts in STAGE_VAR1; kind 12's wreck leaves a crater and keeps the
// secret-boss flag clear.
TEST(MidbossDefeat, ThresholdPayoutAndRemoval) {
    struct Case {
        int kind;
        float fightAt;
        int killScore;
        int deathLength;
    };
    const Case kCases[] = {
        {MIDBOSS_12, 800, 10000, 130},
        {MIDBOSS_31, 300, 15000, 130},
        {MIDBOSS_51, 100, 15000, 120},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : kCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        boss& B = StartMidboss(s, c.kind);
        RunUntil(s, B, c.fightAt, c.kind == MIDBOSS_51 ? 2 : 0);
        ASSERT_TRUE(B.alive);
        B.hp = 0;
        MidbossStep(s);
        EXPECT_LT(B.deathFrames, 0) << "0 hit points is no defeat";
        B.hp = -1;
        const Vec2f spot = boss_test::HitBoxSpot(B);
        const int scoreBefore = SCORE;
        MidbossStep(s);
        ASSERT_GT(B.deathFrames, 0);
        boss_test::ExpectPaid(SCORE - scoreBefore, c.killScore, spot);
        int frames = 0;
        while (s.InGame() && B.alive && frames < 500) {
            MidbossStep(s);
            ++frames;
        }
        EXPECT_EQ(frames, c.deathLength - 2);
        EXPECT_EQ(STAGE_VAR1, 1);
        EXPECT_FALSE(secretBossEnabled);
        bool crater = false;
        const Vec2f h = B.hitBox.sprite.GetPosition();
        for (int k = 0; k <= SMOLDER_LIMIT; ++k)
            if (Smolder[k].alive && Smolder[k].type == SMOLDER_CRATER8) crater = true;
        EXPECT_EQ(crater, c.kind == MIDBOSS_12) << h.x;
    }
}

// The ship under the mid-boss shoots it down for real (its hit points cut to make the run short).
TEST(MidbossDefeat, ShotDownRuns) {
    TempWorkDir dir;
    HeadlessSession s;
    for (int kind : {MIDBOSS_12, MIDBOSS_31, MIDBOSS_51}) {
        SCOPED_TRACE(kind);
        boss& B = StartMidboss(s, kind);
        RunUntil(s, B, kind == MIDBOSS_12 ? 700.f : 100.f, kind == MIDBOSS_51 ? 2 : 0);
        EXPECT_TRUE(boss_test::ShootDownMidboss(s, B, 1500));
        EXPECT_FALSE(B.alive);
    }
}

namespace {
// Mid-boss frames until `ready()`, then the bullet pool readied for the next boss loop's volley.
template <class Ready>
void MidbossUntilVolley(HeadlessSession& s, Ready ready) {
    boss_test::StepUntilVolley(ready, [&s] { MidbossStep(s); });
}
}  // namespace

// The volleys on each mid-boss's main path: kind 12's aimed four from its two gun pairs (speed 7, straight,
// delay 0); kind 31's unaimed ring at T = 1030 from core (-80, -54), four rings of twelve directions 30 degrees
// apart turned 15 degrees per ring, a small bullet at 4.5 + 2b and a large one at 5 + 2b each; kind 51's
// pattern-1 fan at T = 30: from 50 px above it, aimed snakes at -6b and +6b, speed 12 - 0.5b, six deep (delay 3m).
TEST(MidbossVolleys, MainPathVolleys) {
    TempWorkDir dir;
    HeadlessSession s;
    {
        SCOPED_TRACE("kind 12");
        boss& B = StartMidboss(s, MIDBOSS_12);
        MidbossUntilVolley(s, [&B] { return B.timerInt == 950; });
        B.cooldown[1] = -1;  // the aimed four are due
        B.cooldown[2] = 10;  // the twin streams are not
        const int x = B.x, y = B.y;
        RunBossLoop();
        std::vector<WantBullet> four;
        for (const auto& o : {std::pair{30, -54}, std::pair{18, -68}, std::pair{-18, -68}, std::pair{-30, -54}})
            four.push_back({double(x + o.first), double(y + o.second), 7, HeadingToShip(x + o.first, y + o.second),
                            BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, 0});
        ExpectVolley(four);
    }
    {
        SCOPED_TRACE("kind 31");
        boss& B = StartMidboss(s, MIDBOSS_31);
        MidbossUntilVolley(s, [&B] { return B.timerInt == 1029; });
        RunBossLoop();
        ASSERT_EQ(B.timerInt, 1030);
        const Vec2f core = B.core.sprite.GetPosition();  // the hover moved it before the ring
        const int ox = static_cast<int>(core.x - 80), oy = static_cast<int>(core.y - 54);
        std::vector<WantBullet> rings;
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 12; ++c) {
                rings.push_back({double(ox), double(oy), 4.5 + 2 * b, 15.0 * b + 30 * c, BULLET_IMG_SMALL, BULLET_SINGLE, 2});
                rings.push_back({double(ox), double(oy), 5.0 + 2 * b, 15.0 * b + 30 * c, BULLET_IMG_LARGE, BULLET_SINGLE, 2});
            }
        ExpectVolley(rings);
    }
    {
        SCOPED_TRACE("kind 51");
        boss& B = StartMidboss(s, MIDBOSS_51);
        MidbossUntilVolley(s, [&B] { return B.phase == 2 && B.var[4] == 1 && B.timerInt == 29; });
        const int x = B.x, y = B.y;
        RunBossLoop();
        ASSERT_EQ(B.timerInt, 30);
        const double aim = HeadingToShip(x, y - 50);
        std::vector<WantBullet> fan;
        for (int b = 0; b < 8; ++b)
            for (int m = 0; m < 6; ++m) {
                fan.push_back({double(x), double(y - 50), 12 - 0.5 * b, aim - 6 * b, BULLET_IMG_MEDIUM_SPIN, BULLET_SNAKE, 3.0 * m});
                fan.push_back({double(x), double(y - 50), 12 - 0.5 * b, aim + 6 * b, BULLET_IMG_MEDIUM_SPIN, BULLET_SNAKE, 3.0 * m});
            }
        ExpectVolley(fan);
    }
}
