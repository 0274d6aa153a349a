#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "support/draws.h"

namespace {
class BombTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllPools();
        setrandoms();
        BombTime = -5;
        aika = 0;
        aEMITTER = aPARTICLE = 0;
        Explosionsound3reload = 0;
        Player.sprite.SetPosition(400, 500);
    }
    void TearDown() override {
        ResetAllPools();
        BOMB_FRAGMENTS[0] = 60;
        BombTime = 0;
        aika = 0;
        aEMITTER = aPARTICLE = 0;
        Explosionsound3reload = 0;
    }
    // Runs the blast to its end; returns the damage dealt at (px, py) and the number of frames it ran.
    static std::pair<float, int> RunBlast(int px, int py) {
        float total = 0;
        int frames = 0;
        for (;;) {
            P_Bomb.Update();
            if (BombTime == 0) break;
            total += P_Bomb.GetDamage(px, py);
            ++frames;
            aika += 1;
        }
        return {total, frames};
    }
};
}  // namespace

TEST_F(BombTest, DurationAndDamageFollowTheFragmentsHeld) {
    struct Case {
        int mode, bombType, fragments, life, type;
    } cases[] = {
        {BOMBFIRE_NORMAL, BOMBTYPE_SCREEN, 10, 30, BOMBTYPE_SCREEN},
        {BOMBFIRE_NORMAL, BOMBTYPE_SCREEN, 27, 80, BOMBTYPE_SCREEN},
        {BOMBFIRE_NORMAL, BOMBTYPE_FOCUS, 30, 80, BOMBTYPE_FOCUS},
        {BOMBFIRE_NORMAL, BOMBTYPE_SCREEN, 150, 80, BOMBTYPE_SCREEN},
        {BOMBFIRE_NORMAL, BOMBTYPE_FOCUS, 1, 3, BOMBTYPE_FOCUS},
        {BOMBFIRE_AUTO, BOMBTYPE_FOCUS, 50, 40, BOMBTYPE_SCREEN},
        {BOMBFIRE_AUTO, BOMBTYPE_SCREEN, 12, 12, BOMBTYPE_SCREEN},
    };
    for (const Case& c : cases) {
        SetUp();
        Player.bombType = c.bombType;
        BOMB_FRAGMENTS[0] = c.fragments;
        FireBombs(c.mode);
        EXPECT_EQ(P_Bomb.life, c.life) << c.fragments;
        EXPECT_EQ(P_Bomb.type, c.type) << c.fragments;
        // A focused blast hurts 6 a frame at its centre, a screen blast 1 anywhere on screen.
        auto [total, frames] = RunBlast(400, 320);
        EXPECT_EQ(frames, c.life);
        EXPECT_FLOAT_EQ(total, c.life * (c.type == BOMBTYPE_FOCUS ? 6.0f : 1.0f)) << c.fragments;
        EXPECT_EQ(P_Bomb.life, 0);
    }
}

TEST_F(BombTest, FocusedBlastCentreAndReach) {
    Player.bombType = BOMBTYPE_FOCUS;
    BOMB_FRAGMENTS[0] = 30;
    FireBombs(BOMBFIRE_NORMAL);
    EXPECT_EQ(P_Bomb.x, 400);
    EXPECT_EQ(P_Bomb.y, 320);
    // Before the first update only the degenerate box at the origin is hurt, and no blast is running yet.
    EXPECT_EQ(P_Bomb.GetDamage(400, 320), 0);
    EXPECT_EQ(P_Bomb.GetDamage(0, 0), 1.0f);
    EXPECT_LT(BombTime, 0);

    P_Bomb.Update();
    EXPECT_EQ(BombTime, 80);
    EXPECT_EQ(P_Bomb.life, 79);
    EXPECT_EQ(P_Bomb.bonus, 1);
    EXPECT_EQ(Player.invulnTimer, 60);
    struct Case {
        int px, py;
        float damage;
    } cases[] = {
        {400, 320, 6}, {579, 320, 6}, {580, 320, 0}, {400, 141, 6}, {400, 140, 0}, {0, 0, 6}, {1, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(P_Bomb.GetDamage(c.px, c.py), c.damage) << c.px << "," << c.py;
}

TEST_F(BombTest, ScreenBlastCoversTheScreenEdgesIncluded) {
    Player.bombType = BOMBTYPE_SCREEN;
    Player.sprite.SetPosition(100, 100);  // the launch point plays no part
    BOMB_FRAGMENTS[0] = 60;
    FireBombs(BOMBFIRE_NORMAL);
    P_Bomb.Update();
    EXPECT_EQ(P_Bomb.bonus, 0);
    EXPECT_EQ(Player.invulnTimer, 60);
    struct Case {
        int px, py;
        float damage;
    } cases[] = {
        {0, 0, 1},    {800, 600, 1}, {800, 0, 1},  {0, 600, 1},    {400, 300, 1},
        {-1, 300, 0}, {801, 300, 0}, {400, -1, 0}, {400, 601, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(P_Bomb.GetDamage(c.px, c.py), c.damage) << c.px << "," << c.py;
}

TEST_F(BombTest, BoxDamageAtTheEdge) {
    P_Bomb.Create(BOMBTYPE_FOCUS, 10, 400, 320);
    P_Bomb.Update();
    // h = 0.8 * 180 = 144: boxes reaching to 143 px from the centre overlap, boxes at 144 px do not.
    struct Case {
        float left, right, top, bottom, result;
    } cases[] = {
        {543, 900, 0, 600, 1}, {544, 900, 0, 600, 0},   {0, 257, 0, 600, 1},  {0, 256, 0, 600, 0},
        {0, 800, 463, 700, 1}, {0, 800, 464, 700, 0},   {0, 800, 0, 177, 1},  {0, 800, 0, 176, 0},
        {543, 900, 463, 700, 1}, {390, 410, 310, 330, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(P_Bomb.GetDamageAABB(c.left, c.right, c.top, c.bottom), c.result)
            << c.left << " " << c.right << " " << c.top << " " << c.bottom;

    // A screen blast (radius 0) overlaps only boxes holding its centre, the origin, strictly inside.
    P_Bomb.Create(BOMBTYPE_SCREEN, 10, 400, 320);
    P_Bomb.Update();
    EXPECT_EQ(P_Bomb.GetDamageAABB(-10, 10, -10, 10), 1.0f);
    EXPECT_EQ(P_Bomb.GetDamageAABB(0, 800, 0, 600), 0.0f);
}

TEST_F(BombTest, LastFrameAndIdleUpdate) {
    P_Bomb.Create(BOMBTYPE_SCREEN, 1, 0, 0);
    P_Bomb.Update();
    EXPECT_EQ(BombTime, 1);
    EXPECT_EQ(P_Bomb.life, 0);
    DrawCounter draws;
    P_Bomb.Update();
    EXPECT_EQ(BombTime, 0);
    EXPECT_EQ(draws.Count(), 0);
}

TEST_F(BombTest, RandomDrawsPerFrame) {
    // Screen blast: one random point a frame, two emitters there; the explosion sound waits for its reload.
    P_Bomb.Create(BOMBTYPE_SCREEN, 5, 0, 0);
    Explosionsound3reload = -1;
    {
        DrawCounter draws;
        P_Bomb.Update();
        EXPECT_EQ(draws.Count(), 2);
        EXPECT_EQ(aEMITTER, 2);
        EXPECT_EQ(Explosionsound3reload, 5);
        Explosionsound3reload = 2;
        P_Bomb.Update();
        EXPECT_EQ(Explosionsound3reload, 2);
        EXPECT_EQ(draws.Count(), 4);
    }
    // Focused launch: one ring particle.
    {
        DrawCounter draws;
        P_Bomb.Create(BOMBTYPE_FOCUS, 20, 400, 300);
        EXPECT_EQ(draws.Count(), 1);
    }
    // Focused frames: five particles, plus the spiral's base angle every fourth frame.
    struct Case {
        float aika;
        int draws, emitters;
    } cases[] = {{0, 6, 18}, {1, 5, 0}, {3.5f, 5, 0}, {4.9f, 6, 18}};
    for (const Case& c : cases) {
        aika = c.aika;
        int emittersBefore = aEMITTER;
        DrawCounter draws;
        P_Bomb.Update();
        EXPECT_EQ(draws.Count(), c.draws) << c.aika;
        EXPECT_EQ(aEMITTER - emittersBefore, c.emitters) << c.aika;
    }
}

// The focused blast's spiral: 18 emitters at (x - 15k cos phi, y - 15k sin phi), phi = beta + k / 15, a float
// sum (a float counter over a whole divisor). 52 draws into the sequence beta is 327.314911 and the puff of k = 8
// stands at x 347; with k / 15 divided in double it would stand at 348.
TEST_F(BombTest, FocusedSpiralAnglesAreFloatSums) {
    P_Bomb.Create(BOMBTYPE_FOCUS, 20, 400, 300);
    for (int n = 0; n < 52; ++n) Random(0, 1);
    const std::uint32_t before = random_state;
    P_Bomb.Update();  // aika 0: a spiral frame
    random_state = before;
    for (int n = 0; n < 5; ++n) Random(0, 1);  // the four orbiting sparks and the flash
    const float beta = Random(0, 360);
    ASSERT_EQ(beta, 327.314911f);
    int otherReadingDiffers = 0;
    for (int k = 0; k < 18; ++k) {
        const float kf = static_cast<float>(k);
        const float phi = beta + kf / 15;
        const int x = static_cast<int>(400 - 15 * kf * std::cos(double(phi)));
        const int y = static_cast<int>(300 - 15 * kf * std::sin(double(phi)));
        EXPECT_EQ(Emitter[k].x, x) << k;
        EXPECT_EQ(Emitter[k].y, y) << k;
        EXPECT_EQ(Emitter[k].delay, k);
        const double phiInDouble = beta + k / 15.0;
        otherReadingDiffers += x != static_cast<int>(400 - 15 * k * std::cos(phiInDouble));
        otherReadingDiffers += y != static_cast<int>(300 - 15 * k * std::sin(phiInDouble));
    }
    EXPECT_EQ(Emitter[8].x, 347);
    EXPECT_EQ(otherReadingDiffers, 1);
}

TEST_F(BombTest, InitLaserSwitchesEveryBeamOff) {
    Laser[12].alive = 1;
    Laser[12].life = 7;
    Laser[12].ramp = 4;
    Laser[12].mode = LASER_FIRING;
    InitLaser();
    for (int n = 0; n < LASER_USED; ++n) {
        const LaserClass& l = Laser[n];
        ASSERT_EQ(l.alive, 0);
        ASSERT_EQ(l.life, 0);
        ASSERT_EQ(l.ramp, 0);
        ASSERT_EQ(l.mode, LASER_WARNING);
        ASSERT_EQ(l.x, -1000);
        ASSERT_EQ(l.sprite[10].GetPosition().y, -1000);
    }
    EXPECT_EQ(Laser[0].sprite[3].GetSubRect(), (IntRect{0, 0, 80, 150}));
    EXPECT_EQ(Laser[0].sprite[3].GetCenter().x, 40);
    EXPECT_EQ(Laser[0].sprite[10].GetSubRect(), (IntRect{137, 12, 267, 140}));
    EXPECT_EQ(Laser[0].sprite[10].GetCenter().y, 65);
}

TEST_F(BombTest, fLaserArmsAClampedSlot) {
    InitLaser();
    fLaser(-5, 10, 20, 30, 2, LASER_WARNING);
    EXPECT_EQ(Laser[0].alive, 1);
    EXPECT_EQ(Laser[0].life, 10);
    EXPECT_EQ(Laser[0].x, 10);
    EXPECT_EQ(Laser[0].angle, 30);
    EXPECT_EQ(Laser[0].width, 2);

    fLaser(5000, 1, 2, 3, 1, LASER_FIRING);
    EXPECT_EQ(Laser[LASER_USED - 1].alive, 1);
    EXPECT_EQ(Laser[LASER_USED].alive, 0);

    // Re-arming in the same mode keeps the opening; a new mode restarts it.
    Laser[5].ramp = 6;
    Laser[5].mode = LASER_WARNING;
    fLaser(5, 0, 0, 0, 1, LASER_WARNING);
    EXPECT_EQ(Laser[5].ramp, 6);
    fLaser(5, 0, 0, 0, 1, LASER_FIRING);
    EXPECT_EQ(Laser[5].ramp, 0);
    Laser[5].ramp = 3;
    fLaser(5, 0, 0, 0, 1, LASER_WARNING);
    fLaser(5, 0, 0, 0, 1, LASER_FIRING);
    EXPECT_EQ(Laser[5].mode, LASER_FIRING);
    EXPECT_EQ(Laser[5].ramp, 0);
}
