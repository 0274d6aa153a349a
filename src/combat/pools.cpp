/*
 * Defines the storage for the pools, ring cursors and single ship and bomb records declared in
 * pools.h; every cursor starts at slot 0.
 */
#include "combat/pools.h"

bullet Pati[PATI_SLOTS];
fbullet fPati[FPATI_SLOTS];
ItemClass Item[ITEM_SLOTS];
ParticleClass Particle[PARTICLE_SLOTS];
EmitterClass Emitter[EMITTER_SLOTS];
BulletEmitterClass BEmitter[BEMITTER_SLOTS];
enemy vihu[VIHU_SLOTS];
boss Pomo[POMO_SLOTS];
BombableClass Bomb_target[BOMBABLE_SLOTS];
SmolderClass Smolder[SMOLDER_SLOTS];
LaserClass Laser[LASER_SLOTS];

int aAMMUS = 0, fAMMUS = 0, aITEM = 0, aPARTICLE = 0, aEMITTER = 0, aBEMITTER = 0, aENEMY = 0, aBOSS = 0;
int aBOMBABLE = 0, aSMOLDER = 0;

PlayerClass Player;
cBOMB P_Bomb;
