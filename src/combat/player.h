#pragma once
// The player's ship and its shots.
#include "combat/laser.h"  // bomb shapes
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

// Ship types (`PlayerClass::shipType`).
inline constexpr int SHIP_GAIA = 1, SHIP_EREBUS = 2, SHIP_OUREA = 3, SHIP_TARTARUS = 4;

// Shot behaviours (`fbullet::kind`). All but the flame spark fly straight and are treated alike.
inline constexpr int SHOT_MAIN = 1, SHOT_HEAVY = 3, SHOT_CENTRE = 4, SHOT_SIDE = 8;
inline constexpr int SHOT_FLAME = -21;   // Tartarus's focused flame spark
inline constexpr int SHOT_GONE = -100;   // left the field

// Shot pictures (the `image` argument of ShootFriendlyBullet).
inline constexpr int SHOT_IMG_BULLET1 = 1, SHOT_IMG_BULLET2 = 2, SHOT_IMG_OPTION = 4, SHOT_IMG_BULLET3 = 5,
                     SHOT_IMG_FLAME = 10;

struct fbullet {
    Sprite sprite;          // position = the shot's position, rotation = its heading
    float speed = 0.0;      // px/frame along the heading
    int alive = 0;          // 1 while flying
    float vx = 0.0, vy = 0.0;
    float angle = 0.0;      // degrees, 180 = straight up
    int age = 0;            // frames since firing
    int frameW = 0, frameH = 0;
    int frame = 0;
    int frameCount = 0;     // 0 for every shot picture: the first cell always shows
    int kind = 0;
    float damage = 0.0;     // hit points taken per hit

    bool Animate(int first, int last, int row);
};

struct PlayerClass {
    Sprite sprite;          // position = the ship's centre
    float speed = 0.0;
    int shipType = SHIP_GAIA;
    int row = 0;
    int frameW = 0, frameH = 0;
    int frame = 0;
    int focusSpeed = 0, normalSpeed = 0;
    bool inPlay = false;    // under control: moves, shoots, bombs, can be killed
    bool dying = false;     // hit this frame; the death handling takes it from here
    bool entering = false;  // flying in from below the screen
    int invulnTimer = 0;    // can be killed only while below 0
    int deathPending = 0;
    int entryRise = 0;
    float targetX = 0.0, targetY = 0.0;  // lock-on target
    float targetDist = 0.0;
    int shieldTimer = 0, shieldFrame = 0;
    int bombType = BOMBTYPE_FOCUS;

    bool Animate(int colFirst, int colLast, int rowFirst, int rowLast);
};

class DrawTarget;

// Creates one shot at (x, y) in the next slot of fPati.
void ShootFriendlyBullet(int x, int y, float speed, float angle, int kind, int image, float damage);
// Once per game frame: bomb shape, lock-on drop, shot sound, volleys and flame sparks.
void player_shooting();
// Once per game frame, right after player_shooting: retires, fades and moves the shots.
void update_player_bullets();
// Draws every live shot (the playfield's shot pass).
void draw_player_bullets(DrawTarget& target);
// GetAngle from (x, y) to the ship's exact position.
float GetAngle_P(int x, int y);
// Marks the ship as hit if it can be killed at the moment.
void KILL_PLAYER();
