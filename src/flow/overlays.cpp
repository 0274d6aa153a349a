// The overlays drawn over the playfield before the stage-clear banner. Filled in with the HUD.
#include "flow/game_frame.h"

void DrawWhiteFlash(DrawTarget&) {}
