#pragma once
// What PIPESPIDER's phase-2 script (pipespider_phase2.cpp) shares with the rest of its script (pipespider.cpp).
#include "combat/boss.h"

namespace pipespider {

inline constexpr int kSocketUpperLeft = 10;
inline constexpr int kSocketLowerLeft = 11;
inline constexpr int kSocketUpperRight = 12;
inline constexpr int kSocketLowerRight = 13;
inline constexpr int kLeftGun = 14;
inline constexpr int kRightGun = 15;
inline constexpr int kTurret = 19;

// The world point of a part's local point (a, b), truncated.
int PointX(Bpart& p, int a, int b);
int PointY(Bpart& p, int a, int b);

// Every frame on which (int)(t + offset) is divisible by n.
bool Every(float t, int n, int offset = 0);

// The turret's cannon blast: `lines` lines of still bullets laid along its facing that burst in sequence
// outward, with `jitter` degrees of scatter; then the flash and a screen shake of `shake`.
void CannonBlast(int lines, float jitter, int shake);
// The recoil of a blast: the hover point is pushed back against the turret's facing by `strength`.
void Recoil(float strength);

// The bursts of both phase breaks: six explosions scattered over the hit box.
void BreakBursts();

// Phase 2, the long laser-and-fan phase.
void PhaseTwo();

}  // namespace pipespider
