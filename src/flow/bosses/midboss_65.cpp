// MIDBOSS_65, the hidden craft of stage 6 that comes in place of the gun platform when the stage-2 mid-boss was
// let go. It rises from below, fires aimed fans and twin spinning streams, then four lasers aimed round the ship
// together with twin swinging rings, dips, and climbs away. Its patterns reload faster with the rank.
#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/bosses/stage6_midboss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

const MidDeath kDeath = {3, 1, EMIT_BURST, 1, 300, 150, 6, -300, 300, 150, 2, 10, 31, EMIT_BURST, 8, 300, 150};

void Hover(double amplitude, float sink) {
    boss& B = ThisBoss();
    const float f = B.var[1];
    B.MoveTo(static_cast<int>(400 + amplitude * std::sin(double(f / 20))),
             static_cast<int>(150 + 10 * std::cos(double(f / 50)) + B.var[3] + sink), 60);
}

void AimedFans() {
    boss& B = ThisBoss();
    const int x = B.x, y = B.y;
    for (float b = 0; b <= 7; b += 1) {
        const float s = 7 + b / 3;
        ShootBullet(x + 30, y + 30, s, -b, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 2 * b);
        ShootBullet(x + 18, y + 30, s, b, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 2 * b);
        ShootBullet(x - 18, y + 30, s, -b, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 2 * b);
        ShootBullet(x - 30, y + 30, s, b, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 2 * b);
    }
    B.cooldown[1] = 120 - 35 * xRANK;
}

void SpinStreams() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int x = B.x, y = B.y;
    for (float b = 0; b <= 3; b += 1) {
        const double s = 8 + 0.3 * b;
        ShootBullet(x - 70, y - 25, s, 3.2 * t - 0.5 * b, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 0);
        ShootBullet(x - 70, y - 25, s, 3.2 * t - 120 + 0.5 * b, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 0);
        ShootBullet(x - 70, y - 25, s, 3.2 * t + 120 + 0.5 * b, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 0);
        ShootBullet(x + 70, y - 25, s, -3.2 * t + 0.5 * b, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 0);
        ShootBullet(x + 70, y - 25, s, -3.2 * t + 120 - 0.5 * b, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 0);
        ShootBullet(x + 70, y - 25, s, -3.2 * t - 120 - 0.5 * b, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 0);
    }
    PlaySound(MGSFX);
    B.cooldown[2] = 4 - xRANK;
}

// Rings of small shots round both wing guns, swinging to and fro about the ship's direction at three paces,
// then a large shot from each gun along each swing.
void TwinRings() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int x = B.x, y = B.y;
    const float s = GetAngle_P(x, y);
    // The timer divides in float; the sine and arcsine are taken in double.
    const double swing[3] = {70 * std::asin(std::sin(double(t / 30))), 70 * std::asin(std::sin(double(t / 20))),
                             70 * std::asin(std::sin(double(t / 10)))};
    const float speeds[3] = {7, 9, 11};
    const int radii[3] = {40, 30, 20};
    for (int b = 0; b <= 19; ++b) {
        const double phi = 0.314 * b;
        for (int side = 1; side >= -1; side -= 2)
            for (int n = 0; n < 3; ++n)
                ShootBullet(static_cast<int>(x + 70 * side + radii[n] * std::cos(phi)),
                            static_cast<int>(y - 27 + radii[n] * std::sin(phi)), speeds[n],
                            static_cast<float>(s + side * swing[n]), BULLET_IMG_SMALL, BULLET_SINGLE, false, 15);
    }
    for (int n = 2; n >= 0; --n)
        for (int side = -1; side <= 1; side += 2)
            ShootBullet(x + 70 * side, y - 27, speeds[n], static_cast<float>(s + side * swing[n]), BULLET_IMG_LARGE,
                        BULLET_SINGLE, false, 15);
    B.cooldown[4] = 10 - 2 * xRANK;
    PlaySound(MGSFX);
}

// The four lasers are aimed only on a frame whose laser clock is exactly 30; see the note in the timeline.
void AimLasers() {
    boss& B = ThisBoss();
    const int x = B.x, y = B.y;
    static constexpr int kFrom[4][2] = {{-18, 95}, {18, 95}, {-18, 120}, {18, 120}};
    for (int n = 0; n < 4; ++n) {
        const float aim = GetAngle_P(x + kFrom[n][0], y + kFrom[n][1]);
        const float jitter = Random(-10, 10);
        B.var[4 + n] = aim + jitter;
    }
}

void Lasers(int mode) {
    const boss& B = ThisBoss();
    const float x = static_cast<float>(B.x), y = static_cast<float>(B.y);
    fLaser(1, x + 18, y + 95, B.var[5], 0.5, mode);
    fLaser(2, x - 18, y + 95, B.var[4], 0.5, mode);
    fLaser(3, x + 18, y + 120, B.var[7], 0.5, mode);
    fLaser(4, x - 18, y + 120, B.var[6], 0.5, mode);
}

// The timeline; false once the craft has left.
bool Timeline() {
    boss& B = ThisBoss();
    const float t = B.timer;
    if (t > 180 && t < 900) {
        if (B.cooldown[1] < 0) AimedFans();
        if (B.cooldown[2] < 0) SpinStreams();
    }
    if (t > 950 && t < 1250) {
        if (B.cooldown[4] < 0) TwinRings();
        if (B.cooldown[3] < -30) B.cooldown[3] = 60 - 20 * xRANK;
        // The reload is rank-scaled, so the clock passes exactly 30 only at some ranks; otherwise the lasers keep
        // the angles of their last aiming (straight down before the first).
        if (B.cooldown[3] == 30) AimLasers();
        if (B.cooldown[3] > 0 && B.cooldown[3] < 30) Lasers(LASER_WARNING);
        if (B.cooldown[3] <= 0) Lasers(LASER_FIRING);
    }
    if (t > 1250 && t < 1300) B.var[3] += 4;
    if (t > 1330) {
        // Climbs away, faster and faster.
        B.var[3] -= B.var[2];
        B.var[2] += 0.1;
    }
    if (t > 1570) {
        BossLeaves();
        return false;
    }
    return true;
}

void DeathRoutine() {
    boss& B = ThisBoss();
    MidDeathEffects(kDeath, PiecePos(B.core), PiecePos(B.core));
    // It drifts down, faster and faster, swaying wider.
    Hover(0.5 * (20 + B.deathFrames), B.var[9]);
    B.var[3] -= B.var[2];
    B.var[2] *= 0.9;
    B.var[9] += 1;
    MidClosingBlast(kDeath, PiecePos(B.core));
}

}  // namespace

void boss_script_midboss_65() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    if (B.deathFrames < 0) {
        B.var[1] += 1;
        Hover(20, 0);
        if (!Timeline()) return;
    }
    if (B.deathFrames > 0) DeathRoutine();
}
