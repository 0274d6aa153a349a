#pragma once
// The generator's own table of placeholder pictures: for every picture file the game loads, a size large enough
// for every sub-rectangle the game takes from it, and the cells to draw so that the pieces can be told apart.
#include <string>
#include <vector>

struct Cell {
    int l, t, r, b;
};

enum class Look {
    Hull,     // shaded hull plates with a small name (enemies, ground structures, bosses and their parts)
    Round,    // a shaded round body with a small name (orbs, turrets, pods)
    Item,     // a small icon with its letter
    Medal,    // medal levels: a coin from bronze through silver to gold, with one pip per level
    Pointer,  // the medal edge arrows: the first cell points right, the second left
    Ruin,     // dark rubble with a small name (ruined buildings, tracks)
    Crater,   // a soft dark scorch mark
    Console,  // a full metal panel with plates and a small name (side frames, gauges, stage pictures)
    Frame,    // only a thin outline (gauge borders)
    Panel,    // a calm, opaque menu panel; clear only in its windows
    Label,    // only the label, on a clear ground (banners drawn over the playfield)
    Warning,  // the boss warning: the word between hazard-striped bars; the frames pulse and the stripes march
    Band,     // a soft band across the middle with the label in it (the game-start picture)
    Bullets,  // enemy bullets: orbs, needles, diamonds and rings in the sheet's colour, on a clear ground
    Bolt,     // the player's shots: narrow translucent bolts
    Beam,     // lasers: a soft band along the cell, or a glow in a square cell
    Glow,     // particles, glows and explosions: soft radial glows; along a strip they grow and fade
    Ring,     // a thin soft ring (the shield, ring particles, the rotor)
    Ship,     // the player's ship: a silhouette with its cockpit, banking from cell to cell
    SkyFar,   // the menu's far layer: deep blue with faint stars
    SkyNear,  // the menu's near layer: sparse stars on a clear ground
    Scene,    // the ending pictures: a sky, a far body and ridges, different in every cell
};

struct PictureSpec {
    std::string file;  // below gfx/
    int w, h;
    Look look;
    std::vector<Cell> cells;  // empty: the whole picture is one cell
    std::string label;        // the words on every cell (empty: none)
    int firstStage = 0;       // > 0: one cell per stage from this stage on, each naming its stage after the label
    // Framed openings left clear, where a text the game draws before the picture must still be read.
    std::vector<Cell> windows = {};
};

const std::vector<PictureSpec>& PictureSpecs();
const PictureSpec* FindPicture(const std::string& file);
// The words drawn on cell k. They are the same on every cell, so no animation shows a changing number; only a
// picture with one cell per stage names the stage of each.
std::string CellLabel(const PictureSpec& pic, std::size_t k);
