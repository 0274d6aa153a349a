#pragma once
// The behaviour scripts of the bosses and mid-bosses, one function per kind, and the dispatch from a boss's
// kind to its script.
//
// How to write a boss script:
// - Each kind of the SpawnBoss table has exactly one script function below. The boss loop calls it once per
//   game frame for every live slot of that kind, after the common per-slot work (hits, HP bar, clocks, defeat,
//   death tick, aim point) and before the common tail (removal, cooldowns, phaseFrames, position copy). The
//   current slot is the global `i`: work on `Pomo[i]` (or `ThisBoss()` from boss_kit.h). Never change `i`.
// - The shared pieces (phase break, time limits, part destruction, death sequence, leaving) are in
//   boss_kit.h; use them instead of copying them.
// - Put a kind's script in its own file in src/flow/bosses/, named after the boss in lower case (ukko.cpp,
//   nimbus.cpp, groundhog.cpp, groundhog_phase2.cpp, midboss_12.cpp ...). Any name inside src/flow/bosses/
//   works; the file holds the definition of the script function.

void boss_script_ukko();            // BOSS_UKKO (1)
void boss_script_nimbus();          // BOSS_NIMBUS (2)
void boss_script_groundhog();       // BOSS_GROUNDHOG (3)
void boss_script_king_crimson();    // BOSS_KING_CRIMSON (4)
void boss_script_pipespider();      // BOSS_PIPESPIDER (5)
void boss_script_final();           // BOSS_FINAL (6)
void boss_script_tlb();             // BOSS_TLB (7)
void boss_script_midboss_12();      // MIDBOSS_12
void boss_script_midboss_31();      // MIDBOSS_31
void boss_script_midboss_42();      // MIDBOSS_42
void boss_script_midboss_43();      // MIDBOSS_43
void boss_script_midboss_44();      // MIDBOSS_44
void boss_script_midboss_45();      // MIDBOSS_45 and its twin SpawnBoss(46), which is stored as 45
void boss_script_midboss_47();      // MIDBOSS_47
void boss_script_midboss_48();      // MIDBOSS_48
void boss_script_midboss_51();      // MIDBOSS_51
void boss_script_midboss_60();      // MIDBOSS_60
void boss_script_midboss_61();      // MIDBOSS_61
void boss_script_midboss_62();      // MIDBOSS_62
void boss_script_midboss_63();      // MIDBOSS_63
void boss_script_midboss_64();      // MIDBOSS_64
void boss_script_midboss_65();      // MIDBOSS_65
void boss_script_midboss_66();      // MIDBOSS_66

using BossScript = void (*)();

// The script of a kind, or nullptr for a kind that has none.
BossScript BossScriptFor(int kind);
// Runs the script of the current slot's kind (`Pomo[i]`); kinds without a script run nothing.
void RunBossScript();
