/*
 * Tests the item pool and the pool-clearing call. CreateItem writes each item at the aITEM ring
 * cursor with per-type size, centre, radius, value and layer, plus the same upward launch and
 * gravity for all. Animate steps frames within a range and sets the sprite's cell. KILL_OBJS
 * clears the alive flags of the pools but leaves the cursors, lasers and menu texts alone. The
 * pools are shared globals, so the fixture resets them on both sides of every test.
 */
#include <gtest/gtest.h>

#include "combat/item.h"
#include "combat/kill_objs.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "support/draws.h"

namespace {
class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllPools();
        aITEM = 0;
        MEDALVALUE = 0;
        xRANK = 0;
        // Reseeds the generator so that no test depends on draws left over from an earlier one.
        setrandoms();
    }
    void TearDown() override {
        ResetAllPools();
        // Menu texts and every cursor are cleared here because the KILL_OBJS test leaves them set
        // on purpose.
        for (MenuTextClass& t : mText) t.alive = false;
        aITEM = aAMMUS = fAMMUS = aPARTICLE = aEMITTER = aBEMITTER = aENEMY = aBOSS = 0;
        aBOMBABLE = aSMOLDER = aFLYTXT = aMENUTEXT = 0;
        MEDALVALUE = 0;
        xRANK = 0;
    }
};
}  // namespace

TEST_F(ItemsTest, EachTypeStartsAsItsTableSays) {
    struct Case {
        int type, frameW, frameH;
        float cx, cy, radius;
        int value, layer;
    } cases[] = {
        {ITEM_MEDAL, 64, 64, 36, 36, 60, 7, 1},
        {ITEM_BOMB_FRAGMENT, 36, 36, 18, 18, 60, 10, 0},
        {ITEM_EXTEND, 92, 58, 46, 29, 65, 1000, 1},
        {ITEM_GROUND_MEDAL, 64, 64, 36, 36, 60, 7, 0},
    };
    // Both medal types take MEDALVALUE (7) as their value; a fragment is worth 10 and an extend
    // 1000.
    MEDALVALUE = 7;
    xRANK = 0.5f;
    DrawCounter draws;
    for (const Case& c : cases) {
        // The slot is read first because CreateItem moves aITEM on.
        int slot = aITEM;
        CreateItem(120, 340, c.type);
        const ItemClass& it = Item[slot];
        EXPECT_TRUE(it.alive);
        EXPECT_EQ(it.type, c.type);
        EXPECT_EQ(it.frameW, c.frameW);
        EXPECT_EQ(it.frameH, c.frameH);
        EXPECT_EQ(it.sprite.GetSubRect(), (IntRect{0, 0, c.frameW, c.frameH}));
        EXPECT_EQ(it.sprite.GetCenter().x, c.cx);
        EXPECT_EQ(it.sprite.GetCenter().y, c.cy);
        EXPECT_EQ(it.radius, c.radius);
        EXPECT_EQ(it.value, c.value);
        EXPECT_EQ(it.layer, c.layer);
        EXPECT_EQ(it.sprite.GetPosition().x, 120);
        EXPECT_EQ(it.sprite.GetPosition().y, 340);
        EXPECT_EQ(it.vx, 0);
        EXPECT_EQ(it.vy, -4.0f);
        EXPECT_EQ(it.frame, 1);
        EXPECT_FLOAT_EQ(it.gravity, 0.15f);
    }
    EXPECT_EQ(aITEM, 4);
    // Creating an item draws no random numbers.
    EXPECT_EQ(draws.Count(), 0);
}

TEST_F(ItemsTest, RingOverwritesOldestSlotAfterTwoHundredOne) {
    // 201 items fill slots 0 to 200; the 202nd wraps back to slot 0, so slot 201 stays unused.
    for (int k = 0; k < 201; ++k) CreateItem(k, 0, ITEM_BOMB_FRAGMENT);
    EXPECT_TRUE(Item[0].alive);
    CreateItem(555, 10, ITEM_EXTEND);  // the 202nd
    EXPECT_EQ(Item[0].type, ITEM_EXTEND);
    EXPECT_EQ(Item[0].sprite.GetPosition().x, 555);
    EXPECT_EQ(aITEM, 1);
    EXPECT_FALSE(Item[201].alive);

    // A negative cursor is treated as out of range, and the item is written to slot 0.
    aITEM = -4;  // a stray cursor restarts at 0
    CreateItem(1, 1, ITEM_MEDAL);
    EXPECT_EQ(Item[0].type, ITEM_MEDAL);
}

TEST_F(ItemsTest, MedalShowsItsLevelCell) {
    for (int level : {0, 4, 9}) {
        MEDALVALUE = level;
        int slot = aITEM;
        CreateItem(300, 300, ITEM_MEDAL);
        ItemClass& it = Item[slot];
        // Animate with first equal to last pins the frame to the medal's value. Cells are 64 px
        // wide and the rectangle is left, top, right, bottom, so level 4 shows 256..320.
        it.Animate(it.value, it.value);
        EXPECT_EQ(it.frame, level);
        EXPECT_EQ(it.sprite.GetSubRect(), (IntRect{64 * level, 0, 64 * level + 64, 64})) << level;
    }
}

TEST_F(ItemsTest, AnimateLoopsWithinRange) {
    CreateItem(0, 0, ITEM_BOMB_FRAGMENT);
    ItemClass& it = Item[0];
    it.frame = 2;
    // Frame 2 steps to 3. On the next call, reaching last sends it back to first, and cell 1 of a
    // 36 px fragment is 36..72.
    it.Animate(1, 4);
    EXPECT_EQ(it.frame, 3);
    it.Animate(1, 4);  // reaches `last`: back to `first`
    EXPECT_EQ(it.frame, 1);
    EXPECT_EQ(it.sprite.GetSubRect(), (IntRect{36, 0, 72, 36}));
}

TEST_F(ItemsTest, KillObjsEmptiesPoolsButKeepsCursorsLasersAndMenuTexts) {
    // Every slot up to each inclusive limit is marked alive, so a slot that KILL_OBJS missed would
    // show below.
    for (int k = 0; k <= PATI_LIMIT; ++k) Pati[k].alive = 1;
    for (int k = 0; k <= FPATI_LIMIT; ++k) fPati[k].alive = 1;
    for (int k = 0; k <= ITEM_LIMIT; ++k) Item[k].alive = true;
    for (int k = 0; k <= PARTICLE_LIMIT; ++k) Particle[k].alive = 1;
    for (int k = 0; k <= BEMITTER_LIMIT; ++k) BEmitter[k].alive = 1;
    for (int k = 0; k <= EMITTER_LIMIT; ++k) Emitter[k].alive = 1;
    for (int k = 0; k <= VIHU_WALK; ++k) vihu[k].alive = 1;
    for (int k = 0; k <= POMO_WALK; ++k) Pomo[k].alive = 1;
    for (int k = 0; k <= BOMBABLE_LIMIT; ++k) Bomb_target[k].alive = 1;
    for (int k = 0; k <= FLYTXT_LIMIT; ++k) F_text[k].alive = true;
    for (int k = 0; k <= SMOLDER_LIMIT; ++k) Smolder[k].alive = 1;
    Laser[7].alive = 1;
    mText[3].alive = true;
    aITEM = 57;
    aAMMUS = 12;
    aSMOLDER = 33;

    KILL_OBJS();

    // Generic lambda, so the same check works on every pool type.
    auto none = [](auto& pool, int last) {
        for (int k = 0; k <= last; ++k)
            if (pool[k].alive) return false;
        return true;
    };
    EXPECT_TRUE(none(Pati, PATI_LIMIT));
    EXPECT_TRUE(none(fPati, FPATI_LIMIT));
    EXPECT_TRUE(none(Item, ITEM_LIMIT));
    EXPECT_TRUE(none(Particle, PARTICLE_LIMIT));
    EXPECT_TRUE(none(BEmitter, BEMITTER_LIMIT));
    EXPECT_TRUE(none(Emitter, EMITTER_LIMIT));
    EXPECT_TRUE(none(vihu, VIHU_WALK));
    EXPECT_TRUE(none(Pomo, POMO_WALK));
    EXPECT_TRUE(none(Bomb_target, BOMBABLE_LIMIT));
    EXPECT_TRUE(none(F_text, FLYTXT_LIMIT));
    EXPECT_TRUE(none(Smolder, SMOLDER_LIMIT));
    EXPECT_TRUE(Laser[7].alive);
    EXPECT_TRUE(mText[3].alive);
    EXPECT_EQ(aITEM, 57);
    EXPECT_EQ(aAMMUS, 12);
    EXPECT_EQ(aSMOLDER, 33);

    // The cursor kept its value of 57, so the next item goes to slot 57.
    CreateItem(0, 0, ITEM_MEDAL);  // continues after the last slot used
    EXPECT_TRUE(Item[57].alive);
    EXPECT_EQ(aITEM, 58);
}
