// The stage dispatch: runs the spawn script of the current stage, or the boss-practice script.
#include "core/globals.h"
#include "flow/game/game_frame.h"
#include "flow/stages/stage_script.h"

namespace {
// Scripts of stages 1..6.
void (*const kStageScripts[6])() = {Stage1Script, Stage2Script, Stage3Script, Stage4Script, Stage5Script, Stage6Script};
}  // namespace

void RunStageScript() {
    // Each test follows the previous script, so a script that starts the next stage is followed by the new
    // stage's script in the same frame.
    for (int n = 1; n <= 6; ++n)
        if (CURRENT_STAGE == n) kStageScripts[n - 1]();
    // Boss practice plays on stage numbers above 6.
    if (CURRENT_STAGE > 6) BossPracticeScript();
}
