// Behaviours of enemy types 8 to 15: the midship, the swaying gunship, the wrecking cruisers, the missile
// carrier, the diving bomber, the mine layer, the rising beam platform and the beam star.
#include <algorithm>
#include <cmath>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_death.h"
#include "combat/enemy_spawn.h"
#include "combat/laser.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

namespace {

// One burst of a burning wreck within r of the enemy.
void WreckBurst(int i, float r) { SmallBlastWithin(vihu[i].x, vihu[i].y, r, r); }

// A burning wreck crackles in every dying step that the shared reload allows, burst or not.
void WreckSound() {
    if (Explosionsound3reload < 0) {
        ExplosionSFX4.Play();
        Explosionsound3reload = 5;
    }
}

// Reddens the wreck as it burns: green and blue fall to g.
void Redden(enemy& e, float g) {
    e.tintR = 255;
    e.tintG = ftoi(g);
    e.tintB = ftoi(g);
}

}  // namespace

void enemy_pattern_8(int i) {  // ENEMY_MIDSHIP
    if (vihu[i].moveMode == 0) MoveAlongHeading(i, vihu[i].speed);
    const float streamCooldown = vihu[i].cooldown[1];

    // One aimed line of eight from each gun per MULTIBULLET level, fanned 2 degrees per level.
    if (vihu[i].cooldown[1] < 0) {
        for (int lvl = 0; lvl < MULTIBULLET; ++lvl) {
            for (int s = 0; s <= 7; ++s) {
                const double spread = 2.0 * lvl, delay = 2.0 * s;
                FireFromMuzzle(i, 23, 80, 8, spread, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, true, delay);
                FireFromMuzzle(i, 23, 80, 8, -spread, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, true, delay);
                FireFromMuzzle(i, -23, 80, 8, spread, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, true, delay);
                FireFromMuzzle(i, -23, 80, 8, -spread, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, true, delay);
            }
        }
    }

    // Rear guns rake straight down in the last 21 frames of each cycle.
    if (streamCooldown < 20) {
        if (vihu[i].cooldown[2] < 0) {
            FireFromMuzzle(i, 83, 139, 7, 0, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 0);
            FireFromMuzzle(i, -83, 139, 7, 0, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 0);
            vihu[i].cooldown[2] = 1;
        }
        if (vihu[i].cooldown[1] < 0) vihu[i].cooldown[1] = 40;
    }
}

void enemy_pattern_9(int i) {  // ENEMY9
    enemy& e = vihu[i];
    if (e.moveMode == 0) {
        e.sprite.Move(std::sin(e.angle / DEG) * e.speed + std::sin(double(aika / 20)), std::cos(e.angle / DEG) * e.speed);
        if (e.timer < 50) e.speed -= 0.1;
    }
    if (e.cooldown[2] >= 0) return;

    // Pairs from the two guns; wider rank fires more angles.
    static const float kAngles1[] = {0};
    static const float kAngles2[] = {-5, 5};
    static const float kAngles3[] = {0, -7, 7};
    const float* angles = kAngles1;
    int count = 1;
    if (MULTIBULLET == 2) {
        angles = kAngles2;
        count = 2;
    } else if (MULTIBULLET >= 3) {
        angles = kAngles3;
        count = 3;
    }
    for (int k = 0; k < count; ++k) {
        FireFromMuzzle(i, 14, 36, 9, angles[k], BULLET_IMG_MEDIUM_B, 500, false, 0);
        FireFromMuzzle(i, -14, 36, 9, angles[k], BULLET_IMG_MEDIUM_B, 500, false, 0);
    }
    vihu[i].cooldown[2] = (MULTIBULLET <= 1 && CURRENT_STAGE == 1) ? 20.0 : 2.0;
}

void enemy_pattern_10(int i) {  // ENEMY10
    enemy& e = vihu[i];
    switch (e.moveMode) {
        case 0: e.sprite.Move(1.5, -0.2); break;
        case 1: e.sprite.Move(-1.5, -0.2); break;
        case 2: e.sprite.Move(0, 1.8); break;
        default: break;
    }

    const bool inBand = e.x > 100 && e.x < 700;
    if (e.variant == 1 && inBand && e.cooldown[1] < 0 && !e.dying) {
        // A 100-degree fan from both wings, each line doubled by a slower, slightly turned copy.
        for (int s = 0; s <= 5; ++s) {
            const double fast = 20.0 * s - 60, slow = 20.0 * s - 63;
            FireFromMuzzle(i, -60, 25, 6, fast, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
            FireFromMuzzle(i, 60, 25, 6, fast, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
            FireFromMuzzle(i, -60, 25, 5.2, slow, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
            FireFromMuzzle(i, 60, 25, 5.2, slow, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
        }
        vihu[i].cooldown[1] = 90;
    } else if (e.variant == 2 && inBand && e.y > 80 && !e.dying) {
        if (e.cooldown[0] < -5) e.cooldown[0] = 30 - 10 * xRANK;
        const float c = e.cooldown[0];
        if (c < 20) {
            // Volleys every other frame, each faster than the last.
            if (ftoi(aika) % 2 == 0) {
                const double speed = 13 - std::min<double>(std::max<double>(c / 3, 0.0), 7.0);
                FireFromMuzzle(i, -60, 25, speed, 0, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, true, 0);
                FireFromMuzzle(i, 60, 25, speed, 0, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, true, 0);
                FireFromMuzzle(i, -37, 17, speed, 0, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, true, 0);
                FireFromMuzzle(i, 37, 17, speed, 0, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, true, 0);
            }
            if (c < 0) vihu[i].cooldown[0] = 30 - 10 * xRANK;
        }
    }

    if (vihu[i].dying) {
        vihu[i].varD += 1;
        if (ftoi(vihu[i].varD) % 4 == 0) WreckBurst(i, 30);
        WreckSound();
        enemy& w = vihu[i];
        Redden(w, 255 - 3 * w.varD);
        const float scale = 1 - w.varD / 300;
        w.sprite.SetScale(scale, scale);
    }
}

void enemy_pattern_11(int i) {  // ENEMY11
    enemy& e = vihu[i];
    switch (e.moveMode) {
        case 0: e.sprite.Move(0.2 * std::sin(double(e.timer / 20)), 2.4); break;
        case 1: e.sprite.Move(2 * std::sin(double(e.timer / 20)), 3); break;
        default: break;
    }
    e.killScore = 1000;
    const float y0 = e.y;

    if (y0 > 70 && y0 < 700 && CURRENT_STAGE >= 3 && ftoi(e.timer) % 10 == 0) {
        FireFromMuzzle(i, 48, 95, 10, 0, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
        FireFromMuzzle(i, -48, 95, 10, 0, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
    }

    const bool launchBand = y0 > 70 && y0 < 200;
    if (launchBand && vihu[i].cooldown[1] < 0) {
        // The missiles may take any slot, this one included: read the record afresh for each.
        int lx = ftoi(vihu[i].GP(-32, 0, GP_X));
        int ly = ftoi(vihu[i].GP(-32, 0, GP_Y));
        SpawnEnemy(lx, ly, -2 * std::sin(double(vihu[i].timer / 20)) - 3, -7, 3, ENEMY_MISSILE, 0, 0);
        int rx = ftoi(vihu[i].GP(32, 0, GP_X));
        int ry = ftoi(vihu[i].GP(32, 0, GP_Y));
        SpawnEnemy(rx, ry, 2 * std::sin(double(vihu[i].timer / 20)) + 3, -7, 3, ENEMY_MISSILE, 0, 0);
        vihu[i].cooldown[1] = 7;
    }
    if (launchBand) vihu[i].killScore = 2000;  // worth more while it is launching
}

void enemy_pattern_12(int i) {  // ENEMY12
    enemy& e = vihu[i];
    if (!e.dying) {
        if (e.moveMode != 0) return;
        // Falls in fast, brakes to a stop, then climbs away ever faster.
        e.sprite.Move(0.2 * std::sin(double(e.timer / 20)), 10 - e.varD);
        e.varD += 0.08;
        e.timer = 0;
        const float v = 10 - e.varD;

        if (v < 3 && e.cooldown[0] < 0) {
            static const int kExhausts[2][2] = {{48, 57}, {-48, 57}};
            for (const auto& m : kExhausts) {
                float turn = Random(-0.3, 0.3);
                float jitter = Random(-0.3, 0.3);
                int px = ftoi(vihu[i].GP(m[0], m[1], GP_X));
                int py = ftoi(vihu[i].GP(m[0], m[1], GP_Y));
                CreateParticle(px, py, ftoi(6 + jitter), ftoi(turn), 8, PARTICLE_GLOW, 1.0);
            }
            vihu[i].cooldown[0] = 1;
        }
        if (v > 0 && CURRENT_STAGE >= 3 && vihu[i].y < 100 && vihu[i].cooldown[2] < 0) {
            FireFromMuzzle(i, 38, 0, 5, 0, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_AIM, false, 0);
            FireFromMuzzle(i, -38, 0, 5, 0, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_AIM, false, 0);
            vihu[i].cooldown[2] = 2;
        }
        if (v > -4 && v < 0 && vihu[i].cooldown[1] < 0) {
            // The turret locks its last aim while it climbs away firing.
            vihu[i].turretMode = TURRET_ATTACHED;
            const float rot = vihu[i].turret.GetRotation();
            FireFromTurret(i, 15, 45, 9, rot, BULLET_IMG_SMALL, BULLET_SINGLE, false, 0);
            FireFromTurret(i, 0, 45, 9, rot, BULLET_IMG_SMALL, BULLET_SINGLE, false, 0);
            FireFromTurret(i, -15, 45, 9, rot, BULLET_IMG_SMALL, BULLET_SINGLE, false, 0);
            vihu[i].cooldown[1] = 2;
        }
        return;
    }

    // Burning, it keeps drifting and shrinks as it falls away.
    e.timer += 1;
    if (ftoi(e.timer) % 4 == 0) WreckBurst(i, 30);
    WreckSound();
    enemy& w = vihu[i];
    Redden(w, 255 - 3 * w.timer);
    w.sprite.Move(0.2 * std::sin(double(w.timer / 20)), 10 - w.varD);
    w.varD -= 0.04;
    const float scale = 1 - w.timer / 500;
    w.sprite.SetScale(scale, scale);
    w.turret.SetScale(scale, scale);
}

void enemy_pattern_13(int i) {  // ENEMY13
    enemy& e = vihu[i];
    if (e.timer == 0) e.varD = e.y;  // groups from different heights weave out of phase

    if (e.moveMode == 0 || e.moveMode == 1) {
        const double sway = 6 * std::sin(double(e.varD / 70 + e.timer / 16));
        e.sprite.Move(e.moveMode == 0 ? sway : -sway, 4);
        if (e.cooldown[2] < 0) {
            float jitter = Random(-0.3, 0.3);
            int px = ftoi(vihu[i].GP(0, -15, GP_X));
            int py = ftoi(vihu[i].GP(0, -15, GP_Y));
            CreateParticle(px, py, 1, ftoi(180 + jitter), 7, PARTICLE_GLOW, 1.0);
            vihu[i].cooldown[2] = 1;
        }
    }

    if (vihu[i].cooldown[1] < 0 && vihu[i].y > 70 && vihu[i].y < 580) {
        FireFromMuzzle(i, 0, 0, 0, 0, BULLET_IMG_SMALL, BULLET_SHORT, false, 5);
        vihu[i].cooldown[1] = 4 - 2 * xRANK;
    }
    // Staggers the mine rhythm of enemies spawned at different moments.
    if (vihu[i].timer == 2) vihu[i].cooldown[1] = 5 + 3 * std::sin(double(aika / 10));
}

void enemy_pattern_14(int i) {  // ENEMY14
    enemy& e = vihu[i];
    if (e.moveMode != 0) return;

    const float t = e.timer;
    if (t <= 80) {  // rises from below, small, faint and untouchable
        e.sprite.Move(0, -7);
        e.shielded = 1;
        e.sprite.SetScale(0.2, 0.2);
        e.alpha = 165;
    } else if (t <= 120) {  // grows to full size while braking
        e.sprite.Move(0, (t - 80) / 10 - 7);
        e.shielded = 1;
        const double scale = 0.2 + (t - 80) / 50;
        e.sprite.SetScale(scale, scale);
        e.alpha = 165 + 2 * (t - 80);
    } else {
        e.sprite.Move(0, (t - 80) / 10 - 7);
        e.shielded = 0;
        e.sprite.SetScale(1, 1);
        e.alpha = 255;

        if (t > 120 && t < 150)
            fLaser(i, e.GP(0, 75, GP_X), e.GP(0, 75, GP_Y), 0, 0.5, LASER_WARNING);
        if (t > 150 && t < 270)
            fLaser(i, e.GP(0, 75, GP_X), e.GP(0, 75, GP_Y), 0, 0.5, LASER_FIRING);
        if (t > 180 && t < 230 && e.cooldown[1] < 0) {
            FireFromMuzzle(i, 44, 8, 8, -30, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 0);
            FireFromMuzzle(i, 34, 13, 8, -30, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 0);
            FireFromMuzzle(i, -44, 8, 8, 30, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 0);
            FireFromMuzzle(i, -34, 13, 8, 30, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 0);
            vihu[i].cooldown[1] = 3;
        }
    }
}

void enemy_pattern_15(int i) {  // ENEMY15
    enemy& e = vihu[i];
    if (e.moveMode == 0) {
        e.sprite.Move(0, 1);
        e.angle += 0.5;
    }

    // Eight beams radiate from the rim and turn with the body.
    if (!e.dying) {
        int mode = -1;
        if (e.y > 100 && e.y < 200) mode = LASER_WARNING;
        if (e.y >= 200 && e.y < 440 + 70 * xRANK) mode = LASER_FIRING;
        if (mode >= 0) {
            for (int k = 0; k <= 7; ++k) {
                const int slot = std::clamp(i + k, 0, 300);
                const int lx = ftoi(90 * std::sin(45.0 * k / DEG));
                const int ly = ftoi(90 * std::cos(45.0 * k / DEG));
                fLaser(slot, e.GP(lx, ly, GP_X), e.GP(lx, ly, GP_Y), e.angle - 45 * k, 0.8, mode);
            }
        }
    }

    if (e.cooldown[1] < 0 && !e.dying && e.y > 80 && e.y < 520) {
        static const float kRow1[] = {-5, 0, 5};
        static const float kRow2[] = {-10, -5, 0, 5, 10};
        static const float kRow3[] = {-15, -10, -5, 0, 5, 10, 15};
        const float* row = kRow3;
        int count = 7;
        if (MULTIBULLET == 1) {
            row = kRow1;
            count = 3;
        } else if (MULTIBULLET == 2) {
            row = kRow2;
            count = 5;
        }
        for (int s = 0; s <= 9; ++s)
            for (int k = 0; k < count; ++k)
                FireFromMuzzle(i, 0, 0, 8, row[k], BULLET_IMG_MEDIUM_C, BULLET_SNAKE, true, 2.0 * s);
        vihu[i].cooldown[1] = 60;
    }

    if (vihu[i].dying) {
        if (ftoi(vihu[i].timer) % 3 == 0) WreckBurst(i, 90);
        WreckSound();
        enemy& w = vihu[i];
        w.varD += 1;
        Redden(w, 255 - w.varD);
    }
}
