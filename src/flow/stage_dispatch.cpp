// The stage dispatch: runs the script of the current stage (or the practice script). Filled in with the stage scripts.
#include "flow/game_frame.h"

void RunStageScript() {}
