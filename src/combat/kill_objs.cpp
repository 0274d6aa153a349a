#include "combat/kill_objs.h"

#include "combat/pools.h"

namespace {
template <class T>
void ClearAlive(T* pool, int last) {
    for (int k = 0; k <= last; ++k) pool[k].alive = 0;
}
}  // namespace

void KILL_OBJS() {
    // The lasers switch themselves off and the menu texts are emptied every menu frame, so both stay.
    ClearAlive(Pati, PATI_LIMIT);
    ClearAlive(fPati, FPATI_LIMIT);
    ClearAlive(Item, ITEM_LIMIT);
    ClearAlive(Particle, PARTICLE_LIMIT);
    ClearAlive(BEmitter, BEMITTER_LIMIT);
    ClearAlive(Emitter, EMITTER_LIMIT);
    ClearAlive(vihu, VIHU_WALK);
    ClearAlive(Pomo, POMO_WALK);
    ClearAlive(Bomb_target, BOMBABLE_LIMIT);
    ClearAlive(F_text, FLYTXT_LIMIT);
    ClearAlive(Smolder, SMOLDER_LIMIT);
}
