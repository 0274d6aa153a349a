/*
 * Tests loading and saving the settings file. The file holds ten lines of numbers mapped in order
 * onto ten globals through the Settings mirror; Current reads the globals and Set writes them.
 * SettingsFile relies on GlobalsFileTest to restore the globals after each test and restores
 * opt_fullscreen_old itself. LoadFrom first fills every field with -9 or a flipped flag, so a
 * field the load leaves alone shows up in the comparison.
 */
#include "persistence/settings.h"

#include <gtest/gtest.h>

#include <optional>

#include "combat/pools.h"
#include "core/globals.h"
#include "temp_folder.h"

namespace {

struct Settings {
    int mode, color;
    bool replays, fullscreen;
    int aspect, ship;
    bool vsync, glow;
    float music, sound;
    bool operator==(const Settings&) const = default;
};

Settings Current() {
    return {gamemode, bulletcolor, opt_savereplays, opt_fullscreen, widescreen, Player.shipType,
            vsync_opt, BULLET_GLOW_ON, musicVolume, soundVolume};
}

void Set(const Settings& s) {
    gamemode = s.mode;
    bulletcolor = s.color;
    opt_savereplays = s.replays;
    opt_fullscreen = s.fullscreen;
    widescreen = s.aspect;
    Player.shipType = s.ship;
    vsync_opt = s.vsync;
    BULLET_GLOW_ON = s.glow;
    musicVolume = s.music;
    soundVolume = s.sound;
}

std::ostream& operator<<(std::ostream& os, const Settings& s) {
    return os << s.mode << ' ' << s.color << ' ' << s.replays << ' ' << s.fullscreen << ' ' << s.aspect << ' '
              << s.ship << ' ' << s.vsync << ' ' << s.glow << ' ' << s.music << ' ' << s.sound;
}

// Puts back what a test changed.
class SettingsFile : public GlobalsFileTest<Settings, Current, Set> {
protected:
    // After a save and load, opt_fullscreen_old is expected to follow the fullscreen flag, and
    // Current does not cover it.
    bool savedOld = opt_fullscreen_old;
    void TearDown() override {
        GlobalsFileTest::TearDown();
        opt_fullscreen_old = savedOld;
    }
    // Loads from a file of these bytes (none: no file) after scrambling the globals.
    Settings LoadFrom(std::optional<std::string> bytes) {
        return Load("settings.dat", bytes, {-9, -9, true, true, -9, -9, false, false, -9, -9}, Load_settings_data);
    }
};

// A missing file gives kBuiltIn. It differs from the generated values only in the replays and
// vsync flags.
const std::string kGenerated = "1\n0\n1\n0\n0\n1\n0\n1\n100\n100\n";
const Settings kGeneratedValues{1, 0, true, false, 0, 1, false, true, 100, 100};
const Settings kBuiltIn{1, 0, false, false, 0, 1, true, true, 100, 100};

TEST_F(SettingsFile, GeneratedFileHoldsTheDefaultsAndLoadsAsThem) {
    ASSERT_NO_FATAL_FAILURE(ExpectGenerated(Generate_settings, Settings_file_exists, "settings.dat", kGenerated));
    // The expected values are the generated ones rather than kBuiltIn, so this load reads the file
    // generated just above.
    EXPECT_EQ(LoadFrom(std::nullopt), kGeneratedValues);
}

TEST_F(SettingsFile, ReadsValuesBackIntoRange) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        Settings expected;
    };
    // The cases trace these clamps: mode 0..3, colour 0..4, aspect 0..2, ship 1..4 and volumes
    // 0..200, with any nonzero flag read as true. So -3 for vsync gives true, and 0 for ship gives
    // 1. Leading blanks are skipped and reading stops at the first non-digit, so 57.5 gives 57.
    const Case cases[] = {
        {"missing file", std::nullopt, kBuiltIn},
        {"generated, CRLF", WithCrlf(kGenerated), kGeneratedValues},
        {"last line without LF", "1\n0\n1\n0\n0\n1\n0\n1\n100\n57", {1, 0, true, false, 0, 1, false, true, 100, 57}},
        {"above range", "7\n9\n5\n1\n5\n9\n-3\n2\n250\n201\n", {3, 4, true, true, 2, 4, true, true, 200, 200}},
        {"below range", "-2\n-1\n-1\n0\n-1\n-1\n0\n0\n-5\n-1\n", {0, 0, true, false, 0, 1, false, false, 0, 0}},
        {"zero mode stays", "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n", {0, 0, false, false, 0, 1, false, false, 0, 0}},
        {"words", "abc\nx\nword\non\nwide\nship\nyes\n-\nloud\n+\n", {0, 0, false, false, 0, 1, false, false, 0, 0}},
        {"numbers with trailing text", " 2abc\n3.9\n1x\n\t1\n2 \n3\n1\n1\n57.5\n99.9\n",
         {2, 3, true, true, 2, 3, true, true, 57, 99}},
        {"too large for an int", "99999999999999999999\n99999999999999999999\n99999999999999999999\n0\n"
                                 "99999999999999999999\n99999999999999999999\n0\n0\n99999999999999999999\n"
                                 "-99999999999999999999\n",
         {3, 4, true, false, 2, 4, false, false, 200, 0}},
        {"too small for an int", "-99999999999999999999\n0\n0\n0\n0\n-99999999999999999999\n0\n0\n0\n0\n",
         {0, 0, false, false, 0, 1, false, false, 0, 0}},
        {"bytes that are no text", std::string("\0\xff\x1a\n\x80\n", 6), {0, 0, false, false, 0, 1, true, true, 100, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadFrom(c.file), c.expected) << c.what;
}

TEST_F(SettingsFile, FileCutAfterEachLine) {
    // After k whole lines the next one reads as empty (0) and the rest keep the built-in values.
    const Settings expected[] = {
        {0, 0, false, false, 0, 1, true, true, 100, 100},  // empty file
        {1, 0, false, false, 0, 1, true, true, 100, 100},   {1, 0, false, false, 0, 1, true, true, 100, 100},
        {1, 0, true, false, 0, 1, true, true, 100, 100},    {1, 0, true, false, 0, 1, true, true, 100, 100},
        {1, 0, true, false, 0, 1, true, true, 100, 100},    {1, 0, true, false, 0, 1, false, true, 100, 100},
        {1, 0, true, false, 0, 1, false, false, 100, 100},
        {1, 0, true, false, 0, 1, false, true, 0, 100},     {1, 0, true, false, 0, 1, false, true, 100, 0},
        kGeneratedValues,
    };
    // With k = 8 the music line is empty, so music reads 0 while sound keeps 100. With k = 5 the
    // ship line is empty, and its 0 is raised to 1.
    for (int k = 0; k <= 10; ++k) {
        size_t pos = 0;
        for (int n = 0; n < k; ++n) pos = kGenerated.find('\n', pos) + 1;
        EXPECT_EQ(LoadFrom(kGenerated.substr(0, pos)), expected[k]) << k << " lines";
    }
}

TEST_F(SettingsFile, SaveThenLoadGivesTheSameValues) {
    const Settings values[] = {
        {3, 4, false, true, 2, 4, true, false, 200, 0},
        {0, 2, true, false, 1, 2, false, true, 35, 185},
    };
    for (const Settings& v : values) {
        // Both the top of each range and mixed values must survive a save and load unchanged.
        Set(v);
        ASSERT_TRUE(Save_settings_data(dir.path));
        EXPECT_EQ(LoadFrom(std::nullopt), v);
        EXPECT_EQ(opt_fullscreen_old, v.fullscreen);
    }
}

TEST_F(SettingsFile, VolumesAreWrittenTruncated) {
    // Volumes are written as whole numbers by truncation, 57.5 as 57 and 0.9 as 0, and flags as 1
    // or 0.
    Set({2, 1, true, false, 0, 3, false, true, 57.5f, 0.9f});
    ASSERT_TRUE(Save_settings_data(dir.path));
    EXPECT_EQ(ReadBytes(dir / "settings.dat"), "2\n1\n1\n0\n0\n3\n0\n1\n57\n0\n");
}

}  // namespace
