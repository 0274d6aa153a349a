// MIDBOSS_66, the first of stage 6's parade: a hovering gunship that shadows the ship from above. Two pods
// drop warning lines and then sweeping bullet beams, the hull fires braking and curving fans, and after a last
// burst it climbs away, faster and faster.
#include <algorithm>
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

constexpr int kPodL = 0, kPodR = 1, kNose = 4;
constexpr int kWarnL = 1, kWarnR = 2;  // laser slots of the pods' warning lines

const MidDeath kDeath = {3, 1, EMIT_BURST, 1, 300, 150, 6, -300, 300, 150, 2, 10, 31, EMIT_BURST, 8, 300, 150};

// The hover point: it follows var[6] sideways with a sway of var[4], and var[7] above or below y 150.
void Hover() {
    boss& B = ThisBoss();
    const float f = B.var[1];
    B.MoveTo(static_cast<int>(400 + B.var[6] + B.var[4] * std::sin(double(f / 50))),
             static_cast<int>(150 + B.var[7] + 10 * std::cos(double(f / 50))), 70);
}

void PlaceParts() {
    boss& B = ThisBoss();
    if (EveryFrames(B.timer, 2)) B.var[9] += 1;
    if (B.var[9] > 3) B.var[9] = 0;
    const int frame = static_cast<int>(B.var[9]);
    for (int k : {kPodL, kPodR}) {
        Bpart& p = B.part[k];
        p.sprite.SetSubRect({p.sheetX + p.frameW * frame, p.sheetY, p.sheetX + p.frameW * (frame + 1),
                             p.sheetY + p.frameH});
    }
    const Vec2f c = PiecePos(B.core);
    for (int k = 0; k <= 4; ++k) B.part[k].sprite.SetPosition(c.x + B.part[k].offsetX, c.y + B.part[k].offsetY);
    B.part[kNose].sprite.SetRotation(35 * B.var[1]);
}

void WarningLines() {
    const boss& B = ThisBoss();
    fLaser(kWarnL, static_cast<float>(B.x - 85), static_cast<float>(B.y + 110), 0, 0.5, LASER_WARNING);
    fLaser(kWarnR, static_cast<float>(B.x + 85), static_cast<float>(B.y + 110), 0, 0.5, LASER_WARNING);
}

// Two beams of bullets from the pods, straight down at first, then fanning out as var[3] grows.
void BulletBeams() {
    const boss& B = ThisBoss();
    const float t = B.timer;
    PlaySound(MG4SFX);
    // t / 5 divides in float before it meets the double turn.
    for (int b = 0; b <= 5; ++b) {
        const double th = 1.0466666666666666 * b + t / 5;
        const double th2 = 1.0466666666666666 * b - t / 5;
        ShootBullet(static_cast<int>(B.x - 85 + 30 * std::cos(th)), static_cast<int>(B.y + 110 + 15 * std::sin(th)), 20,
                    static_cast<float>(B.var[3] * std::cos(th)), BULLET_IMG_MEDIUM_B, BULLET_RAW, false, 2);
        ShootBullet(static_cast<int>(B.x + 85 + 30 * std::cos(th2)), static_cast<int>(B.y + 110 + 15 * std::sin(th2)),
                    20, static_cast<float>(B.var[3] * std::cos(th2)), BULLET_IMG_MEDIUM_B, BULLET_RAW, false, 2);
    }
}

void BrakingFan() {
    const boss& B = ThisBoss();
    const float t = B.timer;
    for (float b = 0; b <= 11; b += 1)
        ShootBullet(B.x, B.y - 30, 2 + b / 5, 0.41 * t + 20 * b, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false, b);
}

// Alternating 3.5 and 2.5.
float AlternateSpeed(int b) { return b % 2 == 0 ? 3.5 : 2.5; }

void CurvingFans() {
    const boss& B = ThisBoss();
    for (int b = 0; b <= 24; ++b) {
        const float s = AlternateSpeed(b);
        const float fb = static_cast<float>(b);
        ShootBullet(B.x, B.y - 30, s, 210 + 8 * fb, BULLET_IMG_LARGE, BULLET_CURVE_CW, false, 0.5 * fb);
        ShootBullet(B.x, B.y - 30, s, 150 - 8 * fb, BULLET_IMG_LARGE, BULLET_CURVE_CCW, false, 0.5 * fb);
    }
}

void SlowCurvingFans() {
    const boss& B = ThisBoss();
    const float turn = B.timer - 650;
    for (int b = 0; b <= 19; ++b) {
        const float s = AlternateSpeed(b);
        const float fb = static_cast<float>(b);
        ShootBullet(B.x, B.y - 30, s, 210 + 18 * fb + turn, BULLET_IMG_LARGE, BULLET_CURVE_CW_SLOW, false, 0.5 * fb);
        ShootBullet(B.x, B.y - 30, s, 150 - 18 * fb - turn, BULLET_IMG_LARGE, BULLET_CURVE_CCW_SLOW, false,
                    0.5 * fb);
    }
}

void LastBurst() {
    const boss& B = ThisBoss();
    for (float b = 0; b <= 9; b += 1)
        for (float c = 0; c <= 4; c += 1) {
            ShootBullet(B.x, B.y - 30, 1 + c / 3, 180 + 36 * b, BULLET_IMG_LARGE_SPIN, BULLET_CURVE_CW_SLOW, false, 10);
            ShootBullet(B.x, B.y - 30, 1 + c / 3, 180 - 36 * b, BULLET_IMG_LARGE_SPIN, BULLET_CURVE_CCW_SLOW, false, 10);
        }
}

// The timeline; false once the gunship has left.
bool Timeline() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const Vec2f ship = Player.sprite.GetPosition();
    if (t < 100) {
        B.var[7] = 0;
        B.var[4] = 20;
    }
    if (t >= 100 && t <= 700) {
        // Shadows the ship, keeping 200 px above it where it can.
        B.var[7] = LimitValue(B.var[7], -130, 0);
        B.var[6] = ship.x - 400;
        B.var[4] = std::min<double>(B.var[4] + 1, 100.0);
        if (B.y <= ship.y - 200)
            B.var[7] += 9;
        else
            B.var[7] -= 9;
    }
    if (t > 700) {
        B.var[6] *= 0.97;
        B.var[7] *= 0.98;
    }
    if (t > 120 && t < 140) {
        WarningLines();
        B.cooldown[3] = 0;
    }
    if (B.cooldown[3] > 0 && B.cooldown[3] < 20) WarningLines();
    if (t > 140 && t < 650) {
        if (t < 200) B.var[2] = 5;
        if (B.cooldown[3] < -120) B.cooldown[3] = 40;
        if (B.cooldown[3] < -60)
            B.var[3] += 0.15;
        else
            B.var[3] = 0;
        if (B.var[3] > 8) B.var[3] = 8;
        if (EveryFrames(t, 3) && B.cooldown[3] < 0) BulletBeams();
        if (EveryFrames(t, 120)) BrakingFan();
        if (EveryFrames(t + 40, 120)) CurvingFans();
    }
    if (t > 650 && t < 1000 && EveryFrames(t, 40)) SlowCurvingFans();
    if (B.timerInt == 1010) LastBurst();
    const float f = B.var[1];
    if (f > 1050 && f < 1100) B.var[7] -= 4;
    if (f > 1150) {
        // Climbs away, faster and faster.
        B.var[7] -= B.var[2];
        B.var[2] += 0.1;
    }
    if (f > 1350) {
        BossLeaves();
        return false;
    }
    return true;
}

void DeathRoutine() {
    boss& B = ThisBoss();
    MidDeathEffects(kDeath, PiecePos(B.core), PiecePos(B.core));
    Hover();
    B.var[9] += 1;  // the pods spin faster
    MidClosingBlast(kDeath, PiecePos(B.core));
}

}  // namespace

void boss_script_midboss_66() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    const bool fighting = B.deathFrames < 0;
    if (fighting) {
        B.var[1] += 1;
        Hover();
    }
    PlaceParts();
    if (fighting && !Timeline()) return;
    if (B.alive == 1 && B.deathFrames > 0) DeathRoutine();
}
