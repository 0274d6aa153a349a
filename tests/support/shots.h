#pragma once
// Player shots put straight into the pool by the tests, without the ship firing them.
#include "combat/player.h"
#include "combat/pools.h"

// A fresh live shot of `kind` in slot `slot` at (x, y), flying up, dealing `damage`.
inline fbullet& PlaceShot(int slot, float x, float y, float damage, int kind = SHOT_MAIN) {
    fbullet& s = fPati[slot];
    s = fbullet{};
    s.alive = 1;
    s.sprite.SetPosition(x, y);
    s.damage = damage;
    s.kind = kind;
    s.angle = 180;
    return s;
}
