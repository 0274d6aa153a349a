// MIDBOSS_43, the missile carrier that opens stage 4's rush: it rises from below the screen, opens its side
// pieces and launches missile pairs, fans, braking spirals and, climbing toward the top, aimed and ringed
// volleys. It climbs off the top after 4300 frames.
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

// Hovers while var[1], the fight's frame counter, is at most 4060, swaying 70 px either side of x
// 400 with var[6] added to the hover y; after that it rises straight up at x 400, e.g. at var[1]
// 4100 the target y is 200 - 8 * 40 = -120, well before BossLeaves at 4300.
void Move() {
    boss& B = ThisBoss();
    // The frame counter divides in float; the sine and cosine are taken in double.
    const float f = B.var[1];
    if (f <= 4060)
        B.MoveTo(static_cast<int>(400 + 70 * std::sin(double(f / 40))),
                 static_cast<int>(200 + 10 * std::cos(double(f / 70)) + B.var[6]), 30);
    else
        B.MoveTo(400, static_cast<int>(200 - 8 * (f - 4060)), 30);
}

// The side pieces swing out on arcs as var[4] goes from 0 to 80 degrees.
void PlaceSides() {
    boss& B = ThisBoss();
    // Clamping here each call bounds the ±10 steps from Attacks, so var[4] stops at 0 or 80
    // however long a window lasts; Attacks runs after this call, so a change shows on the next
    // frame.
    B.var[4] = LimitValue(B.var[4], 0, 80);
    // Degrees to radians. The offsets are (-40 cos a, 40 sin a): at 0 degrees part 1 sits 140 px
    // left of the core at its height, at 80 degrees about 107 px left and 39 px lower; part 2
    // mirrors it.
    const double a = B.var[4] / 57.3;
    const Vec2f c = B.core.sprite.GetPosition();
    const double across = 40 * std::cos(a + 3.14), down = 40 * std::sin(a);
    B.part[1].sprite.SetRotation(B.var[4]);
    B.part[1].sprite.SetPosition(static_cast<float>(c.x + (-100 + across)), static_cast<float>(c.y + down));
    B.part[2].sprite.SetRotation(-B.var[4]);
    B.part[2].sprite.SetPosition(static_cast<float>(c.x + (100 - across)), static_cast<float>(c.y + down));
}

void Exhaust() {
    boss& B = ThisBoss();
    const float t = B.timer;
    // Glows only during the entry (timer below 80) and the climbing window from 940 to 1260.
    if (!(t < 80 || (t > 940 && t < 1260))) return;
    CreateParticle(B.x - 20, B.y + 70, 10, 0, 8, PARTICLE_GLOW, 1.0);
    CreateParticle(B.x + 20, B.y + 70, 10, 0, 8, PARTICLE_GLOW, 1.0);
}

void Missiles(float t) {
    boss& B = ThisBoss();
    // The sound goes with the fifth pair, which launches 8 frames after the first.
    if (static_cast<int>(t - 8) % 38 == 0) PlaySound(MissileLaunchSFX);
    // Five pairs, innermost first, two frames apart.
    for (int m = 0; m <= 4; ++m) {
        // Pair m launches when t - 2m is a multiple of 38, so in each 38-frame cycle the pairs at
        // ±60, ±100, ±140, ±180 and ±220 px go out at frames 0, 2, 4, 6 and 8.
        if (static_cast<int>(t - 2 * m) % 38 != 0) continue;
        SpawnEnemy(B.x - 60 - 40 * m, B.y - 77, 180, 10, 2, ENEMY_MISSILE, 0, 0);
        SpawnEnemy(B.x + 60 + 40 * m, B.y - 77, 180, 10, 2, ENEMY_MISSILE, 0, 0);
    }
}

void SideNeedles() {
    boss& B = ThisBoss();
    for (float r = 0; r <= 9; r += 1)
        for (int side : {-250, 250}) {
            ShootBullet(B.x + side, B.y, 10, 0, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, true, 2 * r);
            ShootBullet(B.x + side, B.y, 9, 4, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, true, 2 * r);
            ShootBullet(B.x + side, B.y, 9, -4, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, true, 2 * r);
        }
}

void Fan() {
    boss& B = ThisBoss();
    // var[3] counts frames of the current fan window from 0, so the fan speeds up: about 6.14 on
    // its first frame and about 31.7 after 180.
    const float speed = 6 + B.var[3] / 7;
    for (float r = 0; r <= 7; r += 1) {
        ShootBullet(static_cast<int>(B.x + 46 + 27 * r), B.y + 80, speed, 8 * r, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT,
                    false, 0);
        ShootBullet(static_cast<int>(B.x - 46 - 27 * r), B.y + 80, speed, -8 * r, BULLET_IMG_MEDIUM_B,
                    BULLET_STRAIGHT, false, 0);
    }
    PlaySound(MGSFX);
}

void BrakingSpirals(float t) {
    boss& B = ThisBoss();
    // Two opposite streams turning 18.4 degrees a frame, each doubled by a shot 2 degrees further
    // on; Attacks calls this every frame from 800 to 900.
    const double a = 18.4 * t;
    ShootBullet(B.x, B.y, 7.5, static_cast<float>(a), BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 5);
    ShootBullet(B.x, B.y, 7.5, static_cast<float>(a + 180), BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 5);
    ShootBullet(B.x, B.y, 7.5, static_cast<float>(a + 2), BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 4);
    ShootBullet(B.x, B.y, 7.5, static_cast<float>(a + 182), BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH, false, 4);
}

void AimedFive() {
    boss& B = ThisBoss();
    // sin(3.14 r + 1.57) is close to +1 for even r and -1 for odd r, so the five shots from -10 to
    // +6 degrees off the aim alternate between speeds near 10.33 and 9.67.
    for (float r = 0; r <= 4; r += 1)
        ShootBullet(B.x, B.y, static_cast<float>(10 + std::sin(3.14 * r + 1.57) / 3), 4 * r - 10, BULLET_IMG_MEDIUM_B,
                    BULLET_STRAIGHT, true, 3);
    PlaySound(CannonSFX1);
}

// Thirty spokes of five speeds from the nose, the whole ring turning with the timer.
void SpokeRing(float t) {
    boss& B = ThisBoss();
    for (float d = 0; d <= 29; d += 1)
        for (float c = 0; c <= 4; c += 1) {
            // The same trick gives 12 - c + xRANK on even spokes and 10 - c + xRANK on odd ones;
            // thirty spokes 12 degrees apart close the full circle.
            const double speed = std::sin(3.14 * d + 1.57) + 11 - c + xRANK;
            ShootBullet(B.x, B.y - 115, static_cast<float>(speed), static_cast<float>(1.215 * t + 12 * d),
                        BULLET_IMG_SMALL, BULLET_SINGLE, false, c);
        }
}

void Attacks() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int T = B.timerInt;
    const int it = static_cast<int>(t);

    // var[4] is held at 80 in the first frames, so ten steps of -10 take it to 0 (clamped); 800 to
    // 900 brings it back to 80 and 1300 to 1400 to 0 again.
    if (t > 100 && t < 150) B.var[4] -= 10;
    if (t > 800 && t < 900) B.var[4] += 10;
    if (T == 100 || T == 810 || T == 1300) PlaySound(MechMoveSFX);
    if (t > 1300 && t < 1400) B.var[4] -= 10;
    // var[6] is the offset Move adds to the hover y; outside this window it decays by 1% a frame
    // back toward 0.
    if (t > 1000 && t < 1400)
        B.var[6] += 0.2;
    else
        B.var[6] *= 0.99;
    if (B.var[6] > 80) B.var[6] = 80;

    if (t > 150 && t < 600) {
        // Reset through the missile phase so the first fan window starts at speed 6.
        B.var[3] = 0;
        Missiles(t);
        if (it % 35 == 0) SideNeedles();
    }
    if ((t >= 600 && t < 780) || (t >= 1440 && t < 1620)) {
        B.var[3] += 1;
        if (it % 2 == 0) Fan();
    }
    if (t > 800 && t < 900) {
        BrakingSpirals(t);
        if (it % 4 == 0) PlaySound(MG3SFX);
    }
    // From 1000 to 1400 this and the +0.2 above net -0.3 a frame, so var[6] ends near -120 and the
    // hover point sits about 120 px higher until the decay brings it back.
    if (t > 990 && t < 1400) {
        // Net of the rise above: the carrier climbs toward the top while it fires.
        B.var[6] -= 0.5;
        if (it % 30 == 0) AimedFive();
        if (it % 54 == 0) SpokeRing(t);
    }
    // Zeroed before 1440 so the second fan window also starts at speed 6.
    if (t > 1340 && t < 1400) B.var[3] = 0;

    // The cycle repeats from 100; var[1] keeps counting, so the departure at 4300 does not depend
    // on the loop.
    if (B.timer > 1630) B.timer = 100;
}

}  // namespace

void boss_script_midboss_43() {
    boss& B = ThisBoss();
    // Move, Attacks and the frame counter run only while deathFrames is negative; PlaceSides and
    // Exhaust run every call, so the side pieces follow the core through the death sequence.
    const bool fighting = B.deathFrames < 0;
    if (fighting) Move();
    PlaceSides();
    Exhaust();
    // For the first five frames the sides are held at 80 degrees, the angle Attacks steps down
    // from at timer 100.
    if (B.var[1] < 5) B.var[4] = 80;
    if (fighting) {
        Attacks();
        if (B.var[1] > 4300) BossLeaves();
        B.var[1] += 1;
        B.var[5] = 0;
    }
    if (B.alive == 1 && B.deathFrames > 0) {
        static constexpr SinkingDeath kDeath{3,  EMIT_SCATTER, 3,  200, 100, 200, 100, 10, 18, 21, -200, 300, 100,
                                             EMIT_SCATTER, 0};
        RunSinkingDeath(kDeath);
    }
}
