#pragma once
// Setting the whole game state up for a new run, at the end of the game-start fade.

// Every pool record, the shared timers and the ring cursors that outlive a game back to their initial state,
// so that a run (and its replay) does not depend on the games played before it in the same process.
void ResetRunState();

// The game start: state reset, ship, lives, bombs, seeding, replay load, stage, bullet sheet, pool priming.
void StartNewGame();
