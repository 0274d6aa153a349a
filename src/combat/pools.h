#pragma once
// The combat pools: fixed arrays of the combat records that live for the whole run, their ring cursors and
// their limits, and the ship and bomb records. The text pools (core/texts.h) and the stage map (core/map.h)
// live in core; they are included here so one include reaches every pool.
#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "core/map.h"
#include "core/texts.h"
#include "core/pool.h"

// Declared sizes, and the highest slot each pool fills (its cursor limit).
inline constexpr int PATI_SLOTS = 4200, PATI_LIMIT = 2000;
inline constexpr int FPATI_SLOTS = 180, FPATI_LIMIT = 120;
inline constexpr int ITEM_SLOTS = 6500, ITEM_LIMIT = 200;
inline constexpr int PARTICLE_SLOTS = 6500, PARTICLE_LIMIT = 2200;
inline constexpr int EMITTER_SLOTS = 850, EMITTER_LIMIT = 800;
inline constexpr int BEMITTER_SLOTS = 310, BEMITTER_LIMIT = 120;
inline constexpr int VIHU_SLOTS = 350, VIHU_LIMIT = 249, VIHU_WALK = 250;  // walks include slot 250
inline constexpr int POMO_SLOTS = 25, POMO_LIMIT = 4, POMO_WALK = 5;
inline constexpr int BOMBABLE_SLOTS = 50, BOMBABLE_LIMIT = 49;
inline constexpr int SMOLDER_SLOTS = 95, SMOLDER_LIMIT = 89;
inline constexpr int LASER_SLOTS = 310, LASER_USED = 300;
inline constexpr int ICON_SLOTS = 60, ICON_USED = 5;

extern bullet Pati[PATI_SLOTS];
extern fbullet fPati[FPATI_SLOTS];
extern ItemClass Item[ITEM_SLOTS];
extern ParticleClass Particle[PARTICLE_SLOTS];
extern EmitterClass Emitter[EMITTER_SLOTS];
extern BulletEmitterClass BEmitter[BEMITTER_SLOTS];
extern enemy vihu[VIHU_SLOTS];
extern boss Pomo[POMO_SLOTS];
extern BombableClass Bomb_target[BOMBABLE_SLOTS];
extern SmolderClass Smolder[SMOLDER_SLOTS];
extern LaserClass Laser[LASER_SLOTS];

extern int aAMMUS, fAMMUS, aITEM, aPARTICLE, aEMITTER, aBEMITTER, aENEMY, aBOSS;
extern int aBOMBABLE, aSMOLDER;

// Single records.
extern PlayerClass Player;
extern cBOMB P_Bomb;

// Every pool record back to its initial state (used before each game start so runs don't depend on earlier ones).
// Defined in reset_pools.cpp, so that code needing only the records (the file readers) links without the texts.
void ResetAllPools();
