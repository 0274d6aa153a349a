#pragma once
// The player's bomb (one record, P_Bomb) and the beam lasers (pool Laser, armed by slot number).
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

// Blast shapes (cBOMB::type, and the ship's next bomb in PlayerClass::bombType).
inline constexpr int BOMBTYPE_SCREEN = 1;
inline constexpr int BOMBTYPE_FOCUS = 2;

// How a bomb is launched (argument of FireBombs).
inline constexpr int BOMBFIRE_NORMAL = 0;
inline constexpr int BOMBFIRE_AUTO = 2;

// Laser modes: a harmless warning line, or the lethal beam.
inline constexpr int LASER_WARNING = 0;
inline constexpr int LASER_FIRING = 1;

struct LaserClass {
    Sprite sprite[11];  // [0..9] beam segments, [10] the glow at the origin
    float x = 0.0, y = 0.0;
    float angle = 0.0;
    float width = 0.0;
    float life = 0.0;
    float ramp = 0.0;  // opening 0..10; restarts when the mode changes
    int mode = LASER_WARNING;
    int alive = 0;
};

struct cBOMB {
    int life = 0;  // frames of blast left; 0 = no bomb
    float damage = 0.0;
    int type = 0;
    int x = 0, y = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // blast box, edges included
    int radius = 0;                                // blast circle; also the square GetDamageAABB tests
    int bonus = 0;                                 // kills during this blast pay the bomb extras

    void Create(int type, int life, float x, float y);
    void Update();
    float GetDamage(int px, int py) const;
    float GetDamageAABB(float left, float right, float top, float bottom) const;
};

// Launches the player's bomb from the ship's position; reads BOMB_FRAGMENTS before the 30 are taken.
void FireBombs(int mode);

// Sets every laser up afresh, switched off (game start, after KILL_OBJS).
void InitLaser();
// Keeps beam `n` on for this frame; a beam not re-armed switches itself off within 10 frames.
void fLaser(int n, float x, float y, float angle, float width, int mode);
