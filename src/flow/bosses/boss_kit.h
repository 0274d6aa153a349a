#pragma once
// The boss kit: the pieces that the boss loop and every boss script share. A script names them instead of
// writing them out again (a phase break with f = 0.42 and K = 3000 is PhaseBreakDue(0.42) and
// PhaseBreak(2, 3000)).
//
// Every function here works on the boss the loop is running, `Pomo[i]` (ThisBoss()), unless it takes a part.
// Random draws happen in the order written next to each function; scripts that need another order or other
// values than these build them from the smaller pieces (BossBurst, BossShrapnel, PayPartBonus ...).
// Positions handed to emitters, particles and texts are truncated toward zero.
#include "combat/boss.h"
#include "combat/pools.h"
#include "core/globals.h"

// The record of the slot that the boss loop is running.
inline boss& ThisBoss() { return Pomo[i]; }

// ---- Effects ---------------------------------------------------------------------------------------------

// An EMIT_BURST emitter of PARTICLE_BASE_EXPLOSION: spread 64 x 64, count 0, no delay.
void BossBurst(int x, int y, int life, int interval, int particleLife = 10);
// An EMIT_SHRAPNEL emitter of PARTICLE_SHRAPNEL: life 4, interval 4, particle life 0, spread 2 x 2.
void BossShrapnel(int x, int y, int count = 2);
// Three EMIT_SCATTER emitters of PARTICLE_BASE_EXPLOSION at (x, y) with lives 30, 20 and 10: interval 0,
// particle life 10, spread (int)(core frameW / 1.8) x (int)(core frameH / 1.8), count 2.
void BossScatterBlast(int x, int y);

// ---- Scoring ---------------------------------------------------------------------------------------------

// GetMultiplier between (x, y) and the ship, brought into 1..10.
int BonusMultiplier(float x, float y);
// The "<m>x" flying text (white, 45 frames) at (x, y).
void ShowMultiplierText(float x, float y, int m);

// ---- Phase break -----------------------------------------------------------------------------------------

// The break test: hp < f x maxHp, or hp <= f x maxHp when `atOrBelow`.
bool PhaseBreakDue(double f, bool atOrBelow = false);
// The common break bursts: three BossBurst(life 10, interval 1) at the hit box + (Random(-a, a),
// Random(-b, b)), the y offset drawn first for each; then one more and a BossShrapnel(count 2) at the hit box
// - (0, 100).
void PhaseBreakBursts(float a = 106.0, float b = 130.0);
// ExplosionSFX2, timer = 0, every enemy bullet cancelled.
void PhaseBreakClear();
// The break bonus: m = BonusMultiplier at (x, y) (the hit box unless given), 0 when the phase timed out;
// MULTIPLIER = m; SCORE += m x K; the "<m>x" text there.
void PhaseBreakBonus(int bonus);
void PhaseBreakBonus(int bonus, float x, float y);

// The whole break in its order: phase = next; the bursts; PhaseBreakClear; the kind's own resets;
// phaseFrames = 0; PhaseBreakBonus at the hit box.
template <class Bursts, class Resets>
void PhaseBreak(int nextPhase, int bonus, Bursts bursts, Resets resets) {
    ThisBoss().phase = nextPhase;
    bursts();
    PhaseBreakClear();
    resets();
    ThisBoss().phaseFrames = 0;
    PhaseBreakBonus(bonus);
}
// The break with the common bursts and no resets of the kind's own.
void PhaseBreak(int nextPhase, int bonus, float a = 106.0, float b = 130.0);

// ---- Time limits -----------------------------------------------------------------------------------------

// Test it before the break test of the same phase. When phaseFrames > limit: phaseTimedOut = 1 and
// hp = (int)(f x maxHp - 5), so the break follows in the same frame with multiplier 0. True when it fired.
bool PhaseTimeLimit(int limit, double f);
// The last phase: when phaseFrames > limit, timedOut = 1 and hp = -5; the boss loop's defeat test comes
// before the script, so the defeat follows on the next frame with multiplier 0. True when it fired.
bool LastPhaseTimeLimit(int limit);

// ---- Turrets ------------------------------------------------------------------------------------------

// Turns a turret 1.5 degrees a frame toward the side the ship is on; its angle follows the sprite's rotation.
void TurnPartTowardShip(Bpart& part);

// ---- Part destruction ------------------------------------------------------------------------------------

// The bonus of a destroyed part: MULTIPLIER = 1; m = BonusMultiplier at the part; every enemy bullet
// cancelled when `clearBullets`; m = 0 when the part's noBonus is 1; MULTIPLIER = m; SCORE += m x score;
// RANK += m x rank; the "<m>x" text at the part.
void PayPartBonus(Bpart& part, int score, int rank, bool clearBullets);
// Immediate destruction, when the part's hp < 0 while it is alive: alive = 0; ExplosionSFX2; at the part a
// BossBurst(life 5, interval 1) and a BossShrapnel(count 2); then PayPartBonus. True when it happened.
bool DestroyPartNow(Bpart& part, int score, int rank, bool clearBullets);
// Destruction with a sequence of `frames` frames, on every frame on which the part's hp < 0 while it is alive:
// the bonus is paid while its deathFrames is 0; deathFrames += 1; alive = 0 once deathFrames reaches
// `frames`. The script draws the flashing and explosions from the part's deathFrames. True when it ran.
bool PartDestructionSequence(Bpart& part, int frames, int score, int rank, bool clearBullets);
// A script that destroys a part itself without the template: noBonus = 1 first (or hp = -5 and alive = 0
// together).

// ---- Defeat, death sequence, removal, leaving ------------------------------------------------------------

// The defeat (run by the boss loop when hp < 0 while fighting): deathFrames = 1; the boss musics stop;
// MULTIPLIER from the hit box (0 when timed out); killScore x MULTIPLIER is paid, halved while a bomb has more
// than 2 frames to run; the big "<m>x" text (140 frames) at the hit box.
void DefeatBoss();

// True while the boss is dying: deathFrames > 0 (the loop counts it up and cancels every enemy bullet).
bool BossDying();
// Every third frame ((int)deathFrames divisible by 3): ExplosionSFX2 and a BossBurst(life 1, interval 1) at
// the core + (Random(-a, a), Random(-b, b)), the y offset drawn first.
void DeathExplosions(float a = 120.0, float b = 130.0);
// Every sixth frame: Flavour_explosion(core x + Random(-a, a), core y + Random(-b, b), (int)Random(1, 9)),
// drawn in the order kind, y, x.
void DeathFlavour(float a = 120.0, float b = 130.0);
// True on the frame the death sequence ends (deathFrames >= deathLength); the loop removes the boss then.
bool DeathSequenceEnds();
// The closing blast: whitescreen = white; a PARTICLE_RING (life 18) at the hit box; CameraShakeIntensity =
// shake; a BossShrapnel at the hit box; 21 BossBurst(life 8, interval 2) at the core + (Random(-160, 160),
// Random(-130, 130)), the y offset drawn first.
void FinalBlast(int shake = 30, int white = 255);

// The removal (run by the boss loop when the death sequence ends): the slot is freed and counted in
// STAGE_VAR1, the stage boss marks the stage as cleared (the final boss hands over to the hidden boss while
// tlbEnabled is set), and kinds 1, 3, 12 and 60 leave their craters.
void RemoveBoss();
// A mid-boss leaving the playfield instead of dying, once its own condition holds: alive = 0,
// hpbarexists = 0; kinds 31, 42, 43, 44, 45, 47 and 48 count in STAGE_VAR1. Nothing is scored.
void BossLeaves();
