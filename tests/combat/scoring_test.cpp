/*
 * Checks the scoring helpers against fixed tables: distance multiplier steps, chain bonus growth
 * and medal bonus per level.
 */
#include <gtest/gtest.h>

#include "combat/scoring.h"

// The multiplier is 10 minus whole 50-pixel steps of distance, never below 1, e.g. 449.9 gives 2
// and 450 gives 1. The order of the points and the last argument do not change it.
TEST(Scoring, MultiplierStepsEveryFiftyPixelsWithStrictBounds) {
    struct Case {
        float d;
        int expected;
    } cases[] = {
        {0, 10},   {49.9f, 10}, {50, 9},   {99.9f, 9}, {100, 8}, {150, 7}, {200, 6}, {250, 5},
        {300, 4},  {350, 3},    {400, 2},  {449.9f, 2}, {450, 1}, {2000, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetMultiplier(100, 200, 100 + c.d, 200, 0), c.expected) << "distance " << c.d;
        EXPECT_EQ(GetMultiplier(100 + c.d, 200, 100, 200, 99), c.expected) << "reversed, distance " << c.d;
    }
    // Diagonal: 30-40-50 triangle lands exactly on the bound.
    EXPECT_EQ(GetMultiplier(0, 0, 30, 40, 0), 9);
}

// The bonus is 500 per link after the first, capped at 5000 from 11 links; 1 or fewer links give
// 0.
TEST(Scoring, ChainBonusGrowsToElevenLinks) {
    struct Case {
        int n, expected;
    } cases[] = {{-7, 0}, {0, 0}, {1, 0}, {2, 500}, {3, 1000}, {10, 4500}, {11, 5000}, {12, 5000}, {40, 5000}};
    for (const Case& c : cases) EXPECT_EQ(GetBonus(c.n), c.expected) << c.n;
}

// Levels 0..9 read a table; anything outside, including 10 and -1, gives 100.
TEST(Scoring, MedalBonusByLevel) {
    const int expected[] = {100, 250, 500, 750, 1000, 5000, 10000, 15000, 20000, 20000, 100};
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(GetMedalBonus(n), expected[n]) << n;
    EXPECT_EQ(GetMedalBonus(-1), 100);
    EXPECT_EQ(GetMedalBonus(1000), 100);
}
