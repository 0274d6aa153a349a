/*
 * Writes and reads a ten-line settings file of integer texts under `base`, one value per line.
 * Generate_settings writes fixed defaults, and Save_settings_data writes the current globals.
 * Load_settings_data reads them back in the same line order, parses each line with stoi, then
 * clamps every field to its range.
 */
#include "persistence/settings.h"

#include <vector>

#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "persistence/file_io.h"

namespace {
// Booleans are written as "1" or "0"; loading treats any non-zero number as true.
std::string Flag(bool on) { return on ? "1" : "0"; }
}  // namespace

bool Generate_settings(const std::string& base) {
    return SaveFileSafely(PathIn(base, SETTINGS_FILE),
                          JoinLines({"1", "0", "1", "0", "0", "1", "0", "1", "100", "100"}));
}

bool Save_settings_data(const std::string& base) {
    int music = ftoi(musicVolume);
    int sound = ftoi(soundVolume);
    return SaveFileSafely(PathIn(base, SETTINGS_FILE),
                          JoinLines({itos(gamemode), itos(bulletcolor), Flag(opt_savereplays), Flag(opt_fullscreen),
                                     itos(widescreen), itos(Player.shipType), Flag(vsync_opt), Flag(BULLET_GLOW_ON),
                                     itos(music), itos(sound)}));
}

void Load_settings_data(const std::string& base) {
    // Built-in texts for lines the file does not have; replay saving and vertical sync differ from the
    // generated file on purpose.
    std::vector<std::string> line = {"1", "0", "0", "0", "0", "1", "1", "1", "100", "100"};
    ReadLines(PathIn(base, SETTINGS_FILE), line);

    gamemode = ::stoi(line[0]);
    bulletcolor = ::stoi(line[1]);
    widescreen = ::stoi(line[4]);
    Player.shipType = ::stoi(line[5]);

    opt_savereplays = ::stoi(line[2]) != 0;
    opt_fullscreen = ::stoi(line[3]) != 0;
    vsync_opt = ::stoi(line[6]) != 0;
    BULLET_GLOW_ON = ::stoi(line[7]) != 0;
    opt_fullscreen_old = opt_fullscreen;

    // Out-of-range numbers are clamped rather than rejected: a gamemode of 7 becomes 3, and one of
    // -2 becomes 0.
    if (gamemode > 3) gamemode = 3;
    if (gamemode < 0) gamemode = 0;
    if (bulletcolor > 4) bulletcolor = 4;
    if (bulletcolor < 0) bulletcolor = 0;
    if (widescreen > 2) widescreen = 2;
    if (widescreen < 0) widescreen = 0;
    if (Player.shipType > 4) Player.shipType = 4;
    // Ship type 0 or below becomes 1, so its range is 1 to 4, while the other fields start at 0.
    if (Player.shipType <= 0) Player.shipType = 1;

    // Volumes are read as whole numbers and clamped to 0..200: a stored 250 loads as 200.
    musicVolume = static_cast<float>(::stoi(line[8]));
    soundVolume = static_cast<float>(::stoi(line[9]));
    if (musicVolume > 200) musicVolume = 200;
    if (musicVolume < 0) musicVolume = 0;
    if (soundVolume > 200) soundVolume = 200;
    if (soundVolume < 0) soundVolume = 0;
}

// Only whether the file can be read is checked; its contents are not.
bool Settings_file_exists(const std::string& base) { return FileCanBeRead(PathIn(base, SETTINGS_FILE)); }
