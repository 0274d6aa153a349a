#pragma once
// The values the DEATH-mode stage-clear tally shows.

// Whole bombs counted by the tally: 30 fragments a bomb, at most 4.
int BombsForTally(int fragments);
// The clear bonus shown for a stage: 100,000 per stage number for stages 2..7, 100,000 for any other.
int ClearBonusForStage(int stage);
