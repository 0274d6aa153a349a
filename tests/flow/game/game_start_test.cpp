// The game start: lives, rank and the ship's first place by mode and practice; the bullet colour brought into range.
#include <gtest/gtest.h>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/session.h"

TEST(GameStart, LivesRankAndShipByModeAndPractice) {
    struct Case {
        const char* name;
        int mode, practice;
        double practiceRank;
        int wantLives;
        double wantRank;
        float wantY;
        bool inPlay;
    };
    // In each row the expected y is 1000 when the ship must fly in and 450 when it starts in play.
    // The three plain modes start with 2, 4 and 2 lives and rank 0 whatever practiceRank says,
    // while both practice rows get five lives and take practiceRank as the rank.
    const Case cases[] = {
        {"normal", 1, 0, 3000000, 2, 0, 1000, false},
        {"novice", 2, 0, 0, 4, 0, 1000, false},
        {"death", 3, 0, 0, 2, 0, 1000, false},
        {"novice practice still has five", 2, 3, 4000000, 5, 4000000, 450, true},
        {"boss practice", 1, 11, 2000000, 5, 2000000, 450, true},
    };
    TempWorkDir dir;
    HeadlessSession s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sentinels -1 and 123 show that Start sets both values, rather than a row passing on
        // what the row before left behind.
        LIVES = -1;
        RANK = 123;
        s.Start(GameSetup{2, c.mode, c.practice, c.practiceRank, false, false, 0});
        EXPECT_EQ(LIVES, c.wantLives);
        EXPECT_DOUBLE_EQ(RANK, c.wantRank);
        EXPECT_EQ(BOMB_FRAGMENTS[0], 60);
        EXPECT_EQ(Player.sprite.GetPosition().x, 400);
        EXPECT_EQ(Player.sprite.GetPosition().y, c.wantY);
        EXPECT_EQ(bool(Player.inPlay), c.inPlay);
        EXPECT_EQ(bool(Player.entering), !c.inPlay);
        EXPECT_EQ(Player.invulnTimer, 120);
    }
}

TEST(GameStart, BulletColourOutOfRangeBecomesYellow) {
    TempWorkDir dir;
    HeadlessSession s;
    // 7 and 5 lie above the range and must come back as 0; 4 is the highest value kept as it is.
    for (int colour : {7, 5, 4}) {
        bulletcolor = colour;
        s.Start(GameSetup{1, 1, 0, 0, false, false, 0});
        EXPECT_EQ(bulletcolor, colour > 4 ? 0 : colour) << colour;
    }
    bulletcolor = 0;
}
