// MIDBOSS_48, the fifth large enemy of stage 4 in DEATH mode: it hovers with a sway that widens and narrows,
// fires twin spirals, missiles, dense chevron rings, a fence of lasers with sweeping machine-gun streams, and
// bursting shells. After 4150 frames it stops firing and dives off the bottom. Its wreck leaves an extra life.
#include <algorithm>
#include <cmath>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/large_enemy_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

void Move() {
    boss& B = ThisBoss();
    const float amp = B.var[6];
    if (B.var[1] < 4150) {
        B.MoveTo(static_cast<int>(400 + 3 * amp * std::sin(double(B.timer / 20))),
                 static_cast<int>(130 + amp * std::sin(double(B.timer / 24))), 20);
        return;
    }
    const float f = B.var[1];
    const float dive = std::min(std::max(30 * (f - 4150), 0.f), 6000.f);
    // The sines are taken in double, as everywhere else.
    B.MoveTo(static_cast<int>(400 + 3 * amp * std::sin(double(f / 20))),
             static_cast<int>(130 + amp * std::sin(double(f / 24)) + dive), 20);
    // Holding the timer past every window keeps it from firing while it leaves.
    B.timer = 8000;
}

// The two guns shake sideways in opposite phase.
void PlaceParts() {
    boss& B = ThisBoss();
    const Vec2f c = B.core.sprite.GetPosition();
    for (int k = 1; k <= 2; ++k) {
        Bpart& p = B.part[k];
        p.sprite.SetPosition(static_cast<float>(c.x + p.offsetX + 7 * std::sin(0.5 * B.timer + 3.14 * k)),
                             c.y + p.offsetY);
    }
}

void Spirals() {
    boss& B = ThisBoss();
    Bpart& h = B.hitBox;
    const int lx = static_cast<int>(h.GP(-30, -20, GP_X)), ly = static_cast<int>(h.GP(-30, -20, GP_Y));
    const int rx = static_cast<int>(h.GP(30, -20, GP_X)), ry = static_cast<int>(h.GP(30, -20, GP_Y));
    // The four shots of a stream share one angle unless bullets are multiplied.
    for (float k = 0; k <= 3; k += 1) {
        const double spread = 0.25 * k * (MULTIBULLET - 1);
        ShootBullet(lx, ly, 6 + 0.8 * k, static_cast<float>(7.243 * aika + spread), BULLET_IMG_SMALL, BULLET_STRAIGHT,
                    false, 7);
        ShootBullet(rx, ry, 6 + 0.8 * k, static_cast<float>(-7.243 * aika - spread), BULLET_IMG_SMALL,
                    BULLET_STRAIGHT, false, 7);
    }
    B.cooldown[1] = 2;
    PlaySound(MG3SFX);
}

void Missiles(float t) {
    boss& B = ThisBoss();
    static constexpr struct {
        int phase, dx, dy;
    } kLaunchers[4] = {{0, 40, -100}, {20, 60, -80}, {40, -40, -100}, {60, -60, -80}};
    for (const auto& l : kLaunchers)
        if (static_cast<int>(t + l.phase) % 80 == 0)
            SpawnEnemy(B.x + l.dx, B.y + l.dy, 180, 10, 2, ENEMY_MISSILE, 0, 0);
}

// Fifteen chevron spokes of three speeds, with a braking shell between spokes that later dashes at the ship.
void ChevronRing() {
    boss& B = ThisBoss();
    static constexpr struct {
        float speed, turn;
        int image, kind;
    } kSpoke[9] = {
        {7, -2, BULLET_IMG_SMALL, BULLET_STRAIGHT},        {7, 2, BULLET_IMG_SMALL, BULLET_STRAIGHT},
        {6.3, 0, BULLET_IMG_LARGE, BULLET_STRAIGHT},      {6, -4, BULLET_IMG_SMALL, BULLET_STRAIGHT},
        {6, 4, BULLET_IMG_SMALL, BULLET_STRAIGHT},         {5.7, 0, BULLET_IMG_LARGE, BULLET_STRAIGHT},
        {5, -2, BULLET_IMG_SMALL, BULLET_STRAIGHT},        {5, 2, BULLET_IMG_SMALL, BULLET_STRAIGHT},
        {4, 12, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM},
    };
    for (float k = 0; k <= 14; k += 1) {
        const float a = aika + 24 * k;
        for (const auto& s : kSpoke) ShootBullet(B.x, B.y - 30, s.speed, a + s.turn, s.image, s.kind, false, 0);
    }
    PlaySound(ExfumeSFX);
}

// Six streams around the direction of the point captured at T = 700, sweeping back and forth from t = 802.
void MachineGuns(float t) {
    boss& B = ThisBoss();
    PlaySound(MGSFX);
    B.var[4] = GetAngle(B.x, B.y, static_cast<int>(B.var[2]), static_cast<int>(B.var[3]));
    const float b = B.var[4] + B.var[5];
    const int lx = B.x - 50, rx = B.x + 50, y = B.y - 40;
    for (float k = 0; k <= 1; k += 1) {
        ShootBullet(lx, y, 10, b - 35 - k, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, false, 1);
        ShootBullet(rx, y, 10, b + 35 + k, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, false, 1);
        ShootBullet(lx, y, 10, b - 35 + 180 - k, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, false, 1);
        ShootBullet(rx, y, 10, b + 35 + 180 + k, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, false, 1);
        ShootBullet(lx, y, 10, b - 90 - k, BULLET_IMG_MEDIUM_C, BULLET_STRAIGHT, false, 1);
        ShootBullet(rx, y, 10, b + 90 + k, BULLET_IMG_MEDIUM_C, BULLET_STRAIGHT, false, 1);
    }
    // The sum is worked out in double and rounded once, as it is stored.
    if (t > 800) B.var[5] += -2.2 * std::sin(t / 25 + 1.57);
}

// Beams fanning upward to both sides, fencing the space above and beside the boss.
void LaserFan(int mode) {
    boss& B = ThisBoss();
    for (int k = 0; k <= 3; ++k) {
        fLaser(k, static_cast<float>(B.x - 50), static_cast<float>(B.y - 40), static_cast<float>(-120 - 6 * k), 0.3,
               mode);
        fLaser(10 + k, static_cast<float>(B.x + 50), static_cast<float>(B.y - 40), static_cast<float>(120 + 6 * k),
               0.3, mode);
    }
}

void SideStreams(float t) {
    boss& B = ThisBoss();
    for (float k = 0; k <= 3; k += 1) {
        ShootBullet(B.x + 125, B.y - 70, 7 - k, static_cast<float>(160 * std::sin(double(-t / 22))), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_SINGLE, true, 4 - k);
        ShootBullet(B.x - 125, B.y - 70, 7 - k, static_cast<float>(160 * std::sin(double(t / 17))), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_SINGLE, true, 4 - k);
    }
}

void UpwardSprays() {
    boss& B = ThisBoss();
    static constexpr int kPoints[4][2] = {{80, -100}, {70, -100}, {-80, -100}, {-70, -100}};
    for (float k = 0; k <= 2; k += 1)
        for (const auto& p : kPoints)
            ShootBullet(B.x + p[0], B.y + p[1], 18, 150 + 30 * k, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, false, 0);
}

void Attacks() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int it = static_cast<int>(t);
    const int T = B.timerInt;

    if (t < 300) B.var[6] += 1;
    B.var[6] = std::max(std::min(B.var[6], 70.f), 20.f);

    if (B.cooldown[1] < 0 && t > 150 && t < 450) Spirals();
    if (t > 150 && t < 550) Missiles(t);
    if (t > 490 && t < 700 && it % 35 == 0) ChevronRing();
    if (T == 700) {
        const Vec2f s = Player.sprite.GetPosition();
        B.var[2] = s.x;
        B.var[3] = s.y;
        B.var[5] = 0;
    }
    if (t > 660 && t < 700) B.var[6] -= 1;
    if (it % 2 == 0 && t > 700 && t < 1150) MachineGuns(t);
    if (t > 660 && t < 700) LaserFan(LASER_WARNING);
    if (t > 700 && t < 1150) LaserFan(LASER_FIRING);
    if (it % 2 == 0 && t > 750 && t < 1150) SideStreams(t);
    if (T == 1145) {
        ShootBullet(B.x + 150, B.y + 30, 3, 45, BULLET_IMG_LARGE, BULLET_BURST, false, 0);
        ShootBullet(B.x - 150, B.y + 30, 3, -45, BULLET_IMG_LARGE, BULLET_BURST, false, 0);
    }
    if (it % 6 == 0) UpwardSprays();
}

void Dying() {
    boss& B = ThisBoss();
    DeathExplosions(120, 150);
    DeathFlavour(120, 120);
    // It keeps swaying while it drops.
    const float t = B.timer;
    B.MoveTo(static_cast<int>(400 + 3 * B.var[6] * std::sin(double(t / 20))),
             static_cast<int>(200 + B.var[6] * std::sin(double(t / 24)) + 2 * B.deathFrames), 20);
    if (!DeathSequenceEnds()) return;
    const Vec2f h = B.hitBox.sprite.GetPosition();
    CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), 0, 0, 18, PARTICLE_RING, 1.0);
    whitescreen = 255;
    // The extra life always appears at the same point, wherever the wreck has sunk.
    CreateItem(400, 200, ITEM_EXTEND);
    BossBurst(400, 200, 16, 2);
    CameraShakeIntensity[0] = 40;
    ClosingBursts(16);
}

}  // namespace

void boss_script_midboss_48() {
    boss& B = ThisBoss();
    const bool fighting = B.deathFrames < 0;
    if (fighting) Move();
    PlaceParts();
    DestroyPartNow(B.part[1], 8000, 300, false);
    DestroyPartNow(B.part[2], 8000, 300, false);
    if (fighting) {
        Attacks();
        B.var[1] += 1;
        if (B.timer > 1150) B.timer = 0;
        if (B.var[1] > 4300) BossLeaves();
    }
    if (B.alive == 1 && B.deathFrames > 0) Dying();
}
