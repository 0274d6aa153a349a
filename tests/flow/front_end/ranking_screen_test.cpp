// The ranking screen: switching tables, the rows of a table and the stage labels.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "persistence/scores.h"
#include "screen_driver.h"

namespace {
// The fixture puts ranking_mode back to 0 after each test, because the chosen table is global
// state that outlives a visit to the screen. The last test relies on that persistence, so without
// the reset the table would leak into later tests.
class RankingScreen : public ScreenDriver {
protected:
    void TearDown() override {
        ranking_mode = 0;
        ScreenDriver::TearDown();
    }
};
}  // namespace

// Left cycles NORMAL to NOVICE to DEATH and back to NORMAL, Right walks the same ring the other
// way, and Up changes nothing. Each result is checked both in ranking_mode and in the title drawn
// at (270, 67).
TEST_F(RankingScreen, LeftAndRightCycleTheTables) {
    struct Case {
        int start;
        Key key;
        int want;
        const char* title;
    };
    const Case cases[] = {
        {MODE_NORMAL, Key::Left, MODE_NOVICE, "NOVICE"}, {MODE_NOVICE, Key::Left, MODE_DEATH, "DEATH"},
        {MODE_DEATH, Key::Left, MODE_NORMAL, "NORMAL"},  {MODE_NORMAL, Key::Right, MODE_DEATH, "DEATH"},
        {MODE_DEATH, Key::Right, MODE_NOVICE, "NOVICE"}, {MODE_NOVICE, Key::Up, MODE_NOVICE, "NOVICE"},
    };
    for (const Case& c : cases) {
        // Packs the start table and the key into one number so a failing case can be told apart in
        // the output.
        SCOPED_TRACE(c.start * 10 + int(c.key));
        // Each case sets the layer again so that every press runs on the ranking screen.
        menulayer = MENU_RANKING;
        ranking_mode = c.start;
        Press(c.key);
        EXPECT_EQ(ranking_mode, c.want);
        EXPECT_EQ(TextAt(270, 67), c.title);
    }
}

TEST_F(RankingScreen, ShowsTheTableAndLeavesWithRankingSelected) {
    ASSERT_TRUE(Generate_scores());
    Load_score_data();
    // Entries 20 to 23 feed the first four DEATH rows checked below, so they are overwritten with
    // the two special markers, zero and a negative value to check how each label is drawn.
    SCORE_CHART_STAGE[20] = CHART_STAGE_ALL;
    SCORE_CHART_STAGE[21] = CHART_STAGE_ALL_PLUS;
    SCORE_CHART_STAGE[22] = 0;
    SCORE_CHART_STAGE[23] = -3;
    menulayer = MENU_RANKING;
    menuCursor = MAIN_ITEM_RANKING;
    ranking_mode = MODE_NORMAL;
    Frame();
    // Place, name, score and ship; every column but the place sways by up to 5 pixels.
    for (int p : {0, 9}) {
        // Rows are 35 pixels apart from 145, so row 0 sits at 145 and row 9 at 460.
        const float y = 145.f + 35 * p;
        EXPECT_EQ(TextIn(y, 120, 120), std::to_string(p + 1));
        EXPECT_EQ(TextIn(y, 215, 225), "TBX");
        EXPECT_EQ(TextIn(y, 295, 305), std::to_string(100000 - 1000 * p));
        EXPECT_EQ(TextIn(y, 485, 495), std::to_string(SCORE_CHART_SHIPS[p]));
    }
    ranking_mode = MODE_DEATH;
    Frame();
    EXPECT_EQ(TextIn(145, 585, 595), "ALL");
    EXPECT_EQ(TextIn(180, 585, 595), "ALL+");
    EXPECT_EQ(TextIn(215, 585, 595), "0");
    EXPECT_EQ(TextIn(250, 585, 595), "-3");

    // X leaves for the main menu with the cursor back on the ranking item.
    Press(Key::X);
    EXPECT_EQ(menulayer, MENU_MAIN);
    EXPECT_EQ(menuCursor, MAIN_ITEM_RANKING);
    EXPECT_EQ(ranking_mode, MODE_DEATH);  // the next visit opens on the same table
}
