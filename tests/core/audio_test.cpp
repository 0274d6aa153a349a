// Volumes are the user's percentage times each sound's weight; StageComplete is never touched.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/audio.h"
#include "core/globals.h"

namespace {

// Snapshots both user volumes on construction and, on destruction, writes them back and calls
// setVolumes again, so the voices are reset to their earlier volumes even when an expectation in
// the test fails part-way.
struct SaveVolumes {
    float s = soundVolume, m = musicVolume;
    ~SaveVolumes() {
        soundVolume = s;
        musicVolume = m;
        setVolumes();
    }
};

// Each effect's and stream's weight, its volume at a user volume of 100.
template <class Voice>
struct Weight {
    Voice* voice;
    const char* name;
    float weight;
};
// One row per sound effect; the count check at the end of the first test compares this table with
// SOUND_ASSET_COUNT, so a new effect without a row here fails. The name only labels failure
// messages.
const Weight<Sound> kSoundWeights[] = {
        {&ScoreItemGet_SFX, "ScoreItemGet_SFX", 40}, {&ExtendGet_SFX, "ExtendGet_SFX", 90}, {&Menusound_SFX, "Menusound_SFX", 60},
        {&Menucancel_SFX, "Menucancel_SFX", 60}, {&Jetsound_SFX, "Jetsound_SFX", 60}, {&NukeSFX1, "NukeSFX1", 100},
        {&NukeSFX2, "NukeSFX2", 100}, {&ExplosionSFX2, "ExplosionSFX2", 40}, {&ExplosionSFX3, "ExplosionSFX3", 100},
        {&ExplosionSFX4, "ExplosionSFX4", 100}, {&exbombSFX, "exbombSFX", 100}, {&PlayerDeathSFX, "PlayerDeathSFX", 100},
        {&ExfumeSFX, "ExfumeSFX", 100}, {&CannonSFX1, "CannonSFX1", 80}, {&ShotSFX1, "ShotSFX1", 80},
        {&shothit1SFX, "shothit1SFX", 100}, {&shothit2SFX, "shothit2SFX", 100}, {&BombGetSFX, "BombGetSFX", 100},
        {&WarningSFX, "WarningSFX", 100}, {&Misc1SFX, "Misc1SFX", 100}, {&MechMoveSFX, "MechMoveSFX", 100},
        {&MGSFX, "MGSFX", 60}, {&MG2SFX, "MG2SFX", 60}, {&MG3SFX, "MG3SFX", 60},
        {&MG4SFX, "MG4SFX", 90}, {&Laser1SFX, "Laser1SFX", 70}, {&MissileLaunchSFX, "MissileLaunchSFX", 70},
        {&AutobomberSFX, "AutobomberSFX", 70}, {&TeleSFX, "TeleSFX", 100}, {&ElecSFX, "ElecSFX", 100},
        {&ElecsSFX, "ElecsSFX", 100}, {&MachinehumSFX, "MachinehumSFX", 100},
};
// StageComplete has no row because its volume must stay as set; the music count check against
// MUSIC_ASSET_COUNT keeps this table complete.
const Weight<Music> kMusicWeights[] = {
        {&MenuMusic1, "MenuMusic1", 70}, {&BossMusic1, "BossMusic1", 75}, {&BossMusic2, "BossMusic2", 75},
        {&FinalBossMusic, "FinalBossMusic", 75}, {&TLBMusic, "TLBMusic", 70}, {&StageMusic1, "StageMusic1", 65},
        {&StageMusic2, "StageMusic2", 70}, {&StageMusic3, "StageMusic3", 70}, {&StageMusic4, "StageMusic4", 70},
        {&StageMusic5, "StageMusic5", 70}, {&StageMusic6, "StageMusic6", 70}, {&EndingMusic1, "EndingMusic1", 70},
        {&EndingMusic2, "EndingMusic2", 70},
};

// The cases cover silence, volumes above 100 and uneven values. For example, sound 37 gives
// ExtendGet_SFX 37 / 100 * 90 = 33.3 and music 153 gives MenuMusic1 153 / 100 * 70 = 107.1.
TEST(Volumes, EverySoundAndStreamGetsPercentTimesItsWeight) {
    SaveVolumes keep;
    const struct {
        float sound, music;
    } cases[] = {{100, 100}, {0, 0}, {200, 50}, {37, 153}};
    // Set once before any setVolumes call, so the check inside the loop catches any case that
    // changes it.
    StageComplete.SetVolume(12);
    for (const auto& c : cases) {
        soundVolume = c.sound;
        musicVolume = c.music;
        setVolumes();
        // EXPECT_FLOAT_EQ allows a few units in the last place, so rounding in the product does
        // not fail the check.
        for (const auto& w : kSoundWeights) EXPECT_FLOAT_EQ(w.voice->GetVolume(), c.sound / 100 * w.weight) << w.name;
        for (const auto& w : kMusicWeights) EXPECT_FLOAT_EQ(w.voice->GetVolume(), c.music / 100 * w.weight) << w.name;
        EXPECT_EQ(StageComplete.GetVolume(), 12);
    }
    EXPECT_EQ(std::size(kSoundWeights), static_cast<size_t>(SOUND_ASSET_COUNT));
    EXPECT_EQ(std::size(kMusicWeights), static_cast<size_t>(MUSIC_ASSET_COUNT));
}

// No clamp at 100: ScoreItemGet_SFX's weight 40 doubles to 80, and NukeSFX1's 100 doubles to 200.
TEST(Volumes, DoubleVolumeExceedsTheWeight) {
    SaveVolumes keep;
    soundVolume = 200;
    setVolumes();
    EXPECT_FLOAT_EQ(ScoreItemGet_SFX.GetVolume(), 80);
    EXPECT_FLOAT_EQ(ExtendGet_SFX.GetVolume(), 180);
    EXPECT_FLOAT_EQ(NukeSFX1.GetVolume(), 200);
    EXPECT_FLOAT_EQ(ShotSFX1.GetVolume(), 160);
}

// rfind(prefix, 0) can only match at position 0, so it returns 0 exactly when the path starts with
// the folder. The inner loop compares every pair of rows, so two rows driving the same Sound
// object fail under both names.
TEST(Sounds, TablesNameEveryEffectAndStreamOnceWithItsFolder) {
    for (const SoundAsset& row : kSoundAssets) {
        EXPECT_EQ(std::string(row.file).rfind("../data/sfx/", 0), 0u) << row.name;
        for (const SoundAsset& other : kSoundAssets)
            if (&other != &row) { EXPECT_NE(other.sound, row.sound) << row.name; }
    }
    for (const MusicAsset& row : kMusicAssets) {
        EXPECT_EQ(std::string(row.file).rfind("../data/bgm/", 0), 0u) << row.name;
        // Matches the weight table, where StageComplete has no entry.
        EXPECT_NE(row.music, &StageComplete);
    }
}

}  // namespace
