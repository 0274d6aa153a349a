/*
 * Holds the storage for every entity pool, the ring cursors that PoolTake advances, the player,
 * the bomb and the stage map. ResetAllPools value-resets every entry of the entity pools, the
 * player and the bomb. It leaves the ring cursors and mText as they are.
 */
#include "core/pools.h"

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
FlyTextClass F_text[FLYTXT_SLOTS];
MenuTextClass mText[MENUTEXT_SLOTS];
LaserClass Laser[LASER_SLOTS];

// Each cursor starts at 0; PoolTake restarts any cursor that is out of range, so no reset is
// needed here.
int aAMMUS = 0, fAMMUS = 0, aITEM = 0, aPARTICLE = 0, aEMITTER = 0, aBEMITTER = 0, aENEMY = 0, aBOSS = 0;
int aBOMBABLE = 0, aSMOLDER = 0, aFLYTXT = 0, aMENUTEXT = 0;

PlayerClass Player;
cBOMB P_Bomb;
Map Stage;

namespace {
template <class T, int N>
void ResetArray(T (&arr)[N]) {
    // Assigns a value-initialized T, so default member initializers apply and members without one
    // become zero.
    for (T& r : arr) r = T{};
}
}  // namespace

void ResetAllPools() {
    ResetArray(Pati);
    ResetArray(fPati);
    ResetArray(Item);
    ResetArray(Particle);
    ResetArray(Emitter);
    ResetArray(BEmitter);
    ResetArray(vihu);
    ResetArray(Pomo);
    ResetArray(Bomb_target);
    ResetArray(Smolder);
    ResetArray(F_text);
    ResetArray(Laser);
    Player = PlayerClass{};
    P_Bomb = cBOMB{};
}
