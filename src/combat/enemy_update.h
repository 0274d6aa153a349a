#pragma once
// The per-frame enemy pass.

// Walks slots 0 .. 250 of `vihu` once: removal outside the area, bomb and shot damage, cover, lock-on, the
// behaviour step, kills with their scoring and drops, and the death explosions.
void update_enemies();
