// The generated data tree holds every file the game loads, and every picture is large enough for the
// sub-rectangles the game takes from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/pools.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/stage_setup.h"
#include "data_support.h"
#include "platform/image.h"

namespace {
using namespace data_support;

// One generated tree per test process, loaded the way the game loads it.
class GeneratedTree : public ::testing::Test {
protected:
    // Runs once for the whole suite. When generation fails it returns before loading anything, and
    // SetUp then stops each test with a message instead of letting it read empty assets. Loading
    // runs with DIR/game as the working folder, so the game's relative "../data" paths resolve
    // into the temporary tree; ScopedCwd puts the old folder back when this function returns.
    static void SetUpTestSuite() {
        tree_ = std::make_unique<TempTree>();
        generated_ = RunDatagen(tree_->Data());
        if (!generated_) return;
        ScopedCwd cwd(tree_->Game());
        InitGame();
        LoadSounds();
    }
    // Destroying the TempTree deletes the whole temporary folder, generated data included.
    static void TearDownTestSuite() { tree_.reset(); }
    // An ASSERT in SetUp skips the test body, so no test runs against a missing tree.
    void SetUp() override { ASSERT_TRUE(generated_) << "datagen did not produce a complete tree"; }

    // Static, so every test in the suite shares the one tree and the one generation result.
    static std::unique_ptr<TempTree> tree_;
    static bool generated_;
};
std::unique_ptr<TempTree> GeneratedTree::tree_;
bool GeneratedTree::generated_ = false;

TEST_F(GeneratedTree, EveryFileTheGameLoadsExistsAndLoads) {
    // The extra loads below open files by relative path, so each test switches into DIR/game
    // itself; the suite setup's ScopedCwd has already ended.
    ScopedCwd cwd(tree_->Game());
    for (const ImageAsset& row : kImageAssets) EXPECT_FALSE(row.image->Empty()) << row.file;
    // Never given a file: they stay empty.
    for (const Image* img : {&TestCore, &TESTBOSSIMG, &ScoreItemIMG, &AuraImage, &Warner1_IMG}) EXPECT_TRUE(img->Empty());
    EXPECT_FALSE(MainFont.Empty());
    for (const SoundAsset& row : kSoundAssets) EXPECT_FALSE(row.buffer->Empty()) << row.file;
    for (const MusicAsset& row : kMusicAssets) EXPECT_TRUE(row.music->IsOpen()) << row.file;
    EXPECT_FALSE(StageComplete.IsOpen());

    // These pictures are not held in globals loaded at setup, so each one is loaded into a fresh
    // Image to prove it exists and decodes.
    std::vector<std::string> pictures = StageBackdropFiles();
    pictures.insert(pictures.end(), std::begin(kBulletSheetFiles), std::end(kBulletSheetFiles));
    pictures.push_back(SPLASH_FILE);
    for (const std::string& path : pictures) {
        Image img;
        EXPECT_TRUE(img.LoadFromFile(path)) << path;
    }
    // The backdrop stacking test depends on each backdrop tile being exactly 1024 px high.
    for (const std::string& path : StageBackdropFiles()) {
        Image img;
        img.LoadFromFile(path);
        EXPECT_EQ(img.GetHeight(), 1024u) << path;
    }
    // Playing with or without a device never fails.
    ExtendGet_SFX.Play();
    MenuMusic1.Play();
    // Stops the stream started just above so that it does not keep playing into later tests.
    StopMusic();
}

// A run of `n` cells of w x h from (x, y), side by side (or stacked when `down`).
struct Strip {
    // The picture the cells are cut from; what is the label shown in failure messages.
    const Image* image;
    const char* what;
    // x and y give the top-left of the first cell, w and h the size of each cell, and n the number
    // of cells in the run.
    int x, y, w, h, n = 1;
    // When true, the cells run downward from (x, y) instead of to the right.
    bool down = false;
};

// Checks that every cell of a strip fits inside its picture. For {MedalIMG, 0, 0, 64, 64, 10}, the
// cells start at x = 0, 64, ..., 576, and the last one ends at 640, which must not exceed the
// width. An ASSERT here returns only from this function, so the calling test goes on to the next
// strip.
void ExpectInside(const Strip& s) {
    // Adds the strip's label to every failure reported inside this call.
    SCOPED_TRACE(s.what);
    ASSERT_FALSE(s.image->Empty());
    for (int k = 0; k < s.n; ++k) {
        // For a downward strip such as the laser segment (h 150, n 2), the tops are 0 and 150, the
        // left edge stays at x, and the second cell must end by row 300.
        const int l = s.down ? s.x : s.x + k * s.w, t = s.down ? s.y + k * s.h : s.y;
        EXPECT_GE(l, 0);
        EXPECT_GE(t, 0);
        // The unsigned sizes are cast to int so that the comparison with the signed edges stays
        // signed.
        EXPECT_LE(l + s.w, int(s.image->GetWidth())) << "cell " << k;
        EXPECT_LE(t + s.h, int(s.image->GetHeight())) << "cell " << k;
    }
}

TEST_F(GeneratedTree, EverySubRectangleLiesInsideItsPicture) {
    // Several rows may name the same picture at different offsets. For example, the nine
    // pipespider flap frames start at (0, 722) with cells 95 wide and 175 high, so Boss5IMG must
    // be at least 855 wide and 897 high.
    const Strip strips[] = {
        // Shots, lasers and items.
        {&Missile1, "missile", 0, 0, 21, 55},
        {&PlayerBullet1, "shot 1", 0, 0, 64, 64},
        {&PlayerBullet2, "shot 2", 0, 0, 64, 64},
        {&PlayerBullet3, "shot 5", 0, 0, 64, 64},
        {&SatelliteBullet1, "option shot", 0, 0, 64, 64},
        {&burnarPROJECTILE, "flame", 0, 0, 64, 64},
        {&LaserA, "laser segment", 0, 0, 80, 150, 2, true},
        {&LaserA, "laser head firing", 137, 12, 130, 128},
        {&LaserA, "laser head warning", 298, 12, 130, 128},
        {&MedalIMG, "medal levels", 0, 0, 64, 64, 10},
        {&extenditemIMG, "extend", 0, 0, 92, 58},
        {&Bomb_FRAG_MAPIMG, "fragment", 0, 0, 36, 36},
        // Enemies and their turrets.
        {&Satellite1, "satellite", 0, 0, 64, 90},
        {&Satellite1, "satellite turret", 0, 108, 40, 63},
        {&EnemyBIGtank, "big tank", 0, 0, 256, 256},
        {&Enemy4, "enemy 4", 0, 0, 64, 96, 5},
        {&Enemy5, "enemy 5", 0, 0, 64, 64, 4},
        {&Enemy6, "tank", 0, 0, 92, 92},
        {&TankTop2Img, "tank turret", 0, 0, 64, 64},
        {&Enemy7, "copter", 0, 0, 64, 64},
        {&CopterTopImg, "rotor", 0, 0, 64, 64},
        {&Enemy8, "midship", 0, 0, 211, 268},
        {&Enemy9, "enemy 9", 0, 0, 128, 80},
        {&Enemy10, "enemy 10", 0, 0, 236, 136},
        {&Enemy11, "enemy 11", 0, 0, 200, 185},
        {&Enemy12, "enemy 12", 0, 0, 140, 140},
        {&Enemy12, "enemy 12 turret", 148, 2, 54, 69},
        {&Enemy13, "enemy 13", 0, 0, 40, 40},
        {&Enemy14, "enemy 14", 0, 0, 100, 150},
        {&Enemy15, "enemy 15", 0, 0, 180, 180},
        {&Enemy16, "enemy 16", 0, 0, 48, 114},
        {&Enemy17, "enemy 17", 0, 0, 248, 258},
        {&Enemy17, "enemy 17 turret", 258, 4, 60, 128},
        {&Enemy18, "enemy 18", 0, 0, 96, 64},
        {&Enemy19, "enemy 19", 0, 0, 128, 200},
        {&Enemy19, "enemy 19 turret", 138, 0, 112, 108},
        {&Enemy20, "enemy 20", 0, 0, 280, 400},
        {&Enemy21, "enemy 21", 0, 0, 72, 76},
        {&Enemy22, "enemy 22", 0, 0, 200, 200},
        {&Enemy23, "enemy 23", 0, 0, 180, 180},
        {&Enemy24, "enemy 24", 0, 0, 376, 350},
        {&Enemy25, "enemy 25", 0, 0, 200, 200},
        {&Enemy26, "enemy 26", 0, 0, 200, 150},
        {&Enemy27, "enemy 27", 0, 0, 260, 278},
        {&Enemy27, "enemy 27 turret", 260, 0, 136, 128},
        {&PShip1, "ship 1 banking", 0, 0, 80, 80, 5},
        {&PShip2, "ship 2 banking", 0, 0, 80, 80, 5},
        {&PShip3, "ship 4 banking", 0, 0, 80, 80, 5},
        {&PShip4, "ship 3 banking", 0, 0, 80, 80, 5},
        {&Enemy30, "enemy 30", 0, 0, 338, 158},
        {&Enemy31, "enemy 31", 0, 0, 120, 92},
        {&Enemy32, "enemy 32", 0, 0, 236, 300},
        {&Enemy32, "enemy 32 turret", 240, 0, 56, 134},
        {&BhBomb, "bomb", 0, 0, 32, 32, 4},
        {&Midboss46aBladeIMG, "blade", 0, 0, 104, 104, 2},
        {&Building_2_IMAGE, "building enemy", 0, 0, 103, 107},
        {&Barrel1, "barrel", 0, 0, 16, 16},
        {&Boss5add2IMG, "boss 5 add 2", 0, 0, 92, 101},
        {&Boss5add3IMG, "boss 5 add 3", 0, 0, 132, 138},
        {&Boss5addIMG, "boss 5 add", 0, 0, 40, 40},
        {&Boss5addIMG, "boss 5 add rotor", 40, 0, 48, 48},
        {&orb1, "orb", 0, 0, 100, 100, 10},
        // Ground structures and decals.
        {&testbuilding, "test building", 0, 0, 232, 226},
        {&Building1_HANGAR, "hangar", 0, 0, 512, 512},
        {&Building_3_IMAGE, "building 3", 0, 0, 318, 318},
        {&Building4_full, "building 4", 0, 0, 200, 300},
        {&Building1_PIPE, "pipe", 0, 0, 800, 50},
        {&stage6PIPE, "stage 6 pipe", 0, 0, 800, 270},
        {&testbuilding_ruined, "ruin", 0, 0, 232, 226},
        {&Building4_dest, "ruin 4", 0, 0, 200, 300},
        {&Crater06IMG, "crater 6", 0, 0, 68, 70},
        {&Crater08IMG, "crater 8", 0, 0, 238, 246},
        {&Building_3d_IMAGE, "ruin 3", 0, 0, 318, 318},
        {&TankTracksIMG, "tracks", 0, 0, 79, 97},
        // Particles.
        {&Explosion2, "explosion", 0, 0, 256, 256, 4},
        {&TestParticle, "spark", 0, 0, 32, 32, 8},
        {&TestParticle, "glow row", 0, 32, 32, 32, 8},
        {&Explosion6, "small explosion", 0, 0, 36, 36, 10},
        {&FiringIMG, "hit", 0, 0, 32, 32, 8},
        {&LaserFocusIMG, "laser focus", 0, 0, 300, 300},
        {&SmallParticleIMG, "small spark", 0, 0, 8, 8},
        {&Shrapnel1IMG, "shrapnel", 0, 0, 16, 16, 8},
        {&Shrapnel1IMG, "debris row 2", 0, 16, 8, 8, 13},
        {&Light1IMG, "light", 0, 0, 100, 100},
        {&Explosion10, "flash", 0, 0, 100, 100, 10},
        {&Ring1IMG, "ring", 0, 0, 128, 128},
        {&Explosion7, "base explosion", 0, 0, 100, 100, 10},
        {&Explosion8, "base explosion cyan", 0, 0, 100, 100, 10},
        {&tlbParticleIMG, "tlb trail", 0, 0, 36, 54},
        {&Midboss51IMG, "mid-boss 51 ghost", 0, 0, 308, 280},
        {&TeleIMG, "phase in", 0, 0, 128, 128, 8},
        {&Explosion3, "reticle", 0, 0, 128, 128},
        // Boss parts (frame 0, and every frame of the animated strips).
        {&Midboss2IMG, "mid 12 body", 0, 0, 400, 400},
        {&BossPart1Img, "boss part 1", 0, 0, 64, 64},
        {&Midboss31IMG, "mid 31 body", 0, 0, 264, 280},
        {&Midboss42IMG, "mid 42 body", 0, 0, 120, 110},
        {&Midboss42IMG, "mid 42 orbiter", 122, 1, 29, 30},
        {&Midboss42IMG, "mid 42 orb", 122, 32, 32, 32},
        {&Midboss43IMG, "mid 43 body", 0, 0, 190, 300},
        {&Midboss43IMG, "mid 43 side l", 210, 0, 232, 154},
        {&Midboss43IMG, "mid 43 side r", 210, 152, 232, 154},
        {&Midboss44IMG, "mid 44 body", 0, 0, 284, 164},
        {&Midboss44IMG, "mid 44 lower, six frames", 0, 174, 84, 184, 6},
        {&Midboss44IMG, "mid 44 armor", 350, 6, 56, 96},
        {&Midboss44IMG, "mid 44 gun", 410, 6, 44, 44},
        {&Midboss45IMG, "mid 45 body", 0, 0, 320, 764},
        {&Midboss45IMG, "mid 45 turret", 362, 395, 66, 128},
        {&Midboss45IMG, "mid 45 gun l", 362, 116, 82, 134},
        {&Midboss45IMG, "mid 45 gun r", 362, 254, 82, 134},
        {&Midboss46aIMG, "mid 47 body", 0, 0, 360, 182},
        {&Midboss46aIMG, "mid 47 gun a", 270, 220, 52, 62},
        {&Midboss46aIMG, "mid 47 gun b", 326, 210, 68, 72},
        {&Midboss46bIMG, "mid 48 body", 0, 0, 272, 286},
        {&Midboss46bIMG, "mid 48 gun r", 286, 4, 64, 124},
        {&Midboss46bIMG, "mid 48 gun l", 286, 132, 64, 124},
        {&Midboss51IMG, "mid 51 body", 0, 0, 308, 280},
        {&Boss5IMG, "pipespider body", 0, 0, 261, 517},
        {&Boss5IMG, "pipespider arm l", 262, 0, 698, 213},
        {&Boss5IMG, "pipespider arm r", 262, 214, 698, 213},
        {&Boss5IMG, "pipespider joint", 0, 518, 124, 124},
        {&Boss5IMG, "pipespider pod l", 124, 518, 48, 98},
        {&Boss5IMG, "pipespider pod r", 172, 518, 48, 98},
        {&Boss5IMG, "pipespider side gun", 875, 428, 62, 89},
        {&Boss5IMG, "pipespider turret", 875, 518, 84, 202},
        {&Boss5IMG, "pipespider flap, nine frames", 0, 722, 95, 175, 9},
        {&Boss5IMG, "pipespider hatch, five frames", 220, 518, 130, 185, 5},
        {&Boss5IMG, "pipespider socket", 262, 428, 58, 58},
        {&Midboss60IMG, "mid 60 body", 0, 0, 530, 420},
        {&Midboss60IMG, "mid 60 turret", 536, 0, 64, 116},
        {&Midboss6AILIMG, "mid 61 body", 0, 0, 530, 950},
        {&Midboss6SPHEREIMG, "mid 6 sphere", 0, 0, 140, 140},
        {&Midboss6AIRIMG, "mid 62 body", 0, 0, 474, 980},
        {&Midboss62IMG, "mid 63 body", 0, 0, 146, 230},
        {&Midboss62IMG, "mid 63 side", 148, 0, 96, 262},
        {&Midboss62IMG, "mid 63 gun", 244, 0, 38, 64},
        {&Midboss62IMG, "mid 63 column l", 0, 231, 80, 68},
        {&Midboss62IMG, "mid 63 column r", 80, 231, 80, 68},
        {&BigBeamIMG, "mid 63 beam head, five frames", 0, 0, 200, 180, 5},
        {&BigBeamIMG, "mid 63 beam, five frames", 0, 150, 200, 20, 5},
        {&Midboss61IMG, "mid 66 body", 82, 0, 154, 144},
        {&Midboss61IMG, "mid 66 wing l", 0, 0, 82, 140},
        {&Midboss61IMG, "mid 66 wing r", 238, 0, 82, 140},
        {&Midboss61IMG, "mid 66 pod, four frames", 0, 155, 30, 70, 4},
        {&Midboss61IMG, "mid 66 nose", 122, 156, 32, 54},
        {&Midboss64IMG, "mid 64 body", 0, 0, 264, 222},
        {&Midboss64IMG, "mid 64 gun", 230, 234, 42, 42},
        {&Midboss64IMG, "mid 64 side, three frames", 0, 226, 76, 118, 3},
        {&Midboss2bIMG, "mid 65 body", 0, 0, 654, 308},
        {&Boss1IMG, "ukko frame", 0, 0, 504, 506},
        {&Boss1cannonIMG, "ukko cannon", 0, 0, 140, 227},
        {&Boss1turretIMG, "ukko turret", 0, 0, 50, 50},
        {&Boss1miniIMG, "ukko mini", 0, 0, 20, 44},
        {&Boss2IMG, "nimbus frame", 0, 0, 363, 333},
        {&Boss2wings1IMG, "nimbus wing 1", 0, 0, 183, 359},
        {&Boss2wings2IMG, "nimbus wing 2", 0, 0, 183, 359},
        {&Boss2part1IMG, "nimbus part", 0, 0, 138, 141},
        {&Boss2spinnerIMG, "nimbus spinner", 0, 0, 40, 40},
        {&Boss3IMG, "groundhog body", 0, 0, 356, 410},
        {&Boss3IMG, "groundhog center a", 357, 0, 90, 90},
        {&Boss3IMG, "groundhog turret l", 357, 184, 40, 90},
        {&Boss3IMG, "groundhog turret r", 398, 184, 40, 90},
        {&Boss3IMG, "groundhog cannon", 357, 275, 64, 156},
        {&Boss3IMG, "groundhog wing l", 0, 412, 130, 218},
        {&Boss3IMG, "groundhog wing r", 131, 412, 130, 218},
        {&Boss3IMG, "groundhog side l", 262, 432, 84, 138},
        {&Boss3IMG, "groundhog side r", 345, 432, 82, 138},
        {&Boss3IMG, "groundhog center b", 357, 92, 90, 90},
        {&Boss4IMG, "king crimson body", 0, 0, 560, 230},
        {&Boss4IMG, "king crimson turret", 634, 0, 64, 64},
        {&Boss6head, "final head", 0, 0, 328, 348},
        {&Boss6central, "final central", 0, 0, 276, 514},
        {&Boss6leftwing, "final left wing", 0, 0, 750, 780},
        {&Boss6rightwing, "final right wing", 0, 0, 750, 780},
        {&Boss6leftpylon, "final left pylon", 0, 0, 120, 620},
        {&Boss6rightpylon, "final right pylon", 0, 0, 120, 620},
        {&Boss6butt, "final butt", 0, 0, 206, 290},
        {&Boss6barrier, "final barrier", 0, 0, 122, 244},
        {&Boss6turrets, "final turrets", 0, 0, 106, 212},
        {&Boss6turrets, "final small turret", 109, 0, 64, 106},
        {&Boss6mini, "final mini", 0, 0, 562, 314},
        {&TLBImg, "tlb body", 0, 0, 160, 256},
        {&TLBImg, "tlb piece", 160, 0, 38, 58},
        {&ShieldIMG1, "shield, six frames", 0, 0, 128, 128, 6},
        // Screens and HUD.
        {&BulletGlowIMG, "bullet glow colours", 0, 0, 64, 64, 5},
        {&Rankmeter_IMG, "rank meter", 0, 0, 400, 10},
        {&Medal_IndicatorIMG, "medal arrows", 0, 0, 72, 72, 2},
        {&BeReadyIMG, "be ready", 0, 0, 600, 600},
        {&WarningImage, "warning, four frames", 0, 0, 602, 128, 4, true},
        {&HPBARIMG, "hp bar", 0, 0, 576, 19},
        {&BombBarIMG, "bomb gauge", 0, 0, 120, 8},
        {&BombBarBorderIMG, "bomb gauge border", 0, 0, 122, 20},
        {&RushIntoIMG, "stage banner rows 1..6", 0, 0, 600, 130, 6, true},
        {&RushBarIMG, "banner bars, nine frames", 0, 0, 612, 30, 9, true},
        {&Ending_d_IMG, "ending pictures, top row", 0, 0, 150, 400, 6},
        {&Ending_d_IMG, "ending pictures, bottom row", 0, 400, 150, 400, 6},
    };
    // Each strip is checked on its own, so one bad row does not hide later ones.
    for (const Strip& s : strips) ExpectInside(s);

    // The enemy-bullet cells, in every colour's sheet.
    const Strip bullets[] = {
        {&BulletSheet1, "large", 0, 0, 32, 32, 3},          {&BulletSheet1, "needle", 129, 66, 10, 20, 3},
        {&BulletSheet1, "medium a", 0, 33, 32, 32, 4},      {&BulletSheet1, "medium spin", 129, 0, 32, 32, 4},
        {&BulletSheet1, "small", 129, 33, 32, 32, 4},       {&BulletSheet1, "medium b", 0, 66, 32, 32, 4},
        {&BulletSheet1, "large spin", 0, 99, 32, 32, 4},    {&BulletSheet1, "needle spin", 129, 99, 14, 20, 3},
        {&BulletSheet1, "small spin", 129, 83, 32, 32, 2},  {&BulletSheet1, "medium c", 0, 132, 32, 32, 4},
        {&BulletSheet1, "tiny", 129, 132, 16, 16, 3},
    };
    // LoadBulletSheet reads from a relative path, so it needs DIR/game as the working folder.
    ScopedCwd cwd(tree_->Game());
    // Every bullet strip names BulletSheet1, so each pass checks the cells on that image after
    // LoadBulletSheet(colour). The trace names the colour's file in any failure.
    for (int colour = 0; colour < BULLET_SHEET_COUNT; ++colour) {
        SCOPED_TRACE(kBulletSheetFiles[colour]);
        LoadBulletSheet(colour);
        for (const Strip& s : bullets) ExpectInside(s);
    }
    // Loads the sheet for the current bulletcolor again, so later code sees that colour rather
    // than the last one looped over.
    LoadBulletSheet(bulletcolor);
}

// Example: stage 3 uses 15 tiles, so its stack is 15 * 1024 = 15360 high.
TEST_F(GeneratedTree, BackdropsStackIntoFullTileHeights) {
    ScopedCwd cwd(tree_->Game());
    // Every tile of the generated backdrops is 1024 px high: the stack is the count of used tiles times 1024.
    const struct {
        int stage;
        int usedTiles;
    } cases[] = {{1, 9}, {2, 5}, {3, 15}, {4, 4}, {5, 16}, {6, 12}, {13, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        Start_up_Stage(c.stage);
        EXPECT_EQ(Stage.height, 1024.0f * float(c.usedTiles));
        // -3072 is three 1024 px tiles above zero. The same positions are expected for every stage
        // in the table.
        EXPECT_EQ(Stage.midTiles[2].y, -3072.0f);
        EXPECT_EQ(Stage.farTiles[4].y, -3072.0f);
    }
}
}  // namespace
