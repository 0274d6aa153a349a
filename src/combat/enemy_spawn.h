#pragma once
// Creating enemies.
#include "combat/enemy.h"

// Creates an enemy of `type` at (x, y) in the next slot of `vihu`, overwriting whatever the slot held.
void SpawnEnemy(int x, int y, float angle, float speed, int hp, int type, int moveMode, int variant);

// True for the types of the set-up table (the only types the game spawns).
bool IsSpawnableEnemyType(int type);
