#pragma once
// Enemy bullets (pool Pati) and the bullet emitters that killed enemies leave behind (pool BEmitter).
#include <cstdint>

#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

class DrawTarget;

// Bullet looks (`bullet::image`): a strip of cells in BulletSheet1 with its own hit radius.
inline constexpr int BULLET_IMG_LARGE = 1;
inline constexpr int BULLET_IMG_NEEDLE = 2;
inline constexpr int BULLET_IMG_MEDIUM_A = 3;
inline constexpr int BULLET_IMG_MEDIUM_SPIN = 4;
inline constexpr int BULLET_IMG_SMALL = 5;
inline constexpr int BULLET_IMG_MEDIUM_B = 6;
inline constexpr int BULLET_IMG_LARGE_SPIN = 7;
inline constexpr int BULLET_IMG_NEEDLE_SPIN = 8;
inline constexpr int BULLET_IMG_SMALL_SPIN = 9;
inline constexpr int BULLET_IMG_MEDIUM_C = 10;
inline constexpr int BULLET_IMG_MEDIUM_A_SPIN = 32;
inline constexpr int BULLET_IMG_TINY = 90;

// Bullet behaviours (`bullet::kind`). Patterns also pass -5 and 500, which fly like BULLET_SINGLE.
inline constexpr int BULLET_SINGLE = 0;
inline constexpr int BULLET_STRAIGHT = 1;         // the one kind repeated MULTIBULLET times
inline constexpr int BULLET_BRAKE_AIM = 2;
inline constexpr int BULLET_REVERSE = 3;
inline constexpr int BULLET_ACCEL = 4;
inline constexpr int BULLET_BURST = 5;
inline constexpr int BULLET_CURVE_CCW = 6;
inline constexpr int BULLET_CURVE_CW = 7;
inline constexpr int BULLET_SPLIT_EDGE = 8;
inline constexpr int BULLET_SIDEFIRE_NEG = 9;
inline constexpr int BULLET_SIDEFIRE_POS = 10;
inline constexpr int BULLET_TIMED_BURST = 11;
inline constexpr int BULLET_SHORT = 12;
inline constexpr int BULLET_SNAKE = 13;
inline constexpr int BULLET_EASE_IN = 15;
inline constexpr int BULLET_SLOWDOWN = 17;
inline constexpr int BULLET_FALLING = 18;
inline constexpr int BULLET_BRAKE_DASH = 22;
inline constexpr int BULLET_CURVE_CCW_SLOW = 66;
inline constexpr int BULLET_CURVE_CW_SLOW = 77;
inline constexpr int BULLET_RAW = 100;

// Modes of BulletClear.
inline constexpr int BULLETCLEAR_ALL = 1;
inline constexpr int BULLETCLEAR_CIRCLE = 3;

struct bullet {
    Sprite sprite;            // BulletSheet1; its position is the bullet's position
    int sheetX = 0;           // x of cell 0 of the strip; cell k at sheetX + k * frameW
    int sheetY = 0;
    float speed = 0.0;        // px/frame along the heading; negative flies backwards
    int alive = 0;
    float angle = 0.0;        // heading in degrees, 0 = down the screen
    int radius = 0;           // hit radius against the ship's centre
    int spin = 0;             // 1: the sprite turns 8 degrees per active frame
    int frameW = 0, frameH = 0;
    int frame = 0;            // next cell to show
    int animTick = 0;         // active frames counted for the animation
    int image = 0;
    int frameCount = 0;
    int kind = 0;
    float state = 0.0;        // per-kind working value
    float startSpeed = 0.0;   // speed at creation, after rank scaling
    int age = 0;              // active frames since the delay ran out
    float delay = 0.0;        // materialises (still, harmless) while 0 or more; never below -5
    float startAngle = 0.0;   // heading at creation

    bool Animate(int first, int count);
};

struct BulletEmitterClass {
    int x = 0, y = 0;
    int count = 0;            // bullets per volley minus one
    int spreadX = 0;          // bullets start within +-spreadX/2 of x
    int life = 0;             // frames left
    int spreadY = 0;
    int reload = 0;           // countdown to the next volley
    std::uint8_t alive = 0;
};

// Fires one enemy bullet (MULTIBULLET of them for BULLET_STRAIGHT). `angle` is the heading, or, when
// `aimed`, an offset to the heading toward the ship. The bullet materialises for `delay` frames first.
void ShootBullet(int x, int y, float speed, float angle, int image, int kind, bool aimed, float delay);
// Once per game frame, the last entity update: moves every bullet, applies its kind, hits the ship.
void update_bullets();
// BULLETCLEAR_ALL cancels every bullet; BULLETCLEAR_CIRCLE those closer than c to (a, b). Each leaves a spark.
void BulletClear(int mode, int a, int b, int c, int d);
void CreateBulletEmitter(int x, int y, int life, int spreadY, int spreadX, int count);
// Once per game frame, before the particle emitters.
void update_bullet_emitters();
// The enemy-bullet passes of the playfield: the glow under every bullet (while BULLET_GLOW_ON), using
// `glow` (the additive glow sprite), then the bullets themselves.
void DrawBullets(DrawTarget& target, Sprite& glow);
