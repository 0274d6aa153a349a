// Weak empty scripts: keep the game linking while a kind's script file is still missing. The real definition
// in a file of src/flow/bosses/ replaces each of these. This file must stay outside src/flow/bosses/ and sort
// after it (see bosses/boss_dispatch.h).
#include "flow/bosses/boss_dispatch.h"

__attribute__((weak)) void boss_script_ukko() {}
__attribute__((weak)) void boss_script_nimbus() {}
__attribute__((weak)) void boss_script_groundhog() {}
__attribute__((weak)) void boss_script_king_crimson() {}
__attribute__((weak)) void boss_script_pipespider() {}
__attribute__((weak)) void boss_script_final() {}
__attribute__((weak)) void boss_script_tlb() {}
__attribute__((weak)) void boss_script_midboss_12() {}
__attribute__((weak)) void boss_script_midboss_31() {}
__attribute__((weak)) void boss_script_midboss_42() {}
__attribute__((weak)) void boss_script_midboss_43() {}
__attribute__((weak)) void boss_script_midboss_44() {}
__attribute__((weak)) void boss_script_midboss_45() {}
__attribute__((weak)) void boss_script_midboss_47() {}
__attribute__((weak)) void boss_script_midboss_48() {}
__attribute__((weak)) void boss_script_midboss_51() {}
__attribute__((weak)) void boss_script_midboss_60() {}
__attribute__((weak)) void boss_script_midboss_61() {}
__attribute__((weak)) void boss_script_midboss_62() {}
__attribute__((weak)) void boss_script_midboss_63() {}
__attribute__((weak)) void boss_script_midboss_64() {}
__attribute__((weak)) void boss_script_midboss_65() {}
__attribute__((weak)) void boss_script_midboss_66() {}
