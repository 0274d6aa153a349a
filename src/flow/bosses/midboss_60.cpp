// MIDBOSS_60, stage 6's turret fortress: a ground installation that rides down with the scrolling ground. Its
// two turrets creep round toward the ship and fire triples (nine-shot spreads lower down); the hull adds slow
// rotating rings while it is in the upper band. It cannot be hurt until it is nearly on screen.
#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/bosses/stage6_midboss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kTurrets[2] = {0, 1};

const MidDeath kDeath = {3, 1, EMIT_BURST, 1, 250, 250, 6, -120, 250, 250, 0, 10, 31, EMIT_BURST, 8, 250, 250};

void RideWithGround(float div) {
    boss& B = ThisBoss();
    B.MoveTo(400, static_cast<int>(B.var[6] - 500), div);
}

// Each turret turns 1.5 degrees a frame toward the side the ship is on.
void TurnTurrets() {
    boss& B = ThisBoss();
    for (int k : kTurrets) TurnPartTowardShip(B.part[k]);
}

struct MuzzleShot {
    int muzzle;   // across the barrel: -14, 0 or 14
    float speed;
    int turn;     // from the turret's angle
};

void TurretVolley(const MuzzleShot* shots, int count) {
    boss& B = ThisBoss();
    for (int k : kTurrets) {
        Bpart& p = B.part[k];
        for (int n = 0; n < count; ++n) {
            const MuzzleShot& m = shots[n];
            ShootBullet(PieceGPX(p, m.muzzle, 60), PieceGPY(p, m.muzzle, 60), m.speed,
                        static_cast<float>(p.angle + m.turn), BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 5);
        }
    }
    PlaySound(MG4SFX);
}

constexpr MuzzleShot kTriple[] = {{-14, 7, -2}, {0, 7.5, 0}, {14, 7, 2}};
constexpr MuzzleShot kNine[] = {{-14, 7, -2}, {0, 7.5, 0},  {14, 7, 2},   {-14, 7, 43}, {0, 7.5, 45},
                                {14, 7, 47},  {-14, 7, -47}, {0, 7.5, -45}, {14, 7, -43}};

// Four-armed rings from both sides of the hull, turning against each other.
void HullRings() {
    boss& B = ThisBoss();
    const float t = B.timer;
    struct HullShot {
        int a, b;
        float speed;
        int image;
        float sense;  // -1: the ring turns with -t, +1: with +t
    };
    static constexpr HullShot kShots[6] = {
        {-205, -16, 5, BULLET_IMG_LARGE, -1}, {-205, 39, 6, BULLET_IMG_MEDIUM_SPIN, -1},
        {-205, 78, 7, BULLET_IMG_SMALL, -1},  {205, -16, 5, BULLET_IMG_LARGE, 1},
        {205, 39, 6, BULLET_IMG_MEDIUM_SPIN, 1}, {205, 78, 7, BULLET_IMG_SMALL, 1},
    };
    for (float b = 0; b <= 3; b += 1)
        for (const HullShot& s : kShots)
            ShootBullet(PieceGPX(B.core, s.a, s.b), PieceGPY(B.core, s.a, s.b), s.speed, 90 * b + s.sense * t,
                        s.image, BULLET_SINGLE, false, 15);
}

void Attacks() {
    boss& B = ThisBoss();
    const float t = B.timer;
    if (B.y <= 299) {
        if (EveryFrames(t, 50)) TurretVolley(kTriple, 3);
        if (EveryFrames(t, 17)) HullRings();
    }
    if (B.y >= 321 && B.y <= 499 && EveryFrames(t, 25)) TurretVolley(kNine, 9);
}

}  // namespace

void boss_script_midboss_60() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    const bool fighting = B.deathFrames < 0;
    B.damageMode = B.y < -100 ? DAMAGE_INTANGIBLE : DAMAGE_VULNERABLE;
    B.var[6] += Stage.scrollSpeed;
    RideWithGround(10);
    const Vec2f c = PiecePos(B.core);
    for (int k : kTurrets) B.part[k].sprite.SetPosition(c.x + B.part[k].offsetX, c.y + B.part[k].offsetY);
    TurnTurrets();
    if (fighting) {
        Attacks();
        if (PiecePos(B.hitBox).y > 900) {
            BossLeaves();
            return;
        }
    }
    if (B.deathFrames > 0) {
        MidDeathEffects(kDeath, PiecePos(B.core), PiecePos(B.core));
        RideWithGround(60);
        MidClosingBlast(kDeath, PiecePos(B.core));
    }
}
