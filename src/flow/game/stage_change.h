#pragma once
// Ends the stage just played and starts `stage` in the running game, or ends a practice run.
void NEXT_STAGE(int stage);
