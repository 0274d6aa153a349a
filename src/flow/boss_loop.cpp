// The boss loop over the boss slots. Filled in with the boss framework.
#include "flow/game_frame.h"

void RunBossLoop() {}
