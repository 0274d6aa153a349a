// The HUD and the bomb gauge. Filled in with the HUD.
#include "flow/game_frame.h"

void DrawHud(DrawTarget&) {}
