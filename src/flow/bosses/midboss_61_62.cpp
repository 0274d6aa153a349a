// MIDBOSS_61 and MIDBOSS_62, stage 6's two sphere installations: mirror images that ride down with the ground,
// each ringed by eight destructible spheres that turn around a centre beside the hull and fire outward, while
// the hull fires two alternating ten-way rings. One script serves both; the table below holds the differences.
#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/bosses/stage6_midboss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kSpheres = 8;

struct Installation {
    float coreX;
    float ringX, ringY;        // ring centre from the core
    float turn;                // sense of the ring's turn
    int muzzleA, muzzleB;      // the hull's gun, a point of the core
    float deathX;              // death-effect centre from the core (x; y is 0)
    float flavourX, flavourY;  // centre of the flavour explosions from the core
};

constexpr Installation kLeft = {264, -170, -30, 1, -150, -40, 0, 0, 0};
constexpr Installation kRight = {326, 430, 40, -1, 420, 30, 400, 400, 400};

const MidDeath kDeath = {2, 2, EMIT_BURST, 1, 300, 300, 2, -300, 300, 300, -1, 50, 66, EMIT_BURST, 8, 400, 400};

Vec2f RingCentre(const Installation& in) {
    const Vec2f c = PiecePos(ThisBoss().core);
    return {c.x + in.ringX, c.y + in.ringY};
}

void RideAndTurn(const Installation& in) {
    boss& B = ThisBoss();
    const Vec2f c = PiecePos(B.core);
    B.core.sprite.SetPosition(in.coreX, c.y + Stage.scrollSpeed);
    B.var[4] += in.turn * 3 * std::fabs(std::sin(double(B.timer / 20)));
}

void PlaceSpheres(const Installation& in) {
    boss& B = ThisBoss();
    const Vec2f c = RingCentre(in);
    for (int k = 0; k < kSpheres; ++k) {
        const double a = 45 * k / 57.3 + B.var[4] / 150;
        B.part[k].sprite.SetPosition(c.x + 360 * std::cos(double(a)), c.y + 360 * std::sin(double(a)));
        B.part[k].sprite.SetRotation(45 * k - B.timer);
    }
}

// Each live sphere fires straight away from the ring centre.
void SphereShots(const Installation& in) {
    boss& B = ThisBoss();
    const Vec2f c = RingCentre(in);
    for (int k = 0; k < kSpheres; ++k) {
        Bpart& p = B.part[k];
        if (p.alive != 1) continue;
        const Vec2f s = PiecePos(p);
        const int sx = static_cast<int>(s.x), sy = static_cast<int>(s.y);
        const float away = GetAngle(sx, sy, static_cast<int>(c.x), static_cast<int>(c.y)) - 180;
        ShootBullet(sx, sy, 8, away, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 20);
    }
}

// Two ten-way rings on a 45-frame cycle, overlapping in its middle.
void HullRings(const Installation& in) {
    boss& B = ThisBoss();
    const int mx = PieceGPX(B.core, in.muzzleA, in.muzzleB), my = PieceGPY(B.core, in.muzzleA, in.muzzleB);
    for (float d = 0; d <= 9; d += 1) {
        if (B.cooldown[0] > -13)
            ShootBullet(mx, my, 7.5, 36 * d + B.var[4] / 5, BULLET_IMG_SMALL, BULLET_SINGLE, false, 10);
        if (B.cooldown[0] < 13)
            ShootBullet(mx, my, 7, 36 * d + 18 + B.var[4] / 5, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 10);
    }
}

// The attacks; false once the installation has left.
bool Attacks(const Installation& in) {
    boss& B = ThisBoss();
    const float t = B.timer;
    if (EveryFrames(t, 4)) SphereShots(in);
    if (B.cooldown[0] < -22) B.cooldown[0] = 22;
    if (EveryFrames(t, 5)) HullRings(in);
    if (PiecePos(B.hitBox).y > 1300) {
        BossLeaves();
        return false;
    }
    return true;
}

void RunInstallation(const Installation& in) {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    RideAndTurn(in);
    PlaceSpheres(in);
    for (int k = 0; k < kSpheres; ++k) DestroyPartNow(B.part[k], 5000, 300, false);
    if (B.deathFrames < 0 && !Attacks(in)) return;
    if (B.deathFrames > 0) {
        const Vec2f c = PiecePos(B.core);
        MidDeathEffects(kDeath, {c.x + in.deathX, c.y}, {c.x + in.flavourX, c.y + in.flavourY});
        const Vec2f e = PiecePos(B.core);
        MidClosingBlast(kDeath, {e.x + in.deathX, e.y});
    }
}

}  // namespace

void boss_script_midboss_61() { RunInstallation(kLeft); }
void boss_script_midboss_62() { RunInstallation(kRight); }
