#pragma once
// Pieces shared by the stage-6 mid-bosses (kinds 60 to 66): their death routines differ only in cadences,
// ranges, centres and the size of the closing blast, and several read points of their parts. Everything works
// on the boss the loop is running (ThisBoss()).
#include "combat/boss.h"
#include "flow/bosses/boss_kit.h"

// A point of a piece, truncated to whole pixels.
int PieceGPX(Bpart& p, int a, int b);
int PieceGPY(Bpart& p, int a, int b);
Vec2f PiecePos(const Bpart& p);

// True on the frames whose integer clock value is divisible by n.
bool EveryFrames(float clock, int n);

// The death routine of a stage-6 mid-boss, run every frame while deathFrames > 0.
struct MidDeath {
    int every;                      // explosion cadence, in death frames
    int bursts;                     // emitters per explosion
    int burstMode, burstLife;       // their mode (EMIT_BURST or EMIT_SCATTER) and life
    float burstX, burstY;           // their offset range around the centre (+-)
    int flavourEvery;               // cadence of the flavour explosions
    float flavourXMin, flavourXMax, flavourY;  // their offset range around the flavour centre (x min..max, y +-)
    int firstTinted;                // first part reddened with the core; -1: the core alone
    int shake;                      // CameraShakeIntensity of the closing blast
    int closingCount;               // emitters of the closing blast
    int closingMode, closingLife;   // their mode and life; life 0: each drawn as (int)Random(10, 30)
    float closingX, closingY;       // their offset range around the centre (+-)
};

// Explosions (ExplosionSFX2 and the bursts, each y offset drawn before its x offset) and flavour explosions
// (kind, then y, then x drawn), then the reddening of the core and the listed parts.
void MidDeathEffects(const MidDeath& d, Vec2f centre, Vec2f flavourCentre);
// On the frame the death sequence ends (deathFrames >= deathLength): whitescreen 255, the shake, a
// PARTICLE_RING (life 18) and a shrapnel emitter at the hit box, then the closing emitters around the centre
// (life drawn first when random, then y, then x). True when it ran; the loop removes the boss on that frame.
bool MidClosingBlast(const MidDeath& d, Vec2f centre);
