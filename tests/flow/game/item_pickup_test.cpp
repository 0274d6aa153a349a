// The item loop: collection by the ship, the medal chain and its fall, items lost off the bottom.
#include <gtest/gtest.h>

#include "combat/item.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/game/game_frame.h"

namespace {
// One live item of `type` at (x, y); the ship stands at (400, 400).
ItemClass& PlaceItem(int type, int value, float x, float y) {
    // Pools are reset first so Item[5] is the only live item and no fly text is left from before;
    // a radius of 40 puts a ship 10 px away well inside pickup range.
    ResetAllPools();
    Player.sprite.SetPosition(400, 400);
    ItemClass& it = Item[5];
    it.alive = true;
    it.type = type;
    it.value = value;
    it.radius = 40;
    it.sprite.SetPosition(x, y);
    return it;
}

int LiveFlyTexts() {
    int n = 0;
    for (const FlyTextClass& t : F_text) n += t.alive ? 1 : 0;
    return n;
}
}  // namespace

TEST(ItemPickup, MedalChain) {
    struct Case {
        const char* name;
        int type, chain, level;
        int wantScore, wantChain;
        double wantRank;
    };
    // Rank rises by 1000 for each link of the chain held before the pickup (3000 for 3, 9000 for
    // 9), or by 400 for a ground medal (1200 for 3). A medal whose level matches the chain extends
    // it, a lower level resets the chain to that level, and 9 is the top, so an 8 on a chain of 8
    // leaves 8. The score follows the level: 100 for 0, 500 for 2, 750 for 3, 20000 for 8 and 9.
    const Case cases[] = {
        {"level 3 on a chain of 3", ITEM_MEDAL, 3, 3, 750, 4, 3000},
        {"first medal", ITEM_MEDAL, 0, 0, 100, 1, 0},
        {"chain of 8, medal 8: the top falls back", ITEM_MEDAL, 8, 8, 20000, 8, 8000},
        {"chain of 8, medal 9 reaches the top", ITEM_MEDAL, 8, 9, 20000, 9, 8000},
        {"chain of 9, an older medal drops it", ITEM_MEDAL, 9, 2, 500, 2, 9000},
        {"chain of 9, medal 9 keeps it", ITEM_MEDAL, 9, 9, 20000, 9, 9000},
        {"ground medal raises the rank less", ITEM_GROUND_MEDAL, 3, 3, 750, 4, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceItem(c.type, c.level, 410, 400);
        MEDALVALUE = c.chain;
        SCORE = 0;
        RANK = 0;
        UpdateItems();
        EXPECT_FALSE(Item[5].alive);
        EXPECT_EQ(SCORE, c.wantScore);
        EXPECT_EQ(MEDALVALUE, c.wantChain);
        EXPECT_DOUBLE_EQ(RANK, c.wantRank);
        EXPECT_EQ(LiveFlyTexts(), 1);
    }
}

TEST(ItemPickup, LostMedalsBreakTheChainOnlyOverThePlayfield) {
    struct Case {
        int type;
        float x;
        int wantChain;
    };
    // The items sit at y 621, below the screen. x 0 and 800 count as past the playfield's edges
    // and leave the chain alone, while x 1 and 799 are over it; a lost ground medal also breaks
    // the chain, a lost fragment never does.
    const Case cases[] = {
        {ITEM_MEDAL, 0, 5},   {ITEM_MEDAL, 800, 5},       {ITEM_MEDAL, 1, 0},
        {ITEM_MEDAL, 799, 0}, {ITEM_GROUND_MEDAL, 400, 0}, {ITEM_BOMB_FRAGMENT, 400, 5},
    };
    for (const Case& c : cases) {
        PlaceItem(c.type, 1, c.x, 621);
        MEDALVALUE = 5;
        UpdateItems();
        EXPECT_FALSE(Item[5].alive);
        EXPECT_EQ(MEDALVALUE, c.wantChain) << "type " << c.type << " at x " << c.x;
    }
}

TEST(ItemPickup, FragmentsAndExtends) {
    PlaceItem(ITEM_BOMB_FRAGMENT, 10, 400, 400);
    BOMB_FRAGMENTS[0] = 150;
    SCORE = 0;
    RANK = 0;
    UpdateItems();
    EXPECT_EQ(BOMB_FRAGMENTS[0], 151);  // the HUD brings it back to 150
    EXPECT_EQ(SCORE, 10);
    EXPECT_DOUBLE_EQ(RANK, 25);

    PlaceItem(ITEM_EXTEND, 0, 400, 400);
    // At 5 lives the extend becomes 5000 points with no fly text; at 2 it gives a life and one fly
    // text.
    LIVES = 5;
    SCORE = 0;
    UpdateItems();
    EXPECT_EQ(LIVES, 5);
    EXPECT_EQ(SCORE, 5000);
    EXPECT_EQ(LiveFlyTexts(), 0);

    PlaceItem(ITEM_EXTEND, 0, 400, 400);
    LIVES = 2;
    UpdateItems();
    EXPECT_EQ(LIVES, 3);
    EXPECT_EQ(LiveFlyTexts(), 1);
}

TEST(ItemPickup, MotionAndFall) {
    Stage.scrollSpeed = 2;
    xRANK = 0.5f;
    struct Case {
        int type;
        float x, vy, gravity;
        float wantX, wantY, wantVy;
    };
    // A medal moves by its old vy before gravity is added: -4 takes y from 100 to 96 and leaves vy
    // at -3.5, while 7 takes it to 107 and the new 7.5 is capped to 6.5. Near the edges x is
    // pushed 3 px inward. The ground medal moves with the scroll speed of 2 while its vy still
    // takes gravity.
    const Case cases[] = {
        {ITEM_MEDAL, 300, -4, 0.5f, 300, 96, -3.5f},
        {ITEM_MEDAL, 795, 7, 0.5f, 792, 107, 6.5f},  // pushed in from the edge; the fall is capped at 6 + xRANK
        {ITEM_MEDAL, 5, 0, 0, 8, 100, 0},
        {ITEM_GROUND_MEDAL, 300, -4, 0.1f, 300, 102, -3.9f},
        {ITEM_BOMB_FRAGMENT, 300, 1, 0, 300, 102, 1},
        {ITEM_EXTEND, 300, 1, 0, 300, 100.5f, 1},
    };
    for (const Case& c : cases) {
        ItemClass& it = PlaceItem(c.type, 1, c.x, 100);
        it.vy = c.vy;
        it.gravity = c.gravity;
        UpdateItems();
        EXPECT_TRUE(it.alive);
        EXPECT_FLOAT_EQ(it.sprite.GetPosition().x, c.wantX) << "type " << c.type;
        EXPECT_FLOAT_EQ(it.sprite.GetPosition().y, c.wantY) << "type " << c.type;
        EXPECT_FLOAT_EQ(it.vy, c.wantVy) << "type " << c.type;
    }
    Stage.scrollSpeed = 0;
    xRANK = 0;
}
