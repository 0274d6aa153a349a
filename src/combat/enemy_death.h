#pragma once
// The kit the big enemies share: their explosion puffs, the wreck sequence they play while dying, the two
// ways their guns follow the ship, and firing from a muzzle of the body or of the turret.
//
// The functions that work on an enemy take it by its index in `vihu` and read the record afresh, so they are
// safe to call between calls that create other entities.
#include "combat/effects.h"

// ---- Explosion puffs (one emitter fill each; draw nothing from the generator by themselves) ----

// One burst of base explosion particles at (x, y): life 1, interval 1, particle life 10, spread 64 x 64.
// `mode` lets a caller scatter it instead of bursting (EMIT_SCATTER); EMIT_BURST otherwise.
void SmallBlast(int x, int y, int mode = EMIT_BURST);
// A longer burst (life 8, interval 2) for the final blow of a wreck.
void LargeBlast(int x, int y);
// Shrapnel flying off a wreck: life 4, interval 4, spread 2 x 2, two extra pieces per emission.
void ShrapnelBurst(int x, int y);
// A small (or large) blast at a random point within (rx, ry) of (x, y). Draws dy = Random(-ry, ry) first,
// then dx = Random(-rx, rx): two draws, always in that order.
void SmallBlastWithin(float x, float y, float rx, float ry);
void LargeBlastWithin(float x, float y, float rx, float ry);

// ---- The wreck sequence ----

// How a wreck colours the body while it burns.
enum class WreckTint {
    Keep,    // leaves the tint alone
    Ramp,    // dark blue to red over 100 frames: R = 105 + d, B = 165 - d, G = 105 - d (d = deathFrames, capped)
    Redden,  // red with fading green and blue: (255, g, g), g = 255 - reddenRate * deathFrames, truncated
};

// When the final blow cancels every enemy bullet on the field.
enum class WreckClear {
    None,
    First,       // before anything else of the final blow
    AfterShake,  // after the ring, the flash and the shake
};

// The values of one enemy type's wreck. One row per type; see kWreck* in the type files.
struct WreckStyle {
    bool advanceTimer = false;   // timer += 1 before the blast test (on top of the step's own)
    int blastEvery = 2;          // small blasts in the steps where trunc(timer) is a multiple of this
    int blastsPerTest = 1;
    float rx = 0, ry = 0;        // small blasts land within (rx, ry) of the body
    int soundReload = 5;         // ExplosionSFX4 when Explosionsound3reload < 0, which then becomes this
    WreckTint tint = WreckTint::Keep;
    float reddenRate = 1;        // WreckTint::Redden only
    double shrink = 0;           // the body's scale shrinks by this on each axis per step
    bool finalBlow = true;       // the blow in the step that sees deathTimer exactly 0
    WreckClear clear = WreckClear::None;
    int whitescreen = -1;        // white flash of the final blow; -1 leaves it alone
    float shake = 0;             // CameraShakeIntensity of the final blow
    int largeBlasts = 0;         // large blasts of the final blow, each within (fx, fy)
    float fx = 0, fy = 0;
    float fragmentOffset = 0;    // > 0: four bomb fragments at the corners (+-a, +-a) of the body
};

// One step of a dying big enemy i, positioned at its body sprite:
//  1. timer += 1 if the style says so; when trunc(timer) is a multiple of blastEvery, blastsPerTest small
//     blasts within (rx, ry), two draws each;
//  2. ExplosionSFX4 on the shared Explosionsound3reload;
//  3. the tint, and the shrink of the body's scale;
//  4. when deathTimer is exactly 0 and the style has a final blow, in order: the bullet clear (First); a
//     PARTICLE_RING particle (one draw); whitescreen; CameraShakeIntensity; the bullet clear (AfterShake);
//     one shrapnel burst; largeBlasts large blasts within (fx, fy), two draws each; the four bomb fragments
//     at (x - a, y - a), (x + a, y - a), (x - a, y + a), (x + a, y + a).
// Draws per step: 2 * blastsPerTest in a blast step, plus 1 + 2 * largeBlasts (and one per cancelled
// bullet) in the final blow.
void PlayWreck(int i, const WreckStyle& style);

// ---- Aiming ----

// Places the turret of enemy i on its body point (turretX, turretY), offsets truncated.
void PlaceTurret(int i);
// Places the turret (PlaceTurret), then turns it toward the ship by `rate` degrees when it is more than 3
// whole degrees off, the short way round; within 3 degrees it rests.
void TrackTurret(int i, float rate);
// One step of turning by the side the ship is on: `direction` grows by `rate` when
// cos(direction) * dx - sin(direction) * dy > 0 and shrinks by it otherwise, (dx, dy) being ship - enemy.
// So it swings toward the ship and then hunts by one step around the line to it. Returns the new direction.
float TurnBySide(float direction, float dx, float dy, float rate);

// ---- Firing ----

// One ShootBullet from the muzzle (a, b) of the body's rotated frame, coordinates truncated.
void FireFromMuzzle(int i, int a, int b, float speed, float angle, int image, int kind, bool aimed, float delay);
// The same from the muzzle (a, b) of the turret's rotated frame.
void FireFromTurret(int i, int a, int b, float speed, float angle, int image, int kind, bool aimed, float delay);
// Distance from enemy i's body, where it stands now, to the ship.
float ShipDistance(int i);
// Moves enemy i by `v` along its heading.
void MoveAlongHeading(int i, float v);
