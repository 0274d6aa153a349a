// The menu frame, the main menu, the exits, the views by aspect and the start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/drawables.h"
#include "flow/flow_fixture.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/menu_frame.h"
#include "flow/host.h"
#include "flow/main_routine.h"
#include "persistence/replay.h"
#include "platform/clock.h"

namespace {
// Each test gets a fresh temporary working folder, so the user files the menu writes land there
// and are removed afterwards; SetUp then puts the front-end globals back on the main menu with the
// cursor on PLAY, ship 1 and mode 1.
class MenuTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    ScriptedHost host;
    void SetUp() override {
        // Sleeps asked for through the sleeper do nothing here, so the frames run without waiting;
        // TearDown clears the sleeper again with nullptr.
        SetSleeper([](int) {});
        Running = true;
        quitAtOnce = false;
        onmenu = true;
        menulayer = MENU_MAIN;
        menudelay = 0;
        restarting_game = false;
        // -2 is the value Press uses for an input delay that has run out, so the first held key of
        // a test acts on its first frame.
        inputDelay = -2;
        menuCursor = MAIN_ITEM_PLAY;
        Player.shipType = 1;
        gamemode = 1;
    }
    void TearDown() override {
        SetSleeper(nullptr);
        Running = true;
        onmenu = true;
    }
    // Queues one scripted frame of held keys and window events and runs a single menu frame on it.
    void Frame(std::vector<Key> held = {}, std::vector<WindowEvent> events = {}) {
        host.Queue(ScriptedFrame{held, events});
        RunMenuFrame(host);
    }
    // One frame with a key held, after the input delay has run out.
    void Press(Key k) {
        inputDelay = -2;
        Frame({k});
    }
};
}  // namespace

TEST_F(MenuTest, MainMenuCursorAndShip) {
    struct Case {
        const char* name;
        int cursor, ship;
        Key key;
        int wantCursor, wantShip;
    };
    const Case cases[] = {
        {"up on PLAY stays", MAIN_ITEM_PLAY, 1, Key::Up, MAIN_ITEM_PLAY, 1},
        {"down on EXIT stays", MAIN_ITEM_EXIT, 1, Key::Down, MAIN_ITEM_EXIT, 1},
        {"down", MAIN_ITEM_PLAY, 1, Key::Down, MAIN_ITEM_PRACTICE, 1},
        {"left on ship 1 gives ship 4", MAIN_ITEM_PLAY, 1, Key::Left, MAIN_ITEM_PLAY, 4},
        {"right on ship 4 gives ship 1", MAIN_ITEM_PLAY, 4, Key::Right, MAIN_ITEM_PLAY, 1},
        {"right", MAIN_ITEM_PLAY, 2, Key::Right, MAIN_ITEM_PLAY, 3},
        {"cancel goes to EXIT without quitting", MAIN_ITEM_RANKING, 1, Key::X, MAIN_ITEM_EXIT, 1},
    };
    // Cursor moves stop at PLAY and at EXIT, while the ship wraps: Left on ship 1 gives 4 and
    // Right on ship 4 gives 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menuCursor = c.cursor;
        Player.shipType = c.ship;
        menuScroll = 400;
        Press(c.key);
        if (c.ship != c.wantShip) { EXPECT_EQ(menuScroll, 0); }  // the panel slides in again
        Frame();  // the type wraps into 1..4 at the head of the next frame
        EXPECT_EQ(menuCursor, c.wantCursor);
        EXPECT_EQ(Player.shipType, c.wantShip);
        EXPECT_TRUE(Running);
        EXPECT_EQ(menulayer, MENU_MAIN);
    }
}

// Holding X gives a cancel on frames 0, 11, 22 and 33, one every 11 frames, while holding Down
// moves the cursor every 8 frames; the cursor and the input delay are reset between the two runs
// because the cancels have moved the cursor to EXIT.
TEST_F(MenuTest, HeldKeysRepeatAfterTheirDelays) {
    std::vector<int> confirms, moves;
    for (int f = 0; f < 40; ++f) {
        Frame({Key::X});
        if (menu_input == MENU_INPUT_CANCEL) confirms.push_back(f);
    }
    EXPECT_EQ(confirms, (std::vector<int>{0, 11, 22, 33}));
    menuCursor = MAIN_ITEM_PLAY;
    inputDelay = -2;
    for (int f = 0; f < 40; ++f) {
        int before = menuCursor;
        Frame({Key::Down});
        if (menuCursor != before) moves.push_back(f);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 8, 16, 24, 32}));
}

// Confirm sets menudelay to 1, and the game starts on the 30th frame counting the press; Down held
// through the fade leaves the cursor on PLAY, but Num3 still switches to mode 3, which shows as
// DEATH with LIVES at 2.
TEST_F(MenuTest, PlayStartsTheGameAfterTheFade) {
    Press(Key::Z);
    EXPECT_EQ(menudelay, 1);
    int frames = 1;
    while (onmenu && frames < 100) {
        // Input is not read during the fade; the mode keys still are.
        Frame({Key::Down, Key::Num3});
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    EXPECT_FALSE(onmenu);
    EXPECT_EQ(menuCursor, MAIN_ITEM_PLAY);
    EXPECT_EQ(gamemode, 3);
    EXPECT_TRUE(SHINUGAYOI);
    EXPECT_EQ(MenuModeStr.GetText(), "DEATH");
    EXPECT_EQ(LIVES, 2);
}

// With restarting_game set, the menu hands over to the game in one frame and clears the flag.
TEST_F(MenuTest, RestartStartsAtOnce) {
    restarting_game = true;
    Frame();
    EXPECT_FALSE(onmenu);
    EXPECT_FALSE(restarting_game);
}

TEST_F(MenuTest, EscapeSavesEverythingAndEndsAtOnce) {
    // Escape arrives as a key event, not a held key; it ends the program inside the frame, so
    // nothing is displayed and all three user files are written.
    Frame({}, {WindowEvent{WindowEvent::KeyPressed, Key::Escape}});
    EXPECT_FALSE(Running);
    EXPECT_TRUE(host.Closed());
    EXPECT_EQ(host.Displays(), 0);
    for (const char* f : {"scores.dat", "settings.dat", "default_name.txt"})
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
}

TEST_F(MenuTest, ExitSavesScoresAndSettingsOnly) {
    // Choosing EXIT writes scores and settings, but unlike Escape it does not write
    // default_name.txt.
    menuCursor = MAIN_ITEM_EXIT;
    Press(Key::Z);
    EXPECT_FALSE(Running);
    EXPECT_TRUE(host.Closed());
    EXPECT_TRUE(std::filesystem::exists("scores.dat"));
    EXPECT_TRUE(std::filesystem::exists("settings.dat"));
    EXPECT_FALSE(std::filesystem::exists("default_name.txt"));
}

// Windowed, the view is always 800 by 600. Fullscreen, aspect 1 widens it to 1068 by 600 (from
// -134 to 934) and aspect 2 to 960 by 600 (from -80 to 880), each centred on the 800-wide area.
// ScreenRectByAspect also writes the clamped aspect back: 7 becomes 2 and -3 becomes 0.
TEST(FrontEnd, ViewByAspect) {
    struct Case {
        bool fullscreen;
        int aspect, wantAspect;
        FloatRect want;
    };
    const Case cases[] = {
        {false, 0, 0, {0, 0, 800, 600}},     {false, 1, 1, {0, 0, 800, 600}},
        {false, 2, 2, {0, 0, 800, 600}},     {false, 7, 2, {0, 0, 800, 600}},
        {true, 0, 0, {0, 0, 800, 600}},      {true, 1, 1, {-134, 0, 934, 600}},
        {true, 2, 2, {-80, 0, 880, 600}},    {true, 7, 2, {-80, 0, 880, 600}},
        {true, -3, 0, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        // The window decides, not the option (which may be switched but not yet applied).
        fullscreenWindow = c.fullscreen;
        opt_fullscreen = !c.fullscreen;
        widescreen = c.aspect;
        FloatRect r = ScreenRectByAspect();
        EXPECT_EQ(widescreen, c.wantAspect);
        EXPECT_EQ(r.left, c.want.left);
        EXPECT_EQ(r.right, c.want.right);
        EXPECT_EQ(r.top, c.want.top);
        EXPECT_EQ(r.bottom, c.want.bottom);
    }
    // These globals are shared with other tests, so they go back to windowed with aspect 0.
    fullscreenWindow = false;
    opt_fullscreen = false;
    widescreen = 0;
}

// ResetFrontEndVisit picks the screen that a return to the front end opens. A playing replay
// always gives the replays screen; otherwise a practice gives the practice screen, a name entry is
// kept, and settings give way to the main menu. Every case clears menudelay and sets playmenu to
// 1.
TEST(FrontEnd, EachPassOpensTheRightScreen) {
    struct Case {
        int layer, practice;
        bool replay;
        int want;
    };
    const Case cases[] = {
        {MENU_SETTINGS, 0, false, MENU_MAIN},       {MENU_NAME_ENTRY, 0, false, MENU_NAME_ENTRY},
        {MENU_MAIN, 3, false, MENU_PRACTICE},       {MENU_MAIN, 3, true, MENU_REPLAYS},
        {MENU_NAME_ENTRY, 0, true, MENU_REPLAYS},
    };
    for (const Case& c : cases) {
        menulayer = c.layer;
        PRACTISE = c.practice;
        replaying = c.replay;
        menudelay = 12;
        ResetFrontEndVisit();
        EXPECT_EQ(menulayer, c.want);
        EXPECT_EQ(menudelay, 0);
        EXPECT_EQ(playmenu, 1);
    }
    PRACTISE = 0;
    replaying = false;
    menulayer = MENU_MAIN;
}

// The ship type is the sixth line of settings.dat. Out-of-range values are clamped, not wrapped as
// on the menu: 0 and -7 give 1, 9 gives 4, and having no file at all gives 1.
TEST(StartUp, WritesMissingUserFilesAndBringsTheShipIntoRange) {
    struct Case {
        const char* shipLine;
        int want;
    };
    for (const Case& c : {Case{nullptr, 1}, Case{"0", 1}, Case{"-7", 1}, Case{"9", 4}, Case{"3", 3}}) {
        // Each case starts in its own empty folder, so the no-file case really has no
        // settings.dat.
        TempWorkDir dir;
        if (c.shipLine) {
            std::ofstream f("settings.dat", std::ios::binary);
            f << "1\n1\n0\n0\n0\n" << c.shipLine << "\n0\n1\n100\n100\n";
        }
        ScriptedHost host;
        StartUp(host);
        for (const char* name : {"scores.dat", "settings.dat", "default_name.txt", "pad.txt"})
            EXPECT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_EQ(Player.shipType, c.want) << (c.shipLine ? c.shipLine : "no file");
        EXPECT_TRUE(onmenu);
        EXPECT_EQ(menuCursor, MAIN_ITEM_PLAY);
        EXPECT_EQ(host.Displays(), 1);  // the splash picture
        EXPECT_EQ(theReplay.input[0], '0');
    }
}
