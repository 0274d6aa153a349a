// The ending start and the ending loop. Filled in with the endings.
#include "flow/game_frame.h"

void HandleEnding(Host&) {}
