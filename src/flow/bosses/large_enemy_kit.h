#pragma once
// Pieces shared by the large enemies of stage 4 (kinds 42 to 48): their quieter part destruction, their death
// routines and their closing bursts. Everything works on the boss the loop is running (ThisBoss()).
#include "combat/boss.h"
#include "flow/bosses/boss_kit.h"

// A part destroyed with a single short burst and no shrapnel; the bonus pays score and rank but cancels no
// enemy bullet. True when it happened (hp < 0 while alive).
bool DestroyPartQuietly(Bpart& part, int score, int rank);

// A point truncated to whole pixels, read from a piece's sprite.
int PieceX(const Bpart& p);
int PieceY(const Bpart& p);

// The death routine of kinds 42, 43 and 44, run every frame while deathFrames > 0: explosions at the hit box
// every `every` frames, flavour explosions at the core every sixth frame, the accelerating sink (var[5]), and
// on the last frame the closing blast.
struct SinkingDeath {
    int every;                 // explosion cadence
    int burstMode, burstLife;  // emitter of those explosions
    float burstX, burstY;      // their offset range at the hit box (+-)
    float flavourX, flavourY;  // offset range of the flavour explosions at the core (+-)
    int shake;                 // CameraShakeIntensity of the closing blast
    int ringLife;              // PARTICLE_RING life of the closing blast
    int closingCount;          // emitters of the closing blast
    float closingXMin, closingXMax, closingY;  // their offset range at the hit box (x min..max, y +-)
    int closingMode;
    int closingLife;           // 0: each life drawn as (int)Random(10, 30)
};
void RunSinkingDeath(const SinkingDeath& d);

// The last-frame blast of kinds 45, 47 and 48 after their own opening: a shrapnel emitter at the hit box, then
// 31 bursts of the given life over the core (+-160 across, +-350 along; the y offset drawn first).
void ClosingBursts(int life);
// The whole last-frame blast of kinds 45 and 47: a white flash, a PARTICLE_RING (life 18) at the hit box, a
// shake of 10, then the closing bursts of the given life.
void WhiteClosingBlast(int life);
