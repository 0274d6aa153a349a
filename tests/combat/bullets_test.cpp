/*
 * Exercises the bullet pool. ShootBullet places bullets into Pati slots at the aAMMUS cursor, and
 * update_bullets ages, moves, reshapes, removes and sometimes spawns them. BulletClear cancels
 * bullets into sparks, DrawBullets draws a glow pass and then the bullets, and bullet emitters
 * fire aimed volleys. Everything runs on shared globals, so the fixture resets them before and
 * after each test and table cases reset again. Random results are checked by saving random_state,
 * running the code, restoring the seed and replaying Random calls, so the order of draws is
 * checked along with the values; DrawCounter counts those draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/draws.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "platform/target.h"

namespace {

class Bullets : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // Puts every global the bullet code reads into a known state: empty pools, cursors at 0, the
    // generator restarted so seeds repeat, xRANK 0, RANK 1, one copy per straight shot, normal
    // mode and no view offset. The ship at (400, 5000) is far past the lower bound of 650 the
    // field tests use. bulletcolor and BULLET_GLOW_ON are not touched here, so the drawing tests
    // restore them by hand.
    static void Reset() {
        ResetAllPools();
        aAMMUS = aPARTICLE = aBEMITTER = aEMITTER = 0;
        setrandoms();
        xRANK = 0;
        RANK = 1;
        MULTIBULLET = 1;
        Novicemode = false;
        ViewOffSetX = 0;
        clearingbullets = 0;
        vihupateja = 0;
        LIVES = 2;
        // The ship out of harm's way, killable unless a test says otherwise.
        Player.sprite.SetPosition(400, 5000);
        Player.invulnTimer = -1;
        Player.dying = false;
        Player.inPlay = true;
        Player.entering = false;
    }

    // Fires one bullet and returns its slot.
    static int Fire(float x, float y, float speed, float angle, int image, int kind, float delay = -1) {
        // Predicts the slot the next bullet takes: slot 0 for a cursor above PATI_LIMIT or below
        // 0, otherwise the cursor. The shot is never aimed and its position is truncated to int. A
        // straight shot with several copies fills the following slots, and only the first slot is
        // returned.
        int slot = aAMMUS > PATI_LIMIT || aAMMUS < 0 ? 0 : aAMMUS;
        ShootBullet(int(x), int(y), speed, angle, image, kind, false, delay);
        return slot;
    }

    static Vec2f Pos(int n) { return Pati[n].sprite.GetPosition(); }

    // Counts slots 0 to PATI_LIMIT inclusive whose alive flag is exactly 1, so a slot a test kills
    // by writing 0 drops out at once.
    static int LiveBullets() {
        int live = 0;
        for (int n = 0; n <= PATI_LIMIT; ++n) live += Pati[n].alive == 1;
        return live;
    }
};

// Most kinds multiply the given speed by 1 + 0.5 xRANK and then by 0.95 in novice mode.
// BULLET_STRAIGHT repeats MULTIBULLET times into consecutive slots, each copy here one slower
// after the rank factor and before the novice one: 9, 8, 7 becomes 8.55, 7.6, 6.65. The raw, brake
// and split-edge kinds keep the given speed. Unnamed kinds such as -5 or 500 scale like plain
// ones.
TEST_F(Bullets, SpeedScalesWithRankCopiesAndNovice) {
    struct Case {
        int kind;
        float xrank;
        bool novice;
        int multi;
        float speed;
        std::vector<float> expected;  // speed of each bullet made, in slot order
    } cases[] = {
        {BULLET_STRAIGHT, 1.0f, false, 3, 6, {9, 8, 7}},         // 1.5, 1.33, 1.17 times the speed
        {BULLET_STRAIGHT, 0.0f, false, 2, 6, {6, 5}},
        {BULLET_STRAIGHT, 0.5f, false, 0, 6, {}},                // nothing at a multiplicity of 0
        {BULLET_SINGLE, 1.0f, false, 3, 6, {9}},                 // only straight bullets are repeated
        {BULLET_ACCEL, 0.5f, false, 3, 4, {5}},
        {BULLET_SINGLE, 0.5f, true, 1, 4, {4.75f}},              // 0.95 x (1 + 0.25) x 4
        {BULLET_STRAIGHT, 1.0f, true, 3, 6, {8.55f, 7.6f, 6.65f}},
        {BULLET_RAW, 1.0f, true, 3, 4, {4}},                     // kept exactly
        {BULLET_BRAKE_AIM, 1.0f, true, 3, 4, {4}},
        {BULLET_BRAKE_DASH, 1.0f, false, 3, 4, {4}},
        {BULLET_SPLIT_EDGE, 1.0f, true, 3, 4, {4}},
        {-5, 1.0f, false, 3, 2, {3}},
        {500, 1.0f, false, 3, 2, {3}},
    };
    for (const Case& c : cases) {
        Reset();
        xRANK = c.xrank;
        Novicemode = c.novice;
        MULTIBULLET = c.multi;
        // Starting at 7 checks that bullets land in slots 7, 8, 9 and that the cursor moves on
        // once per bullet made.
        aAMMUS = 7;
        DrawCounter draws;
        ShootBullet(100, 200, c.speed, 30, BULLET_IMG_SMALL, c.kind, false, 0);
        // No kind or copy count makes a random draw when fired.
        EXPECT_EQ(draws.Count(), 0);
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " xRANK " << c.xrank << " novice " << c.novice);
        ASSERT_EQ(LiveBullets(), int(c.expected.size()));
        EXPECT_EQ(aAMMUS, 7 + int(c.expected.size()));
        for (size_t k = 0; k < c.expected.size(); ++k) {
            const bullet& B = Pati[7 + k];
            EXPECT_NEAR(B.speed, c.expected[k], 1e-4) << "copy " << k;
            EXPECT_EQ(B.startSpeed, B.speed);
            EXPECT_EQ(B.kind, c.kind);
            EXPECT_FLOAT_EQ(B.angle, 30);
            EXPECT_FLOAT_EQ(Pos(7 + k).x, 100);  // every copy on one line
            EXPECT_FLOAT_EQ(Pos(7 + k).y, 200);
        }
    }
}

// Each image number sets the first cell, the centre, the cell count, the spin flag and the
// collision radius. There is no reset between cases, so they fill slots 0 to 6 in turn.
TEST_F(Bullets, SlotTakesTheLookOfItsImage) {
    struct Case {
        int image;
        IntRect cell0;
        Vec2f centre;
        int cells, spin, radius;
    } cases[] = {
        {BULLET_IMG_LARGE, {0, 0, 32, 32}, {16, 16}, 3, 0, 12},
        {BULLET_IMG_NEEDLE, {129, 66, 139, 86}, {5, 10}, 3, 0, 6},
        {BULLET_IMG_NEEDLE_SPIN, {129, 99, 143, 119}, {7, 10}, 3, 1, 6},
        {BULLET_IMG_SMALL_SPIN, {129, 83, 161, 115}, {16, 16}, 2, 1, 6},
        {BULLET_IMG_MEDIUM_A_SPIN, {0, 33, 32, 65}, {16, 16}, 4, 1, 8},
        {BULLET_IMG_MEDIUM_C, {0, 132, 32, 164}, {16, 16}, 4, 0, 9},
        {BULLET_IMG_TINY, {129, 132, 145, 148}, {8, 8}, 3, 1, 3},
    };
    for (const Case& c : cases) {
        int n = Fire(300, 300, 2, 0, c.image, BULLET_SINGLE);
        const bullet& B = Pati[n];
        EXPECT_EQ(B.sprite.GetSubRect(), c.cell0) << c.image;
        EXPECT_FLOAT_EQ(B.sprite.GetCenter().x, c.centre.x) << c.image;
        EXPECT_FLOAT_EQ(B.sprite.GetCenter().y, c.centre.y) << c.image;
        EXPECT_EQ(B.frameCount, c.cells) << c.image;
        EXPECT_EQ(B.spin, c.spin) << c.image;
        EXPECT_EQ(B.radius, c.radius) << c.image;
        EXPECT_NE(B.sprite.GetImage(), nullptr);
    }
    // A look the sheet does not have keeps the slot's previous cell.
    aAMMUS = 0;
    int n = Fire(300, 300, 2, 0, 77, BULLET_SINGLE);
    EXPECT_EQ(Pati[n].radius, 12);
    EXPECT_EQ(Pati[n].image, 77);
}

// With the cursor on the last slot, three copies fill PATI_LIMIT and then wrap to 0 and 1, leaving
// the cursor at 2.
TEST_F(Bullets, CursorWrapsPastTheLastUsedSlot) {
    aAMMUS = PATI_LIMIT;
    MULTIBULLET = 3;
    ShootBullet(100, 100, 1, 0, BULLET_IMG_LARGE, BULLET_STRAIGHT, false, 0);
    EXPECT_EQ(Pati[PATI_LIMIT].alive, 1);
    EXPECT_EQ(Pati[0].alive, 1);
    EXPECT_EQ(Pati[1].alive, 1);
    EXPECT_EQ(Pati[PATI_LIMIT + 1].alive, 0);
    EXPECT_EQ(aAMMUS, 2);
}

// An aimed shot heads along the line from its own point to the ship's truncated position, plus the
// offset, and stores that as both angle and startAngle. From (400, 100) the line to the ship
// measures 0 when the ship is below, -270 when it is to the right and -180 when it is above.
TEST_F(Bullets, AimedHeadingIsAnOffsetFromTheLineToTheShip) {
    struct Case {
        Vec2f ship;
        float offset, heading;
    } cases[] = {
        {{400.9f, 500.7f}, 10, 10},     // straight below; the ship's position is truncated
        {{500.5f, 100.2f}, 10, -260},   // to the right
        {{400, 0}, 0, -90 - 90},        // straight above
    };
    for (const Case& c : cases) {
        Reset();
        Player.sprite.SetPosition(c.ship.x, c.ship.y);
        ShootBullet(400, 100, 3, c.offset, BULLET_IMG_SMALL, BULLET_SINGLE, true, 0);
        EXPECT_NEAR(Pati[0].angle, c.heading, 1e-3);
        EXPECT_NEAR(Pati[0].startAngle, c.heading, 1e-3);
        EXPECT_NEAR(Pati[0].sprite.GetRotation(), Degreelize(c.heading), 1e-3);
    }
}

// A delay of 0 or more holds the bullet still and drops by one per update, and the bullet first
// moves on the update after the delay goes negative. For example, 2.5 is seen as 2.5, 1.5, 0.5,
// -0.5, so the bullet moves on update 4. A negative delay moves at once.
TEST_F(Bullets, DelayedBulletMaterialisesThenMoves) {
    struct Case {
        float delay;
        int firstMove;  // update at which the bullet first moves
    } cases[] = {{-1, 1}, {-0.5f, 1}, {0, 2}, {0.5f, 2}, {2.5f, 4}, {20, 22}};
    for (const Case& c : cases) {
        Reset();
        Player.sprite.SetPosition(400, 300);  // right on top of the bullet
        int n = Fire(400, 300, 2, 0, BULLET_IMG_SMALL, BULLET_SINGLE, c.delay);
        Player.invulnTimer = 1000;             // the ship can't die; the bullet must still pass through
        int moved = 0;
        for (int u = 1; u <= 30 && !moved; ++u) {
            update_bullets();
            // Heading 0 moves only along y, so a change in y marks the first step.
            if (Pos(n).y != 300) moved = u;
        }
        EXPECT_EQ(moved, c.firstMove) << c.delay;
        EXPECT_EQ(Pati[n].alive, 1);
    }
}

// While materialising, the sprite's scale is 1 + delay / 15. Its alpha fits 255 - 20 x delay held
// at 55 or more: delay 9 gives 75, and delay 10 and above give 55. Age stays at 0 throughout.
TEST_F(Bullets, MaterialisingLook) {
    int n = Fire(400, 300, 2, 0, BULLET_IMG_SMALL, BULLET_SINGLE, 20);
    // update u sees delay 21 - u
    struct Step {
        int update;
        float scale;
        int alpha;
    } steps[] = {{1, 1 + 20.f / 15, 55}, {11, 1 + 10.f / 15, 55}, {12, 1 + 9.f / 15, 75}, {21, 1, 255}};
    int u = 0;
    for (const Step& s : steps) {
        while (u < s.update) {
            update_bullets();
            ++u;
        }
        EXPECT_NEAR(Pati[n].sprite.GetScale().x, s.scale, 1e-5) << s.update;
        EXPECT_NEAR(Pati[n].sprite.GetScale().y, s.scale, 1e-5) << s.update;
        EXPECT_EQ(Pati[n].sprite.GetColor(), Color(255, 255, 255, s.alpha)) << s.update;
        EXPECT_EQ(Pati[n].age, 0);
    }
    update_bullets();  // first active frame: normal look, one step along
    EXPECT_FLOAT_EQ(Pati[n].sprite.GetScale().x, 1);
    EXPECT_EQ(Pati[n].sprite.GetColor(), Color::White());
    EXPECT_EQ(Pati[n].age, 1);
    // After activation the delay keeps falling by one per update: -1 is seen on the first active
    // update and -2 remains after it.
    EXPECT_FLOAT_EQ(Pati[n].delay, -2);
    for (int k = 0; k < 10; ++k) update_bullets();
    EXPECT_FLOAT_EQ(Pati[n].delay, -5);  // stops at -5
}

TEST_F(Bullets, LeavesTheFieldOnlyPastTheBounds) {
    struct Case {
        float x, y;
        bool survives;
    } cases[] = {
        {50 + 740, 300, true}, {50 + 741, 300, false}, {50 + 60, 300, true}, {50 + 59, 300, false},
        {400, 650, true},      {400, 651, false},      {400, -50, true},     {400, -51, false},
    };
    // With ViewOffSetX at 50, a bullet survives for x from 110 to 790 and y from -50 to 650, ends
    // included. One unit further removes it on its first update.
    for (const Case& c : cases) {
        Reset();
        ViewOffSetX = 50;
        int n = Fire(c.x, c.y, 5, 0, BULLET_IMG_SMALL, BULLET_SINGLE, -1);
        update_bullets();
        EXPECT_EQ(Pati[n].alive, c.survives ? 1 : 0) << c.x << "," << c.y;
        // Removed before it moves; a survivor takes its step.
        EXPECT_FLOAT_EQ(Pos(n).y, c.survives ? c.y + 5 : c.y) << c.x << "," << c.y;
    }
}

// Radius 12 counts contact at exactly 12 but not at 12.5. The ship dies only when its timer is
// negative (0 already protects it), it is not yet dying and the bullet has finished materialising.
// A killing bullet is removed. Speed 0 keeps each bullet where SetPosition put it.
TEST_F(Bullets, ContactWithTheShipAtTheRadius) {
    struct Case {
        float dx, dy;
        int invuln;
        bool dying;
        float delay;
        bool kills, bulletStays;
    } cases[] = {
        {0, 12, -1, false, -1, true, false},    // exactly the radius
        {12, 0, -1, false, -1, true, false},
        {0, 12.5f, -1, false, -1, false, true},
        {0, 0, 0, false, -1, false, true},      // invulnerable: passes through
        {0, 0, -1, true, -1, false, true},      // already dying
        {0, 0, -1, false, 0, false, true},      // materialising
    };
    for (const Case& c : cases) {
        Reset();
        Player.sprite.SetPosition(300, 300);
        Player.invulnTimer = c.invuln;
        Player.dying = c.dying;
        int n = Fire(0, 0, 0, 0, BULLET_IMG_LARGE, BULLET_SINGLE, c.delay);  // radius 12
        Pati[n].sprite.SetPosition(300 + c.dx, 300 + c.dy);
        update_bullets();
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy << " invuln " << c.invuln);
        EXPECT_EQ(Player.dying, c.kills || c.dying);
        EXPECT_EQ(Pati[n].alive, c.bulletStays ? 1 : 0);
    }
}

// Speed and heading after a number of active frames for the kinds that only reshape speed and heading.
TEST_F(Bullets, KindsReshapeSpeedAndHeading) {
    // The table fixes per-frame rules at xRANK 0 and RANK 1. Acceleration adds 0.1, reverse
    // subtracts 0.2 and slowdown subtracts 0.5, which rests at 3 from 6. Burst subtracts 0.1. The
    // curving kinds add 0.1 speed and turn 2 degrees a frame, or 1 degree for the slow ones, with
    // CCW adding and CW subtracting. Single and raw change nothing.
    struct Case {
        int kind;
        float speed;
        int frames;
        float speedAfter, turn;
    } cases[] = {
        {BULLET_ACCEL, 2, 5, 2.5f, 0},
        {BULLET_ACCEL, 2, 100, 5, 0},             // 2.5 x start speed
        {BULLET_ACCEL, 0, 200, 8, 0},             // started still: up to 8
        {BULLET_REVERSE, 3, 5, 2, 0},             // -0.2 a frame at the lowest rank
        {BULLET_REVERSE, 3, 100, -3, 0},          // comes back at its start speed
        {BULLET_SLOWDOWN, 6, 2, 5, 0},
        {BULLET_SLOWDOWN, 6, 50, 3, 0},
        {BULLET_CURVE_CCW, 1, 10, 2, 20},
        {BULLET_CURVE_CW, 1, 10, 2, -20},
        {BULLET_CURVE_CCW_SLOW, 0, 10, 1, 10},
        {BULLET_CURVE_CW_SLOW, 0, 10, 1, -10},
        {BULLET_BURST, 0.35f, 3, 0.05f, 0},       // not yet below 0
        {BULLET_SINGLE, 3, 50, 3, 0},
        {BULLET_RAW, 3, 50, 3, 0},
    };
    for (const Case& c : cases) {
        Reset();
        Player.invulnTimer = 1000;
        int n = Fire(400, 300, c.speed, 45, BULLET_IMG_SMALL, c.kind, -1);
        for (int f = 0; f < c.frames; ++f) {
            // The position is reset before each update, so only speed and heading are left to
            // change.
            Pati[n].sprite.SetPosition(400, 300);  // keep it on the field
            update_bullets();
        }
        EXPECT_NEAR(Pati[n].speed, c.speedAfter, 1e-4) << c.kind;
        EXPECT_NEAR(Pati[n].angle, 45 + c.turn, 1e-3) << c.kind;
        EXPECT_EQ(Pati[n].alive, 1) << c.kind;
    }
}

// At this RANK each kind slows 0.05 more per frame than at rank 1: 0.25 for reverse and 0.15 for
// burst. The burst bullet stays above 0, so it does not burst.
TEST_F(Bullets, ReverseAndBurstSlowFasterAtHighRank) {
    RANK = 5000000;  // +0.05 a frame
    int r = Fire(400, 300, 3, 0, BULLET_IMG_SMALL, BULLET_REVERSE);
    int b = Fire(400, 300, 3, 0, BULLET_IMG_SMALL, BULLET_BURST);
    update_bullets();
    EXPECT_NEAR(Pati[r].speed, 3 - 0.25f, 1e-5);
    EXPECT_NEAR(Pati[b].speed, 3 - 0.15f, 1e-5);
}

// The first step uses the full fired speed of 9. From then on steps restart at 0.3 and grow by
// 0.3, reaching 9 on the 31st step and staying there. Resetting y before each update makes every
// entry a single step.
TEST_F(Bullets, EaseInStepsUpAfterItsFirstFrame) {
    int n = Fire(400, 100, 9, 0, BULLET_IMG_MEDIUM_A, BULLET_EASE_IN);
    std::vector<float> steps;
    for (int f = 0; f < 33; ++f) {
        Pati[n].sprite.SetY(100);
        update_bullets();
        steps.push_back(Pos(n).y - 100);
    }
    EXPECT_NEAR(steps[0], 9, 1e-4);
    EXPECT_NEAR(steps[1], 0.3f, 1e-4);
    EXPECT_NEAR(steps[2], 0.6f, 1e-4);
    EXPECT_NEAR(steps[3], 0.9f, 1e-4);
    EXPECT_NEAR(steps[30], 9, 1e-3);
    EXPECT_NEAR(steps[32], 9, 1e-4);  // capped
}

// While spinning, speed drops 0.1 and rotation grows 8 degrees per update. Once speed is below 0
// the bullet enters state 2, stops spinning, turns toward the ship and then moves 15 per update.
TEST_F(Bullets, BrakeAimStopsSpinningAndDashesAtTheShip) {
    Player.invulnTimer = 1000;
    Player.sprite.SetPosition(600, 300);
    int n = Fire(400, 300, 0.55f, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_AIM);
    float rotation = Pati[n].sprite.GetRotation();
    int frames = 0;
    while (Pati[n].state != 2 && frames < 100) {
        float before = Pati[n].speed;
        update_bullets();
        ++frames;
        if (Pati[n].state != 2) {
            EXPECT_NEAR(Pati[n].speed, before - 0.1f, 1e-5);
            EXPECT_EQ(Pati[n].spin, 1);
            EXPECT_NEAR(Pati[n].sprite.GetRotation(), Degreelize(rotation + 8 * frames), 1e-3);
        }
    }
    EXPECT_EQ(frames, 6);  // 0.55 - 6 x 0.1 drops below 0
    EXPECT_EQ(Pati[n].spin, 0);
    // The turn is measured from the bullet's truncated position, the same rounding used by aimed
    // shots.
    float toShip = GetAngle(int(Pos(n).x), int(Pos(n).y), 600, 300);
    EXPECT_NEAR(Pati[n].angle, toShip, 1e-4);
    EXPECT_NEAR(Pati[n].sprite.GetRotation(), Degreelize(toShip), 1e-3);
    Vec2f before = Pos(n);
    update_bullets();
    // One step after the turn covers 15, and x grows because the ship lies to the right.
    EXPECT_NEAR(Distance2(before.x, before.y, Pos(n).x, Pos(n).y), 15, 1e-3);
    EXPECT_GT(Pos(n).x, before.x);

    // Fired still, it never moves.
    int still = Fire(200, 200, 0, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_AIM);
    for (int f = 0; f < 50; ++f) update_bullets();
    EXPECT_FLOAT_EQ(Pos(still).x, 200);
    EXPECT_FLOAT_EQ(Pos(still).y, 200);
}

// Speed falls 0.1 per update. On the update it goes below 0 it gains 0.5 at once, and from then on
// it climbs 0.5 per update up to 15, with the heading unchanged.
TEST_F(Bullets, BrakeDashSpeedsUpToFifteenWithoutTurning) {
    Player.invulnTimer = 1000;
    int n = Fire(400, 300, 0.25f, 30, BULLET_IMG_SMALL, BULLET_BRAKE_DASH);
    std::vector<float> speeds;
    for (int f = 0; f < 40; ++f) {
        Pati[n].sprite.SetPosition(400, 300);
        update_bullets();
        speeds.push_back(Pati[n].speed);
    }
    EXPECT_NEAR(speeds[0], 0.15f, 1e-5);
    EXPECT_NEAR(speeds[1], 0.05f, 1e-5);
    EXPECT_NEAR(speeds[2], 0.45f, 1e-5);  // -0.05 + 0.5
    EXPECT_NEAR(speeds[3], 0.95f, 1e-5);
    EXPECT_FLOAT_EQ(speeds[39], 15);
    EXPECT_FLOAT_EQ(Pati[n].angle, 30);
}

// Fired still, a falling bullet steps down by age / 7 with age counted from 0, giving 6 / 7 over
// four updates.
TEST_F(Bullets, FallingAndSnake) {
    Player.invulnTimer = 1000;
    int fall = Fire(400, 100, 0, 0, BULLET_IMG_SMALL, BULLET_FALLING);
    for (int f = 0; f < 4; ++f) update_bullets();
    EXPECT_NEAR(Pos(fall).y, 100 + (0 + 1 + 2 + 3) / 7.f, 1e-4);

    // With xRANK 1 the snake's divisor 4 - xRANK is 3. Only the heading wanders, and the sprite
    // keeps its fired rotation.
    xRANK = 1;
    int snake = Fire(400, 300, 0, 0, BULLET_IMG_SMALL, BULLET_SNAKE);
    float rotation = Pati[snake].sprite.GetRotation();
    update_bullets();
    update_bullets();
    // heading += 5 sin(age / (4 - xRANK) + 1.57): the float quotient meets the double 1.57, and the heading
    // is stored as a float after each step.
    float expected = 0;
    for (float age : {1.f, 2.f}) expected = float(expected + 5 * std::sin(age / (4 - 1.f) + 1.57));
    EXPECT_EQ(Pati[snake].angle, expected);
    EXPECT_FLOAT_EQ(Pati[snake].sprite.GetRotation(), rotation);
}

// A split-edge bullet that steps past an edge is removed and replaced by 15 ease-in bullets in
// five rows of three. Each row r has a centre bullet with delay 4r + 4 and two side bullets 10
// along the edge with delay 4r + 6. The return heading depends only on the edge: bottom -180, top
// 0, right -90, left 90. That is why the corner case at heading 45 still gets -180.
TEST_F(Bullets, SplitEdgeSendsFifteenBulletsBackInward) {
    struct Case {
        Vec2f from;
        float heading;
        float backHeading;
        int ox, oy;
    } cases[] = {
        {{400, 598}, 0, -180, 10, 0},     // bottom
        {{400, 2}, 180, 0, 10, 0},        // top
        {{698, 300}, 90, -90, 0, 10},     // right
        {{102, 300}, -90, 90, 0, 10},     // left
        {{698, 598}, 45, -180, 10, 0},    // bottom-right corner: the bottom test wins
    };
    for (const Case& c : cases) {
        Reset();
        xRANK = 1;  // the split bullets scale with rank, the splitting one does not
        aAMMUS = PATI_LIMIT;  // the split lands in earlier slots: not updated in this pass
        // The splitting bullet keeps 5. Its 15 replacements get 9 x 1.5 = 13.5 at xRANK 1.
        int n = Fire(c.from.x, c.from.y, 5, c.heading, BULLET_IMG_SMALL, BULLET_SPLIT_EDGE);
        EXPECT_FLOAT_EQ(Pati[n].speed, 5);
        update_bullets();
        Vec2f at = Pos(n);
        SCOPED_TRACE(::testing::Message() << c.from.x << "," << c.from.y);
        EXPECT_EQ(Pati[n].alive, 0);
        ASSERT_EQ(LiveBullets(), 15);
        // Expected positions are built from the truncated point where the splitting bullet ended
        // its step.
        int x = int(at.x), y = int(at.y);
        for (int r = 0; r < 5; ++r) {
            const bullet* three[3] = {&Pati[3 * r], &Pati[3 * r + 1], &Pati[3 * r + 2]};
            float delays[3] = {float(4 * r + 4), float(4 * r + 6), float(4 * r + 6)};
            Vec2f pos[3] = {{float(x), float(y)}, {float(x + c.ox), float(y + c.oy)},
                            {float(x - c.ox), float(y - c.oy)}};
            for (int t = 0; t < 3; ++t) {
                EXPECT_EQ(three[t]->kind, BULLET_EASE_IN);
                EXPECT_EQ(three[t]->image, BULLET_IMG_MEDIUM_A);
                EXPECT_FLOAT_EQ(three[t]->angle, c.backHeading);
                EXPECT_FLOAT_EQ(three[t]->speed, 9 * 1.5f);
                EXPECT_FLOAT_EQ(three[t]->delay, delays[t]);
                EXPECT_FLOAT_EQ(three[t]->sprite.GetPosition().x, pos[t].x);
                EXPECT_FLOAT_EQ(three[t]->sprite.GetPosition().y, pos[t].y);
            }
        }
    }
}

// Fired still, a side-fire bullet shoots ease-in bullets with the medium B image at its heading
// plus 90 for POS or minus 90 for NEG, at start speed 8 x (1 + 0.5 xRANK). From update 2 the shots
// come every 7 updates at xRANK 0 and every 6 at xRANK 1.
TEST_F(Bullets, SideFireCadence) {
    struct Case {
        int kind;
        float xrank;
        std::vector<int> fireFrames;
        float side;
    } cases[] = {
        {BULLET_SIDEFIRE_NEG, 0, {2, 9, 16}, -90},
        {BULLET_SIDEFIRE_POS, 0, {2, 9, 16}, 90},
        {BULLET_SIDEFIRE_POS, 1, {2, 8, 14}, 90},   // state 5: one frame sooner each time
    };
    for (const Case& c : cases) {
        Reset();
        xRANK = c.xrank;
        Player.invulnTimer = 1000;
        // The shooter takes the last slot, so its shots wrap into slot 0 onward and aAMMUS - 1 is
        // always the newest shot.
        aAMMUS = PATI_LIMIT;
        int n = Fire(400, 300, 0, 20, BULLET_IMG_SMALL, c.kind);
        std::vector<int> fired;
        for (int f = 1; f <= 17; ++f) {
            int before = aAMMUS;
            update_bullets();
            if (aAMMUS != before) {
                fired.push_back(f);
                const bullet& s = Pati[aAMMUS - 1];
                EXPECT_EQ(s.kind, BULLET_EASE_IN);
                EXPECT_EQ(s.image, BULLET_IMG_MEDIUM_B);
                EXPECT_FLOAT_EQ(s.angle, 20 + c.side);
                EXPECT_FLOAT_EQ(s.startSpeed, 8 * (1 + 0.5f * c.xrank));
            }
        }
        EXPECT_EQ(fired, c.fireFrames) << c.kind << " xRANK " << c.xrank;
        EXPECT_EQ(Pati[n].alive, 1);
    }
}

// A timed burst waits 30 active updates without drawing. On the 31st it is replaced by 10 short
// small bullets with delay 0 at its spot, each drawing a heading from 0 to 360 and then a speed
// from 4 to 11.
TEST_F(Bullets, TimedBurstAfterThirtyActiveFrames) {
    aAMMUS = PATI_LIMIT;
    int n = Fire(400, 300, 0, 0, BULLET_IMG_LARGE, BULLET_TIMED_BURST);
    for (int f = 1; f <= 30; ++f) {
        DrawCounter idle;
        update_bullets();
        EXPECT_EQ(idle.Count(), 0);
    }
    EXPECT_EQ(Pati[n].alive, 1);
    EXPECT_FLOAT_EQ(Pos(n).x, 400);  // fired still, it stays until it bursts

    std::uint32_t seed = random_state;
    DrawCounter draws;
    update_bullets();
    EXPECT_EQ(draws.Count(), 20);
    EXPECT_EQ(Pati[n].alive, 0);
    ASSERT_EQ(LiveBullets(), 10);
    // Per bullet: heading, then speed.
    random_state = seed;
    for (int k = 0; k < 10; ++k) {
        float heading = Random(0, 360);
        float speed = Random(4, 11);
        EXPECT_FLOAT_EQ(Pati[k].angle, heading) << k;
        EXPECT_FLOAT_EQ(Pati[k].speed, speed) << k;
        EXPECT_EQ(Pati[k].kind, BULLET_SHORT);
        EXPECT_EQ(Pati[k].image, BULLET_IMG_SMALL);
        EXPECT_FLOAT_EQ(Pati[k].delay, 0);
        EXPECT_FLOAT_EQ(Pati[k].sprite.GetPosition().x, 400);
    }
}

// A short bullet is removed on its 19th update and leaves one bullet spark with life 8, taking the
// bullet's truncated heading and speed. The single draw is the spark's own spin.
TEST_F(Bullets, ShortBulletTurnsIntoASparkAtAgeNineteen) {
    int n = Fire(400, 300, 0, 123.7f, BULLET_IMG_SMALL, BULLET_SHORT);
    for (int f = 1; f <= 18; ++f) update_bullets();
    EXPECT_EQ(Pati[n].alive, 1);
    EXPECT_EQ(aPARTICLE, 0);
    DrawCounter draws;
    update_bullets();
    EXPECT_EQ(draws.Count(), 1);
    EXPECT_EQ(Pati[n].alive, 0);
    ASSERT_EQ(aPARTICLE, 1);
    EXPECT_EQ(Particle[0].type, PARTICLE_BULLET_SPARK);
    EXPECT_EQ(Particle[0].life, 8);
    EXPECT_FLOAT_EQ(Particle[0].angle, 123);
    EXPECT_FLOAT_EQ(Particle[0].speed, 0);
}

// At xRANK 1 the 0.05 becomes 0.075, and the first update at this RANK takes it below 0. It bursts
// at once into 90 bullets without drawing. Straight shots with three copies fill consecutive
// slots, so slots 0, 3 and 6 start successive shots.
TEST_F(Bullets, BurstAtTopRankMakesNinetyBullets) {
    xRANK = 1;
    RANK = 9999999;
    MULTIBULLET = 3;
    aAMMUS = PATI_LIMIT;
    int n = Fire(400, 300, 0.05f, 0, BULLET_IMG_LARGE, BULLET_BURST);  // scaled to 0.075
    DrawCounter draws;
    update_bullets();
    EXPECT_EQ(draws.Count(), 0);
    EXPECT_EQ(Pati[n].alive, 0);
    EXPECT_EQ(LiveBullets(), 90);
    // Pairs of straight volleys: 6 with delay 8 and 4 without, 24 degrees apart.
    EXPECT_FLOAT_EQ(Pati[0].startSpeed, 9);
    EXPECT_FLOAT_EQ(Pati[0].delay, 8);
    EXPECT_FLOAT_EQ(Pati[3].startSpeed, 6);
    EXPECT_FLOAT_EQ(Pati[3].angle, 12);
    EXPECT_FLOAT_EQ(Pati[6].angle, 24);
}

// A circle clear removes bullets strictly closer than the radius: 63 goes and 64 stays. Each
// cancelled bullet becomes one spark at the cost of one draw, and a circle clear leaves
// clearingbullets at 0.
TEST_F(Bullets, ClearCancelsIntoSparks) {
    Fire(100, 100, 3.7f, 45.9f, BULLET_IMG_SMALL, BULLET_SINGLE, 5);  // materialising ones go too
    Fire(164, 100, 2, 0, BULLET_IMG_SMALL, BULLET_SINGLE);            // exactly 64 away
    Fire(163, 100, 2, 0, BULLET_IMG_SMALL, BULLET_SINGLE);
    DrawCounter circle;
    BulletClear(BULLETCLEAR_CIRCLE, 100, 100, 64, 0);
    EXPECT_EQ(circle.Count(), 2);
    EXPECT_EQ(Pati[0].alive, 0);
    EXPECT_EQ(Pati[1].alive, 1);
    EXPECT_EQ(Pati[2].alive, 0);
    EXPECT_EQ(clearingbullets, 0);
    ASSERT_EQ(aPARTICLE, 2);
    EXPECT_EQ(Particle[0].type, PARTICLE_BULLET_SPARK);
    EXPECT_FLOAT_EQ(Particle[0].speed, 3);   // takes over the bullet's speed and heading, truncated
    EXPECT_FLOAT_EQ(Particle[0].angle, 45);
    EXPECT_EQ(Particle[0].life, 8);

    // A full clear cancels everything left and sets clearingbullets to 1. The repeated call shows
    // the flag is set only when a bullet was actually cancelled.
    DrawCounter all;
    BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    EXPECT_EQ(all.Count(), 1);
    EXPECT_EQ(LiveBullets(), 0);
    EXPECT_EQ(clearingbullets, 1);

    clearingbullets = 0;
    BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);  // nothing left to cancel
    EXPECT_EQ(clearingbullets, 0);
}

// Thirteen kinds fired at the centre make no draws over three updates. vihupateja grows across the
// updates, so three passes over at least 13 live bullets reach 39 or more.
TEST_F(Bullets, UpdateCountsLiveBulletsAndDrawsNothingForPlainKinds) {
    const int kinds[] = {BULLET_SINGLE,  BULLET_STRAIGHT, BULLET_BRAKE_AIM, BULLET_REVERSE, BULLET_ACCEL,
                         BULLET_CURVE_CW, BULLET_SNAKE,   BULLET_EASE_IN,   BULLET_SLOWDOWN, BULLET_FALLING,
                         BULLET_BRAKE_DASH, BULLET_SIDEFIRE_NEG, BULLET_SPLIT_EDGE};
    for (int kind : kinds) Fire(400, 300, 1, 0, BULLET_IMG_SMALL, kind);
    DrawCounter draws;
    for (int f = 0; f < 3; ++f) update_bullets();
    EXPECT_EQ(draws.Count(), 0);
    EXPECT_GE(vihupateja, 3 * 13);
}

// Keeps a copy of each sprite drawn, in order, and ignores text, shapes, views and clears.
class CountingTarget final : public DrawTarget {
public:
    std::vector<Sprite> drawn;
    void Draw(const Sprite& s) override { drawn.push_back(s); }
    void Draw(const Text&) override {}
    void Draw(const Shape&) override {}
    void SetView(const View&) override {}
    void Clear(Color) override {}
};

// With glow on, DrawBullets draws one glow per live bullet and then the bullets, both in slot
// order. Killing slot 2 leaves four draws. At bulletcolor 3 the spinning medium image's glow uses
// cell (192, 0, 256, 64), scale 0.5 by 0.9 and the bullet's heading. The large image's glow is
// scaled 30 / 32. With glow off only the two bullets are drawn.
TEST_F(Bullets, DrawingGlowPassThenBullets) {
    int a = Fire(100, 100, 1, 30, BULLET_IMG_MEDIUM_A_SPIN, BULLET_SINGLE);
    int b = Fire(200, 100, 1, 0, BULLET_IMG_LARGE, BULLET_SINGLE);
    Fire(300, 100, 1, 0, BULLET_IMG_SMALL, BULLET_SINGLE);
    Pati[2].alive = 0;
    Sprite glow;
    bulletcolor = 3;
    BULLET_GLOW_ON = true;
    CountingTarget target;
    DrawBullets(target, glow);
    ASSERT_EQ(target.drawn.size(), 4u);
    EXPECT_EQ(target.drawn[0].GetSubRect(), (IntRect{192, 0, 256, 64}));
    EXPECT_FLOAT_EQ(target.drawn[0].GetScale().x, 0.5f);
    EXPECT_FLOAT_EQ(target.drawn[0].GetScale().y, 0.9f);
    EXPECT_FLOAT_EQ(target.drawn[0].GetRotation(), 30);
    EXPECT_FLOAT_EQ(target.drawn[1].GetScale().x, 30.f / 32);
    EXPECT_FLOAT_EQ(target.drawn[1].GetPosition().x, 200);
    EXPECT_EQ(target.drawn[2].GetSubRect(), Pati[a].sprite.GetSubRect());
    EXPECT_FLOAT_EQ(target.drawn[3].GetPosition().x, Pos(b).x);

    BULLET_GLOW_ON = false;
    CountingTarget plain;
    DrawBullets(plain, glow);
    EXPECT_EQ(plain.drawn.size(), 2u);
    BULLET_GLOW_ON = true;
    bulletcolor = 1;
}

// Flight along a slanted heading for n frames, from the formula: each frame's step (sin(h / 57.3) v,
// cos(h / 57.3) v) is taken in double and moves the float position. Every case ends where steps taken in float
// would not (checked below), so a single-precision step cannot pass.
TEST_F(Bullets, SlantedFlightAfterNFramesFollowsTheStatedTypes) {
    struct Case { float heading, speed; int frames; };
    const Case cases[] = {{69.3f, 4.7f, 40}, {130.2f, 3, 40}, {140, 2.2f, 40}};
    Player.invulnTimer = 1000;
    // Placing the ship far off the field means no case can hit it.
    Player.sprite.SetPosition(-5000, -5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // Only the pools and cursor are cleared, so the ship settings above carry into every case.
        ResetAllPools();
        aAMMUS = 0;
        const int n = Fire(400, 300, c.speed, c.heading, BULLET_IMG_SMALL, BULLET_SINGLE);
        float x = 400, y = 300, xf = 400, yf = 300;
        for (int f = 0; f < c.frames; ++f) {
            update_bullets();
            x += float(std::sin(c.heading / 57.3) * c.speed);
            y += float(std::cos(c.heading / 57.3) * c.speed);
            xf += std::sin(c.heading / 57.3f) * c.speed;
            yf += std::cos(c.heading / 57.3f) * c.speed;
        }
        ASSERT_EQ(Pati[n].alive, 1);
        EXPECT_EQ(Pos(n).x, x);
        EXPECT_EQ(Pos(n).y, y);
        EXPECT_TRUE(x != xf || y != yf);
    }
}

// The motion of a bullet whose heading changes from frame to frame, and of a new bullet in the same slot, is
// always the plain sine and cosine of the current heading.
TEST_F(Bullets, MoveFollowsEveryHeadingChange) {
    // The headings repeat, switch between 0 and negative zero and include 1e-30 and 200. Each
    // update must use the heading written just before it.
    const float headings[] = {0.f, -0.f, 90.f, 90.f, 37.5f, 37.5f, -0.f, 200.f, 1e-30f, 200.f};
    int n = Fire(400, 300, 3, 0, BULLET_IMG_SMALL, BULLET_SINGLE);
    for (int round = 0; round < 2; ++round) {
        for (float h : headings) {
            Pati[n].angle = h;
            const Vec2f before = Pos(n);
            update_bullets();
            ASSERT_EQ(Pati[n].alive, 1);
            // The step (sin(h / 57.3) * 3, cos(h / 57.3) * 3) is worked out in double and moves the sprite as a float.
            EXPECT_EQ(Pos(n).x, before.x + float(std::sin(h / 57.3) * 3)) << h;
            EXPECT_EQ(Pos(n).y, before.y + float(std::cos(h / 57.3) * 3)) << h;
        }
        // The slot taken again by a fresh bullet with another heading.
        ResetAllPools();
        aAMMUS = n;
        Fire(400, 300, 3, 123.f, BULLET_IMG_SMALL, BULLET_SINGLE);
    }
}

// A target that throws the pictures away still leaves the glow sprite as drawing would have left it.
TEST_F(Bullets, DiscardingTargetLeavesTheGlowSpriteLikeDrawing) {
    Fire(100, 100, 1, 30, BULLET_IMG_MEDIUM_A_SPIN, BULLET_SINGLE);
    Fire(200, 120, 1, 300, BULLET_IMG_LARGE, BULLET_SINGLE);
    Fire(300, 140, 1, 10, BULLET_IMG_SMALL, BULLET_SINGLE);
    Pati[2].alive = 0;
    bulletcolor = 3;
    BULLET_GLOW_ON = true;
    // Slot 2 is dead, so the last glow drawn belongs to slot 1, and both sprites must end with its
    // heading of 300.
    Sprite drawn, discarded;
    CountingTarget counting;
    HeadlessTarget headless;
    ASSERT_FALSE(counting.DiscardsDraws());
    ASSERT_TRUE(headless.DiscardsDraws());
    DrawBullets(counting, drawn);
    DrawBullets(headless, discarded);
    EXPECT_EQ(discarded.GetSubRect(), drawn.GetSubRect());
    EXPECT_EQ(discarded.GetScale().x, drawn.GetScale().x);
    EXPECT_EQ(discarded.GetScale().y, drawn.GetScale().y);
    EXPECT_EQ(discarded.GetRotation(), drawn.GetRotation());
    EXPECT_EQ(discarded.GetPosition().x, drawn.GetPosition().x);
    EXPECT_EQ(discarded.GetPosition().y, drawn.GetPosition().y);
    EXPECT_EQ(drawn.GetRotation(), 300.f);
    bulletcolor = 1;
}

// Delay 1 keeps the first cell through two materialising updates. Afterwards each of the large
// image's three 32-wide cells shows for four active updates before the cycle returns to 0.
TEST_F(Bullets, AnimationShowsEachCellForFourActiveFrames) {
    int n = Fire(400, 300, 0, 0, BULLET_IMG_LARGE, BULLET_SINGLE, 1);  // 3 cells of 32 from (0, 0)
    update_bullets();
    update_bullets();
    EXPECT_EQ(Pati[n].sprite.GetSubRect().left, 0);  // no animation while materialising
    std::vector<int> lefts;
    for (int f = 0; f < 14; ++f) {
        update_bullets();
        lefts.push_back(Pati[n].sprite.GetSubRect().left);
    }
    std::vector<int> expected = {0, 0, 0, 0, 32, 32, 32, 32, 64, 64, 64, 64, 0, 0};
    EXPECT_EQ(lefts, expected);
}

// Runs the emitter tests on the bullet fixture under a separate suite name.
class BulletEmitters : public Bullets {};

// A bullet emitter starts with reload -1 and here fires on every update while alive. It lives life
// + 1 updates and fires count + 1 bullets per volley, so life 3 with count 2 gives 4 volleys of 3,
// and count -1 fires none.
TEST_F(BulletEmitters, VolleysOverTheLife) {
    struct Case {
        int life, count;
        int volleys;
    } cases[] = {{0, 0, 1}, {10, 0, 11}, {3, 2, 4}, {5, -1, 0}};
    for (const Case& c : cases) {
        Reset();
        xRANK = 1;
        Player.sprite.SetPosition(400, 500);
        CreateBulletEmitter(400, 100, c.life, 20, 30, c.count);
        EXPECT_EQ(BEmitter[0].reload, -1);
        int shots = 0, frames = 0;
        while (BEmitter[0].alive == 1 && frames < 50) {
            int before = aAMMUS;
            DrawCounter draws;
            update_bullet_emitters();
            int made = aAMMUS - before;
            EXPECT_EQ(draws.Count(), 4 * made);  // aim jitter, speed, dy, dx
            shots += made;
            ++frames;
        }
        EXPECT_EQ(frames, c.life + 1) << c.life;
        EXPECT_EQ(shots, c.volleys * (c.count + 1)) << c.life << " " << c.count;
    }
}

TEST_F(BulletEmitters, DrawOrderOfAVolley) {
    xRANK = 0.5f;
    Player.sprite.SetPosition(300.8f, 500.9f);
    CreateBulletEmitter(400, 100, 0, 21, 31, 1);  // halves 10 and 15
    std::uint32_t seed = random_state;
    update_bullet_emitters();
    EXPECT_EQ(i, BEMITTER_LIMIT + 1);  // walked with the shared loop counter
    random_state = seed;
    for (int k = 0; k < 2; ++k) {
        float jitter = Random(-5, 5);
        float speed = Random(2, 3.5f);
        float dy = Random(-10, 10);
        float dx = Random(-15, 15);
        const bullet& B = Pati[k];
        EXPECT_FLOAT_EQ(B.angle, GetAngle(400, 100, 300, 500) + jitter) << k;
        EXPECT_FLOAT_EQ(B.speed, speed * 1.25f) << k;
        EXPECT_FLOAT_EQ(B.sprite.GetPosition().x, float(int(400 + dx))) << k;
        EXPECT_FLOAT_EQ(B.sprite.GetPosition().y, float(int(100 + dy))) << k;
        EXPECT_EQ(B.kind, BULLET_ACCEL);
        EXPECT_EQ(B.image, BULLET_IMG_TINY);
        EXPECT_FLOAT_EQ(B.delay, 0);
    }
    EXPECT_EQ(aAMMUS, 2);
}

}  // namespace
