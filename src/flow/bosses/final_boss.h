#pragma once
// BOSS_FINAL's script lives in two files: final_boss.cpp holds the per-frame control block, the movement and
// time limits of every phase and the attacks of phases 1 to 3; final_boss_phases4_6.cpp holds the attacks of
// phases 4 to 6, the destruction of the three key parts and the death. This header is what they share.
#include "combat/boss.h"
#include "flow/bosses/boss_kit.h"

namespace final_boss {

// Part slots with a role in the script.
inline constexpr int kRider = 1;          // the hidden last boss riding on the ship
inline constexpr int kRear = 3;           // the rear section, key part of phase 4
inline constexpr int kLeftBattery = 11;   // key part of phase 2
inline constexpr int kRightBattery = 14;  // key part of phase 3
inline constexpr int kBarrier = 15;
inline constexpr int kMini = 19;          // the distant picture of the ship in phase 1

// A world point, truncated toward zero.
struct Pt {
    int x, y;
};

// The local point (a, b) of a part, turned with its sprite.
inline Pt At(Bpart& p, int a, int b) {
    return {static_cast<int>(p.GP(a, b, GP_X)), static_cast<int>(p.GP(a, b, GP_Y))};
}
// A part's own position, truncated.
inline Pt PosOf(const Bpart& p) {
    Vec2f v = p.sprite.GetPosition();
    return {static_cast<int>(v.x), static_cast<int>(v.y)};
}
// A part's facing: its sprite's rotation (0..360).
inline float Facing(const Bpart& p) { return p.sprite.GetRotation(); }

// A phase fought around the key part `key`: its attacks while the part stands (a part that is blowing up fires
// no more), the move to `nextPhase` once the part is gone, and the attack cycle looping from past `loopEnd`
// back to `loopTo`.
void KeyPartPhase(int key, void (*attacks)(), int nextPhase, float loopEnd, float loopTo);

// Phases 4, 5 (with its break into phase 6) and 6, run while the boss fights.
void PhaseFour();
void PhaseFive();
void PhaseSix();
// One step of a key part's destruction sequence (part[11], part[14] or part[3]) while its hp < 0 and it is
// alive.
void KeyPartStep(int slot);
// The death sequence, every frame while deathFrames > 0.
void DeathBlock();

}  // namespace final_boss
