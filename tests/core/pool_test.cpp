/*
 * Checks PoolTake's cursor rules, then shows that a full pool wraps to slot 0 even while that slot
 * is alive, and that ResetAllPools clears it.
 */
#include <gtest/gtest.h>

#include "combat/pools.h"

TEST(PoolTake, RingCursorRules) {
    struct Case {
        // Slots run from 0 to limit inclusive. A cursor of 10 with limit 10 still yields slot 10,
        // while -3 or 11 wrap to slot 0, and the cursor then moves to 1.
        int cursor, limit, slot, after;
    } cases[] = {
        {-3, 10, 0, 1}, {11, 10, 0, 1}, {10, 10, 10, 11}, {4, 10, 4, 5}, {0, 0, 0, 1}, {1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        int cur = c.cursor;
        EXPECT_EQ(PoolTake(cur, c.limit), c.slot) << c.cursor;
        EXPECT_EQ(cur, c.after) << c.cursor;
    }
}

TEST(PoolTake, FullPoolOverwritesOldestLiveSlot) {
    int cur = 0;
    for (int k = 0; k <= SMOLDER_LIMIT; ++k) Smolder[PoolTake(cur, SMOLDER_LIMIT)].alive = true;
    EXPECT_EQ(cur, SMOLDER_LIMIT + 1);
    int slot = PoolTake(cur, SMOLDER_LIMIT);
    EXPECT_EQ(slot, 0);
    EXPECT_TRUE(Smolder[slot].alive);  // taken while still alive: the creator overwrites it
    ResetAllPools();
    EXPECT_FALSE(Smolder[0].alive);
}
