// The settings screen: each row's change with its wraps and clamps, the values shown, and leaving it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/globals.h"
#include "persistence/default_name.h"
#include "persistence/settings.h"
#include "screen_driver.h"

namespace {
// The rows under test write shared globals (fullscreen, vsync, volumes, bullet colour, aspect), so
// each test restores them before the base teardown runs.
class SettingsScreen : public ScreenDriver {
protected:
    void TearDown() override {
        opt_fullscreen = opt_fullscreen_old = false;
        fullscreenWindow = false;
        vsync_opt = false;
        musicVolume = soundVolume = 100;
        bulletcolor = 0;
        widescreen = 0;
        ScreenDriver::TearDown();
    }
};

// Wraps a global of any type as a float setter and getter, so a single case table can drive int,
// bool and float rows alike.
struct Option {
    std::function<void(float)> set;
    std::function<float()> get;
};
// The setter truncates the float to int.
Option Int(int& v) {
    return {[&v](float x) { v = int(x); }, [&v] { return float(v); }};
}
// Any nonzero value sets true, and the getter gives back 1 or 0.
Option Bool(bool& v) {
    return {[&v](float x) { v = x != 0; }, [&v] { return v ? 1.f : 0.f; }};
}
Option Float(float& v) {
    return {[&v](float x) { v = x; }, [&v] { return v; }};
}
}  // namespace

TEST_F(SettingsScreen, RowsChangeWrapAndClamp) {
    struct Case {
        const char* name;
        int row;
        Option option;
        float start;
        Key key;
        float want;
        float valueX, valueY;
        const char* shown;
    };
    // Difficulty cycles 1 to 3 and wraps, and a 0 loaded from the file goes to 1 on Right. Colour
    // wraps over 0 to 4. Volumes move in steps of 5 and stay within 0 to 200, so 190 becomes 195
    // and 200 stays. Row 16 is RETURN and ignores Left.
    const Case cases[] = {
        {"difficulty right", 6, Int(gamemode), 1, Key::Right, 2, 320, 120, "Novice"},
        {"difficulty right from DEATH wraps", 6, Int(gamemode), 3, Key::Right, 1, 320, 120, "Normal"},
        {"difficulty left from Normal wraps", 6, Int(gamemode), 1, Key::Left, 3, 320, 120, "DEATH"},
        {"difficulty 0 from the file, right", 6, Int(gamemode), 0, Key::Right, 1, 320, 120, "Normal"},
        {"colour right from CUSTOM", 7, Int(bulletcolor), 4, Key::Right, 0, 320, 150, "YELLOW"},
        {"colour left from YELLOW", 7, Int(bulletcolor), 0, Key::Left, 4, 320, 150, "CUSTOM"},
        {"colour out of range is shown in range", 7, Int(bulletcolor), 9, Key::Up, 4, 320, 150, "CUSTOM"},
        {"glow right switches off", 8, Bool(BULLET_GLOW_ON), 1, Key::Right, 0, 320, 180, "OFF"},
        {"replays left switches on", 9, Bool(opt_savereplays), 0, Key::Left, 1, 320, 210, "ON"},
        {"fullscreen left switches on", 10, Bool(opt_fullscreen), 0, Key::Left, 1, 320, 240, "ON"},
        {"aspect right from 16:9 wraps", 11, Int(widescreen), 2, Key::Right, 0, 330, 270, "4:3"},
        {"aspect left from 4:3 wraps", 11, Int(widescreen), 0, Key::Left, 2, 330, 270, "16:9"},
        {"vsync left switches on", 12, Bool(vsync_opt), 0, Key::Left, 1, 320, 300, "ON"},
        {"default name right switches off", 13, Bool(using_default_name), 1, Key::Right, 0, 400, 330, "OFF"},
        {"music right at 200 stays", 14, Float(musicVolume), 200, Key::Right, 200, 400, 360, "200"},
        {"music right", 14, Float(musicVolume), 190, Key::Right, 195, 400, 360, "195"},
        {"sfx left at 0 stays", 15, Float(soundVolume), 0, Key::Left, 0, 400, 390, "0"},
        {"sfx left", 15, Float(soundVolume), 100, Key::Left, 95, 400, 390, "95"},
        {"return ignores left", 16, Float(soundVolume), 100, Key::Left, 100, 400, 390, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menulayer = MENU_SETTINGS;
        menuCursor = c.row;
        c.option.set(c.start);
        // Press clears the input delay first, so the key acts on this frame.
        Press(c.key);
        // For the colour of 9 with Up, the want of 4 shows the stored value itself is brought back
        // into range, not only the label.
        EXPECT_EQ(c.option.get(), c.want);
        EXPECT_EQ(TextAt(c.valueX, c.valueY), c.shown);
        // No change of value ever leaves the screen.
        EXPECT_EQ(menulayer, MENU_SETTINGS);
    }
    // Only the vsync case touches vertical sync, and the host recorded it at once while still on
    // the screen.
    EXPECT_EQ(host.vsync, std::optional<bool>(true));  // vertical sync follows at once
}

TEST_F(SettingsScreen, DifficultyZeroShowsNoValue) {
    menulayer = MENU_SETTINGS;
    menuCursor = 6;
    gamemode = 0;
    Frame();
    // With difficulty 0 no value is drawn, yet the row's help text still appears at (130, 500).
    EXPECT_EQ(TextAt(320, 120), "");
    EXPECT_EQ(TextAt(130, 500), "Change difficulty level between normal/novice/death.");
}

TEST_F(SettingsScreen, LeavingSavesAndRecreatesTheWindowOnlyOnChange) {
    opt_fullscreen = opt_fullscreen_old = false;
    using_default_name = true;
    // Entered from the main menu, the screen starts on its first row.
    menuCursor = MAIN_ITEM_SETTINGS;
    Press(Key::Z);
    ASSERT_EQ(menulayer, MENU_SETTINGS);
    // Entering from the main menu always lands on row 6.
    EXPECT_EQ(menuCursor, 6);
    // Four presses take the cursor from 6 to 10, the fullscreen row. The three Downs after it
    // reach 13, the default-name row.
    PressTimes(Key::Down, 4);
    EXPECT_EQ(menuCursor, 10);
    Press(Key::Left);  // fullscreen on
    PressTimes(Key::Down, 3);
    Press(Key::Right);  // default-name saving off
    Press(Key::X);
    EXPECT_EQ(menulayer, MENU_MAIN);
    EXPECT_EQ(menuCursor, MAIN_ITEM_SETTINGS);
    // The window is made exactly once, on leaving, because fullscreen changed, and
    // opt_fullscreen_old then records the new value.
    EXPECT_EQ(host.windowsCreated, 1);
    EXPECT_TRUE(host.lastFullscreen);
    EXPECT_TRUE(opt_fullscreen_old);

    // Both files hold the new values.
    opt_fullscreen = false;
    using_default_name = true;
    Load_settings_data();
    Load_names_data();
    EXPECT_TRUE(opt_fullscreen);
    EXPECT_FALSE(using_default_name);

    // Leaving by RETURN without a change keeps the window.
    Press(Key::Z);
    ASSERT_EQ(menulayer, MENU_SETTINGS);
    // Fifteen Downs from 6 would pass 21, but the cursor stops at the last row, 16.
    PressTimes(Key::Down, 15);
    EXPECT_EQ(menuCursor, 16);
    Press(Key::Z);
    EXPECT_EQ(menulayer, MENU_MAIN);
    // Leaving by RETURN with fullscreen unchanged makes no new window, so the count stays at 1.
    EXPECT_EQ(host.windowsCreated, 1);
}

// FULLSCREEN switched on changes nothing on screen until the screen is left and the window is made again;
// a display that cannot go fullscreen gives a window, and the view stays that of a window.
TEST_F(SettingsScreen, TheViewFollowsTheWindowAsLastCreated) {
    struct Case {
        const char* name;
        bool fullscreenFails;
        FloatRect afterLeaving;
    };
    const Case cases[] = {
        {"fullscreen", false, {-134, 0, 934, 600}},
        {"fell back to a window", true, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt_fullscreen = opt_fullscreen_old = false;
        fullscreenWindow = false;
        widescreen = ASPECT_16_10;
        host.fullscreenFails = c.fullscreenFails;
        menulayer = MENU_SETTINGS;
        menuCursor = 10;
        Press(Key::Left);
        ASSERT_TRUE(opt_fullscreen);
        // Until the screen is left the window is not remade, so the view is still 0 to 800 by 0 to
        // 600.
        Frame();
        FloatRect r = host.target.view.GetRect();
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, 800);
        EXPECT_EQ(r.bottom, 600);

        Press(Key::X);
        ASSERT_EQ(menulayer, MENU_MAIN);
        // Fullscreen was asked for in both cases, and opt_fullscreen_old is set even when the
        // display fell back to a window.
        EXPECT_TRUE(host.lastFullscreen);
        EXPECT_TRUE(opt_fullscreen_old);
        Frame();
        r = host.target.view.GetRect();
        EXPECT_EQ(r.left, c.afterLeaving.left);
        EXPECT_EQ(r.top, c.afterLeaving.top);
        EXPECT_EQ(r.right, c.afterLeaving.right);
        EXPECT_EQ(r.bottom, c.afterLeaving.bottom);
    }
}
