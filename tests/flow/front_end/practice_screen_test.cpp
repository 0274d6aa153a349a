// The practice screen: entries unlocked by the progress, the boss list while focus is held, the start rank.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "flow/drawables.h"
#include "screen_driver.h"
#include "support/draws.h"

namespace {
// The colour of a locked practice row; open rows are drawn white.
const Color kLocked(122, 144, 160, 255);

// Each test starts on the practice screen with the cursor on row 6, the first entry, a rank of 0
// and the stage list.
class PracticeScreen : public ScreenDriver {
protected:
    void SetUp() override {
        ScreenDriver::SetUp();
        menulayer = MENU_PRACTICE;
        menuCursor = 6;
        PRACTISE_RANK = 0;
        bossPractise = false;
    }
    void TearDown() override {
        gameProgress = 0;
        PRACTISE_RANK = 0;
        bossPractise = false;
        ScreenDriver::TearDown();
    }
};
}  // namespace

// Row 6 is stage or boss 1 and row 11 is number 6. Stage k opens once gameProgress is at least k-1
// and boss k once it is at least k; starting one sets PRACTISE to k, or to 10+k for a boss.
// Holding LShift shows and starts the boss list.
TEST_F(PracticeScreen, EntriesUnlockWithProgress) {
    struct Case {
        int progress;
        bool focus;
        int cursor;
        int wantPractise;  // 0: locked, nothing starts
        const char* shown;
    };
    const Case cases[] = {
        {0, false, 6, 1, "STAGE 1"},  {0, false, 7, 0, "STAGE 2"}, {0, true, 6, 0, "STAGE 1"},
        {1, true, 6, 11, "BOSS 1"},   {1, false, 7, 2, "STAGE 2"}, {5, false, 11, 6, "STAGE 6"},
        {5, true, 11, 0, "STAGE 6"},  {6, true, 11, 16, "BOSS 6"}, {3, true, 9, 0, "STAGE 4"}, {4, true, 9, 14, "BOSS 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "progress " << c.progress << " focus " << c.focus << " cursor "
                                          << c.cursor);
        gameProgress = c.progress;
        menuCursor = c.cursor;
        menudelay = 0;
        PRACTISE = 0;
        replaying = true;
        if (c.focus)
            Press({Key::LShift, Key::Z});
        else
            Press(Key::Z);
        const bool open = c.wantPractise != 0;
        EXPECT_FALSE(replaying);  // any Confirm here ends the replay mode
        EXPECT_EQ(bossPractise, c.focus);
        EXPECT_EQ(menudelay, open ? 1 : 0);
        EXPECT_EQ(PRACTISE, c.wantPractise);
        // Rows are 30 units apart: row 6 is read at y 178, and RETURN at 358 is row 12.
        const float y = 30.f * c.cursor - 2;
        EXPECT_EQ(TextAt(170, y), c.shown);
        EXPECT_EQ(ColourAt(170, y), open ? Color::White() : kLocked);
        EXPECT_EQ(TextAt(130, 358), "RETURN");
    }
}

// In mode 1 each press moves the rank by 200000 between 0 and 10000000, so 51 Rights from 0 stop
// at the top. The meter is 400 wide at the top, so 5200000 gives 208. The mode 2 and mode 3 cases
// end at 0 and at 10000000 whatever the key.
TEST_F(PracticeScreen, RankStepsAndClamps) {
    struct Case {
        int mode;
        double start;
        Key key;
        int presses;
        double want;
        int meter;  // width of the meter
    };
    const Case cases[] = {
        {1, 0, Key::Right, 51, 10000000, 400}, {1, 0, Key::Left, 1, 0, 0},
        {1, 5000000, Key::Right, 1, 5200000, 208}, {2, 5000000, Key::Right, 1, 0, 0},
        {3, 0, Key::Left, 1, 10000000, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " from " << c.start);
        gamemode = c.mode;
        PRACTISE_RANK = c.start;
        PressTimes(c.key, c.presses);
        EXPECT_EQ(PRACTISE_RANK, c.want);
        EXPECT_EQ(RankmeterSpr.GetSubRect().right, c.meter);
    }
}

// The list chosen at the Confirm stays through the fade, whether LShift is then pressed or
// released; setting menudelay back to 0 ends that, and a frame without LShift shows the stages
// again.
TEST_F(PracticeScreen, ListIsKeptDuringTheStartAndCancelReturns) {
    gameProgress = 6;
    Press(Key::Z);  // stage 1, without focus
    ASSERT_EQ(menudelay, 1);
    for (int f = 0; f < 5; ++f) Frame({Key::LShift});
    EXPECT_FALSE(bossPractise);
    EXPECT_EQ(PRACTISE, 1);

    menudelay = 0;
    Press({Key::LShift, Key::Z});
    ASSERT_EQ(PRACTISE, 11);
    for (int f = 0; f < 5; ++f) Frame();
    EXPECT_TRUE(bossPractise);

    menudelay = 0;
    Frame();
    EXPECT_FALSE(bossPractise);  // released: the stage list again
    // After eight Downs from row 6 the cursor stops at row 12, RETURN, and Cancel leaves for the
    // main menu with PRACTICE selected.
    PressTimes(Key::Down, 8);
    EXPECT_EQ(menuCursor, 12);
    Press(Key::X);
    EXPECT_EQ(menulayer, MENU_MAIN);
    EXPECT_EQ(menuCursor, MAIN_ITEM_PRACTICE);
}

// The run's first frame must start from the fresh seed plus the game start's own draws, whatever the rank meter
// does in the menu frame that starts the game.
TEST_F(PracticeScreen, GameStartFrameDrawsNothingBesidesTheStart) {
    for (double rank : {0.0, 4000000.0, 9000000.0}) {
        SCOPED_TRACE(::testing::Message() << "rank " << rank);
        onmenu = true;
        menudelay = 0;
        PRACTISE = 0;
        menuCursor = 6;
        PRACTISE_RANK = rank;
        Press(Key::Z);
        ASSERT_EQ(PRACTISE, 1);
        for (int f = 0; f < 40 && onmenu; ++f) Frame();
        ASSERT_FALSE(onmenu);
        // The reached state is kept while random_state is set to 1 to build fromSeed, and is then
        // put back; Count(5000) must give 2201 for every starting rank.
        const std::uint32_t reached = random_state;
        random_state = 1;
        DrawCounter fromSeed;
        random_state = reached;
        EXPECT_EQ(fromSeed.Count(5000), 2201);
    }
}
