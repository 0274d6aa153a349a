// Behaviours of enemy types 16 to 21: the diver, the beam fortress, the weaving gunship, the gun
// emplacement, the curtain gunship and the wobbling fighter.
#include <cmath>

#include "combat/bullet.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_death.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"

namespace {

const WreckStyle kWreck17 = [] {
    WreckStyle w;
    w.blastEvery = 3;
    w.blastsPerTest = 1;
    w.rx = 90, w.ry = 90;
    w.soundReload = 5;
    w.tint = WreckTint::Ramp;
    w.shake = 20;
    w.largeBlasts = 11, w.fx = 200, w.fy = 200;
    w.fragmentOffset = 50;
    return w;
}();

const WreckStyle kWreck20 = [] {
    WreckStyle w;
    w.blastEvery = 2;
    w.blastsPerTest = 2;
    w.rx = 90, w.ry = 150;
    w.soundReload = 3;
    w.tint = WreckTint::Ramp;
    w.clear = WreckClear::First;
    w.shake = 20;
    w.largeBlasts = 11, w.fx = 200, w.fy = 250;
    return w;
}();

}  // namespace

// These blocks read the body sprite where they stand, after the step's own move, not the copy taken before it.

void enemy_pattern_16(int i) {  // ENEMY16
    MoveAlongHeading(i, vihu[i].speed);
    const enemy& e = vihu[i];
    if (e.moveMode != 0) return;
    const float y = e.sprite.GetPosition().y;
    if (y > 100 && y < 200 && e.cooldown[1] < 0 && ShipDistance(i) > 110) {
        FireFromMuzzle(i, 0, -10, 11, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 1);
        vihu[i].cooldown[1] = 3 - 2 * xRANK;
    }
}

void enemy_pattern_18(int i) {  // ENEMY18
    enemy& e = vihu[i];
    e.sprite.Move(3 * std::sin(double(e.timer / (30 - e.speed))), e.speed);
    const float y = e.sprite.GetPosition().y;
    if (y > 100 && y < 400 && e.cooldown[1] < 0 && ShipDistance(i) > 110) {
        // Straight down the screen, whatever the ship does.
        FireFromMuzzle(i, -30, 25, 11, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 1);
        FireFromMuzzle(i, 30, 25, 11, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 1);
        vihu[i].cooldown[1] = 20 - 10 * xRANK;
    }
}

void enemy_pattern_21(int i) {  // ENEMY21
    if (vihu[i].timer <= 3) {
        float phase = Random(0, 3);
        vihu[i].varB = phase;
    }
    MoveAlongHeading(i, vihu[i].speed);
    enemy& e = vihu[i];
    e.sprite.Move(0.2 * std::cos(double((e.varB + e.timer) / 6)), 0.2 * std::sin(double((e.varB + e.timer) / 10)));
    e.sprite.Move(0.5 * std::sin(double(e.timer / 6)), 0.5 * std::cos(double(e.timer / 6)));
    const float y = e.sprite.GetPosition().y;
    if (y > 10 && y < 580 && e.cooldown[1] < 0 && ShipDistance(i) > 110) {
        FireFromMuzzle(i, 0, 0, 7, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 1);
        FireFromMuzzle(i, 0, 0, 6, 0, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 1);
        vihu[i].cooldown[1] = 14 - 4 * xRANK;
    }
}

void enemy_pattern_19(int i) {  // ENEMY19
    vihu[i].sprite.Move(0, Stage.scrollSpeed);
    TrackTurret(i, 2);
    const float y = vihu[i].sprite.GetPosition().y;
    if (!(y > 25 && y < 460)) return;

    const int t = ftoi(vihu[i].timer);
    // The two guns of the turret alternate every 23 steps: a line of five, later ones faster and fanned.
    if (t % 46 == 0) {
        for (float k = 0; k <= 4; ++k) {
            const float rot = vihu[i].turret.GetRotation();
            FireFromTurret(i, -45, 35, 9 + k / 3, rot + 10 - 5 * k, BULLET_IMG_LARGE, BULLET_STRAIGHT, false, k);
        }
        const float body = vihu[i].sprite.GetRotation();
        FireFromMuzzle(i, -20, 95, 9.5, body, BULLET_IMG_NEEDLE, BULLET_SINGLE, false, 0);
        FireFromMuzzle(i, -30, 95, 9.5, body, BULLET_IMG_NEEDLE, BULLET_SINGLE, false, 0);
    }
    if ((t + 23) % 46 == 0) {
        for (float k = 0; k <= 4; ++k) {
            const float rot = vihu[i].turret.GetRotation();
            FireFromTurret(i, 45, 35, 9 + k / 3, rot - 10 + 5 * k, BULLET_IMG_LARGE, BULLET_STRAIGHT, false, k);
        }
    }
}

void enemy_pattern_17(int i) {  // ENEMY17
    {
        enemy& e = vihu[i];
        e.varC = 1;
        if (e.moveMode == 1) e.varC = 0.5;
        if (e.moveMode == 2) e.varC = 2;
        if (e.moveMode == 3) e.varC = 3;

        PlaceTurret(i);
        const Vec2f ship = Player.sprite.GetPosition(), p = e.sprite.GetPosition();
        e.varD = ship.x - p.x;
        e.varA = ship.y - p.y;
        e.turret.SetRotation(TurnBySide(e.turret.GetRotation(), e.varD, e.varA, e.varC));
        e.sprite.Move(0, Stage.scrollSpeed);
    }

    if (vihu[i].dying) {
        PlayWreck(i, kWreck17);
        return;
    }

    const float y = vihu[i].sprite.GetPosition().y;
    const float r = vihu[i].turret.GetRotation();
    switch (vihu[i].moveMode) {
        case 1: {  // a beam along the turret: a warning line on entry, lethal across the middle
            int mode = -1;
            if (y > 25 && y < 125) mode = LASER_WARNING;
            if (y >= 125 && y < 500) mode = LASER_FIRING;
            if (mode >= 0) fLaser(i, vihu[i].GPp(0, 70, GP_X), vihu[i].GPp(0, 70, GP_Y), r, 1.0, mode);
            break;
        }
        case 2:  // three bursting shells, then a long pause
            if (y > 10 && y < 500 && vihu[i].cooldown[0] < 0) {
                FireFromTurret(i, -15, 70, 6, r - 20, BULLET_IMG_LARGE, BULLET_BURST, false, 5);
                FireFromTurret(i, 0, 70, 5.2, r, BULLET_IMG_LARGE, BULLET_BURST, false, 5);
                FireFromTurret(i, 15, 70, 6, r + 20, BULLET_IMG_LARGE, BULLET_BURST, false, 5);
                vihu[i].cooldown[0] = 600;
            }
            break;
        case 3:  // nine-bullet spread
            if (y > 10 && y < 600 && vihu[i].cooldown[0] < 0) {
                static const float kOffsets[] = {0, 25, -25};
                for (float o : kOffsets) {
                    FireFromTurret(i, -15, 70, 10, r + o, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 1);
                    FireFromTurret(i, 0, 70, 11, r + o, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 1);
                    FireFromTurret(i, 15, 70, 10, r + o, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 1);
                }
                vihu[i].cooldown[0] = 25 - 8 * xRANK;
            }
            break;
        default: break;
    }
}

namespace {

// One gun of ENEMY20's wing: its muzzle on each side of the wing, base speed, angle slope and base, delay.
struct WingGun {
    int outerX, innerX, localY;
    float speed, slope, base, delay;
};

// Left wing, from the outermost gun inward; the right wing mirrors x.
const WingGun kWingGuns[4] = {
    {-105, -72, 5, 6, 35, -95, 21},
    {-100, -72, 35, 7, 30, -90, 14},
    {-97, -75, 63, 8, 25, -85, 7},
    {-93, -81, 85, 9, 15, -80, 0},
};

// The curtain: waves that fan wider each time, rippling from the inner gun to the outer.
void Enemy20Curtain(int i) {
    const float waves = CURRENT_STAGE > 3 ? 6 : 3;
    for (float r = 1; r <= waves; ++r) {
        for (int s = 0; s <= 1; ++s) {
            const float sigma = s == 0 ? 1.0 : -1.0;
            for (int wing = 0; wing <= 1; ++wing) {  // left wing, then right
                const float mirror = wing == 0 ? 1.0 : -1.0;
                for (const WingGun& g : kWingGuns) {
                    const int mx = (s == 0 ? g.outerX : g.innerX) * ftoi(mirror);
                    const float speed = g.speed + mirror * sigma - r / 3;
                    const float angle = sigma * (g.slope * r + g.base);
                    FireFromMuzzle(i, mx, g.localY, speed, angle, BULLET_IMG_LARGE, BULLET_SINGLE, false, g.delay);
                }
            }
        }
    }
}

// Aimed fans from both wings: the inner guns slower on the left and faster on the right.
void Enemy20Fans(int i) {
    static const float kLeftAngles[4] = {60, 30, -30, -60};
    static const float kLeftDelays[4] = {1, 0, 1, 1};
    static const float kRightAngles[4] = {-60, -30, 30, 60};
    static const int kInward[4] = {33, 28, 22, 12};
    for (int s = 0; s <= 1; ++s) {
        for (int g = 0; g < 4; ++g) {
            const int mx = kInward[g] * s + kWingGuns[g].outerX;
            FireFromMuzzle(i, mx, kWingGuns[g].localY, 8.0 - s, kLeftAngles[g], BULLET_IMG_LARGE_SPIN,
                           BULLET_STRAIGHT, true, kLeftDelays[g]);
        }
        for (int g = 0; g < 4; ++g) {
            const int mx = -kWingGuns[g].outerX - kInward[g] * s;
            FireFromMuzzle(i, mx, kWingGuns[g].localY, 7.0 + s, kRightAngles[g], BULLET_IMG_LARGE_SPIN,
                           BULLET_STRAIGHT, true, 1);
        }
    }
}

}  // namespace

void enemy_pattern_20(int i) {  // ENEMY20
    vihu[i].sprite.Move(0, 1);
    if (vihu[i].dying) {
        PlayWreck(i, kWreck20);
        return;
    }
    const float y = vihu[i].sprite.GetPosition().y;

    if (y > 40 && y < 100 && vihu[i].cooldown[0] < 0) {
        Enemy20Curtain(i);
        vihu[i].cooldown[0] = 1400;  // outlasts its passage: laid once
    }

    if (y > 100 && y < 350 && vihu[i].cooldown[2] < 0) {
        Enemy20Fans(i);
        vihu[i].cooldown[2] = 40 - 20 * xRANK;
    }

    // Forward pairs every third step while cooldown[1] is below 18; the first below 0 starts a pause.
    if (y <= 80) vihu[i].cooldown[1] = 18;
    if (y > 80 && y < 350 && ftoi(vihu[i].timer) % 3 == 0 && vihu[i].cooldown[1] < 18) {
        FireFromMuzzle(i, -42, -52, 9, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 1);
        FireFromMuzzle(i, 42, -52, 9, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 1);
        if (vihu[i].cooldown[1] < 0) vihu[i].cooldown[1] = 35 - 5 * xRANK;
    }
}
