#pragma once
// The generator's own table of placeholder pictures: for every picture file the game loads, a size large enough
// for every sub-rectangle the game takes from it, and the cells to draw so that the pieces can be told apart.
#include <string>
#include <vector>

struct Cell {
    int l, t, r, b;
};

enum class Look {
    Solid,  // filled boxes with an outline and a label
    Disc,   // filled ellipses (shots, particles, round enemies)
    Panel,  // see-through boxes (menu panels, screen overlays)
    Label,  // only the label, on a clear ground (banners drawn over the playfield)
    Frame,  // only an outline and the label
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
