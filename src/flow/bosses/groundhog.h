#pragma once
// BOSS_GROUNDHOG's two script files share these: groundhog.cpp runs the frame, the ground passage, the final
// phase, the parts and the death; groundhog_phase2.cpp the aerial fight.

// Part slots of the boss.
inline constexpr int GROUNDHOG_LIGHT = 1;
inline constexpr int GROUNDHOG_HATCH = 2;
inline constexpr int GROUNDHOG_HULL = 3;
inline constexpr int GROUNDHOG_WING_L = 4;
inline constexpr int GROUNDHOG_WING_R = 5;
inline constexpr int GROUNDHOG_SIDE_L = 6;
inline constexpr int GROUNDHOG_SIDE_R = 7;
inline constexpr int GROUNDHOG_TURRET_L = 8;
inline constexpr int GROUNDHOG_TURRET_R = 9;
inline constexpr int GROUNDHOG_CANNON = 10;

// Laser slots the cannon arms in phase 2.
inline constexpr int GROUNDHOG_LASER_FIRST = 10;

// Phases 2 and 3: the recoil offsets die away and the hull hovers toward its depth (var[1] - 500), swinging.
void GroundhogHover();
// Phase 2: the hull comes back down and hovers (before the shared part handling).
void GroundhogPhaseTwoMovement();
// Phase 2: the attack timeline, its time limit and the break to phase 3.
void GroundhogPhaseTwoAttacks();
