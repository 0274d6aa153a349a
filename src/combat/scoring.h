#pragma once
// Small pure functions that turn kills and medals into points.

// Kill-chain bonus for a chain of length n.
int GetBonus(int n);
// Points of a medal of level n.
int GetMedalBonus(int n);
// Point-blank multiplier between a target and the ship: 10 under 50 px, one less per further 50 px, 1 from
// 450 px on. The fifth argument is unused.
int GetMultiplier(float x1, float y1, float x2, float y2, float unused = 0.0);
