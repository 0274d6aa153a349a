#pragma once
// The enemy record (pool `vihu`), its type numbers and the value families its fields use.
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "combat/local_points.h"

// Enemy types: the key of SpawnEnemy's set-up table and of the behaviour dispatch.
inline constexpr int ENEMY_SATELLITE = 1;
inline constexpr int ENEMY_BIG_TANK = 3;
inline constexpr int ENEMY4 = 4;
inline constexpr int ENEMY5 = 5;
inline constexpr int ENEMY_TANK = 6;
inline constexpr int ENEMY_COPTER = 7;
inline constexpr int ENEMY_MIDSHIP = 8;
inline constexpr int ENEMY9 = 9;
inline constexpr int ENEMY10 = 10;
inline constexpr int ENEMY11 = 11;
inline constexpr int ENEMY12 = 12;
inline constexpr int ENEMY13 = 13;
inline constexpr int ENEMY14 = 14;
inline constexpr int ENEMY15 = 15;
inline constexpr int ENEMY16 = 16;
inline constexpr int ENEMY17 = 17;
inline constexpr int ENEMY18 = 18;
inline constexpr int ENEMY19 = 19;
inline constexpr int ENEMY20 = 20;
inline constexpr int ENEMY21 = 21;
inline constexpr int ENEMY22 = 22;
inline constexpr int ENEMY23 = 23;
inline constexpr int ENEMY24 = 24;
inline constexpr int ENEMY25 = 25;
inline constexpr int ENEMY26 = 26;
inline constexpr int ENEMY27 = 27;
inline constexpr int ENEMY_PSHIP1 = 28;
inline constexpr int ENEMY_PSHIP2 = 29;
inline constexpr int ENEMY30 = 30;
inline constexpr int ENEMY31 = 31;
inline constexpr int ENEMY32 = 32;
inline constexpr int ENEMY_BH_BOMB = 97;
inline constexpr int ENEMY_MISSILE = 98;
inline constexpr int ENEMY_BLADE = 99;
inline constexpr int ENEMY_BUILDING = 100;
inline constexpr int ENEMY_BARREL = 101;
inline constexpr int ENEMY_BOSS5_ADD2 = 197;
inline constexpr int ENEMY_BOSS5_ADD = 198;
inline constexpr int ENEMY_ORB = 199;

// Handling of the second sprite (`turretMode`).
inline constexpr int TURRET_NONE = 0;
inline constexpr int TURRET_AIMED = 1;     // placed at the offset, turned toward the ship every update
inline constexpr int TURRET_ROTOR = 2;     // placed at the offset, faint, spun 12 degrees per update
inline constexpr int TURRET_ATTACHED = 3;  // only placed at the offset
inline constexpr int TURRET_SCRIPTED = 1111;  // left to the type's behaviour

// Death sound class (`blastSize`).
inline constexpr int BLAST_NONE = 0;
inline constexpr int BLAST_SMALL = 1;
inline constexpr int BLAST_BIG = 2;

// Draw pass (`layer`).
inline constexpr int LAYER_GROUND = 1;
inline constexpr int LAYER_AIR = 2;

struct enemy {
    float angle = 0.0;        // heading in degrees, 0 = down the screen
    int type = 0;
    Sprite sprite;            // the body; its position is the enemy's position
    float x = 0.0, y = 0.0;   // copies of the body position, refreshed around each behaviour step
    int bombHit = 0;          // the bomb damaged it this update
    int hitFlash = 0;         // flash frames left after a shot hit
    int tintR = 0, tintB = 0, tintG = 0;  // body colour (stored red, blue, green)
    int alive = 0;
    float hp = 0.0;
    int revengeCount = 0;     // count handed to the revenge bullet emitter
    int turretMode = 0;       // TURRET_*
    Sprite turret;            // second sprite: turret, rotor or overlay
    float turretX = 0.0, turretY = 0.0;  // turret offset in the body's rotated frame
    float upCounter = 0.0;
    float downCounter = 0.0;
    float varA = 0.0, varB = 0.0;  // behaviour working variables
    float cooldown[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    bool dropsMedal = false;
    bool dropsBombFragment = false;
    float hitDiv = 0.0;       // shot hit-box divisor: larger = smaller box
    float varC = 0.0;
    int moveMode = 0;         // spawn argument: path choice
    float speed = 0.0;
    float timer = 0.0;        // behaviour clock, 0 at the first step
    float killScore = 0.0;
    float varD = 0.0;
    float deathTimer = 0.0;   // length of the death sequence, counts down while dying
    bool dying = false;
    int typeCopy = 0;
    int frameW = 0, frameH = 0;  // animation cell size, also the hit box
    int frame = 0;
    int animTimer = 0;
    bool animated = false;
    int animThreshold = 0;
    int variant = 0;          // spawn argument: fire-pattern choice
    int shielded = 0;         // 1 = untouchable by shots
    int blastSize = 0;        // BLAST_*
    float alpha = 0.0;
    float playerDistance = 0.0;
    bool noExplosion = false;
    bool noScoreText = false;
    int firstFrame = 0, endFrame = 0;
    int animRow = 0;          // sheet row plus one
    bool countsInChain = false;
    int bombBonus = 0;        // extra score for a kill by the bomb
    int flavourExplosion = 0;
    int debrisCount = 0;
    int layer = 0;            // LAYER_*
    bool invulnerable = false;
    float deathFrames = 0.0;  // frames since dying began

    // Steps the body's animation cell within first .. end - 1 on sheet row `row`.
    bool Animate(int first, int end, int row);
    // World x (GP_X) or y (GP_Y) of the point (a, b) in the body's rotated frame; b runs along the heading.
    float GP(int a, int b, int axis);
    // The same in the turret sprite's frame (a mirrored), for turret muzzles.
    float GPp(int a, int b, int axis);
    // Moves the body 1/div of the remaining way toward (x, y).
    void MoveTo(int x, int y, float div, float unused = 0.0);
};

// Creates an enemy of `type` at (x, y) in the next slot of `vihu` (enemy_spawn.cpp).
void SpawnEnemy(int x, int y, float angle, float speed, int hp, int type, int moveMode, int variant);
// The per-frame enemy pass (enemy_update.cpp).
void update_enemies();
