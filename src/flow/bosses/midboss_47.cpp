// MIDBOSS_47, the fifth large enemy of stage 4 in normal play: it sways across the top of the screen, throws
// spinning blades, sprays needles and fires aimed fans and rings. After 4150 frames it stops firing and dives
// off the bottom.
#include <algorithm>
#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/large_enemy_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

void Move() {
    boss& B = ThisBoss();
    if (B.var[1] < 4150) {
        // The sway target runs from x 250 to 550 and back, driven by the attack timer, so it
        // restarts when that timer wraps.
        B.MoveTo(static_cast<int>(400 + 150 * std::sin(double(B.timer / 40))), 200, 20);
        return;
    }
    // The dive grows 30 pixels a frame after frame 4150 and is capped at 6000; at var[1] 4160 the
    // target y is 200 + 300 = 500.
    const float dive = std::min(std::max(30 * (B.var[1] - 4150), 0.f), 6000.f);
    B.MoveTo(400, static_cast<int>(200 + dive), 20);
    // Holding the timer past every window keeps it from firing while it leaves.
    B.timer = 8000;
}

// This runs every frame, dying or not, so both parts stay on the core at their offsets.
void PlaceParts() {
    boss& B = ThisBoss();
    const Vec2f c = B.core.sprite.GetPosition();
    for (int k = 1; k <= 2; ++k) B.part[k].sprite.SetPosition(c.x + B.part[k].offsetX, c.y + B.part[k].offsetY);
}

void Blade(bool fromRight) {
    boss& B = ThisBoss();
    if (fromRight)
        SpawnEnemy(B.x + 100, B.y + 50, 0, 2, 120, ENEMY_BLADE, 0, 0);
    else
        SpawnEnemy(B.x - 100, B.y + 50, 0, 2, 120, ENEMY_BLADE, 1, 0);
}

// Fires only on frames divisible by 3. Each fire gives three muzzle pairs 70, 85 and 100 pixels
// out, with three needles each, so 18 needles.
void NeedleSpray(int it) {
    boss& B = ThisBoss();
    if (it % 3 == 0) {
        for (int k = 0; k <= 2; ++k) {
            const int rx = B.x + 70 + 15 * k, lx = B.x - 70 - 15 * k, y = B.y + 30;
            for (double a : {0.0, 4.0, -4.0}) {
                ShootBullet(rx, y, 9, a, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, true, 2);
                ShootBullet(lx, y, 9, a, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, true, 2);
            }
        }
    }
    // The cooldown is only set again once it has gone negative, and Attacks calls this only while
    // it is below 10.
    if (B.cooldown[1] < 0) B.cooldown[1] = 30;
}

// Two aimed fans from one side (upper and lower muzzle), then a double ring; `mirror` turns the ring's second
// layer the other way.
void FansAndRing(int side, bool mirror) {
    boss& B = ThisBoss();
    // In each muzzle's fans the k = 0 shot goes at angle 0 in both loops, so 10 shots per muzzle
    // span -8 to 8 degrees.
    for (int oy : {35, 55}) {
        const int ox = B.x + side;
        for (float k = 0; k <= 4; k += 1)
            ShootBullet(ox, B.y + oy, 8 + 0.5 * k, 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, k);
        for (float k = 0; k <= 4; k += 1)
            ShootBullet(ox, B.y + oy, 8 + 0.5 * k, -2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, k);
    }
    // 20 shots 18 degrees apart make a full circle. The slower second layer is offset by 2
    // degrees.
    for (float k = 0; k <= 19; k += 1)
        ShootBullet(B.x, B.y - 20, 8, 18 * k, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 0);
    for (float k = 0; k <= 19; k += 1)
        ShootBullet(B.x, B.y - 20, 7.5, mirror ? -18 * k - 2 : 18 * k + 2, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true,
                    0);
    PlaySound(ExfumeSFX);
}

void TurningRing(float t, bool mirror) {
    boss& B = ThisBoss();
    // The ring is turned by the timer value, so rings at t 1040 and 1080 start 40 degrees apart.
    for (float k = 0; k <= 19; k += 1)
        ShootBullet(B.x, B.y - 20, 9, t + 18 * k, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 0);
    for (float k = 0; k <= 19; k += 1)
        ShootBullet(B.x, B.y - 20, 8.5, mirror ? t - 2 - 18 * k : t + 2 + 18 * k, BULLET_IMG_MEDIUM_B,
                    BULLET_STRAIGHT, true, 0);
}

void Attacks() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int it = static_cast<int>(t);
    // The windows alternate sides: a right blade at t 140, a left blade at 105 and 175.
    if (t > 100 && t < 600) {
        if (it % 70 == 0) Blade(true);
        if (static_cast<int>(t + 35) % 70 == 0) Blade(false);
        if (B.cooldown[1] < 10) NeedleSpray(it);
    }
    if (t > 640 && t < 1000) {
        if (it % 60 == 0) FansAndRing(45, false);
        if (static_cast<int>(t + 30) % 60 == 0) FansAndRing(-45, true);
    }
    if (t > 1000 && t < 1300) {
        if (it % 40 == 0) TurningRing(t, false);
        if (static_cast<int>(t + 20) % 40 == 0) TurningRing(t, true);
        if (it % 11 == 0) PlaySound(MGSFX);
    }
    if (t > 1350 && t < 1420) {
        if (it % 10 == 0) Blade(true);
        if (static_cast<int>(t + 5) % 10 == 0) Blade(false);
    }
}

void Dying() {
    boss& B = ThisBoss();
    DeathExplosions(120, 150);
    DeathFlavour(120, 120);
    // Slides back to the middle and sinks.
    B.MoveTo(400, static_cast<int>(200 + 2 * B.deathFrames), 20);
    // Until the death sequence ends, each frame only adds explosions and sinks the target 2 pixels
    // per death frame.
    if (!DeathSequenceEnds()) return;
    WhiteClosingBlast(16);
}

}  // namespace

void boss_script_midboss_47() {
    boss& B = ThisBoss();
    const bool fighting = B.deathFrames < 0;
    // Move must run before Attacks: while diving it sets the timer to 8000 so no window matches.
    // Only afterwards does the reset below wrap the timer to 0.
    if (fighting) Move();
    PlaceParts();
    DestroyPartNow(B.part[1], 4000, 300, false);
    DestroyPartNow(B.part[2], 8000, 300, false);
    if (fighting) {
        Attacks();
        // var[1] counts frames of fighting only. It starts the dive at 4150 and the exit after
        // 4300.
        B.var[1] += 1;
        if (B.timer > 1500) B.timer = 0;
        if (B.var[1] > 4300) BossLeaves();
    }
    // A frame with deathFrames at exactly 0 runs neither the fight nor the death.
    if (B.alive == 1 && B.deathFrames > 0) Dying();
}
