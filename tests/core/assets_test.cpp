// Picture loading: exact colour masks, smoothing per table row, and a game that starts with no data at all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "combat/pools.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/stage_setup.h"
#include "core/texts.h"
#include "data_support.h"

namespace {
using namespace data_support;

// Finds a picture's table row by address; an unlisted image records a failure and returns row 0 so
// the test can go on.
const ImageAsset& Row(const Image& img) {
    for (const ImageAsset& row : kImageAssets)
        if (row.image == &img) return row;
    ADD_FAILURE() << "image not in the table";
    return kImageAssets[0];
}

TEST(ImageMasks, OnlyTheExactOpaqueMaskColoursBecomeTransparent) {
    TempTree tree;
    // The probes hold each mask colour plus near misses: off-by-one black and red,
    // half-transparent black, and grey.
    const Color probes[] = {
        Color(0, 0, 0),     Color(0, 0, 1),       Color(255, 0, 255), Color(255, 255, 0), Color(0, 255, 0),
        Color(255, 0, 0),   Color(255, 255, 255), Color(1, 0, 0),     Color(0, 0, 0, 128), Color(128, 128, 128),
    };
    const unsigned bits[] = {MASK_BLACK, MASK_MAGENTA, MASK_YELLOW, MASK_GREEN, MASK_RED, MASK_WHITE};
    const Color keyed[] = {Color(0, 0, 0), Color(255, 0, 255), Color(255, 255, 0),
                           Color(0, 255, 0), Color(255, 0, 0), Color(255, 255, 255)};
    Image src;
    src.Create(10, 1);
    for (unsigned x = 0; x < 10; ++x) src.SetPixel(x, 0, probes[x]);
    const std::string path = (tree.Root() / "probe.png").string();
    ASSERT_TRUE(src.SaveToFile(path));

    const unsigned combos[] = {MASK_NONE, MASK_BLACK, MASK_MAGENTA, MASK_BLACK | MASK_YELLOW, MASK_BLACK | MASK_GREEN,
                               MASK_BLACK | MASK_RED, MASK_WHITE};
    // A pixel should clear only when a selected mask's colour equals it exactly, alpha included,
    // so the half-transparent black is never keyed.
    for (unsigned masks : combos) {
        Image img;
        LoadImage(img, path.c_str(), masks, false);
        for (unsigned x = 0; x < 10; ++x) {
            bool expectClear = false;
            for (int b = 0; b < 6; ++b)
                if ((masks & bits[b]) && probes[x] == keyed[b]) expectClear = true;
            const Color got = img.GetPixel(x, 0);
            EXPECT_EQ(got.a, expectClear ? 0 : probes[x].a) << "masks " << masks << " pixel " << x;
            // Keying changes only alpha; the colour channels stay as saved.
            EXPECT_EQ(got.r, probes[x].r);
        }
        // The last `LoadImage` argument was false, so no mask combination turns smoothing on.
        EXPECT_FALSE(img.IsSmooth());
    }
}

TEST(ImageMasks, TableRowsGiveTheListedColoursAndSmoothing) {
    const struct {
        const Image* image;
        const char* file;
        unsigned masks;
        bool smooth;
    } cases[] = {
        {&Missile1, "missile1.png", MASK_BLACK, true},
        {&PShip1, "protoship.png", MASK_BLACK | MASK_YELLOW, true},
        {&Boss3IMG, "boss3.png", MASK_BLACK | MASK_GREEN, true},
        {&Midboss44IMG, "midboss44.png", MASK_BLACK | MASK_RED, true},
        {&descendPlateIMG, "descendplate.png", MASK_WHITE, true},
        {&Crater06IMG, "crater06.png", MASK_MAGENTA, false},
        {&Crater07IMG, "crater07.png", MASK_MAGENTA, false},
        {&Crater08IMG, "crater08.png", MASK_MAGENTA, false},
        {&Menubg1IMG, "menubg/bg_1_a.png", MASK_NONE, false},
        {&Menubg2IMG, "menubg/bg_1_b.png", MASK_NONE, false},
        {&TLBImg, "adversary.png", MASK_BLACK, true},
        {&P_Laser, "laser_1.png", MASK_NONE, false},
        {&Explosion3, "explosion5.png", MASK_NONE, true},
    };
    for (const auto& c : cases) {
        const ImageAsset& row = Row(*c.image);
        EXPECT_STREQ(row.file, c.file);
        EXPECT_EQ(row.masks, c.masks) << c.file;
        EXPECT_EQ(row.smooth, c.smooth) << c.file;
    }
    // Every row is a different picture object.
    for (int a = 0; a < IMAGE_ASSET_COUNT; ++a)
        for (int b = a + 1; b < IMAGE_ASSET_COUNT; ++b) EXPECT_NE(kImageAssets[a].image, kImageAssets[b].image);
}

TEST(ImageLoading, AMissingPictureLeavesOnlyThatImageEmpty) {
    TempTree tree;
    Image pic;
    pic.Create(3, 2, Color(0, 0, 0));
    for (const ImageAsset& row : kImageAssets) {
        // Only enemy12.png is left out, so exactly one load fails.
        if (std::strcmp(row.file, "enemy12.png") == 0) continue;
        const fs::path out = tree.Data() / "gfx" / row.file;
        fs::create_directories(out.parent_path());
        ASSERT_TRUE(pic.SaveToFile(out.string()));
    }
    // `InitGame` reads its data relative to the working directory, which the scoped change points
    // at the temporary game folder.
    ScopedCwd cwd(tree.Game());
    InitGame();
    EXPECT_TRUE(Enemy12.Empty());
    for (const ImageAsset& row : kImageAssets)
        if (row.image != &Enemy12) { EXPECT_EQ(row.image->GetWidth(), 3u) << row.file; }
    EXPECT_EQ(Missile1.GetPixel(0, 0).a, 0);         // black keyed
    EXPECT_EQ(Building1_HANGAR.GetPixel(0, 0).a, 255);  // no mask: black stays
    EXPECT_FALSE(Crater06IMG.IsSmooth());
    // The smoothing flag from the table row is set even when the file is missing and the image
    // stays empty.
    EXPECT_TRUE(Enemy12.IsSmooth());
}

// With the data folder empty, every loader fails and the objects stay empty, but setup, text,
// drawing and sound calls must still run.
TEST(HeadlessStart, AnEmptyDataFolderLeavesEverythingEmptyAndTheGameGoesOn) {
    TempTree tree;
    fs::create_directories(tree.Data());
    ScopedCwd cwd(tree.Game());
    InitGame();
    LoadSounds();
    setVolumes();
    for (const ImageAsset& row : kImageAssets) EXPECT_TRUE(row.image->Empty()) << row.file;
    EXPECT_TRUE(BulletSheet1.Empty());
    EXPECT_TRUE(MainFont.Empty());
    for (const SoundAsset& row : kSoundAssets) EXPECT_TRUE(row.buffer->Empty());
    for (const MusicAsset& row : kMusicAssets) EXPECT_FALSE(row.music->IsOpen());

    // With no stage data, every stage tried leaves height 0 and scroll speed 3.
    for (int stage : {1, 2, 3, 4, 5, 6, 11, 16}) Start_up_Stage(stage);
    EXPECT_EQ(Stage.height, 0);
    EXPECT_EQ(Stage.scrollSpeed, 3.0f);

    // Texts, sounds and drawing all run without pictures, a font or sounds.
    HeadlessTarget target;
    CreateText(10, 10, "10x", 45, FLYTEXT_BIG);
    WriteMenuText("PLAY", 100, 100, 30, Color(255, 255, 255), 0, false);
    update_ftexts();
    DrawFlyTexts(target);
    DrawMenuTexts(target);
    ReleaseMenuTexts();
    target.Draw(BombBarSPR);
    target.Draw(Extend_image[0]);
    PlaySound(ExplosionSFX2);
    MenuMusic1.SetLoop(true);
    MenuMusic1.Play();
    StopMusic();
    // A bullet sheet that cannot be loaded leaves the sheet empty.
    LoadBulletSheet(9);
    EXPECT_TRUE(BulletSheet1.Empty());
}

}  // namespace
