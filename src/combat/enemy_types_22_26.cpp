// Behaviours of enemy types 22 to 26, the heavy enemies of the late stages: the ring thrower, the spinner,
// the huge side-entering ship, the turning tank and the braking gunship.
#include <algorithm>
#include <cmath>

#include "combat/bullet.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_death.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"

namespace {

WreckStyle MakeWreck(int blastEvery, int blasts, float r, int reload, float shake, int large, float fx, float fy) {
    WreckStyle w;
    w.blastEvery = blastEvery;
    w.blastsPerTest = blasts;
    w.rx = r, w.ry = r;
    w.soundReload = reload;
    w.shake = shake;
    w.largeBlasts = large, w.fx = fx, w.fy = fy;
    return w;
}

const WreckStyle kWreck22 = MakeWreck(2, 2, 100, 3, 20, 11, 200, 250);
const WreckStyle kWreck23 = MakeWreck(2, 1, 100, 4, 10, 7, 100, 100);
const WreckStyle kWreck24 = [] {
    WreckStyle w = MakeWreck(2, 1, 200, 4, 20, 21, 200, 200);
    w.clear = WreckClear::AfterShake;
    w.whitescreen = 30;
    return w;
}();
const WreckStyle kWreck25 = [] {
    WreckStyle w = MakeWreck(3, 1, 90, 5, 20, 11, 40, 40);
    w.fragmentOffset = 20;
    return w;
}();
// ENEMY26 sinks instead: its own clock, reddening and shrinking, and no final blow.
const WreckStyle kSinking26 = [] {
    WreckStyle w = MakeWreck(3, 1, 30, 5, 0, 0, 0, 0);
    w.advanceTimer = true;
    w.tint = WreckTint::Redden;
    w.reddenRate = 2;
    w.shrink = 0.005;
    w.finalBlow = false;
    return w;
}();

}  // namespace

void enemy_pattern_22(int i) {  // ENEMY22
    vihu[i].sprite.Move(0, Stage.scrollSpeed);
    const int t = ftoi(vihu[i].timer);
    if (t % 25 == 0 && !vihu[i].dying) vihu[i].varB += 1;
    const float y = vihu[i].sprite.GetPosition().y;  // where the body stands after this step's move

    // Six rings of start points, all flying at the ship, the outer rings later; thrown once, even by a wreck.
    if (y > 150 && vihu[i].varC == 0) {
        for (float m = 3; m <= 8; ++m) {
            for (float k = 0; k <= 15; ++k) {
                const int lx = ftoi(10 * m * std::sin(24 * k / DEG));
                const int ly = ftoi(10 * m * std::cos(24 * k / DEG));
                FireFromMuzzle(i, lx, ly, 10, 0, BULLET_IMG_LARGE, BULLET_SINGLE, true, 3 * m);
            }
        }
        vihu[i].varC = 1;
        ExfumeSFX.Play();
    }

    // Turning fans every 4 steps; nothing reloads cooldown[1], it only holds the first step.
    if (y > 10 && !vihu[i].dying && t % 4 == 0 && vihu[i].cooldown[1] < 0 && y < 580) {
        for (float k = 0; k <= 10; ++k) {
            const float a0 = 36 * k + 12 * vihu[i].varB;
            FireFromMuzzle(i, 0, 0, 11, a0, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 1);
            FireFromMuzzle(i, 0, 0, 11, a0 + 2, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 1);
        }
    }

    if (vihu[i].dying) PlayWreck(i, kWreck22);
}

void enemy_pattern_23(int i) {  // ENEMY23
    const int t = ftoi(vihu[i].timer);
    if (vihu[i].moveMode == 0) {
        enemy& e = vihu[i];
        e.sprite.Move(0, Stage.scrollSpeed);
        if (hpbarexists) e.cooldown[1] = 90;  // holds fire while a boss is in play
        if (e.timer < 5) e.varC = e.x;        // the spawn x sets the phase of the streams
        if (!e.dying && e.cooldown[1] < 0 && t % 7 == 0) {
            for (float k = 0; k <= 3; ++k) {
                const float timer = vihu[i].timer, phase = vihu[i].varC;
                FireFromMuzzle(i, 0, 0, 8, 2 * timer + phase, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false,
                               4 * k + 1);
                FireFromMuzzle(i, 0, 0, 8, phase + 180 + 2 * timer, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false,
                               4 * k + 1);
            }
        }
    } else if (vihu[i].moveMode == 1) {
        const float timer = vihu[i].timer;
        if (timer < 400 || timer > 900) vihu[i].sprite.Move(0, Stage.scrollSpeed);  // stops on the ground
        if (t % 40 == 0 && !vihu[i].dying && timer > 300 && timer < 1300 && !hpbarexists) {
            float unused = Random(0, 18);
            (void)unused;
            for (float k = 0; k <= 20; ++k) {
                FireFromMuzzle(i, 0, 0, 6, timer + 9 + 18 * k, BULLET_IMG_LARGE, BULLET_REVERSE, false, 4);
                FireFromMuzzle(i, 0, 0, 6, 18 * k - timer, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_DASH, false, 4);
            }
        }
    }

    if (vihu[i].dying) PlayWreck(i, kWreck23);
}

namespace {

// One part of ENEMY24's salvo: a fan from a wing or a stream from the hull.
struct SalvoPart {
    int leftX, localY;  // the muzzle of the left salvo; the right salvo mirrors x
    int count;
    float speed, wave, waveStep;  // speed + wave * sin(waveStep * k)
    float angleStep, angleBase;   // angle offset angleStep * k + angleBase
    int image;
    float delayStep, delayBase;   // delay delayStep * k + delayBase
};

const SalvoPart kSalvo[] = {
    {-120, 65, 4, 6, 1, 36, 20, -30, BULLET_IMG_LARGE, 0, 5},
    {-120, 65, 7, 7, 2, 20, 20, -60, BULLET_IMG_LARGE_SPIN, 0, 5},
    {-120, 65, 10, 9, 2, 15, 20, -90, BULLET_IMG_LARGE, 0, 5},
    {50, -45, 5, 12, 0, 0, 0, 5, BULLET_IMG_SMALL, 3, 20},
    {55, 0, 5, 12, 0, 0, 0, -5, BULLET_IMG_SMALL, 3, 20},
};

// Three aimed fans from one wing, then two streams from the other side of the hull 15 steps later.
void Enemy24Salvo(int i, int side) {
    for (const SalvoPart& p : kSalvo) {
        for (float k = 0; k < static_cast<float>(p.count); ++k) {
            const double speed = p.speed + p.wave * std::sin(p.waveStep * k / DEG);
            FireFromMuzzle(i, p.leftX * side, p.localY, speed, p.angleStep * k + p.angleBase, p.image,
                           BULLET_SINGLE, true, p.delayStep * k + p.delayBase);
        }
    }
}

}  // namespace

void enemy_pattern_24(int i) {  // ENEMY24
    const int mode = vihu[i].moveMode;
    if (mode == 1 || mode == 2) {
        enemy& e = vihu[i];
        const float sigma = mode == 1 ? 1.0 : -1.0;
        if (e.timer < 5) e.varC = 10;
        // Slides in sideways, settles into a slow sway while bobbing, and climbs away late.
        e.sprite.Move(sigma * (0.5 * e.varC + 0.25 * std::sin(double(e.timer / 50)) * (10 - e.varC)),
                      0.5 * std::cos(double(e.timer / 30)) - e.varB);
        e.varC = std::max(e.varC - 0.05, 0.0);
        if (e.timer > 1200) e.varB += 1;
        if (e.timer > 1600) e.alive = 0;  // gone without a kill
    }

    const float y = vihu[i].sprite.GetPosition().y;
    if (y > 25 && y < 460 && !vihu[i].dying) {
        const int t = ftoi(vihu[i].timer);
        if (t % 100 == 0) Enemy24Salvo(i, 1);
        if ((t + 50) % 100 == 0) Enemy24Salvo(i, -1);

        // Needle bursts from the nose every second step, faster as the cooldown runs below 0.
        if (vihu[i].cooldown[1] < 0 && t % 2 == 0) {
            for (float k = 0; k <= 5; ++k) {
                const double speed = 10 - 0.5 * vihu[i].cooldown[1];
                FireFromMuzzle(i, 0, -90, speed, 3 * k - 6, BULLET_IMG_MEDIUM_A, BULLET_SINGLE, true, 0);
            }
        }
        if (vihu[i].cooldown[1] < -20) vihu[i].cooldown[1] = 80;
    }

    if (vihu[i].dying) PlayWreck(i, kWreck24);
}

void enemy_pattern_25(int i) {  // ENEMY25
    {
        enemy& e = vihu[i];
        e.varC = 1;
        const Vec2f ship = Player.sprite.GetPosition(), p = e.sprite.GetPosition();
        e.varD = ship.x - p.x;
        e.varA = ship.y - p.y;
        // The whole tank turns toward the ship.
        e.angle = TurnBySide(e.angle, e.varD, e.varA, e.varC);
        e.sprite.Move(0, Stage.scrollSpeed);
    }

    const float y = vihu[i].sprite.GetPosition().y;
    if (!vihu[i].dying && ftoi(vihu[i].timer) % 30 == 0 && y >= -30 && y < 500) {
        if (vihu[i].moveMode == 1) {  // five lines of ten, 20 degrees apart
            for (float r = 0; r <= 4; ++r)
                for (float k = 0; k <= 9; ++k)
                    FireFromMuzzle(i, 0, 40, 12, vihu[i].angle - 40 + 20 * r, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT,
                                   false, 2 * k);
        } else if (vihu[i].moveMode == 2) {  // a lopsided fan across the heading
            for (float k = 0; k <= 8; ++k)
                FireFromMuzzle(i, 0, 40, 11, vihu[i].angle - 40 + 8 * k, BULLET_IMG_LARGE, BULLET_STRAIGHT, false, 2);
        }
    }

    if (vihu[i].dying) PlayWreck(i, kWreck25);
}

namespace {

// Six aimed streams of four from the two sides of the hull.
void Enemy26Streams(int i, float c) {
    static const int kSides[6] = {-50, 50, -50, 50, -50, 50};
    static const float kAngles[6] = {0, 0, -45, -45, 45, 45};
    for (int n = 0; n < 6; ++n)
        for (float k = 0; k <= 3; ++k)
            FireFromMuzzle(i, kSides[n], ftoi(15 * k + 5), c / 6 + 10, kAngles[n], BULLET_IMG_MEDIUM_SPIN,
                           BULLET_STRAIGHT, true, 5);
}

// Sixty-four bullets sprayed toward the ship, the later waves faster.
void Enemy26Spray(int i) {
    ExfumeSFX.Play();
    static const int kSides[4] = {-50, -50, 50, 50};
    for (float w = 0; w <= 3; ++w) {
        for (int s : kSides) {
            for (float k = 0; k <= 3; ++k) {
                const int cx = ftoi(vihu[i].GP(0, 0, GP_X));
                const int cy = ftoi(vihu[i].GP(0, 0, GP_Y));
                float aim = GetAngle_P(cx, cy);
                float offset = Random(-8, 8);
                float jitter = Random(-1, 2);
                FireFromMuzzle(i, s, ftoi(15 * k + 5), w / 5 + 5 + jitter, aim + offset, BULLET_IMG_SMALL,
                               BULLET_SINGLE, false, 5);
            }
        }
    }
}

}  // namespace

void enemy_pattern_26(int i) {  // ENEMY26
    if (vihu[i].dying) {
        PlayWreck(i, kSinking26);  // advances the clock first; the sway below reads the new value
        enemy& e = vihu[i];
        e.sprite.Move(0.2 * std::sin(double(e.timer / 20)), e.speed);
        return;
    }

    enemy& e = vihu[i];
    const float y0 = e.y;
    // Comes in at three times its speed, brakes over the upper screen, speeds up again below 400.
    if (y0 < -10) e.varB = 3;
    if (y0 > 0 && y0 < 400) e.varB -= 0.08;
    if (y0 > 400) e.varB += 0.1;
    e.varB = std::clamp<double>(e.varB, 1.0, 3.0);
    e.sprite.Move(0, e.varB * e.speed);
    if (y0 <= 0) e.cooldown[2] = 60;

    const float y1 = e.sprite.GetPosition().y;
    if (!(y1 > 0 && y1 < 500)) return;
    if (e.cooldown[2] < -20) {
        e.cooldown[2] = 60;
        return;
    }
    const float c = e.cooldown[2];
    if (c < 0 && ftoi(e.timer) % 3 == 0) Enemy26Streams(i, c);
    if (c == 35 || c == 25) Enemy26Spray(i);
}
