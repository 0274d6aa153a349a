// The playfield drawing: camera, drawing passes and the lasers. Filled in with the playfield drawing.
#include "flow/game_frame.h"

void DrawPlayfield(DrawTarget&) {}
