// Player death, respawn, the warning banner and game over. Filled in with the death handling.
#include "flow/game_frame.h"

void HandlePlayerDeath(DrawTarget&) {}
