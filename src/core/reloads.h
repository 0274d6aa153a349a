#pragma once
// Shared cooldown timers, the rank and its bounds, and the frame limiter.

void ManageReloads();
double RankAdd(double amount);
float S_RANK();
// Sets xRANK and MULTIBULLET from RANK; the game frame calls it before any script runs.
void UpdateRankDerived();
void LimitFrameRate();
