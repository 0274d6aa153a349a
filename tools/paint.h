#pragma once
// Paints the placeholder pictures: each picture of the table in its look, and the stage backdrops.
#include <string>

#include "canvas.h"
#include "pictures.h"

// A picture of the table; `masks` are the transparent colours the game keys out of it (MASK_* bits).
Canvas DrawPicture(const PictureSpec& pic, unsigned masks);
// A stage backdrop tile: terrain for the main layer, clouds on the keyed ground of "bg2.png" (`midMask` is its
// transparent colour), stars for the far layer.
Canvas DrawBackdrop(const std::string& gfxFile, unsigned midMask);
