// Behaviours of enemy types 27 to 32, the stage-6 heavies: two ground fortresses with tracking turrets, the
// duelling prototype fighters, the broad spiral gunship and the teleporting gunship.
#include <cmath>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_death.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

namespace {

Vec2f Ship() { return Player.sprite.GetPosition(); }
Vec2f Pos(int i) { return vihu[i].sprite.GetPosition(); }

float DistanceToShip(int i) {
    const Vec2f s = Ship(), p = Pos(i);
    return Distance2(s.x, s.y, p.x, p.y);
}

// Fires from a plain world offset (not turned with the body).
void ShootFromOffset(int i, float dx, float dy, float speed, float angle, int image, int kind, bool aimed,
                     float delay) {
    const Vec2f p = Pos(i);
    ShootBullet(ftoi(p.x + dx), ftoi(p.y + dy), speed, angle, image, kind, aimed, delay);
}

// The fortress's ground path: ride the ground, drift along the heading with it, or drift and brake.
void GroundPath(enemy& e) {
    const float scroll = Stage.scrollSpeed;
    const double dx = std::sin(e.angle / DEG) * e.speed;
    const double dy = std::cos(e.angle / DEG) * e.speed + scroll;
    switch (e.moveMode) {
        case 0: e.sprite.Move(0, scroll); break;
        case 1: e.sprite.Move(dx, dy); break;
        case 2:
            e.sprite.Move(dx, dy);
            e.speed -= 0.05;
            if (e.speed < 0) e.speed = 0;
            break;
        default: break;
    }
}

// The burning wrecks of the three big stage-6 types.
const WreckStyle kWreck27 = [] {
    WreckStyle w;
    w.advanceTimer = true;
    w.blastEvery = 3;
    w.rx = 120;
    w.ry = 150;
    w.soundReload = 3;
    w.tint = WreckTint::Redden;
    w.reddenRate = 2;
    w.shake = 20;
    w.largeBlasts = 11;
    w.fx = 200;
    w.fy = 200;
    w.fragmentOffset = 50;
    return w;
}();

const WreckStyle kWreck32 = [] {
    WreckStyle w = kWreck27;
    w.reddenRate = 1;
    return w;
}();

const WreckStyle kWreck30 = [] {
    WreckStyle w;
    w.blastEvery = 2;
    w.rx = 150;
    w.ry = 100;
    w.soundReload = 4;
    w.tint = WreckTint::Redden;
    w.reddenRate = 2;
    w.shrink = 0.002;
    w.whitescreen = 10;
    w.shake = 10;
    w.largeBlasts = 21;
    w.fx = 200;
    w.fy = 150;
    return w;
}();

}  // namespace

void enemy_pattern_27(int i) {  // ENEMY27
    STAGE_BIG_ENEMIES_SCREEN = 1;
    GroundPath(vihu[i]);
    TrackTurret(i, 2);

    const float y = Pos(i).y;
    if (y > -25 && y < 340 && !vihu[i].dying) {
        const float T = vihu[i].timer;
        const int t = ftoi(T);

        // Four slow bullets whose headings turn with the clock.
        if (t % 12 == 0) {
            struct Gun {
                float dx, dy, base, turn;
            };
            static const Gun kGuns[] = {{-58, -36, 0, 1}, {58, -36, 0, -1}, {-84, -88, 180, 1}, {84, -88, 180, -1}};
            for (const Gun& g : kGuns)
                ShootFromOffset(i, g.dx, g.dy, 5, g.base + g.turn * T, BULLET_IMG_SMALL, BULLET_SINGLE, false, 10);
        }

        // Two turret fans, each three layered lines of six.
        if (t % 140 == 0) {
            CannonSFX1.Play();
            for (int side = -1; side <= 1; side += 2) {
                for (int k = 0; k <= 5; ++k) {
                    const float kf = static_cast<float>(k);
                    const float rot = vihu[i].turret.GetRotation();
                    // Left to right as written, in float: (rotation + 10) - 10k on the left gun,
                    // (rotation - 10) + 10k on the right.
                    const float ang = side < 0 ? rot + 10 - 10 * kf : rot - 10 + 10 * kf;
                    const int gx = 45 * side;
                    FireFromTurret(i, gx, 60, 8 + kf / 3, ang, BULLET_IMG_LARGE, BULLET_STRAIGHT, false, kf);
                    FireFromTurret(i, gx, 30, 7 + kf / 3, ang, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, kf);
                    FireFromTurret(i, gx, 0, 6 + kf / 3, ang, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, kf);
                }
            }
        }

        // Aimed rain halfway between the fans: eight slowing waves of twelve.
        if (ftoi(T + 70) % 140 == 0) {
            ExfumeSFX.Play();
            struct Rain {
                float dx, dy, spread;
            };
            static const Rain kRain[] = {{-12, 0, 3}, {12, 0, 9}, {-25, 23, 18}, {0, 23, 18}, {25, 23, 9}};
            static const Rain kTail[] = {{-12, 90, 9}, {12, 90, 3}};
            for (int j = 0; j <= 7; ++j) {
                const double speed = 12 - 0.5 * j, delay = 2.0 * j + 10;
                for (int r = 0; r <= 1; ++r) {
                    const float row = 46 * static_cast<float>(r);
                    for (const Rain& g : kRain) {
                        float offset = Random(-g.spread, g.spread);
                        // y + 23 + 46r: the row is added after the gun's own offset, as written.
                        const Vec2f p = Pos(i);
                        ShootBullet(ftoi(p.x + g.dx), ftoi(p.y + g.dy + row), speed, offset, BULLET_IMG_MEDIUM_SPIN,
                                    BULLET_STRAIGHT, true, delay);
                    }
                }
                for (const Rain& g : kTail) {
                    float offset = Random(-g.spread, g.spread);
                    ShootFromOffset(i, g.dx, g.dy, speed, offset, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true,
                                    delay);
                }
            }
        }
    }

    if (vihu[i].dying) PlayWreck(i, kWreck27);
}

void enemy_pattern_32(int i) {  // ENEMY32
    TrackTurret(i, 0.5);

    // Slows to a crawl once on screen, then rides back in with the ground.
    {
        enemy& e = vihu[i];
        const float scroll = Stage.scrollSpeed;
        if (e.timer < 10) {
            e.varA = scroll;
        } else if (e.timer < 800) {
            if (Pos(i).y <= 80)
                e.varA = 2;
            else
                e.varA *= 0.97;
        } else {
            e.varA += 0.05;
        }
        if (e.varA > scroll) e.varA = scroll;
        e.sprite.Move(0, e.varA);
        if (e.timer > 2400) e.alive = 0;
        if (Pos(i).y <= 0) e.cooldown[1] = 120;
    }

    const float y = Pos(i).y;
    if (y > -25 && y < 350 && !vihu[i].dying) {
        // The beam: a warning line, then the lethal beam along the turret's aim, then a pause.
        const float c = vihu[i].cooldown[1];
        int mode = -1;
        if (c > 0 && c < 30) mode = LASER_WARNING;
        if (c <= 0) mode = LASER_FIRING;
        if (mode >= 0)
            fLaser(i, vihu[i].GPp(0, 38, GP_X), vihu[i].GPp(0, 38, GP_Y), vihu[i].turret.GetRotation(), 0.6, mode);
        if (c < -30) vihu[i].cooldown[1] = 120;

        // Two rotating four-gun sprays that alternate every four steps.
        struct Gun {
            float dx, dy, speed, base;
        };
        static const Gun kRight[] = {{50, -50, 4, 90}, {50, -70, 5, 180}, {67, -67, 5, 270}, {62, -92, 6, 360}};
        const float T = vihu[i].timer;
        if (ftoi(T) % 8 == 0)
            for (const Gun& g : kRight)
                ShootFromOffset(i, g.dx, g.dy, g.speed, 2 * T + g.base, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH,
                                false, 5);
        if (ftoi(T + 4) % 8 == 0)
            for (const Gun& g : kRight)
                ShootFromOffset(i, -g.dx, g.dy, g.speed, -2 * T - g.base, BULLET_IMG_MEDIUM_SPIN,
                                BULLET_BRAKE_DASH, false, 5);
    }

    if (vihu[i].dying) PlayWreck(i, kWreck32);
}

namespace {

// The pair of prototype fighters: mirrored paths and slightly different guns.
struct PrototypeValues {
    float side;           // +1 or -1: mirrors the looping figure
    float fanSpread;      // angle of the two outer guns of the burst
    int fanImage;
    bool scissorAlways;   // the scissoring pair also fires while dying and outside the band
};

const PrototypeValues kPShip1 = {1, 8, BULLET_IMG_MEDIUM_SPIN, false};
const PrototypeValues kPShip2 = {-1, 5, BULLET_IMG_MEDIUM_A, true};

void PrototypeFighter(int i, const PrototypeValues& v) {
    STAGE_BIG_ENEMIES_SCREEN = 1;
    {
        enemy& e = vihu[i];
        const float T = e.timer;
        const int tx = ftoi(400 + 250 * v.side * std::sin(double(T / 30)));
        if (T < 620) {
            const int ty = ftoi(100 + 80 * v.side * std::cos(double(T / 16)));
            e.MoveTo(tx, ty, 35);
        } else {
            e.MoveTo(tx, -100, 75);
        }
        if (T > 1000) e.alive = 0;
        const Vec2f p = Pos(i);
        e.angle = GetAngle_P(ftoi(p.x), ftoi(p.y)) + 180;
        if (e.cooldown[2] < 0) e.cooldown[2] = 45;
    }

    const int t = ftoi(vihu[i].timer);
    const float y = Pos(i).y;
    const bool inBand = y > 10 && y < 580 && !vihu[i].dying;

    // A three-gun burst that speeds up as the cooldown runs down.
    if (inBand && t % 4 == 0 && vihu[i].cooldown[2] < 26) {
        const float speed = (26 - vihu[i].cooldown[2]) / 3 + 4;
        FireFromMuzzle(i, 0, 0, speed, 0, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, true, 1);
        FireFromMuzzle(i, 15, 10, speed, -v.fanSpread, v.fanImage, BULLET_SINGLE, true, 1);
        FireFromMuzzle(i, -15, 10, speed, v.fanSpread, v.fanImage, BULLET_SINGLE, true, 1);
    }

    // Two streams that scissor across the line to the ship.
    if (t % 7 == 0 && (inBand || v.scissorAlways)) {
        const Vec2f p = Pos(i);
        const float A = GetAngle_P(ftoi(p.x), ftoi(p.y));
        const double swing = 60 * std::sin(double(vihu[i].timer / 20));
        FireFromMuzzle(i, 0, 10, 9, A + swing, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 1);
        FireFromMuzzle(i, 0, 10, 9, A - swing, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 1);
    }

    if (!vihu[i].dying) return;
    if (t % 2 == 0) {
        const Vec2f p = Pos(i);
        SmallBlastWithin(p.x, p.y, 50, 50);
    }
    if (Explosionsound3reload < 0) {
        ExplosionSFX4.Play();
        Explosionsound3reload = 3;
    }
    if (vihu[i].deathTimer == 0) {
        // The last blow: a five-armed spiral of explosions running outward.
        PlayerDeathSFX.Play();
        // The arm phases stay doubles; the counter is a float, so k / 7 divides in float.
        static const double kArms[] = {1.256, 2.512, 3.768, 5.024, 6.28};
        const Vec2f p = Pos(i);
        for (int k = 0; k <= 19; ++k) {
            const float kf = static_cast<float>(k);
            for (double arm : kArms) {
                const int ex = ftoi(p.x + 100 * kf * std::sin(double(kf / 7 + arm)));
                const int ey = ftoi(p.y + 100 * kf * std::cos(double(kf / 7 + arm)));
                CreateEmitter(ex, ey, 2, 0, PARTICLE_BASE_EXPLOSION, EMIT_BURST, 10, 2 * k, 64, 64, 0);
            }
        }
    }
}

}  // namespace

void enemy_pattern_28(int i) { PrototypeFighter(i, kPShip1); }  // ENEMY_PSHIP1
void enemy_pattern_29(int i) { PrototypeFighter(i, kPShip2); }  // ENEMY_PSHIP2

void enemy_pattern_30(int i) {  // ENEMY30
    {
        // Slides in, coasts to a stop, then accelerates back up and away.
        enemy& e = vihu[i];
        if (e.timer < 800) {
            if (Pos(i).y <= 0)
                e.varA = 2;
            else
                e.varA *= 0.98;
        } else {
            e.varA -= 0.02;
        }
        e.sprite.Move(0, e.varA);
        if (e.timer > 1600) e.alive = 0;
    }

    const float y = Pos(i).y;
    if (y > 0 && y < 460 && !vihu[i].dying) {
        const int t = ftoi(vihu[i].timer);
        if (t % 18 == 0 && vihu[i].variant != 1) {
            FireFromMuzzle(i, -51, 65, 10, 0, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, false, 5);
            FireFromMuzzle(i, 51, 65, 10, 0, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, false, 5);
            FireFromMuzzle(i, -135, 65, 10, 10, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, false, 5);
            FireFromMuzzle(i, 135, 65, 10, -10, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, false, 5);
        }

        if (vihu[i].varA < 1) {
            // Two counter-rotating spirals, each time starting 45 degrees further on.
            if (vihu[i].cooldown[1] < 0) {
                ExfumeSFX.Play();
                const float phase = vihu[i].varD;
                for (int j = 0; j <= 14; ++j) {
                    for (int k = 0; k <= 4; ++k) {
                        const float jf = static_cast<float>(j), kf = static_cast<float>(k);
                        const double speed = 4 + 0.8 * kf;
                        const float delay = 2 * jf + 5 + kf;
                        FireFromMuzzle(i, -51, 0, speed, 5 * kf + 27 * jf + phase, BULLET_IMG_LARGE, BULLET_SINGLE,
                                        false, delay);
                        FireFromMuzzle(i, 51, 0, speed, -5 * kf - 27 * jf + phase + 45, BULLET_IMG_LARGE,
                                        BULLET_SINGLE, false, delay);
                    }
                }
                vihu[i].varD += 45;
                vihu[i].cooldown[1] = 200;
                vihu[i].cooldown[2] = 80;
            }

            // Aimed bursts that speed up while the spiral reloads.
            if (vihu[i].cooldown[1] > 40 && vihu[i].cooldown[2] < 20 && t % 3 == 0) {
                struct Gun {
                    int a, b;
                    float extraSpeed, turn;
                };
                static const Gun kGuns[] = {
                    {0, 15, 5, 0}, {-51, 0, 4, 0}, {51, 0, 4, 0}, {-51, 0, 4, 60}, {51, 0, 4, -60},
                };
                const double v = (20 - vihu[i].cooldown[2]) * 0.5;
                for (const Gun& g : kGuns) {
                    const Vec2f p = Pos(i);
                    const float A = GetAngle_P(ftoi(p.x), ftoi(p.y));
                    FireFromMuzzle(i, g.a, g.b, v + g.extraSpeed, A + g.turn, BULLET_IMG_LARGE_SPIN, BULLET_SINGLE,
                                    false, 5);
                }
                if (vihu[i].cooldown[2] < 0) vihu[i].cooldown[2] = 60;
            }
        }
    }

    if (vihu[i].dying) PlayWreck(i, kWreck30);
}

void enemy_pattern_31(int i) {  // ENEMY31
    const float T = vihu[i].timer;
    if (T == 20) {  // phases in at its spawn point
        const float sx = vihu[i].varB, sy = vihu[i].varC;
        CreateParticle(ftoi(sx), ftoi(sy), 0, 0, 24, PARTICLE_PHASE_IN, 1.0);
        TeleSFX.Play();
        vihu[i].sprite.SetPosition(sx, sy);
    }
    if (T == 180) {  // and out again
        const Vec2f p = Pos(i);
        CreateParticle(ftoi(p.x), ftoi(p.y), 0, 0, 24, PARTICLE_PHASE_IN, 1.0);
        vihu[i].alive = 0;
    }

    const float y = Pos(i).y;
    if (y > 10 && y < 500 && vihu[i].cooldown[1] < 0 && DistanceToShip(i) > 100) {
        FireFromMuzzle(i, 0, 15, 12, 0, BULLET_IMG_LARGE, BULLET_EASE_IN, true, 15);
        static const float kOffsets[] = {-40, 40, -45, 45};
        for (float o : kOffsets) FireFromMuzzle(i, 0, 15, 12, o, BULLET_IMG_SMALL, BULLET_EASE_IN, true, 15);
        vihu[i].cooldown[1] = 25 - 8 * xRANK;
    }
}
