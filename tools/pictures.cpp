/*
 * Holds the table of placeholder pictures, one entry per game image file. Each entry gives the
 * file, its width and height, the Look it is painted in, its cells as left-top-right-bottom
 * rectangles, a label, and optionally a first stage number and a list of window rectangles. Strip,
 * Column, Grid, Join and One build the cell lists, and Build assembles the whole table.
 * PictureSpecs builds that table once and keeps it, while CellLabel and FindPicture only read it.
 * A cell's index is its place in the list the builders produce, so reordering a builder call
 * renumbers the cells after it.
 */
#include "pictures.h"

namespace {
// Lays n cells of w by h left to right from (x, y); cell k spans x+k*w to x+(k+1)*w. For example,
// Strip(0, 0, 64, 64, 10) for medals.png gives {0,0,64,64} through {576,0,640,64}, exactly filling
// the 640-pixel width. An n of zero or less gives an empty list, and nothing is checked against
// the picture's size.
std::vector<Cell> Strip(int x, int y, int w, int h, int n) {
    std::vector<Cell> cells;
    for (int k = 0; k < n; ++k) cells.push_back({x + k * w, y, x + (k + 1) * w, y + h});
    return cells;
}
// Same as Strip but stacks the cells downward, with cell k spanning y+k*h to y+(k+1)*h. Column(0,
// 0, 600, 130, 16) ends at y 2080, the full height of approaching_stage.png.
std::vector<Cell> Column(int x, int y, int w, int h, int n) {
    std::vector<Cell> cells;
    for (int k = 0; k < n; ++k) cells.push_back({x, y + k * h, x + w, y + (k + 1) * h});
    return cells;
}
// Starts at the origin and fills row by row, so all cols cells of row 0 come before row 1.
// Grid(32, 32, 8, 2) for testparticle.png puts cells 0–7 in the top row and cells 8–15 at y 32–64.
std::vector<Cell> Grid(int w, int h, int cols, int rows) {
    std::vector<Cell> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) cells.push_back({c * w, r * h, (c + 1) * w, (r + 1) * h});
    return cells;
}
// Concatenates the parts in the order given and keeps duplicates and overlaps. A later part's
// cells are therefore offset by the sizes of the earlier parts. In boss5.png, the nine explicit
// cells are indices 0–8, Strip(0, 722, ...) gives 9–17 and Strip(220, 518, ...) gives 18–22.
std::vector<Cell> Join(std::initializer_list<std::vector<Cell>> parts) {
    std::vector<Cell> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// A single cell whose arguments follow Cell's brace order: left, top, right, bottom.
std::vector<Cell> One(int l, int t, int r, int b) { return {{l, t, r, b}}; }

// Bullet cells of every bullet image; the spinning small bullet is drawn first, the needles over it.
std::vector<Cell> BulletCells() {
    // The parts yield 2+3+3+4+4+4+4+4+3+4+3 = 38 cells. Every bullet sheet gets this same list, so
    // a given index names the same slot in each colour's sheet.
    return Join({Strip(129, 83, 32, 32, 2), Strip(0, 0, 32, 32, 3), Strip(129, 66, 10, 20, 3), Strip(0, 33, 32, 32, 4),
                 Strip(129, 0, 32, 32, 4), Strip(129, 33, 32, 32, 4), Strip(0, 66, 32, 32, 4), Strip(0, 99, 32, 32, 4),
                 Strip(129, 99, 14, 20, 3), Strip(0, 132, 32, 32, 4), Strip(129, 132, 16, 16, 3)});
}

// Each entry lists its file, width, height, look, cells, label, then an optional first stage and
// window list. The file names are distinct and must match the game's spelling exactly, including
// case as in "Enemy27.png" and subfolders as in "boss6/HEAD.png", because FindPicture compares
// them verbatim.
std::vector<PictureSpec> Build() {
    using L = Look;
    // Most strip sizes multiply out to the image size: orb.png has 10 cells of 100 in 1000 pixels,
    // and explosion3.png has 4 of 256 in 1024. The stage_select.png entry, Strip(41, 5, 56, 100,
    // 6), spans x 41–377 of its 400 pixels, and its cells are 56 by 100 like
    // stage_selection_mark.png. Because its first stage is 1, CellLabel names those cells STAGE 1
    // through STAGE 6.
    return {
        // Player shots: one 64 x 64 cell each; the enemy missile uses a 21 x 55 cell of missile1.png.
        {"missile1.png", 64, 64, L::Hull, One(0, 0, 21, 55), ""},
        {"playerbullet.png", 64, 64, L::Bolt, {}, ""},
        {"playerbullet2.png", 64, 64, L::Bolt, {}, ""},
        {"playerbullet3.png", 64, 64, L::Bolt, {}, ""},
        {"optionbullet1.png", 64, 64, L::Bolt, {}, ""},
        {"flamethrower.png", 64, 64, L::Glow, {}, ""},
        {"laser_1.png", 64, 256, L::Beam, {}, ""},
        // Boss laser: segment (firing, warning) and head (firing, warning).
        {"laser_a.png", 428, 300, L::Beam,
         {{0, 0, 80, 150}, {0, 150, 80, 300}, {137, 12, 267, 140}, {298, 12, 428, 140}}, ""},
        // Items: ten medal levels side by side.
        {"medals.png", 640, 64, L::Medal, Strip(0, 0, 64, 64, 10), "M"},
        {"1up.png", 92, 58, L::Item, {}, "1UP"},
        {"bomb_frag.png", 36, 36, L::Item, {}, "B"},
        // Enemies.
        {"orb.png", 1000, 100, L::Round, Strip(0, 0, 100, 100, 10), "ORB"},
        {"protoship.png", 400, 80, L::Ship, Strip(0, 0, 80, 80, 5), ""},
        {"protoship2.png", 400, 80, L::Ship, Strip(0, 0, 80, 80, 5), ""},
        {"protoship3.png", 400, 80, L::Ship, Strip(0, 0, 80, 80, 5), ""},
        {"protoship4.png", 400, 80, L::Ship, Strip(0, 0, 80, 80, 5), ""},
        {"enemy2.png", 64, 64, L::Hull, {}, "E2"},
        {"enemy4.png", 320, 96, L::Hull, Strip(0, 0, 64, 96, 5), "E4"},
        {"enemy5.png", 256, 64, L::Hull, Strip(0, 0, 64, 64, 4), "E5"},
        {"enemy6.png", 92, 92, L::Hull, {}, "TANK"},
        {"enemy7.png", 64, 64, L::Hull, {}, "HELI"},
        {"midship1.png", 211, 268, L::Hull, {}, "E8"},
        {"enemy8.png", 128, 80, L::Hull, {}, "E9"},
        {"enemy9.png", 236, 136, L::Hull, {}, "E10"},
        {"enemy10.png", 200, 185, L::Hull, {}, "E11"},
        {"enemy12.png", 202, 140, L::Hull, {{0, 0, 140, 140}, {148, 2, 202, 71}}, "E12"},
        {"enemy13.png", 40, 40, L::Round, {}, "E13"},
        {"enemy14.png", 100, 150, L::Hull, {}, "E14"},
        {"enemy15.png", 180, 180, L::Hull, {}, "E15"},
        {"enemy16.png", 48, 114, L::Hull, {}, "E16"},
        {"enemy17.png", 318, 258, L::Hull, {{0, 0, 248, 258}, {258, 4, 318, 132}}, "E17"},
        {"enemy18.png", 96, 64, L::Hull, {}, "E18"},
        {"enemy19.png", 250, 200, L::Hull, {{0, 0, 128, 200}, {138, 0, 250, 108}}, "E19"},
        {"enemy20.png", 280, 400, L::Hull, {}, "E20"},
        {"enemy21.png", 72, 76, L::Hull, {}, "E21"},
        {"enemy22.png", 200, 200, L::Hull, {}, "E22"},
        {"enemy23.png", 180, 180, L::Hull, {}, "E23"},
        {"enemy24.png", 376, 350, L::Hull, {}, "E24"},
        {"enemy25.png", 200, 200, L::Hull, {}, "E25"},
        {"enemy26.png", 200, 150, L::Hull, {}, "E26"},
        {"Enemy27.png", 396, 278, L::Hull, {{0, 0, 260, 278}, {260, 0, 396, 128}}, "E27"},
        {"Enemy30.png", 338, 158, L::Hull, {}, "E30"},
        {"Enemy31.png", 120, 92, L::Hull, {}, "E31"},
        {"Enemy32.png", 296, 300, L::Hull, {{0, 0, 236, 300}, {240, 0, 296, 134}}, "E32"},
        {"barrel.png", 16, 16, L::Round, {}, "B"},
        {"building_2.png", 103, 107, L::Hull, {}, "BLD"},
        {"BIG_TANK.png", 256, 256, L::Hull, {}, "BIG TANK"},
        {"Tank_Top2.png", 64, 64, L::Round, {}, "T"},
        {"copter_top.png", 64, 64, L::Ring, {}, ""},
        {"bh_bombs.png", 128, 32, L::Round, Strip(0, 0, 32, 32, 4), ""},
        {"boss5_thing.png", 88, 48, L::Hull, {{0, 0, 40, 40}, {40, 0, 88, 48}}, ""},
        {"boss5_thing2.png", 92, 101, L::Hull, {}, "ADD"},
        {"boss5_thing3.png", 132, 138, L::Hull, {}, "ADD"},
        {"blade.png", 208, 104, L::Round, Strip(0, 0, 104, 104, 2), "BLADE"},
        {"enemy1.png", 64, 171, L::Hull, {{0, 0, 64, 90}, {0, 108, 40, 171}}, "SAT"},
        // Ground structures.
        {"stage6thing.png", 800, 270, L::Hull, {}, "PIPE 6"},
        {"building_3.png", 318, 318, L::Hull, {}, "BUILDING 3"},
        {"pipe_cover.png", 100, 50, L::Hull, {}, "COVER"},
        {"testbuilding.png", 232, 226, L::Hull, {}, "BUILDING 1"},
        {"building_1.png", 512, 512, L::Hull, {}, "HANGAR"},
        {"building4.png", 200, 300, L::Hull, {}, "BUILDING 4"},
        {"pipe1.png", 800, 50, L::Hull, {}, "PIPE"},
        // Ruins, craters and tracks.
        {"crater06.png", 68, 70, L::Crater, {}, ""},
        {"crater07.png", 150, 150, L::Crater, {}, ""},
        {"crater08.png", 238, 246, L::Crater, {}, ""},
        {"bigtanktrack.png", 79, 97, L::Ruin, {}, "TRK"},
        {"building_3d.png", 318, 318, L::Ruin, {}, "RUIN 3"},
        {"testbuilding_ruined.png", 232, 226, L::Ruin, {}, "RUIN 1"},
        {"building4_destroyed.png", 200, 300, L::Ruin, {}, "RUIN 4"},
        // Boss and mid-boss parts.
        {"shield.png", 768, 128, L::Ring, Strip(0, 0, 128, 128, 6), ""},
        {"Boss_Part1.png", 64, 64, L::Hull, {}, "BP"},
        {"boss1_frame.png", 504, 506, L::Hull, {}, "BOSS 1"},
        {"boss1_cannon.png", 140, 227, L::Hull, {}, "CANNON"},
        {"boss1_turret.png", 50, 50, L::Round, {}, "T"},
        {"boss1_mini.png", 20, 44, L::Hull, {}, "M"},
        {"midboss2.png", 400, 400, L::Hull, {}, "MID 12"},
        {"midboss2b.png", 654, 308, L::Hull, {}, "MID 65"},
        {"boss2_frame.png", 363, 333, L::Hull, {}, "BOSS 2"},
        {"boss2_wing1.png", 183, 359, L::Hull, {}, "WING"},
        {"boss2_wing2.png", 183, 359, L::Hull, {}, "WING"},
        {"boss2_part1.png", 138, 141, L::Hull, {}, "PART"},
        {"spinner1.png", 40, 40, L::Round, {}, "S"},
        {"boss3.png", 447, 630, L::Hull,
         {{0, 0, 356, 410}, {357, 0, 447, 90}, {357, 92, 447, 182}, {357, 184, 397, 274}, {398, 184, 438, 274},
          {357, 275, 421, 431}, {0, 412, 130, 630}, {131, 412, 261, 630}, {262, 432, 346, 570}, {345, 432, 427, 570}},
         "B3"},
        {"boss4.png", 698, 230, L::Hull, {{0, 0, 560, 230}, {634, 0, 698, 64}}, "B4"},
        {"boss5.png", 960, 897, L::Hull,
         Join({{{0, 0, 261, 517},
                {262, 0, 960, 213},
                {262, 214, 960, 427},
                {0, 518, 124, 642},
                {124, 518, 172, 616},
                {172, 518, 220, 616},
                {875, 428, 937, 517},
                {875, 518, 959, 720},
                {262, 428, 320, 486}},
               Strip(0, 722, 95, 175, 9), Strip(220, 518, 130, 185, 5)}),
         "B5"},
        {"boss6/CENTRAL.png", 276, 514, L::Hull, {}, "CENTRAL"},
        {"boss6/LEFT_WING.png", 750, 780, L::Hull, {}, "LEFT WING"},
        {"boss6/RIGHT_WING.png", 750, 780, L::Hull, {}, "RIGHT WING"},
        {"boss6/LEFT_PYLON.png", 120, 620, L::Hull, {}, "PYL"},
        {"boss6/RIGHT_PYLON.png", 120, 620, L::Hull, {}, "PYL"},
        {"boss6/BARRIER.png", 122, 244, L::Hull, {}, "BAR"},
        {"boss6/BUTT.png", 206, 290, L::Hull, {}, "CORE"},
        {"boss6/HEAD.png", 328, 348, L::Hull, {}, "HEAD"},
        {"boss6/TURRETS.png", 173, 212, L::Hull, {{0, 0, 106, 212}, {109, 0, 173, 106}}, "T"},
        {"boss6/bossMINI.png", 562, 314, L::Hull, {}, "MINI"},
        {"adversary.png", 198, 256, L::Hull, {{0, 0, 160, 256}, {160, 0, 198, 58}}, "TLB"},
        {"midboss31.png", 264, 280, L::Hull, {}, "MID 31"},
        {"midboss42.png", 154, 110, L::Hull, {{0, 0, 120, 110}, {122, 1, 151, 31}, {122, 32, 154, 64}}, "MID 42"},
        {"midboss43.png", 442, 306, L::Hull, {{0, 0, 190, 300}, {210, 0, 442, 154}, {210, 152, 442, 306}}, "MID 43"},
        {"midboss44.png", 504, 358, L::Hull,
         Join({{{0, 0, 284, 164}, {350, 6, 406, 102}, {410, 6, 454, 50}}, Strip(0, 174, 84, 184, 6)}), "MID 44"},
        {"midboss45.png", 444, 764, L::Hull,
         {{0, 0, 320, 764}, {362, 395, 428, 523}, {362, 116, 444, 250}, {362, 254, 444, 388}}, "MID 45"},
        {"midboss46b.png", 350, 286, L::Hull, {{0, 0, 272, 286}, {286, 4, 350, 128}, {286, 132, 350, 256}}, "MID 48"},
        {"midboss47.png", 394, 282, L::Hull, {{0, 0, 360, 182}, {270, 220, 322, 282}, {326, 210, 394, 282}}, "MID 47"},
        {"ai_unit1.png", 530, 950, L::Hull, {}, "AI L"},
        {"ai_unit2.png", 474, 980, L::Hull, {}, "AI R"},
        {"turretorb1.png", 140, 140, L::Round, {}, "ORB"},
        {"midboss61.png", 320, 225, L::Hull,
         Join({{{82, 0, 236, 144}, {0, 0, 82, 140}, {238, 0, 320, 140}, {122, 156, 154, 210}},
               Strip(0, 155, 30, 70, 4)}),
         "MID 66"},
        {"midboss62.png", 282, 299, L::Hull,
         {{0, 0, 146, 230}, {148, 0, 244, 262}, {244, 0, 282, 64}, {0, 231, 80, 299}, {80, 231, 160, 299}}, "MID 63"},
        {"midboss51.png", 308, 280, L::Hull, {}, "MID 51"},
        {"midboss64.png", 272, 344, L::Hull,
         Join({{{0, 0, 264, 222}, {230, 234, 272, 276}}, Strip(0, 226, 76, 118, 3)}), "MID 64"},
        {"midboss60.png", 600, 420, L::Hull, {{0, 0, 530, 420}, {536, 0, 600, 116}}, "MID 60"},
        {"bigbeam.png", 1000, 180, L::Beam, Join({Strip(0, 0, 200, 180, 5), Strip(0, 150, 200, 20, 5)}), ""},
        // Particles.
        {"testparticle.png", 256, 64, L::Glow, Grid(32, 32, 8, 2), ""},
        {"explosion6.png", 360, 36, L::Glow, Strip(0, 0, 36, 36, 10), ""},
        {"explosion5.png", 128, 128, L::Glow, {}, ""},
        {"explosion3.png", 1024, 256, L::Glow, Strip(0, 0, 256, 256, 4), ""},
        {"base_explosion2.png", 1000, 100, L::Glow, Strip(0, 0, 100, 100, 10), ""},
        {"base_explosion3.png", 1000, 100, L::Glow, Strip(0, 0, 100, 100, 10), ""},
        {"explosion10.png", 1000, 100, L::Glow, Strip(0, 0, 100, 100, 10), ""},
        {"bullet_collide.png", 256, 32, L::Glow, Strip(0, 0, 32, 32, 8), ""},
        {"focus.png", 300, 300, L::Glow, {}, ""},
        {"small_particle1.png", 8, 8, L::Glow, {}, ""},
        {"shrap.png", 128, 24, L::Glow, Join({Strip(0, 0, 16, 16, 8), Strip(0, 16, 8, 8, 13)}), ""},
        {"light1.png", 100, 100, L::Glow, {}, ""},
        {"ring.png", 128, 128, L::Ring, {}, ""},
        {"tlbparticle.png", 36, 54, L::Glow, {}, ""},
        {"phasein.png", 1024, 128, L::Ring, Strip(0, 0, 128, 128, 8), ""},
        // Ship, HUD, screens and stage-6 scenery.
        {"glow.png", 320, 64, L::Glow, Strip(0, 0, 64, 64, 5), ""},
        {"finalplate.png", 800, 600, L::Hull, {}, "FINAL PLATE"},
        {"access.png", 800, 800, L::Hull, {}, "ACCESS"},
        {"descendplate.png", 640, 640, L::Hull, {}, "PLATE"},
        {"option1.png", 32, 32, L::Round, {}, ""},
        {"BombIcon.png", 16, 24, L::Item, {}, "B"},
        {"bomb_bar.png", 120, 8, L::Console, {}, ""},
        {"bomb_bar2.png", 122, 20, L::Frame, {}, ""},
        {"nobombs.png", 64, 24, L::Label, {}, "NO BOMB"},
        {"life_hud.png", 16, 16, L::Ship, {}, ""},
        {"medal_ind.png", 144, 72, L::Pointer, Strip(0, 0, 72, 72, 2), ""},
        {"hpborder.png", 580, 21, L::Frame, {}, ""},
        {"hpbar.png", 576, 19, L::Console, {}, ""},
        {"warning_spr.png", 602, 512, L::Warning, Column(0, 0, 602, 128, 4), "WARNING"},
        {"pausetext.png", 64, 64, L::Label, {}, "PAUSE"},
        {"be_ready.png", 600, 600, L::Band, {}, "BE READY"},
        {"stage_clear.png", 600, 600, L::Panel, {}, ""},
        {"approaching_stage.png", 600, 2080, L::Label, Column(0, 0, 600, 130, 16), "STAGE", 1},
        {"stage_clear_bars.png", 612, 270, L::Console, Column(0, 0, 612, 30, 9), ""},
        {"tack.png", 4, 19, L::Console, {}, ""},
        {"frame_l.png", 101, 600, L::Console, {}, "TYRN"},
        {"frame_r.png", 101, 600, L::Console, {}, "TYRN"},
        // The practice screen: the mode label (drawn at 600,370 before the panel) shows through its window, since
        // the mode sets the rank a practice run starts with.
        {"submenu1.png", 600, 400, L::Panel, {}, "", 0, {{488, 266, 592, 316}}},
        {"submenu_rankings.png", 600, 500, L::Panel, {}, ""},
        {"submenu_settings.png", 600, 500, L::Panel, {}, ""},
        {"submenu_name_entry.png", 600, 400, L::Panel, {}, ""},
        {"gameover.png", 256, 128, L::Label, {}, "GAME OVER"},
        {"rankmeter.png", 400, 10, L::Console, {}, ""},
        {"stage_select.png", 400, 110, L::Console, Strip(41, 5, 56, 100, 6), "STAGE", 1},
        {"stage_selection_mark.png", 56, 100, L::Panel, {}, ""},
        {"e.png", 900, 800, L::Scene, Grid(150, 400, 6, 2), ""},
        {"menubg/bg_1_a.png", 600, 600, L::SkyNear, {}, ""},
        {"menubg/bg_1_b.png", 600, 600, L::SkyFar, {}, ""},
        // Enemy-bullet sheets (one colour each) and the splash picture.
        {"bullets/bullet_sheet_yellow.png", 264, 168, L::Bullets, BulletCells(), ""},
        {"bullets/bullet_sheet_blue.png", 264, 168, L::Bullets, BulletCells(), ""},
        {"bullets/bullet_sheet_green.png", 264, 168, L::Bullets, BulletCells(), ""},
        {"bullets/bullet_sheet_purple.png", 264, 168, L::Bullets, BulletCells(), ""},
        {"bullets/bullet_sheet_chroma.png", 264, 168, L::Bullets, BulletCells(), ""},
        {"startup.png", 600, 600, L::Label, {}, "TYRN BOLVANE"},
    };
}
}  // namespace

// The table is a function-local static, so Build runs only on the first call, and C++ makes that
// first initialisation thread-safe. Every later call returns the same vector, so references and
// pointers into it, such as those FindPicture returns, stay valid until the program exits.
const std::vector<PictureSpec>& PictureSpecs() {
    static const std::vector<PictureSpec> specs = Build();
    return specs;
}

// Gives the text painted on cell k of a picture.
std::string CellLabel(const PictureSpec& pic, std::size_t k) {
    // Numbering needs both a positive first stage and a non-empty label; otherwise the label is
    // returned unchanged, even when it is empty. It is therefore the same for every cell.
    if (pic.firstStage <= 0 || pic.label.empty()) return pic.label;
    // The number is the first stage plus the cell index. For approaching_stage.png, k = 0 gives
    // "STAGE 1" and k = 15 gives "STAGE 16". k is not checked against the number of cells.
    return pic.label + " " + std::to_string(pic.firstStage + int(k));
}

// Looks up a picture by its exact file path.
const PictureSpec* FindPicture(const std::string& file) {
    // A linear scan with case-sensitive string equality, so "enemy27.png" would not find
    // "Enemy27.png". The first match in table order wins.
    for (const PictureSpec& s : PictureSpecs())
        if (s.file == file) return &s;
    // An unknown file yields nullptr, which callers must check before dereferencing.
    return nullptr;
}
