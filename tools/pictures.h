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
    Ruin,     // dark rubble with a small name (ruined buildings, tracks)
    Crater,   // a soft dark scorch mark
    Console,  // a full metal panel with plates and a small name (side frames, gauges, stage pictures)
    Frame,    // only a thin outline (gauge borders)
    Panel,    // a calm, nearly opaque menu panel
    Label,    // only the label, on a clear ground (banners drawn over the playfield)
    Band,     // a soft band across the middle with the label in it (the game-start picture)
    Bullets,  // enemy bullets: orbs, needles, diamonds and rings in the sheet's colour, on a clear ground
    Bolt,     // the player's shots: narrow translucent bolts
    Beam,     // lasers: a soft band along the cell, or a glow in a square cell
    Glow,     // particles, glows and explosions: soft radial glows; along a strip they grow and fade
    Ring,     // a thin soft ring (the shield, ring particles, the rotor)
    Ship,     // the player's ship: a silhouette with its cockpit, banking from cell to cell
    SkyFar,   // the menu's far layer: deep blue with faint stars
    SkyNear,  // the menu's near layer: sparse stars on a clear ground
};

struct PictureSpec {
    std::string file;  // below gfx/
    int w, h;
    Look look;
    std::vector<Cell> cells;  // empty: the whole picture is one cell
    std::string label;        // " ": no label; empty: only the cell numbers
    int firstNumber = 0;      // number of the first cell
};

const std::vector<PictureSpec>& PictureSpecs();
const PictureSpec* FindPicture(const std::string& file);
