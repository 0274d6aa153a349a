// Any "settings.dat" loads into range, and what was loaded saves and loads back unchanged.
#include "combat/pools.h"
#include "core/globals.h"
#include "fuzz_file.h"
#include "persistence/settings.h"

namespace {
// The checked settings side by side; the defaulted == compares them all at once, the floats
// exactly, so each volume must read back as the same value.
struct Values {
    int mode, color, aspect, ship;
    bool replays, fullscreen, vsync, glow;
    float music, sound;
    bool operator==(const Values&) const = default;
};
Values Current() {
    return {gamemode, bulletcolor, widescreen, Player.shipType, opt_savereplays, opt_fullscreen, vsync_opt,
            BULLET_GLOW_ON, musicVolume, soundVolume};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = FuzzFolder();
    WriteFuzzFile(dir + "/" + SETTINGS_FILE, data, size);
    Load_settings_data(dir);
    // Taken before saving, so the round trip is compared with what the fuzzed file itself loaded
    // as.
    Values first = Current();
    FUZZ_CHECK(gamemode >= 0 && gamemode <= 3);
    FUZZ_CHECK(bulletcolor >= 0 && bulletcolor <= 4);
    FUZZ_CHECK(widescreen >= 0 && widescreen <= 2);
    FUZZ_CHECK(Player.shipType >= 1 && Player.shipType <= 4);
    FUZZ_CHECK(musicVolume >= 0 && musicVolume <= 200 && soundVolume >= 0 && soundVolume <= 200);
    // A load must leave the previous fullscreen flag equal to the current one.
    FUZZ_CHECK(opt_fullscreen_old == opt_fullscreen);
    FUZZ_CHECK(Save_settings_data(dir));
    Load_settings_data(dir);
    FUZZ_CHECK(Current() == first);
    return 0;
}
