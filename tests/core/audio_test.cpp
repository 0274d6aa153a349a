// Volumes are the user's percentage times each sound's weight; StageComplete is never touched.
#include <gtest/gtest.h>

#include <string>

#include "core/audio.h"
#include "core/globals.h"

namespace {

struct SaveVolumes {
    float s = soundVolume, m = musicVolume;
    ~SaveVolumes() {
        soundVolume = s;
        musicVolume = m;
        setVolumes();
    }
};

TEST(Volumes, EverySoundAndStreamGetsPercentTimesWeight) {
    SaveVolumes keep;
    const struct {
        float sound, music;
    } cases[] = {{100, 100}, {0, 0}, {200, 50}, {37, 153}};
    StageComplete.SetVolume(12);
    for (const auto& c : cases) {
        soundVolume = c.sound;
        musicVolume = c.music;
        setVolumes();
        for (const SoundAsset& row : kSoundAssets)
            EXPECT_FLOAT_EQ(row.sound->GetVolume(), c.sound / 100 * row.weight) << row.name;
        for (const MusicAsset& row : kMusicAssets)
            EXPECT_FLOAT_EQ(row.music->GetVolume(), c.music / 100 * row.weight) << row.name;
        EXPECT_EQ(StageComplete.GetVolume(), 12);
    }
}

TEST(Volumes, DoubleVolumeExceedsTheWeight) {
    SaveVolumes keep;
    soundVolume = 200;
    setVolumes();
    EXPECT_FLOAT_EQ(ScoreItemGet_SFX.GetVolume(), 80);
    EXPECT_FLOAT_EQ(ExtendGet_SFX.GetVolume(), 180);
    EXPECT_FLOAT_EQ(NukeSFX1.GetVolume(), 200);
    EXPECT_FLOAT_EQ(ShotSFX1.GetVolume(), 160);
}

TEST(Sounds, TablesNameEveryEffectAndStreamOnceWithItsFolder) {
    for (const SoundAsset& row : kSoundAssets) {
        EXPECT_EQ(std::string(row.file).rfind("../data/sfx/", 0), 0u) << row.name;
        EXPECT_GT(row.weight, 0);
        for (const SoundAsset& other : kSoundAssets)
            if (&other != &row) { EXPECT_NE(other.sound, row.sound) << row.name; }
    }
    for (const MusicAsset& row : kMusicAssets) {
        EXPECT_EQ(std::string(row.file).rfind("../data/bgm/", 0), 0u) << row.name;
        EXPECT_NE(row.music, &StageComplete);
    }
}

}  // namespace
