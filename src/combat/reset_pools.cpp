/*
 * Puts the combat pools, the text pool F_text, the ship and the bomb record back to
 * default-constructed state by assigning fresh objects.
 */
#include "combat/pools.h"

namespace {
template <class T, int N>
void ResetArray(T (&arr)[N]) {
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
