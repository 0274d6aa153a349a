// The generated enemy bullets and player shots read as bullets and shots: each is a small soft shape centred
// in its cell on a see-through ground, and none carries lettering. No animation shows a changing number, and the
// menu panels hide what lies behind them except where a window is meant. Pictures are read as the game keys them.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/data_support.h"
#include "platform/image.h"

namespace {
using namespace data_support;

struct CellRun {
    int x, y, w, h, n;
};
// The cells the bullet looks take from a sheet (frames side by side).
const CellRun kBulletCells[] = {
    {0, 0, 32, 32, 3},    {129, 66, 10, 20, 3}, {0, 33, 32, 32, 4},  {129, 0, 32, 32, 4},
    {129, 33, 32, 32, 4}, {0, 66, 32, 32, 4},   {0, 99, 32, 32, 4},  {129, 99, 14, 20, 3},
    {129, 83, 32, 32, 2}, {0, 132, 32, 32, 4},  {129, 132, 16, 16, 3},
};

struct CellStats {
    double opaqueShare;    // of the cell, pixels more than half opaque
    int peakAlpha;
    double offCentre;      // distance of the alpha centroid from the cell's centre, in pixels
    double asymmetry;      // 0 when the cell looks the same turned half a turn about its centre
};

// Premultiplied brightness: what the eye sees of a pixel over a dark playfield.
double Seen(const Image& img, int x, int y) {
    const Color c = img.GetPixel(unsigned(x), unsigned(y));
    return c.a / 255.0 * (c.r + c.g + c.b) / 3.0;
}

CellStats Measure(const Image& img, int l, int t, int w, int h) {
    CellStats s{};
    double sum = 0, mx = 0, my = 0, diff = 0, total = 0;
    int opaque = 0;
    for (int y = t; y < t + h; ++y)
        for (int x = l; x < l + w; ++x) {
            const int a = img.GetPixel(unsigned(x), unsigned(y)).a;
            s.peakAlpha = std::max(s.peakAlpha, a);
            if (a > 127) ++opaque;
            sum += a;
            mx += a * (x + 0.5);
            my += a * (y + 0.5);
            const double p = Seen(img, x, y), q = Seen(img, 2 * l + w - 1 - x, 2 * t + h - 1 - y);
            diff += std::fabs(p - q);
            total += p + q;
        }
    s.opaqueShare = double(opaque) / (w * h);
    if (sum > 0) s.offCentre = std::hypot(mx / sum - (l + w / 2.0), my / sum - (t + h / 2.0));
    s.asymmetry = total > 0 ? diff / total : 0;
    return s;
}

bool Overlaps(int l, int t, int w, int h, const CellRun& r, int k) {
    const int ol = r.x + k * r.w, ot = r.y;
    return l < ol + r.w && ol < l + w && t < ot + r.h && ot < t + h;
}

// Every cell of the run, checked; cells that another run's cells cut into are only checked for size, since
// the lower part of the small spinning bullet's cells holds the spinning needles.
void ExpectBulletLike(const Image& img, const std::string& what, const CellRun& run, double maxShare) {
    for (int k = 0; k < run.n; ++k) {
        const int l = run.x + k * run.w;
        SCOPED_TRACE(what + " cell at " + std::to_string(l) + "," + std::to_string(run.y));
        const CellStats s = Measure(img, l, run.y, run.w, run.h);
        EXPECT_GE(s.peakAlpha, 150) << "nothing visible";
        EXPECT_LE(s.opaqueShare, maxShare);
        bool cut = false;
        for (const CellRun& other : kBulletCells)
            for (int j = 0; j < other.n; ++j)
                if (&other != &run && Overlaps(l, run.y, run.w, run.h, other, j)) cut = true;
        if (cut) continue;
        EXPECT_LE(s.offCentre, 1.0 + 0.05 * std::max(run.w, run.h));
        EXPECT_LE(s.asymmetry, 0.01) << "lettering or an uneven shape";
    }
}

class GeneratedPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tree_ = std::make_unique<TempTree>();
        generated_ = RunDatagen(tree_->Data());
    }
    static void TearDownTestSuite() { tree_.reset(); }
    void SetUp() override { ASSERT_TRUE(generated_) << "datagen did not produce a complete tree"; }

    // A picture as the game loads it, with its transparent colours keyed out.
    static std::unique_ptr<Image> Load(const std::string& gfxFile, unsigned masks) {
        auto img = std::make_unique<Image>();
        EXPECT_TRUE(img->LoadFromFile((tree_->Data() / "gfx" / gfxFile).string())) << gfxFile;
        for (int bit = 0; bit < IMAGE_MASK_KINDS; ++bit)
            if (masks & (1u << bit)) img->CreateMaskFromColor(MaskColor(bit));
        return img;
    }

    static std::unique_ptr<TempTree> tree_;
    static bool generated_;
};
std::unique_ptr<TempTree> GeneratedPictures::tree_;
bool GeneratedPictures::generated_ = false;
}  // namespace

TEST_F(GeneratedPictures, EnemyBulletsAreSmallSoftShapesWithoutLettering) {
    for (const char* colour : {"yellow", "blue", "green", "purple", "chroma"}) {
        const std::string file = std::string("bullets/bullet_sheet_") + colour + ".png";
        const auto img = Load(file, MASK_BLACK | MASK_MAGENTA);
        for (const CellRun& run : kBulletCells) ExpectBulletLike(*img, file, run, 0.25);
    }
}

// Shots are narrow bolts: even less of the cell is solid than of a bullet's.
TEST_F(GeneratedPictures, PlayerShotsAreNarrowBoltsWithoutLettering) {
    for (const char* file : {"playerbullet.png", "playerbullet2.png", "playerbullet3.png", "optionbullet1.png",
                             "flamethrower.png"}) {
        const auto img = Load(file, MASK_BLACK);
        ExpectBulletLike(*img, file, {0, 0, 64, 64, 1}, 0.1);
    }
}

// Each colour sheet is in its own colour: the brightest pixels of its large bullet lean to that colour.
TEST_F(GeneratedPictures, EachBulletSheetIsInItsColour) {
    struct Case {
        const char* colour;
        int channel;  // 0 red, 1 green, 2 blue: the strongest at the bullet's coloured rim
        int weakest;
    };
    const Case cases[] = {{"yellow", 0, 2}, {"blue", 2, 0}, {"green", 1, 2}, {"purple", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        const auto img = Load(std::string("bullets/bullet_sheet_") + c.colour + ".png", MASK_BLACK | MASK_MAGENTA);
        // A point on the rim of the first large bullet (centre 16,16), where the colour is purest.
        double sum[3] = {0, 0, 0};
        for (int x = 4; x <= 7; ++x) {
            const Color p = img->GetPixel(unsigned(x), 16);
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
        }
        for (int ch = 0; ch < 3; ++ch)
            if (ch != c.channel) { EXPECT_GE(sum[c.channel], sum[ch]); }
        EXPECT_LT(sum[c.weakest], sum[c.channel] * 0.75);
    }
}

namespace {
// The generator's own list of what every cell says: file -> the words of cell 0, 1, ...
std::map<std::string, std::vector<std::string>> CellLabels() {
    std::map<std::string, std::vector<std::string>> labels;
    const std::string cmd = std::string("\"") + TYRN_BINARY_DIR + "/datagen\" --labels";
    std::FILE* out = popen(cmd.c_str(), "r");
    if (!out) return labels;
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
        std::string s(line);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        const std::size_t a = s.find('\t'), b = s.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        labels[s.substr(0, a)].push_back(s.substr(b + 1));
    }
    pclose(out);
    return labels;
}
}  // namespace

// A frame never carries its index: every cell of a picture says the same words, and words always hold a letter
// (a bare number reads as a count). Only the pictures with one cell per stage name their stage.
TEST(PictureLabels, CellsOfAPictureSayTheSameWordsSaveTheStagePictures) {
    const auto labels = CellLabels();
    ASSERT_FALSE(labels.empty()) << "datagen --labels gave nothing";
    const std::map<std::string, int> perStage = {{"approaching_stage.png", 1}, {"stage_select.png", 1}};
    for (const auto& [file, cells] : labels) {
        SCOPED_TRACE(file);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const auto stage = perStage.find(file);
            if (stage != perStage.end()) {
                EXPECT_EQ(cells[k], "STAGE " + std::to_string(stage->second + int(k)));
                continue;
            }
            EXPECT_EQ(cells[k], cells[0]) << "cell " << k;
            bool letter = cells[k].empty();
            for (char c : cells[k]) letter = letter || std::isalpha(static_cast<unsigned char>(c));
            EXPECT_TRUE(letter) << "\"" << cells[k] << "\" has no letter";
        }
    }
    // The boss warning: four frames, all of them the one word.
    ASSERT_EQ(labels.count("warning_spr.png"), 1u);
    EXPECT_EQ(labels.at("warning_spr.png"), std::vector<std::string>(4, "WARNING"));
}

// The four WARNING frames share one lettering: whatever changes the shape of what is drawn (the marching stripes)
// stays in the bars at the top and bottom quarter; the middle half, where the word is, only changes colour.
TEST_F(GeneratedPictures, WarningFramesAnimateWithoutChangingTheirLettering) {
    const auto img = Load("warning_spr.png", MASK_BLACK);
    const int w = 602, h = 128;
    int shapeChangesInMiddle = 0, changes = 0, middleInk = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color first = img->GetPixel(unsigned(x), unsigned(y));
            const bool middle = y >= h / 4 && y < 3 * h / 4;
            if (middle && first.a > 127) ++middleInk;
            for (int k = 1; k < 4; ++k) {
                const Color other = img->GetPixel(unsigned(x), unsigned(y + k * h));
                if (other.a != first.a && middle) ++shapeChangesInMiddle;
                if (other.r != first.r || other.g != first.g || other.b != first.b || other.a != first.a) ++changes;
            }
        }
    EXPECT_EQ(shapeChangesInMiddle, 0) << "the lettering differs from frame to frame";
    EXPECT_GT(middleInk, w * h / 20) << "no word in the middle";
    EXPECT_GT(changes, w * 4) << "the frames do not animate";
}

// The medal edge arrows: cell 0 (a medal off the right side) points right, cell 1 is its mirror image.
TEST_F(GeneratedPictures, MedalEdgeArrowsAreMirrorImagesPointingOutward) {
    const auto img = Load("medal_ind.png", MASK_BLACK);
    const int n = 72;
    int mismatches = 0, firstInk = -1, lastInk = -1;
    std::vector<int> columnInk(n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Color right = img->GetPixel(unsigned(x), unsigned(y));
            const Color left = img->GetPixel(unsigned(n + (n - 1 - x)), unsigned(y));
            if (right.r != left.r || right.g != left.g || right.b != left.b || right.a != left.a) ++mismatches;
            if (right.a > 127) ++columnInk[x];
        }
    for (int x = 0; x < n; ++x)
        if (columnInk[x] > 0) {
            if (firstInk < 0) firstInk = x;
            lastInk = x;
        }
    EXPECT_EQ(mismatches, 0);
    ASSERT_GE(firstInk, 0) << "nothing drawn";
    EXPECT_LT(columnInk[lastInk] * 3, columnInk[firstInk]) << "the narrow tip is not on the right";
}

// A menu panel is drawn over the main menu's mode label (600,370) and ship panel lines (x 115.., y 450..575):
// opaque, so they do not ghost through, except the practice panel's window, clear where the mode label sits.
TEST_F(GeneratedPictures, MenuPanelsHideTheTextsBehindThemSaveThePracticeModeWindow) {
    struct Case {
        const char* file;
        int left, top;  // where the panel's corner lands on the screen
        bool modeWindow;
    };
    const Case cases[] = {{"submenu1.png", 100, 100, true},
                          {"submenu_rankings.png", 100, 50, false},
                          {"submenu_settings.png", 100, 50, false},
                          {"submenu_name_entry.png", 100, 100, false}};
    const int modeL = 600, modeT = 376, modeR = 682, modeB = 406;  // the label's glyphs, NORMAL the widest
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto img = Load(c.file, MASK_NONE);
        int clearInLabel = 0, labelPixels = 0, seeThroughElsewhere = 0;
        for (unsigned y = 0; y < img->GetHeight(); ++y)
            for (unsigned x = 0; x < img->GetWidth(); ++x) {
                const int sx = c.left + int(x), sy = c.top + int(y);
                const int a = img->GetPixel(x, y).a;
                const bool inLabel = sx >= modeL && sx < modeR && sy >= modeT && sy < modeB;
                const bool nearLabel = sx >= modeL - 14 && sx < modeR + 14 && sy >= modeT - 14 && sy < modeB + 14;
                if (inLabel) {
                    ++labelPixels;
                    if (a == 0) ++clearInLabel;
                }
                if (a < 255 && !(c.modeWindow && nearLabel)) ++seeThroughElsewhere;
            }
        EXPECT_EQ(seeThroughElsewhere, 0);
        ASSERT_GT(labelPixels, 0);
        EXPECT_EQ(clearInLabel, c.modeWindow ? labelPixels : 0);
    }
}
