// Weak no-op behaviours: keep the game linking while a type's behaviour file is missing. A real definition
// in an enemy_types_<first>_<last>.cpp file replaces each of these.
#include "combat/enemy_behaviour.h"

// These weak bodies give each listed enemy_pattern_ name a definition, so calls to them link. A
// strong definition of the same name elsewhere takes the place of the weak one at link time, and a
// type left with the weak body gets an empty behaviour step.
__attribute__((weak)) void enemy_pattern_8(int) {}
__attribute__((weak)) void enemy_pattern_9(int) {}
__attribute__((weak)) void enemy_pattern_10(int) {}
__attribute__((weak)) void enemy_pattern_11(int) {}
__attribute__((weak)) void enemy_pattern_12(int) {}
__attribute__((weak)) void enemy_pattern_13(int) {}
__attribute__((weak)) void enemy_pattern_14(int) {}
__attribute__((weak)) void enemy_pattern_15(int) {}
__attribute__((weak)) void enemy_pattern_16(int) {}
__attribute__((weak)) void enemy_pattern_17(int) {}
__attribute__((weak)) void enemy_pattern_18(int) {}
__attribute__((weak)) void enemy_pattern_19(int) {}
__attribute__((weak)) void enemy_pattern_20(int) {}
__attribute__((weak)) void enemy_pattern_21(int) {}
__attribute__((weak)) void enemy_pattern_22(int) {}
__attribute__((weak)) void enemy_pattern_23(int) {}
__attribute__((weak)) void enemy_pattern_24(int) {}
__attribute__((weak)) void enemy_pattern_25(int) {}
__attribute__((weak)) void enemy_pattern_26(int) {}
__attribute__((weak)) void enemy_pattern_27(int) {}
__attribute__((weak)) void enemy_pattern_28(int) {}
__attribute__((weak)) void enemy_pattern_29(int) {}
__attribute__((weak)) void enemy_pattern_30(int) {}
__attribute__((weak)) void enemy_pattern_31(int) {}
__attribute__((weak)) void enemy_pattern_32(int) {}
// enemy_types_97_199.cpp holds strong definitions of this one and the next seven, so when it is
// linked these eight bodies go unused.
__attribute__((weak)) void enemy_pattern_97(int) {}
__attribute__((weak)) void enemy_pattern_98(int) {}
__attribute__((weak)) void enemy_pattern_99(int) {}
__attribute__((weak)) void enemy_pattern_100(int) {}
__attribute__((weak)) void enemy_pattern_101(int) {}
__attribute__((weak)) void enemy_pattern_197(int) {}
__attribute__((weak)) void enemy_pattern_198(int) {}
__attribute__((weak)) void enemy_pattern_199(int) {}
