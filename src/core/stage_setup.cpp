#include "core/stage_setup.h"

#include "core/assets.h"
#include "core/map.h"

namespace {
// One stage's backdrop files below "../data/gfx/": the main-layer pictures 1.png .. N.png into BG_IMG 0..N-1,
// extra pictures into the following entries, "bg2.png" as the middle layer and the far picture, each with its
// transparent colour.
struct StageBackdrop {
    const char* folder;
    int mainCount;
    const char* extras[3];
    unsigned midMask;
    const char* farFile;
    unsigned farMask;
};

// Stages 1..6, then the practice backdrop (every stage above 6).
const StageBackdrop kBackdrops[7] = {
    {"stage1/", 7, {}, MASK_BLACK, "bg1.png", MASK_BLACK},
    {"stage2/", 6, {}, MASK_MAGENTA, "bg1.png", MASK_MAGENTA},
    {"stage3/", 12, {}, MASK_MAGENTA, "bg1.png", MASK_MAGENTA},
    {"stage4/", 1, {}, MASK_MAGENTA, "bg.png", MASK_MAGENTA},
    {"stage5/", 13, {}, MASK_BLACK, "bg1.png", MASK_MAGENTA},
    // 11..13 are the hidden boss's backdrop and the final descent, handed to the parallax layers by the game.
    {"stage6/", 11, {"bg3.png", "bg4.png", "bg5.png"}, MASK_BLACK, "bg1.png", MASK_BLACK},
    {"stagevr/", 1, {}, MASK_BLACK, "bg.png", MASK_BLACK},
};
constexpr const char* kMidFile = "bg2.png";

const StageBackdrop* BackdropOf(int stage) {
    if (stage >= 1 && stage <= 6) return &kBackdrops[stage - 1];
    if (stage > 6) return &kBackdrops[6];
    return nullptr;
}

std::string PathOf(const StageBackdrop& b, const std::string& file) { return std::string(GFX_DIR) + b.folder + file; }

// Visits every file of a backdrop in load order with its BG_IMG entry (-1 middle layer, -2 far layer).
template <class F>
void ForEachFile(const StageBackdrop& b, F&& visit) {
    int entry = 0;
    for (; entry < b.mainCount; ++entry) visit(PathOf(b, std::to_string(entry + 1) + ".png"), entry);
    for (const char* extra : b.extras)
        if (extra) visit(PathOf(b, extra), entry++);
    visit(PathOf(b, kMidFile), -1);
    visit(PathOf(b, b.farFile), -2);
}
}  // namespace

void LOAD_STAGE(int stage) {
    const StageBackdrop* b = BackdropOf(stage);
    if (!b) return;
    ForEachFile(*b, [&](const std::string& path, int entry) {
        if (entry >= 0)
            BG_IMG[entry].LoadFromFile(path);
        else if (entry == -1)
            LoadImage(TestBg, path.c_str(), b->midMask, false);
        else
            LoadImage(TestBg2, path.c_str(), b->farMask, false);
    });
    // Every tile picture gets black transparent and no smoothing, also entries this stage did not load.
    for (int k = 0; k < 20; ++k) {
        BG_IMG[k].CreateMaskFromColor(Color(0, 0, 0), 0);
        BG_IMG[k].SetSmooth(false);
    }
}

void Start_up_Stage(int stage) {
    LOAD_STAGE(stage);
    Stage.init(float(stage));
    Stage.init_down(float(stage));
}

std::vector<std::string> StageBackdropFiles() {
    std::vector<std::string> files;
    for (const StageBackdrop& b : kBackdrops) ForEachFile(b, [&](const std::string& path, int) { files.push_back(path); });
    return files;
}
