// How each kind of enemy bullet changes its speed and heading from frame to frame.
#include <cmath>

#include "combat/bullet.h"
#include "combat/bullet_kinds.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

namespace {

// Bullets born from a bullet start where it is now, unaimed.
void Fire(int x, int y, float speed, float heading, int image, int kind, float delay) {
    ShootBullet(x, y, speed, heading, image, kind, false, delay);
}

// Brakes 0.1 per frame while spinning. Once the speed goes negative it stops spinning, turns to
// face the ship and enters state 2, where the speed is set to 15 (unless exactly 0) every frame. A
// bullet created with speed 0 never brakes and never turns.
void BrakeAim(int n) {
    bullet& B = Pati[n];
    if (B.speed > 0 && B.state == 0) {
        B.spin = 1;
        B.speed -= 0.1;
    }
    if (B.speed < 0) {
        // Stopped: face the ship as it is now.
        Vec2f p = B.sprite.GetPosition();
        Vec2f ship = Player.sprite.GetPosition();
        B.spin = 0;
        B.state = 2;
        B.angle = GetAngle(ftoi(p.x), ftoi(p.y), ftoi(ship.x), ftoi(ship.y));
        B.sprite.SetRotation(B.angle);
    }
    if (B.state == 2) {
        B.speed += 0.5;
        if (B.speed != 0) B.speed = 15;
    }
}

// Slows by 0.2 plus a rank term per frame, passes through zero into reverse and is capped at minus
// its start speed: start speed 4 at RANK 0 stops after about 20 frames and flies back at 4 after
// about 40.
void Reverse(int n) {
    bullet& B = Pati[n];
    B.speed -= RANK / 100000000.0 + 0.2;
    if (B.speed < -B.startSpeed) B.speed = -B.startSpeed;
}

void Accel(int n) {
    bullet& B = Pati[n];
    B.speed += 0.1;
    // Example: start speed 2 reaches its cap of 5 after 30 frames; a bullet that started still is
    // capped at 8.
    double cap = B.startSpeed != 0 ? 2.5 * B.startSpeed : 8.0;
    if (B.speed > cap) B.speed = cap;
}

void Burst(int n) {
    Pati[n].speed -= RANK / 100000000.0 + 0.1;
    if (Pati[n].speed >= 0) return;
    PlaySound(ExfumeSFX);
    Pati[n].alive = 0;
    // Read before any Fire, since the first new bullet may take the freed slot n.
    Vec2f p = Pati[n].sprite.GetPosition();
    int x = ftoi(p.x), y = ftoi(p.y);
    // Once the speed goes negative, the bullet fires two rings of 15 large straight bullets: one
    // at speed 6 after 8 frames of materialising, and one at speed 4, offset 12 degrees, at once.
    // ShootBullet then rank-scales both speeds.
    for (int j = 0; j <= 14; ++j) {
        Fire(x, y, 6, float(24 * j), BULLET_IMG_LARGE, BULLET_STRAIGHT, 8);
        Fire(x, y, 4, float(24 * j + 12), BULLET_IMG_LARGE, BULLET_STRAIGHT, 0);
    }
}

void Curve(int n, float turn) {
    bullet& B = Pati[n];
    B.speed += 0.1;
    B.angle += turn;
    B.sprite.SetRotation(B.angle);
}

void SplitEdge(int n) {
    Vec2f p = Pati[n].sprite.GetPosition();
    // These bounds lie inside the cull bounds of update_bullets on every side, so the bullet
    // splits before it would be culled.
    bool right = p.x > ViewOffSetX + 700, left = p.x < ViewOffSetX + 100;
    bool bottom = p.y > 600, top = p.y < 0;
    if (!right && !left && !bottom && !top) return;
    Pati[n].alive = 0;
    // Back inward from the edge crossed; the later test wins at a corner.
    float heading = 0;
    int ox = 0, oy = 0;
    if (right) { heading = -90; ox = 0; oy = 10; }
    if (left) { heading = 90; ox = 0; oy = 10; }
    if (bottom) { heading = -180; ox = 10; oy = 0; }
    if (top) { heading = 0; ox = 10; oy = 0; }
    int x = ftoi(p.x), y = ftoi(p.y);
    // Row r shows its centre bullet after 4r+4 frames and its side pair after 4r+6: row 0 waits 4
    // and 6, row 4 waits 20 and 22.
    for (int r = 0; r <= 4; ++r) {
        Fire(x, y, 9, heading, BULLET_IMG_MEDIUM_A, BULLET_EASE_IN, float(4 * r + 4));
        Fire(x + ox, y + oy, 9, heading, BULLET_IMG_MEDIUM_A, BULLET_EASE_IN, float(4 * r + 6));
        Fire(x - ox, y - oy, 9, heading, BULLET_IMG_MEDIUM_A, BULLET_EASE_IN, float(4 * r + 6));
    }
}

void SideFire(int n, float side) {
    // State starts at 0, so the first side bullet comes on the second active frame; with xRANK 0
    // the next ones follow every 7 frames.
    if (Pati[n].state < 0) {
        Vec2f p = Pati[n].sprite.GetPosition();
        Fire(ftoi(p.x), ftoi(p.y), 8, Pati[n].angle + side, BULLET_IMG_MEDIUM_B, BULLET_EASE_IN, 0);
        Pati[n].state = 6 - xRANK;
    }
    Pati[n].state -= 1;
}

void TimedBurst(int n) {
    // Age is raised before the kind runs, so this bursts on the 31st active frame.
    if (Pati[n].age <= 30) return;
    PlaySound(ExplosionSFX2);
    Pati[n].alive = 0;
    Vec2f p = Pati[n].sprite.GetPosition();
    int x = ftoi(p.x), y = ftoi(p.y);
    for (int j = 0; j < 10; ++j) {
        float heading = Random(0, 360);
        float speed = Random(4, 11);
        Fire(x, y, speed, heading, BULLET_IMG_SMALL, BULLET_SHORT, 0);
    }
}

void Short(int n) {
    bullet& B = Pati[n];
    if (B.age <= 18) return;
    Vec2f p = B.sprite.GetPosition();
    CreateParticle(ftoi(p.x), ftoi(p.y), 0, ftoi(B.angle), 8, PARTICLE_BULLET_SPARK, 1.0);
    B.alive = 0;
}

void Snake(int n) {
    // Weaves about its heading; the sprite keeps its rotation.
    bullet& B = Pati[n];
    // The turn rate is about 5 times cos(age / (4 - xRANK)) degrees per frame; with xRANK 0 it
    // swings over about 25 frames.
    B.angle += 5 * std::sin(float(B.age) / (4 - xRANK) + 1.57);
}

void EaseIn(int n) {
    bullet& B = Pati[n];
    if (B.age <= 1) B.speed = 0;
    // Example: a start speed of 9 gains 0.3 per frame and is back to 9 after 30 frames.
    B.speed += B.startSpeed / 30;
    if (B.speed > B.startSpeed) B.speed = B.startSpeed;
}

void Slowdown(int n) {
    bullet& B = Pati[n];
    B.speed -= 0.5;
    // Example: a start speed of 8 falls to 4 after 8 frames.
    if (B.speed < B.startSpeed / 2) B.speed = B.startSpeed / 2;
}

void Falling(int n) {
    bullet& B = Pati[n];
    // Drops an extra state/7 px besides the heading's move; after t frames that adds up to
    // t(t-1)/14 px.
    B.sprite.Move(0, B.state / 7);
    B.state += 1;
}

void BrakeDash(int n) {
    bullet& B = Pati[n];
    if (B.speed > 0 && B.state == 0) B.speed -= 0.1;
    // Brakes like BrakeAim but never spins or turns; after the speed goes negative it gains 0.5
    // per frame, capped at 15.
    if (B.speed < 0) {
        B.state = 2;
        B.speed += 0.5;
    } else if (B.state == 2) {
        B.speed += 0.5;
    }
    if (B.state == 2 && B.speed > 15) B.speed = 15;
}

}  // namespace

void ApplyBulletKind(int n) {
    switch (Pati[n].kind) {
        case BULLET_BRAKE_AIM: BrakeAim(n); break;
        case BULLET_REVERSE: Reverse(n); break;
        case BULLET_ACCEL: Accel(n); break;
        case BULLET_BURST: Burst(n); break;
        case BULLET_CURVE_CCW: Curve(n, 2); break;
        case BULLET_CURVE_CW: Curve(n, -2); break;
        case BULLET_CURVE_CCW_SLOW: Curve(n, 1); break;
        case BULLET_CURVE_CW_SLOW: Curve(n, -1); break;
        case BULLET_SPLIT_EDGE: SplitEdge(n); break;
        case BULLET_SIDEFIRE_NEG: SideFire(n, -90); break;
        case BULLET_SIDEFIRE_POS: SideFire(n, 90); break;
        case BULLET_TIMED_BURST: TimedBurst(n); break;
        case BULLET_SHORT: Short(n); break;
        case BULLET_SNAKE: Snake(n); break;
        case BULLET_EASE_IN: EaseIn(n); break;
        case BULLET_SLOWDOWN: Slowdown(n); break;
        case BULLET_FALLING: Falling(n); break;
        case BULLET_BRAKE_DASH: BrakeDash(n); break;
        default: break;  // straight flyers
    }
}
