// Each stage loads its own backdrop pictures and stacks its tiles; the parallax layers get the middle and far
// pictures.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/stage_setup.h"
#include "data_support.h"

namespace {
using namespace data_support;

// What each stage folder holds: main-layer pictures 1..n, extra pictures, the middle and the far picture and
// their transparent colours (true = magenta, false = black).
struct Folder {
    int stage;
    std::string folder;
    int mainCount;
    std::vector<std::string> extras;
    std::string far;
    bool midMagenta, farMagenta;
};
const Folder kFolders[] = {
    {1, "stage1", 7, {}, "bg1.png", false, false},
    {2, "stage2", 6, {}, "bg1.png", true, true},
    {3, "stage3", 12, {}, "bg1.png", true, true},
    {4, "stage4", 1, {}, "bg.png", true, true},
    {5, "stage5", 13, {}, "bg1.png", false, true},
    {6, "stage6", 11, {"bg3.png", "bg4.png", "bg5.png"}, "bg1.png", false, false},
    {7, "stagevr", 1, {}, "bg.png", false, false},
};

// A tree where every backdrop picture has its own width (its id) and height (100 + 10 x id); pixel (0, 0) is
// black and (1, 0) magenta, the rest grey.
class FakeBackdrops : public ::testing::Test {
protected:
    void SetUp() override {
        int id = 10;
        for (const Folder& f : kFolders) {
            std::vector<std::string> files;
            for (int k = 1; k <= f.mainCount; ++k) files.push_back(std::to_string(k) + ".png");
            files.insert(files.end(), f.extras.begin(), f.extras.end());
            files.push_back("bg2.png");
            files.push_back(f.far);
            for (const std::string& name : files) Write(f.folder + "/" + name, id++);
        }
    }
    void Write(const std::string& rel, int id) {
        fs::create_directories((tree_.Data() / "gfx" / rel).parent_path());
        Image img;
        img.Create(unsigned(id), unsigned(100 + 10 * id), Color(128, 128, 128));
        img.SetPixel(0, 0, Color(0, 0, 0));
        img.SetPixel(1, 0, Color(255, 0, 255));
        ASSERT_TRUE(img.SaveToFile((tree_.Data() / "gfx" / rel).string()));
        ids_[rel] = id;
    }
    int Id(const std::string& rel) { return ids_.at(rel); }
    static float HeightOf(int id) { return float(100 + 10 * id); }

    TempTree tree_;
    std::map<std::string, int> ids_;
};

TEST_F(FakeBackdrops, EachStageLoadsItsOwnPicturesWithTheirMasks) {
    ScopedCwd cwd(tree_.Game());
    for (const Folder& f : kFolders) {
        SCOPED_TRACE(f.folder);
        const int stage = f.stage == 7 ? 13 : f.stage;
        LOAD_STAGE(stage);
        for (int k = 0; k < f.mainCount; ++k)
            EXPECT_EQ(int(BG_IMG[k].GetWidth()), Id(f.folder + "/" + std::to_string(k + 1) + ".png")) << k;
        for (std::size_t e = 0; e < f.extras.size(); ++e)
            EXPECT_EQ(int(BG_IMG[f.mainCount + e].GetWidth()), Id(f.folder + "/" + f.extras[e]));
        EXPECT_EQ(int(TestBg.GetWidth()), Id(f.folder + "/bg2.png"));
        EXPECT_EQ(int(TestBg2.GetWidth()), Id(f.folder + "/" + f.far));
        // Tiles: black transparent, magenta kept, unsmoothed.
        EXPECT_EQ(BG_IMG[0].GetPixel(0, 0).a, 0);
        EXPECT_EQ(BG_IMG[0].GetPixel(1, 0).a, 255);
        EXPECT_FALSE(BG_IMG[0].IsSmooth());
        EXPECT_EQ(TestBg.GetPixel(0, 0).a, f.midMagenta ? 255 : 0);
        EXPECT_EQ(TestBg.GetPixel(1, 0).a, f.midMagenta ? 0 : 255);
        EXPECT_EQ(TestBg2.GetPixel(0, 0).a, f.farMagenta ? 255 : 0);
        EXPECT_EQ(TestBg2.GetPixel(1, 0).a, f.farMagenta ? 0 : 255);
        EXPECT_FALSE(TestBg.IsSmooth());
        EXPECT_FALSE(TestBg2.IsSmooth());
    }
    // A load replaces only the entries it names: after stage 3 then stage 4, entry 5 is still stage 3's.
    LOAD_STAGE(3);
    LOAD_STAGE(4);
    EXPECT_EQ(int(BG_IMG[0].GetWidth()), Id("stage4/1.png"));
    EXPECT_EQ(int(BG_IMG[5].GetWidth()), Id("stage3/6.png"));
    // Any stage above 6 takes the practice backdrop.
    LOAD_STAGE(16);
    EXPECT_EQ(int(BG_IMG[0].GetWidth()), Id("stagevr/1.png"));
}

struct Layout {
    int stage;
    std::vector<int> pictures;  // BG_IMG entry per tile
    int firstVisible;           // tiles from here to the last listed one are drawn
    float speed;
    bool loop;
    float scroll;
};
const Layout kLayouts[] = {
    {1, {0, 1, 2, 3, 4, 5, 6, 6, 6}, 0, 10.0f, false, 1024},
    {2, {0, 1, 2, 4, 5}, 0, 1.0f, false, 600},
    {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11}, 0, 1.5f, true, 600},
    {4, {0, 0, 0, 0}, 4, 30.0f, true, 600},
    {5, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}, 1, 5.0f, false, 600},
    {6, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 1.0f, false, 600},
    {13, {0, 0, 0, 0}, 0, 3.0f, true, 600},
};

TEST_F(FakeBackdrops, StartUpStageStacksTheTilesOfEveryStage) {
    ScopedCwd cwd(tree_.Game());
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.stage);
        STAGE_BOSS_KILLED = STAGE_VAR1 = STAGE_VAR4 = STAGE_VAR5 = STAGE_BIG_ENEMIES_SCREEN = 9;
        Start_up_Stage(l.stage);
        EXPECT_EQ(CURRENT_STAGE, l.stage);
        EXPECT_EQ(STAGE_BOSS_KILLED + STAGE_VAR1 + STAGE_VAR4 + STAGE_VAR5 + STAGE_BIG_ENEMIES_SCREEN, 0);
        EXPECT_EQ(Stage.scrollSpeed, l.speed);
        EXPECT_EQ(Stage.loop, l.loop);
        EXPECT_EQ(Stage.scroll, l.scroll);
        EXPECT_EQ(Stage.loopLength, 1024);
        float s = 0;
        for (int k = 0; k < MAP_TILES; ++k) {
            const bool listed = k < int(l.pictures.size());
            const TileClass& t = Stage.tiles[k];
            EXPECT_EQ(t.used, listed) << k;
            EXPECT_EQ(t.visible, listed && k >= l.firstVisible) << k;
            if (listed) {
                EXPECT_EQ(t.sprite.GetImage(), &BG_IMG[l.pictures[k]]) << k;
                s += float(BG_IMG[l.pictures[k]].GetHeight());
            }
            EXPECT_EQ(t.y, -s) << k;
        }
        EXPECT_EQ(Stage.height, s);
        // Parallax: three pictures each, two empty tiles on top; both layers start at 1024.
        const float mid = float(TestBg.GetHeight()), far = float(TestBg2.GetHeight());
        for (int k = 0; k < MAP_LAYER_TILES; ++k) {
            EXPECT_EQ(Stage.midTiles[k].sprite.GetImage(), k < 3 ? &TestBg : nullptr);
            EXPECT_EQ(Stage.farTiles[k].sprite.GetImage(), k < 3 ? &TestBg2 : nullptr);
            EXPECT_EQ(Stage.midTiles[k].y, -mid * float(k < 3 ? k + 1 : 3));
            EXPECT_EQ(Stage.farTiles[k].y, -far * float(k < 3 ? k + 1 : 3));
        }
        EXPECT_EQ(Stage.midScroll, 1024);
        EXPECT_EQ(Stage.farScroll, 1024);
    }
}

TEST(MapInit, ANumberThatIsNoStageClearsTheLayer) {
    BG_IMG[0].Create(4, 10);
    Stage.init(13.0f);
    EXPECT_EQ(Stage.height, 40);
    Stage.init(2.5f);  // compared exactly: no row matches, every tile is left out of the stack
    EXPECT_EQ(CURRENT_STAGE, 2);
    EXPECT_EQ(Stage.height, 0);
    EXPECT_TRUE(Stage.loop);
    for (const TileClass& t : Stage.tiles) EXPECT_FALSE(t.used || t.visible);
    BG_IMG[0].Create(0, 0);
}

}  // namespace
