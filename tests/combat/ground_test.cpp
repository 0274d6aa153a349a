/*
 * Tests the ground-structure pass. CreateBombable places a target in Bomb_target, and BlastAt arms
 * a focused bomb through P_Bomb and BombTime. update_buildings is then run frame by frame while
 * the tests check burning, score, rank, ground medals in Item, ruins in Smolder and how many
 * random numbers are drawn, counted with DrawCounter. All of these are shared globals, so the
 * fixture clears them before and after each test, and the looped cases call SetUp again to start
 * each case from the same state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/ground.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "support/draws.h"

namespace {
class GroundTest : public ::testing::Test {
protected:
    // Runs once per TEST_F, so the tests that loop over cases call it again at the top of each
    // case.
    void SetUp() override {
        Reset();
        // Reseeds the generator so the random draws counted in the draw tests repeat from run to
        // run.
        setrandoms();
        MEDALVALUE = 0;
        // With no scroll, a structure stays where it was created, so the reach and medal positions
        // can be checked as given.
        Stage.scrollSpeed = 0;
    }
    void TearDown() override {
        Reset();
        // Stage is restored to a default Map so no scroll speed set by a test reaches the next
        // one.
        Stage = Map{};
    }
    // The pools, their cursors and the scalars these tests change.
    static void Reset() {
        ResetAllPools();
        // With every cursor at 0, the first creation lands in slot 0; the tests rely on this when
        // they read Bomb_target[0], Smolder[0] and Item[0].
        aBOMBABLE = aSMOLDER = aITEM = aEMITTER = aPARTICLE = 0;
        SCORE = 0;
        RANK = 0;
        BombTime = 0;
        CURRENT_STAGE = 1;
        ViewOffSetX = 0;
    }
    // A focused blast of radius 180 at (x, y), running for one frame.
    static void BlastAt(int x, int y, int bonus = 1) {
        P_Bomb = cBOMB{};
        P_Bomb.type = BOMBTYPE_FOCUS;
        P_Bomb.x = x;
        P_Bomb.y = y;
        P_Bomb.radius = 180;
        P_Bomb.damage = 6;
        P_Bomb.bonus = bonus;
        // One frame of bomb time is enough for the blast to count as running on the next update;
        // the tests that want it gone clear it after that update.
        BombTime = 1;
    }
    static std::vector<const ItemClass*> LiveItems() {
        std::vector<const ItemClass*> out;
        // The bound is inclusive: slot ITEM_LIMIT is part of the pool.
        for (int k = 0; k <= ITEM_LIMIT; ++k)
            if (Item[k].alive) out.push_back(&Item[k]);
        return out;
    }
};
}  // namespace

TEST_F(GroundTest, BurnsForItsTimeThenPaysAndLeavesRuinsAndMedals) {
    struct Case {
        int type, burnFrames, score;
        double rank;
        int medals, ruin;  // ruin -1: none
    } cases[] = {
        {BOMBABLE_TESTBUILDING, 30, 10000, 10000, 4, SMOLDER_TESTBUILDING_RUINED},
        {BOMBABLE_BUILDING3, 30, 20000, 10000, 1, SMOLDER_BUILDING3_DEST},
        {BOMBABLE_BUILDING4, 30, 20000, 10000, 2, SMOLDER_BUILDING4_DEST},
        {BOMBABLE_PIPE, 10, 20000, 5000, 0, -1},
        {BOMBABLE_STAGE6_PIPE, 90, 50000, 6000, 0, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        MEDALVALUE = 3;
        CreateBombable(400, 300, c.type);
        BlastAt(400, 300);
        int updates = 0;
        // The 500-update cap only ends the loop if a structure is never destroyed; the count check
        // below then fails.
        while (Bomb_target[0].alive && updates < 500) {
            update_buildings();
            // Clearing BombTime after the first frame shows that burning goes on without the bomb,
            // and it keeps the blast from hitting again.
            BombTime = 0;  // the bomb ends at once; the fire goes on
            ++updates;
            if (Bomb_target[0].alive) {
                // Score is paid only on the frame of destruction, never while the structure burns.
                EXPECT_EQ(SCORE, 0);
            }
        }
        // Burning on the frame of the hit and the next burnTime - 1, destroyed on the one after.
        EXPECT_EQ(updates, c.burnFrames + 1) << c.type;
        EXPECT_EQ(SCORE, c.score) << c.type;
        // RANK is a double and is compared exactly, because the gains are whole numbers.
        EXPECT_EQ(RANK, c.rank) << c.type;
        EXPECT_EQ(Bomb_target[0].burning, 0);
        auto items = LiveItems();
        ASSERT_EQ(int(items.size()), c.medals) << c.type;
        for (const ItemClass* it : items) {
            EXPECT_EQ(it->type, ITEM_GROUND_MEDAL);
            EXPECT_EQ(it->value, 3);
        }
        // A ruin of -1 marks the pipes, which leave no decal.
        if (c.ruin < 0) {
            EXPECT_FALSE(Smolder[0].alive) << c.type;
        } else {
            EXPECT_TRUE(Smolder[0].alive) << c.type;
            EXPECT_EQ(Smolder[0].type, c.ruin);
            EXPECT_EQ(Smolder[0].sprite.GetPosition().x, 400);
            EXPECT_EQ(Smolder[0].sprite.GetPosition().y, 300);
        }
    }
}

TEST_F(GroundTest, MedalsOfTheTestBuildingInOrder) {
    CreateBombable(200, 250, BOMBABLE_TESTBUILDING);
    BlastAt(200, 250);
    // 31 updates cover the 30 burn frames of the test building plus the frame on which it is
    // destroyed.
    for (int k = 0; k < 31; ++k) {
        update_buildings();
        BombTime = 0;
    }
    // The four medals stand 50 px from the centre (200, 250) on each axis, in the order top-left,
    // top-right, bottom-left, bottom-right.
    const int expected[4][2] = {{150, 200}, {250, 200}, {150, 300}, {250, 300}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Item[k].sprite.GetPosition().x, expected[k][0]) << k;
        EXPECT_EQ(Item[k].sprite.GetPosition().y, expected[k][1]) << k;
    }
}

TEST_F(GroundTest, PipePaysOnlyTwentyThousandWithTheBombBonus) {
    for (int bonus : {0, 1}) {
        SetUp();
        CreateBombable(400, 300, BOMBABLE_PIPE);
        BlastAt(400, 300, bonus);
        // BombTime is left at 1 here. The pipe's 10 burn frames plus its destroy frame fit in 11
        // updates. Bonus 0 pays 10000 and bonus 1 pays 20000.
        for (int k = 0; k < 11; ++k) update_buildings();  // the blast stays, still paying no more
        EXPECT_FALSE(Bomb_target[0].alive);
        EXPECT_EQ(SCORE, bonus ? 20000 : 10000);
    }
}

TEST_F(GroundTest, HangarOnlyCatchesFire) {
    // A hangar is created with burnTime 0 and destructible 0 (see
    // StructureSetUpAndStageThreeTint), so it catches fire but never collapses, pays nothing,
    // starts no emitter and draws no random numbers.
    CreateBombable(500, 200, BOMBABLE_HANGAR);
    BlastAt(500, 200);
    DrawCounter draws;
    for (int k = 0; k < 200; ++k) update_buildings();
    EXPECT_TRUE(Bomb_target[0].alive);
    EXPECT_EQ(Bomb_target[0].burning, 1);
    EXPECT_EQ(SCORE, 0);
    EXPECT_EQ(aEMITTER, 0);
    EXPECT_EQ(draws.Count(), 0);
}

TEST_F(GroundTest, BombReachByCornerPointsAndByBox) {
    struct Case {
        int type, bombX, bombY;
        bool reached;
    } cases[] = {
        // Building3 (318 x 318) at (400, 400): its points stand 106 px from the centre.
        {BOMBABLE_BUILDING3, 200, 200, true},    // only the top-left point is inside the blast
        {BOMBABLE_BUILDING3, 600, 600, true},    // only the bottom-right one
        {BOMBABLE_BUILDING3, 400, 400 - 106 - 180, false},
        {BOMBABLE_BUILDING4, 400, 400, true},
        // A pipe (800 x 50) is reached along its whole length by its box...
        {BOMBABLE_PIPE, -100, 400, true},
        {BOMBABLE_PIPE, 900, 400, true},
        // ...but not from where the blast's square stays clear of it.
        {BOMBABLE_PIPE, 400, 400 - 180, false},
    };
    for (const Case& c : cases) {
        SetUp();
        CreateBombable(400, 400, c.type);
        BlastAt(c.bombX, c.bombY);
        update_buildings();
        // Only the frame of the hit is run, so burning 1 means the blast reached the structure on
        // this update.
        EXPECT_EQ(Bomb_target[0].burning, c.reached ? 1 : 0) << c.type << " " << c.bombX << "," << c.bombY;
    }
    // No running bomb: nothing catches fire even inside the blast area.
    SetUp();
    CreateBombable(400, 400, BOMBABLE_BUILDING3);
    BlastAt(400, 400);
    // With BombTime 0 the bomb is not running, so a blast centred on the building does nothing.
    BombTime = 0;
    update_buildings();
    EXPECT_EQ(Bomb_target[0].burning, 0);
}

TEST_F(GroundTest, ScrollsDownAndKeepsItsX) {
    Stage.scrollSpeed = 2.5f;
    CreateBombable(300, -100, BOMBABLE_BUILDING4);
    // The stored X wins over the sprite's X: the update puts the sprite back at 300 even though it
    // was moved to 900.
    Bomb_target[0].sprite.SetX(900);
    update_buildings();
    update_buildings();
    EXPECT_EQ(Bomb_target[0].sprite.GetPosition().x, 300);
    // Two updates at 2.5 px each move the structure from -100 to -95.
    EXPECT_EQ(Bomb_target[0].sprite.GetPosition().y, -95);
}

TEST_F(GroundTest, RandomDrawsWhileBurningAndCollapsing) {
    struct Case {
        int type, burnDraws, destroyDraws;
    } cases[] = {
        {BOMBABLE_TESTBUILDING, 30 * 2, 1},   // the ruin's quarter turn
        {BOMBABLE_BUILDING3, 30 * 2, 30},     // fifteen blasts
        {BOMBABLE_BUILDING4, 30 * 2, 0},
        {BOMBABLE_PIPE, 10 * 2, 0},
        {BOMBABLE_STAGE6_PIPE, 22 * 42, 30},  // 21 flames on each of the 22 frames at 88, 84 .. 4
    };
    for (const Case& c : cases) {
        SetUp();
        CreateBombable(400, 300, c.type);
        BlastAt(400, 300);
        int burnDraws = 0, destroyDraws = 0;
        while (Bomb_target[0].alive) {
            // A fresh counter for each update lets the frame's draws be credited by whether the
            // target survived it, so the destroying frame's draws go to destroyDraws.
            DrawCounter draws;
            update_buildings();
            BombTime = 0;
            (Bomb_target[0].alive ? burnDraws : destroyDraws) += draws.Count();
        }
        EXPECT_EQ(burnDraws, c.burnDraws) << c.type;
        EXPECT_EQ(destroyDraws, c.destroyDraws) << c.type;
    }
}

TEST_F(GroundTest, StructureSetUpAndStageThreeTint) {
    CreateBombable(120, 80, BOMBABLE_STAGE6_PIPE);
    const BombableClass& s = Bomb_target[0];
    EXPECT_EQ(s.frameW, 800);
    EXPECT_EQ(s.frameH, 270);
    EXPECT_EQ(s.burnTime, 90);
    EXPECT_EQ(s.boxTest, 1);
    EXPECT_EQ(s.destructible, 1);
    EXPECT_EQ(s.sprite.GetCenter().x, 400);
    EXPECT_EQ(s.sprite.GetCenter().y, 135);
    EXPECT_EQ(s.sprite.GetSubRect(), (IntRect{0, 0, 800, 270}));
    EXPECT_EQ(s.sprite.GetColor(), Color(255, 255, 255, 255));

    // These values explain HangarOnlyCatchesFire: nothing is counted down and the hangar is never
    // destroyed.
    CreateBombable(0, 0, BOMBABLE_HANGAR);
    EXPECT_EQ(Bomb_target[1].destructible, 0);
    EXPECT_EQ(Bomb_target[1].burnTime, 0);

    CURRENT_STAGE = 3;
    CreateBombable(0, 0, BOMBABLE_BUILDING4);
    // On stage 3 a structure is tinted blue at creation. aBOMBABLE then counts the three
    // structures made.
    EXPECT_EQ(Bomb_target[2].sprite.GetColor(), Color(105, 105, 165, 255));
    EXPECT_EQ(aBOMBABLE, 3);
}

TEST_F(GroundTest, RuinOnStageThreeIsTintedLikeItsBuilding) {
    CURRENT_STAGE = 3;
    CreateBombable(400, 300, BOMBABLE_BUILDING4);
    BlastAt(400, 300);
    // A ruin made on stage 3 takes the same tint as its building.
    for (int k = 0; k < 31; ++k) update_buildings();
    ASSERT_TRUE(Smolder[0].alive);
    EXPECT_EQ(Smolder[0].sprite.GetColor(), Color(105, 105, 165, 255));
}

TEST_F(GroundTest, DecalsStandOffsetByTheViewAndTurnAsTheirTypeSays) {
    struct Case {
        int type, draws;
        IntRect sub;
        float cx, cy;
    } cases[] = {
        {SMOLDER_TESTBUILDING_RUINED, 1, {0, 0, 232, 226}, 116, 113},
        {SMOLDER_BUILDING4_DEST, 0, {0, 0, 200, 300}, 100, 150},
        {SMOLDER_CRATER6, 1, {0, 0, 68, 70}, 34, 35},
        {SMOLDER_CRATER8, 1, {0, 0, 238, 246}, 119, 123},
        {SMOLDER_BUILDING3_DEST, 0, {0, 0, 318, 318}, 159, 159},
        {SMOLDER_TANK_TRACKS, 0, {0, 0, 79, 97}, 40, 49},
    };
    // Sprites are drawn shifted left by the view offset, so x 300 is drawn at 260, while the
    // decal's own x keeps 300.
    ViewOffSetX = 40;
    for (const Case& c : cases) {
        // The slot is read before the call because CreateSmolder advances aSMOLDER.
        int slot = aSMOLDER;
        DrawCounter draws;
        CreateSmolder(300, 500, c.type);
        // One random draw is made only for types that turn at creation. The types with no draw
        // keep rotation 0, and the ruined test building turns only by a quarter-turn step.
        EXPECT_EQ(draws.Count(), c.draws) << c.type;
        const SmolderClass& d = Smolder[slot];
        EXPECT_EQ(d.alive, 1);
        EXPECT_EQ(d.type, c.type);
        EXPECT_EQ(d.x, 300);
        EXPECT_EQ(d.age, 0);
        EXPECT_EQ(d.sprite.GetPosition().x, 260);
        EXPECT_EQ(d.sprite.GetPosition().y, 500);
        EXPECT_EQ(d.sprite.GetSubRect(), c.sub);
        // Odd sizes put the centre half a pixel down: the tracks' 79 x 97 give 40, 49.
        EXPECT_EQ(d.sprite.GetCenter().x, c.cx);
        EXPECT_EQ(d.sprite.GetCenter().y, c.cy);
        if (c.type == SMOLDER_TESTBUILDING_RUINED) {
            float r = d.sprite.GetRotation();
            EXPECT_TRUE(r == 0 || r == 90 || r == 180 || r == 270) << r;
        } else if (c.draws == 0) {
            EXPECT_EQ(d.sprite.GetRotation(), 0);
        }
    }
    // The ring wraps after slot 89.
    aSMOLDER = 90;
    CreateSmolder(0, 0, SMOLDER_CRATER6);
    // Cursor 90 is past the ring, so the decal goes to slot 0 and the cursor moves on to 1.
    EXPECT_EQ(aSMOLDER, 1);
}
