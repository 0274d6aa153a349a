/*
 * Defines the single shared replay buffer and how it is reset to the fill byte.
 */
#include "persistence/replay.h"

#include <algorithm>

ReplayClass theReplay;

void FillReplayBuffer() { std::fill(theReplay.input, theReplay.input + REPLAY_FILL_COUNT, REPLAY_FILL_BYTE); }
