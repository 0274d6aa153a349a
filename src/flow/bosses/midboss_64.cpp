// MIDBOSS_64, stage 6's gun platform: it rises from below the screen and sways near the top. Its side gun winds
// a triple spiral of curving shots that changes sense every 200 frames, and its main gun marks the ship with a
// warning line, then freezes its aim and fires a laser and a spread. Later it throws rings of dashing shots,
// and after 1400 frames it sinks away.
#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/bosses/stage6_midboss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kGun = 1, kSide = 2;
constexpr int kLaser = 2;

const MidDeath kDeath = {3, 1, EMIT_SCATTER, 3, 150, 150, 6, -150, 150, 150, 2, 10, 21, EMIT_SCATTER, 0, 150, 150};

void Move() {
    boss& B = ThisBoss();
    const float t = B.timer;
    B.MoveTo(static_cast<int>(400 + 70 * std::sin(double(t / 30))), static_cast<int>(140 + 30 * std::cos(double(t / 70)) + B.var[3]),
             70);
    if (t > 1400) B.var[3] += 10;
}

void PlaceParts() {
    boss& B = ThisBoss();
    if (EveryFrames(B.timer, 3)) {
        B.var[9] += 1;
        B.var[8] += 1;
    }
    if (B.var[9] > 2) B.var[9] = 0;
    if (B.var[8] > 1) B.var[8] = 0;
    const Vec2f c = PiecePos(B.core);
    Bpart& gun = B.part[kGun];
    Bpart& side = B.part[kSide];
    gun.sprite.SetPosition(c.x + gun.offsetX, c.y + gun.offsetY);
    side.sprite.SetPosition(c.x + side.offsetX + B.var[8], c.y + side.offsetY);
    const int frame = static_cast<int>(B.var[9]);
    side.sprite.SetSubRect({side.sheetX + side.frameW * frame, side.sheetY, side.sheetX + side.frameW * (frame + 1),
                            side.sheetY + side.frameH});
    const Vec2f g = PiecePos(gun);
    gun.sprite.SetRotation(
        GetAngle(static_cast<int>(g.x), static_cast<int>(g.y), static_cast<int>(B.aimX), static_cast<int>(B.aimY)));
}

void SpiralClock() {
    boss& B = ThisBoss();
    if (B.cooldown[4] < -200) B.cooldown[4] = 200;
    if (B.cooldown[4] >= 0)
        B.var[0] += 1;
    else
        B.var[0] -= 1;
    B.aimTracking = 1;
}

void TripleSpiral() {
    boss& B = ThisBoss();
    Bpart& side = B.part[kSide];
    const int x = PieceGPX(side, 0, 45), y = PieceGPY(side, 0, 45);
    const int kind = B.cooldown[4] > 0 ? BULLET_CURVE_CCW : BULLET_CURVE_CW;
    const double a = 2.2 * B.var[0];
    for (float b = 0; b <= 8; b += 1) {
        ShootBullet(x, y, 8, a, BULLET_IMG_MEDIUM_SPIN, kind, false, 3 * b + 10);
        ShootBullet(x, y, 8, a - 120, BULLET_IMG_MEDIUM_SPIN, kind, false, 3 * b + 10);
        ShootBullet(x, y, 8, a + 120, BULLET_IMG_MEDIUM_SPIN, kind, false, 3 * b + 10);
    }
    PlaySound(MG3SFX);
}

// The gun's cycle: a warning line while cooldown[6] >= 0, a spread as it reaches 0, then the laser with the
// aim point frozen until it is reloaded.
void GunCycle() {
    boss& B = ThisBoss();
    Bpart& gun = B.part[kGun];
    if (B.cooldown[6] < -50) B.cooldown[6] = 100;
    const float rot = gun.sprite.GetRotation();
    const float mx = static_cast<float>(PieceGPX(gun, 0, 25)), my = static_cast<float>(PieceGPY(gun, 0, 25));
    if (B.cooldown[6] >= 0) {
        B.aimTracking = 1;
        fLaser(kLaser, mx, my, rot, 0.3, LASER_WARNING);
    }
    if (B.cooldown[6] == 0) {
        static constexpr float kSpread[6][2] = {{7, 6}, {7, -6}, {8.5, -9}, {8.5, 9}, {10, -12}, {10, 12}};
        for (const auto& s : kSpread)
            ShootBullet(static_cast<int>(mx), static_cast<int>(my), s[0], rot + s[1], BULLET_IMG_LARGE,
                        BULLET_STRAIGHT, false, 10);
    }
    if (B.cooldown[6] < 0) {
        B.aimTracking = 0;
        fLaser(kLaser, mx, my, rot, 0.3, LASER_FIRING);
    }
}

// Twenty points round the hull, each throwing three dashing shots outward and a short one back inward.
void DashRings() {
    boss& B = ThisBoss();
    const float t = B.timer;
    PlaySound(MGSFX);
    // t / 24 divides in float before it meets the double turn.
    for (int b = 0; b <= 19; ++b) {
        const double th = 0.3488888888888889 * b + t / 24;
        const int px = static_cast<int>(B.x + 100 * std::cos(th) - 12);
        const int py = static_cast<int>(B.y + 100 * std::sin(th) - 12);
        const float a = GetAngle(px, py, B.x, B.y) + 180;
        ShootBullet(px, py, 6, a, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_DASH, false, 10);
        ShootBullet(px, py, 6, a - 3, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_DASH, false, 10);
        ShootBullet(px, py, 6, a + 3, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_DASH, false, 10);
        ShootBullet(px, py, 6, a + 180, BULLET_IMG_SMALL, BULLET_SHORT, false, 10);
    }
}

void Attacks() {
    boss& B = ThisBoss();
    const float t = B.timer;
    if (t > 140 && t < 900) {
        if (EveryFrames(t, 7)) TripleSpiral();
        GunCycle();
    }
    if (t > 950 && t < 1350 && EveryFrames(t, 13)) DashRings();
}

void DeathRoutine() {
    boss& B = ThisBoss();
    MidDeathEffects(kDeath, PiecePos(B.hitBox), PiecePos(B.core));
    // It sinks, faster and faster.
    B.core.sprite.Move(0, B.var[5]);
    B.var[5] += 0.04;
    MidClosingBlast(kDeath, PiecePos(B.hitBox));
}

}  // namespace

void boss_script_midboss_64() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    Move();
    PlaceParts();
    SpiralClock();
    if (B.deathFrames < 0) Attacks();
    if (B.y > 2000 || B.timer > 2000) {
        BossLeaves();
        return;
    }
    if (B.deathFrames > 0) DeathRoutine();
}
