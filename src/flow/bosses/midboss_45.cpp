// MIDBOSS_45 and its twin (SpawnBoss(46), stored as 45): two long hulls that sink through the screen side by
// side, each with six turrets that swing toward the ship. The twins differ only in their lane (var[7]) and the
// lag of their descent (var[6]). A twin that is not destroyed sinks out past the bottom.
#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/large_enemy_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kFirstTurret = 3, kLastTurret = 8;

void PlaceParts() {
    boss& B = ThisBoss();
    const Vec2f c = B.core.sprite.GetPosition();
    for (int k = 1; k <= kLastTurret; ++k) B.part[k].sprite.SetPosition(c.x + B.part[k].offsetX, c.y + B.part[k].offsetY);
}

// Each turret turns 1.5 degrees a frame toward the side the ship is on, and trembles once it points at it.
void AimTurrets() {
    boss& B = ThisBoss();
    for (int k = kFirstTurret; k <= kLastTurret; ++k) TurnPartTowardShip(B.part[k]);
}

void DestroyTurrets() {
    boss& B = ThisBoss();
    for (int k = kFirstTurret; k <= kLastTurret; ++k) DestroyPartNow(B.part[k], 5000, 300, false);
}

void Attacks() {
    boss& B = ThisBoss();
    const int it = static_cast<int>(B.timer);
    if (it % 22 == 0) {
        for (int k = kFirstTurret; k <= kLastTurret; ++k) {
            Bpart& p = B.part[k];
            if (p.alive != 1) continue;
            for (int side : {-12, 12})
                ShootBullet(static_cast<int>(p.GP(side, 60, GP_X)), static_cast<int>(p.GP(side, 60, GP_Y)), 7,
                            static_cast<float>(p.angle), BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 1);
        }
        PlaySound(MG4SFX);
    }
    if (it % 15 == 0) {
        // Left, down and right from each of the two points beside the bow.
        for (float k = 0; k <= 2; k += 1) {
            ShootBullet(B.x - 122, B.y - 140, 9, 90 * k - 90, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
            ShootBullet(B.x + 122, B.y - 140, 9, 90 * k - 90, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
        }
    }
}

void Dying() {
    boss& B = ThisBoss();
    DeathExplosions(120, 350);
    DeathFlavour(120, 350);
    // The hull keeps sinking along its lane, swaying.
    const float t = B.timer;
    B.MoveTo(static_cast<int>(B.var[7] + 20 * std::sin(double(t / 50))), static_cast<int>(t - B.var[6]), 60);
    if (!DeathSequenceEnds()) return;
    WhiteClosingBlast(8);
}

}  // namespace

void boss_script_midboss_45() {
    boss& B = ThisBoss();
    const bool fighting = B.deathFrames < 0;
    if (fighting) B.MoveTo(static_cast<int>(B.var[7]), static_cast<int>(B.timer - B.var[6]), 60);
    PlaceParts();
    AimTurrets();
    DestroyTurrets();
    if (fighting) {
        Attacks();
        if (B.hitBox.sprite.GetPosition().y > 900) BossLeaves();
    }
    if (B.alive == 1 && B.deathFrames > 0) Dying();
}
