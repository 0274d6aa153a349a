#pragma once
// Writes the complete placeholder data tree: OUTDIR/gfx, OUTDIR/sfx, OUTDIR/bgm, and OUTDIR/.complete last.
#include <string>

// Returns the number of files that could not be written (0 = the tree is complete and marked so).
int GenerateDataTree(const std::string& outDir);

// The file below OUTDIR for a path the game opens ("../data/gfx/x.png" -> "gfx/x.png").
std::string DataRelative(const std::string& gamePath);
