#pragma once
// The enemy behaviour step: one dispatch from the enemy's type to that type's behaviour function, then the
// common animation tail.
//
// Convention for the per-type behaviour functions:
// - Each type T of the spawn table has exactly one function `void enemy_pattern_T(int i)` that runs one step of
//   enemy i of `vihu` (i is already clamped to 0 .. 250). It works through `vihu[i]` by index and never keeps a
//   reference across a call that may spawn an enemy (the new enemy can take any slot, even this one).
// - Types 1 .. 7 live in enemy_types_01_07.cpp; the other types live in files named
//   `enemy_types_<first>_<last>.cpp` (e.g. enemy_types_08_15.cpp, enemy_types_97_199.cpp).
// - The dispatch table in enemy_behaviour.cpp maps each type to its function; types without an entry (2,
//   anything unknown) only run the common tail.

using EnemyPattern = void (*)(int i);

// Runs the behaviour step of enemy i (clamped into 0 .. 250), then the common animation tail.
void update_e_patterns(int i);

// The behaviour function of a type, or nullptr for a type without a behaviour.
EnemyPattern EnemyPatternFor(int type);

void enemy_pattern_1(int i);  // ENEMY_SATELLITE
void enemy_pattern_3(int i);  // ENEMY_BIG_TANK
void enemy_pattern_4(int i);  // ENEMY4
void enemy_pattern_5(int i);  // ENEMY5
void enemy_pattern_6(int i);  // ENEMY_TANK
void enemy_pattern_7(int i);  // ENEMY_COPTER
void enemy_pattern_8(int i);  // ENEMY_MIDSHIP
void enemy_pattern_9(int i);  // ENEMY9
void enemy_pattern_10(int i);  // ENEMY10
void enemy_pattern_11(int i);  // ENEMY11
void enemy_pattern_12(int i);  // ENEMY12
void enemy_pattern_13(int i);  // ENEMY13
void enemy_pattern_14(int i);  // ENEMY14
void enemy_pattern_15(int i);  // ENEMY15
void enemy_pattern_16(int i);  // ENEMY16
void enemy_pattern_17(int i);  // ENEMY17
void enemy_pattern_18(int i);  // ENEMY18
void enemy_pattern_19(int i);  // ENEMY19
void enemy_pattern_20(int i);  // ENEMY20
void enemy_pattern_21(int i);  // ENEMY21
void enemy_pattern_22(int i);  // ENEMY22
void enemy_pattern_23(int i);  // ENEMY23
void enemy_pattern_24(int i);  // ENEMY24
void enemy_pattern_25(int i);  // ENEMY25
void enemy_pattern_26(int i);  // ENEMY26
void enemy_pattern_27(int i);  // ENEMY27
void enemy_pattern_28(int i);  // ENEMY_PSHIP1
void enemy_pattern_29(int i);  // ENEMY_PSHIP2
void enemy_pattern_30(int i);  // ENEMY30
void enemy_pattern_31(int i);  // ENEMY31
void enemy_pattern_32(int i);  // ENEMY32
void enemy_pattern_97(int i);  // ENEMY_BH_BOMB
void enemy_pattern_98(int i);  // ENEMY_MISSILE
void enemy_pattern_99(int i);  // ENEMY_BLADE
void enemy_pattern_100(int i);  // ENEMY_BUILDING
void enemy_pattern_101(int i);  // ENEMY_BARREL
void enemy_pattern_197(int i);  // ENEMY_BOSS5_ADD2
void enemy_pattern_198(int i);  // ENEMY_BOSS5_ADD
void enemy_pattern_199(int i);  // ENEMY_ORB
