// The stage-clear banner, tally and "STAGE COMPLETE!". Filled in with the stage clear.
#include "flow/game_frame.h"

void HandleStageClear(DrawTarget&) {}
