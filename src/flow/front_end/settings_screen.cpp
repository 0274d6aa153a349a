// The settings screen: eleven rows of options changed with Left and Right, saved when the screen is left.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/host.h"
#include "flow/front_end/screens.h"
#include "persistence/default_name.h"
#include "persistence/settings.h"

namespace {
// These IDs are the menuCursor values of the rows, and row r of kRows is ID - SETTING_DIFFICULTY:
// SETTING_VSYNC (12) is kRows[6], "VSYNC".
constexpr int SETTING_DIFFICULTY = 6, SETTING_BULLET_COLOUR = 7, SETTING_BULLET_GLOW = 8, SETTING_SAVE_REPLAYS = 9,
              SETTING_FULLSCREEN = 10, SETTING_ASPECT = 11, SETTING_VSYNC = 12, SETTING_DEFAULT_NAME = 13,
              SETTING_MUSIC_VOLUME = 14, SETTING_SFX_VOLUME = 15, SETTING_RETURN = 16;

// y runs from 120 in steps of 30; help is the bottom line shown while the row is selected.
struct Row {
    const char* label;
    float y;
    const char* help;
};
// The order must follow the setting IDs, because Draw indexes this table by menuCursor -
// SETTING_DIFFICULTY.
const Row kRows[11] = {
    {"DIFFICULTY-MODE", 120, "Change difficulty level between normal/novice/death."},
    {"BULLET COLOUR", 150, "Change colour of the bullets."},
    {"BULLET GLOW", 180, "Toggle bullet glow on/off."},
    {"SAVE REPLAYS", 210, "Turn replay saving on/off."},
    {"FULLSCREEN", 240, "Turn fullscreen-mode on/off."},
    {"ASPECT RATIO", 270, "Change aspect ratio ( fixes fullscreen stretching )"},
    {"VSYNC", 300, "Turn on/off vsync."},
    {"DEFAULT NAME SAVING", 330, "Turn on/off automatic name-entries."},
    {"MUSIC VOLUME", 360, "Adjust volume of music."},
    {"SFX VOLUME", 390, "Adjust volume of sound effects."},
    {"RETURN", 420, "Exit back to main menu."},
};

struct NamedValue {
    const char* text;
    Color colour;
};
// Indexed by gamemode 1..3; entry 0 is never drawn, since DrawValues only reads indices 1..3.
const NamedValue kModes[4] = {{"", Color(0, 0, 0, 255)},
                              {"Normal", Color(40, 100, 255, 255)},
                              {"Novice", Color(40, 255, 40, 255)},
                              {"DEATH", Color(255, 20, 20, 255)}};
// Indexed by bulletcolor 0..4, which DrawValues clamps before the lookup.
const NamedValue kBulletColours[5] = {{"YELLOW", Color(255, 255, 0, 255)},
                                      {"BLUE", Color(40, 100, 255, 255)},
                                      {"GREEN", Color(50, 255, 50, 255)},
                                      {"PURPLE", Color(200, 0, 200, 255)},
                                      {"CUSTOM", Color(255, 255, 255, 255)}};
// Indexed by widescreen 0..2.
const char* const kAspects[3] = {"4:3", "16:10", "16:9"};
const Color kValueColour(40, 100, 255, 255);

// Steps an option through 0..count-1, wrapping at both ends.
void Cycle(int& value, int step, int lowest, int highest) {
    // For example, bulletcolor 4 stepped by +1 becomes 5, which wraps to 0, and 0 stepped by -1
    // wraps to 4.
    value += step;
    if (value > highest) value = lowest;
    if (value < lowest) value = highest;
}

void StepVolume(float& volume, float step) {
    // Volumes move in steps of 5 within 0..200: 200 + 5 stays 200. setVolumes applies the new
    // levels.
    volume = std::clamp<double>(volume + step, 0.0, 200.0);
    setVolumes();
}

// Right switches an on/off option off and Left switches it on.
void ChangeRow(Host& host, int step) {
    const bool on = step < 0;
    switch (menuCursor) {
        case SETTING_DIFFICULTY:
            // gamemode wraps over 1..3 by hand: 3 + 1 gives 1, and 1 - 1 gives 0, which becomes 3.
            gamemode += step;
            if (gamemode > 3) gamemode = 1;
            if (gamemode <= 0) gamemode = 3;
            break;
        case SETTING_BULLET_COLOUR: Cycle(bulletcolor, step, 0, 4); break;
        case SETTING_BULLET_GLOW: BULLET_GLOW_ON = on; break;
        case SETTING_SAVE_REPLAYS: opt_savereplays = on; break;
        case SETTING_FULLSCREEN: opt_fullscreen = on; break;
        case SETTING_ASPECT: Cycle(widescreen, step, 0, 2); break;
        case SETTING_VSYNC:
            vsync_opt = on;
            // VSync is applied to the host at once, while fullscreen and aspect only take effect
            // through RecreateWindow in Leave.
            host.SetVerticalSync(on);
            break;
        case SETTING_DEFAULT_NAME: using_default_name = on; break;
        case SETTING_MUSIC_VOLUME: StepVolume(musicVolume, 5.0 * step); break;
        case SETTING_SFX_VOLUME: StepVolume(soundVolume, 5.0 * step); break;
    }
}

// Switches the layer and clears the input first so the key does not act again, saves the settings
// and names, and rebuilds the window so fullscreen and aspect changes take effect.
void Leave(Host& host) {
    menulayer = MENU_MAIN;
    menu_input = MENU_INPUT_NONE;
    Save_settings_data();
    Save_names_data();
    RecreateWindow(host);
    menuCursor = MAIN_ITEM_SETTINGS;
}

const char* OnOff(bool v) { return v ? "ON" : "OFF"; }

void DrawValues() {
    // A gamemode outside 1..3 draws no mode text.
    if (gamemode >= 1 && gamemode <= 3)
        WriteMenuText(kModes[gamemode].text, 320, 120, 25, kModes[gamemode].colour, 0, false);
    // The clamp writes back into bulletcolor itself, while widescreen below is clamped only for
    // the lookup.
    bulletcolor = std::clamp(bulletcolor, 0, 4);
    WriteMenuText(kBulletColours[bulletcolor].text, 320, 150, 25, kBulletColours[bulletcolor].colour, 0, false);
    WriteMenuText(OnOff(BULLET_GLOW_ON), 320, 180, 25, kValueColour, 0, false);
    WriteMenuText(OnOff(opt_savereplays), 320, 210, 25, kValueColour, 0, false);
    WriteMenuText(OnOff(opt_fullscreen), 320, 240, 25, kValueColour, 0, false);
    WriteMenuText(kAspects[std::clamp(widescreen, 0, 2)], 330, 270, 25, kValueColour, 0, false);
    WriteMenuText(OnOff(vsync_opt), 320, 300, 25, kValueColour, 0, false);
    WriteMenuText(OnOff(using_default_name), 400, 330, 25, kValueColour, 0, false);
    WriteMenuText(ftos(musicVolume), 400, 360, 25, kValueColour, 0, false);
    WriteMenuText(ftos(soundVolume), 400, 390, 25, kValueColour, 0, false);
}

void Draw(DrawTarget& target) {
    target.Draw(SubmenuSettingsSpr);
    int a = int(225 + 30 * std::sin(double(menuClock / 30)));
    // The bar's y is 30 * cursor - 58: row 6 gives 122 and RETURN (16) gives 422, two pixels below
    // each label.
    CursorBar.SetPosition(100, 30.0 * menuCursor - 58);
    CursorBar.SetScale(1, 1.2);
    CursorBar.SetColor(Color(30, 120, 240, a));
    target.Draw(CursorBar);

    for (int r = 0; r < 11; ++r) {
        // r is 10 only for RETURN, which is drawn further left, at 120 instead of 140.
        float x = (r + SETTING_DIFFICULTY == SETTING_RETURN) ? 120 : 140;
        WriteMenuText(kRows[r].label, x, kRows[r].y, 25, Color::White(), 0, false);
    }
    // This indexes kRows by menuCursor - 6 and relies on the clamp in RunSettingsScreen, which
    // runs before Draw.
    Settings_help_text = kRows[menuCursor - SETTING_DIFFICULTY].help;
    DrawValues();
    WriteMenuText(Settings_help_text, 130, 500, 20, Color(40, 180, 180, 255), 0, false);
}
}  // namespace

void RunSettingsScreen(Host& host) {
    // Up and Down do not wrap; the clamp further down holds the cursor on rows 6..16.
    if (menu_input == MENU_INPUT_DOWN) menuCursor += 1;
    if (menu_input == MENU_INPUT_UP) menuCursor -= 1;

    // Values only change while menudelay is 0.
    if (menudelay == 0) {
        if (menu_input == MENU_INPUT_RIGHT) ChangeRow(host, +1);
        if (menu_input == MENU_INPUT_LEFT) ChangeRow(host, -1);
    }

    // Cancel leaves from any row and at any delay, while Confirm leaves only on RETURN and only
    // when menudelay is 0.
    if ((menu_input == MENU_INPUT_CONFIRM && menuCursor == SETTING_RETURN && menudelay == 0) ||
        menu_input == MENU_INPUT_CANCEL)
        Leave(host);

    menuCursor = std::clamp(menuCursor, SETTING_DIFFICULTY, SETTING_RETURN);
    Draw(host.Target());
}
