// Behaviours of enemy types 1 to 7: satellites, tanks, the swooping fighters, the hovering gunship and the
// helicopter.
#include <cmath>

#include "combat/bullet.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_death.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

namespace {

// Every distance and aim helper in this file reads the player sprite's position.
Vec2f Ship() { return Player.sprite.GetPosition(); }

// Uses the enemy's stored x and y fields, not its sprite position.
float DistanceToShip(const enemy& e) {
    Vec2f s = Ship();
    return Distance2(s.x, s.y, e.x, e.y);
}

// Both points are rounded to ints with ftoi before GetAngle. Patterns 4 and 7 store the result in
// e.angle.
float AngleToShip(const enemy& e) {
    Vec2f s = Ship();
    return GetAngle(ftoi(e.x), ftoi(e.y), ftoi(s.x), ftoi(s.y));
}

// x uses sin and y uses cos of angle/DEG, so angle 0 moves purely along +y. For example, v 5 with
// extraDy 1 moves by (0, 6).
void MoveAlongHeading(enemy& e, float v, float extraDy = 0.0) {
    e.sprite.Move(std::sin(e.angle / DEG) * v, std::cos(e.angle / DEG) * v + extraDy);
}

}  // namespace

// Mode 0 drifts with the scroll, mode 1 follows the heading plus scroll, and mode 2 does the same
// but loses 0.05 speed per call, clamped at 0; a speed of 1 stops after 20 calls.
void enemy_pattern_1(int i) {  // ENEMY_SATELLITE
    enemy& e = vihu[i];
    const float scroll = Stage.scrollSpeed;
    switch (e.moveMode) {
        case 0: e.sprite.Move(0, scroll); break;
        case 1: MoveAlongHeading(e, e.speed, scroll); break;
        case 2:
            MoveAlongHeading(e, e.speed, scroll);
            e.speed -= 0.05;
            if (e.speed < 0) e.speed = 0;
            break;
        default: break;
    }

    // Every shooting variant needs the ship more than 110 away, playerDistance above 30 and a
    // negative cooldown[0], which each shot refills.
    const bool clear = DistanceToShip(e) > 110 && e.playerDistance > 30 && e.cooldown[0] < 0;
    if (e.variant == 1 && e.y > 25 && e.y < 450 && clear) {
        FireFromTurret(i, 0, 39, 6, 0, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 0);
        // Stage 3 and later reload faster: with xRANK 1 the reload is 10 there and 40 on earlier
        // stages.
        vihu[i].cooldown[0] = CURRENT_STAGE >= 3 ? 20 - 10 * xRANK : 50 - 10 * xRANK;
    } else if (e.variant == 2 && e.y > 100 && e.y < 450 && clear) {
        float offset = Random(-2, 2);
        FireFromTurret(i, 0, 39, 6, offset, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 0);
        float reload = Random(50, 70);
        // A random reload of 50 to 70, shortened by RANK / 245000; for example, RANK 2450000 takes
        // 10 off. Stage 1 replaces it with a slower 100 to 150 draw.
        vihu[i].cooldown[0] = static_cast<float>(reload - RANK / 245000);
        if (CURRENT_STAGE == 1) {
            float slower = Random(100, 150);
            vihu[i].cooldown[0] = static_cast<float>(slower - RANK / 245000);
        }
    } else if (e.variant == 3) {  // decoy: cheap and leaves no revenge bullets
        e.killScore = 100;
        e.revengeCount = -1;
    }
}

void enemy_pattern_3(int i) {  // ENEMY_BIG_TANK
    enemy& e = vihu[i];
    e.sprite.Move(0, Stage.scrollSpeed);

    // Aimed pairs: a burst of five pairs every 61 frames, the later ones faster.
    if (e.cooldown[1] < 0) {
        e.cooldown[1] = 60;
    } else if (e.cooldown[1] < 5) {
        const float c = e.cooldown[1];
        // Speed is 7 - c / 3: at c = 4 it is about 5.67, and at c = 0 it is 7.
        FireFromMuzzle(i, 25, 50, 7 - c / 3, 0, BULLET_IMG_MEDIUM_C, BULLET_STRAIGHT, true, 0);
        FireFromMuzzle(i, -25, 50, 7 - c / 3, 0, BULLET_IMG_MEDIUM_C, BULLET_STRAIGHT, true, 0);
    }

    // Fans from the two rear guns during half of each 121-frame cycle.
    if (vihu[i].cooldown[0] < 60 && vihu[i].cooldown[4] < 0) {
        for (int k = 0; k <= 5; ++k) {
            // Headings run from -50 to +50 degrees around the body's rotation in 20-degree steps:
            // six lines per gun.
            const float heading = vihu[i].sprite.GetRotation() - 50 + 20 * k;
            FireFromMuzzle(i, 40, -40, 8, heading, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 7);
            FireFromMuzzle(i, -40, -40, 8, heading, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 7);
        }
        // The sound plays only once the tank has entered, with y above 0.
        if (vihu[i].y > 0) MG3SFX.Play();
        vihu[i].cooldown[4] = 20;
    }
    // The refill comes after the fan check, so the frame in which cooldown[0] goes negative still
    // fires.
    if (vihu[i].cooldown[0] < 0) vihu[i].cooldown[0] = 120;
}

void enemy_pattern_4(int i) {  // ENEMY4
    enemy& e = vihu[i];
    // Any other moveMode leaves the enemy completely still.
    if (e.moveMode != 0 && e.moveMode != 1) return;
    if (e.y < 250) {
        // Above y 250 it re-aims at the ship every call; below that, the heading freezes.
        e.angle = AngleToShip(e);
        if (e.moveMode == 0 && e.cooldown[1] < 0) {
            float jitter = Random(-0.5, 0.5);
            float heading = e.sprite.GetRotation() + jitter;
            FireFromMuzzle(i, 0, 0, 6, heading, BULLET_IMG_MEDIUM_A, BULLET_ACCEL, false, 0);
            // Reload is 9 frames, shortened by RANK / 3000000.
            vihu[i].cooldown[1] = static_cast<float>(9 - RANK / 3000000);
        }
    }
    // Flies along last step's heading: the rotation takes the new angle only after the step.
    enemy& m = vihu[i];
    const float rot = m.sprite.GetRotation();
    // Speed is fixed at 8; e.speed is ignored.
    m.sprite.Move(8 * std::sin(rot / DEG), 8 * std::cos(rot / DEG));
}

void enemy_pattern_5(int i) {  // ENEMY5
    enemy& e = vihu[i];
    // Mode 0 bobs slowly on the timer while drifting with the scroll.
    if (e.moveMode == 0)
        e.sprite.Move(0.2 * std::sin(double(e.timer / 20)), 0.2 * std::cos(double(e.timer / 30)) + Stage.scrollSpeed);

    // The firing band's lower edge moves down with rank: 450 + 100·xRANK.
    if (e.y > 100 && e.y < 450 + 100 * xRANK && e.cooldown[1] < 0 && DistanceToShip(e) > 80) {
        struct Gun {
            int baseX, localY;
            float speed, angle;
        };
        // The front pair fires straight at speed 7; the rear pair fires at speed 8, turned -5 and
        // +5.
        static const Gun guns[] = {{20, 10, 7, 0}, {-20, 10, 7, 0}, {20, -10, 8, -5}, {-20, -10, 8, 5}};
        for (const Gun& g : guns) {
            // The two coordinates jitter independently: the first draw shifts the point used for y.
            float ry = Random(-4, 4);
            float rx = Random(-4, 4);
            int my = ftoi(vihu[i].GP(ftoi(g.baseX + ry), g.localY, GP_Y));
            int mx = ftoi(vihu[i].GP(ftoi(g.baseX + rx), g.localY, GP_X));
            ShootBullet(mx, my, g.speed, g.angle, BULLET_IMG_MEDIUM_C, BULLET_STRAIGHT, true, 0);
        }
        // With xRANK 1 the reload drops from 60 to 10.
        vihu[i].cooldown[1] = 60 - 50 * xRANK;
    }
}

void enemy_pattern_6(int i) {  // ENEMY_TANK
    enemy& e = vihu[i];
    e.sprite.Move(0, Stage.scrollSpeed);
    // It returns while reloading, or while outside y 25 to 460, before any distance test.
    if (e.cooldown[0] >= 0 || e.y <= 25 || e.y >= 460) return;

    if (e.variant != 100) {
        if (DistanceToShip(e) <= 80) return;
        // Two lines of six from the twin barrels, faster ones behind, then a heavier round.
        for (int k = 0; k <= 5; ++k) {
            const float rot = vihu[i].turret.GetRotation();
            // For k = 0 to 5, speed rises from 6.5 to 9 and delay from 0 to 10, so the faster
            // bullets leave later. The bullet type -5 is passed as a raw value.
            FireFromTurret(i, 30, 0, 6.5 + 0.5 * k, rot, BULLET_IMG_SMALL, -5, false, 2 * k);
            FireFromTurret(i, -30, 0, 6.5 + 0.5 * k, rot, BULLET_IMG_SMALL, -5, false, 2 * k);
        }
        FireFromTurret(i, 0, 10, 7, vihu[i].turret.GetRotation(), BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 6);
        // Reload is 45 from stage 3 on and 60 before, each minus 20·xRANK.
        vihu[i].cooldown[0] = CURRENT_STAGE >= 3 ? 45 - 20 * xRANK : 60 - 20 * xRANK;
    } else {
        // Variant 100 needs a wider 100 clearance from the ship, then fires single spinning pairs
        // on an 18 - 5·xRANK reload.
        if (DistanceToShip(e) <= 100) return;
        const float rot = e.turret.GetRotation();
        FireFromTurret(i, 30, 0, 6.5, rot, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 0);
        FireFromTurret(i, -30, 0, 6.5, rot, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 0);
        vihu[i].cooldown[0] = 18 - 5 * xRANK;
    }
}

void enemy_pattern_7(int i) {  // ENEMY_COPTER
    enemy& e = vihu[i];
    switch (e.moveMode) {
        case 0:
        case 1:
            // varD starts at 0 from SpawnEnemy and grows by one per call, so the drop speed 7 -
            // varD / 20 reaches 0 after 140 calls.
            if (e.timer < 140) {  // drops in, brakes and faces the ship
                e.varD += 1;
                e.sprite.Move(0, 7 - e.varD / 20);
                e.angle = AngleToShip(e);
            }
            // At timer exactly 140 neither phase runs.
            if (e.timer > 140) {  // then sweeps off in a widening curve
                MoveAlongHeading(e, e.speed);
                if (e.timer < 250) {
                    // The turn shrinks as speed grows: at speed 5 it is 3 - 25 / 20 = 1.75
                    // degrees. Mode 1 mirrors mode 0.
                    const float turn = 3 - e.speed * e.speed / 20;
                    e.angle += e.moveMode == 0 ? turn : -turn;
                }
                if (e.timer < 200) e.speed += 0.1;
            }
            break;
        case 2: {
            // Speed is pinned at 10, and the heading turns 2.5 degrees toward whichever side of
            // the velocity the ship lies on.
            if (e.timer < 80) {  // homes in for a while
                e.speed = 10;
                Vec2f s = Ship();
                const float dx = s.x - e.x, dy = s.y - e.y;
                const double vx = std::sin(e.angle / DEG) * e.speed, vy = std::cos(e.angle / DEG) * e.speed;
                // This is the cross product of velocity and the offset to the ship; its sign picks
                // the turn direction.
                if (vy * dx - vx * dy > 0)
                    e.angle += 2.5;
                else
                    e.angle -= 2.5;
            }
            MoveAlongHeading(e, e.speed);
            break;
        }
        default: break;
    }

    // Within 140 of the ship nothing fires, including variant 4's dying shot.
    if (DistanceToShip(e) <= 140) return;
    const bool ready = e.cooldown[0] < 0 && e.y > 25 && e.y < 460;
    switch (e.variant) {
        case 1:
            if (!ready) break;
            // A five-shot fan from 4 to -4 degrees, with the centre shot fastest at 7.3.
            FireFromMuzzle(i, -8, 10, 6.7, 4, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, true, 0);
            FireFromMuzzle(i, -4, 10, 7, 2, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, true, 0);
            FireFromMuzzle(i, 0, 10, 7.3, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, true, 0);
            FireFromMuzzle(i, 4, 10, 7, -2, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, true, 0);
            FireFromMuzzle(i, 8, 10, 6.7, -4, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, true, 0);
            vihu[i].cooldown[0] = 48 - 10 * xRANK;
            break;
        case 2:
            // Variant 2 fires only before timer 130, and variants 3 and 4 only before timer 170.
            if (!ready || e.timer >= 130) break;
            FireFromMuzzle(i, 0, 10, 5.7, 8, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
            FireFromMuzzle(i, 0, 10, 7.5, 0, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
            FireFromMuzzle(i, 0, 10, 5.7, -8, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
            vihu[i].cooldown[0] = CURRENT_STAGE >= 3 ? 32 - 8 * xRANK : 38 - 8 * xRANK;
            break;
        case 3:
            if (!ready || e.timer >= 170) break;
            FireFromMuzzle(i, 0, 10, 5.5, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 0);
            FireFromMuzzle(i, 0, 10, 5, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 0);
            vihu[i].cooldown[0] = 45 - 10 * xRANK;
            break;
        case 4:
            if (ready && e.timer < 170) {
                FireFromMuzzle(i, 0, 10, 6, 0, BULLET_IMG_SMALL, BULLET_SINGLE, true, 0);
                FireFromMuzzle(i, 0, 10, 6, 40, BULLET_IMG_SMALL, BULLET_SINGLE, true, 0);
                FireFromMuzzle(i, 0, 10, 6, -40, BULLET_IMG_SMALL, BULLET_SINGLE, true, 0);
                vihu[i].cooldown[0] = 30;
            }
            // A last heavy shot from the falling wreck.
            if (vihu[i].dying) FireFromMuzzle(i, 0, 10, 7, 0, BULLET_IMG_LARGE, BULLET_SINGLE, true, 0);
            break;
        default: break;
    }
}
