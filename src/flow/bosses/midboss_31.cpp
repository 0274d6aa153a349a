// MIDBOSS_31, the stage-3 mid-boss: a gunship that flies in from the lower right to hover over the upper
// screen, fires aimed column volleys, twin alternating lasers, rings from its sides and rotating triple
// streams, then dives off the bottom. Its wreck circles its hover point before the final blast.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kLaserRight = 2;
constexpr int kLaserLeft = 3;

// A point on the hull, truncated to whole pixels.
int CoreX(int a, int b) { return static_cast<int>(ThisBoss().core.GP(a, b, GP_X)); }
int CoreY(int a, int b) { return static_cast<int>(ThisBoss().core.GP(a, b, GP_Y)); }

void Hover() {
    boss& B = ThisBoss();
    B.MoveTo(static_cast<int>(400 + 50 * std::sin(double(aika / 40))),
             static_cast<int>(150 + 20 * std::cos(double(aika / 35)) + B.var[7]), 60);
}

// Four columns of aimed shots from the gun pods, each shot with its own scatter.
void ColumnVolley() {
    for (int b = 0; b <= 3; ++b) {
        const int r = 22 * b - 52;
        const int image = b < 2 ? BULLET_IMG_SMALL : BULLET_IMG_MEDIUM_SPIN;
        for (int a : {103, 118, -103, -118}) {
            const float angle = Random(-7, 7);
            ShootBullet(CoreX(a, r), CoreY(a, r), static_cast<float>(12 - b), angle, image, BULLET_STRAIGHT, true, 2);
        }
    }
    PlaySound(MG3SFX);
}

// Four rings of twelve spokes from one side of the hull.
void RingVolley(int side, bool aimed) {
    const int ox = CoreX(side, -54), oy = CoreY(side, -54);
    for (int b = 0; b <= 3; ++b) {
        for (int c = 0; c <= 11; ++c) {
            const float angle = static_cast<float>(15 * b + 30 * c);
            ShootBullet(ox, oy, 4.5 + 2 * b, angle, BULLET_IMG_SMALL, BULLET_SINGLE, aimed, 2);
            ShootBullet(ox, oy, 5.0 + 2 * b, angle, BULLET_IMG_LARGE, BULLET_SINGLE, aimed, 2);
        }
    }
}

// The two beams alternate: each fires while its sine is at or above 0 and warns otherwise.
void Lasers(float t) {
    boss& B = ThisBoss();
    int right = -1, left = -1;
    if (t > 220 && t < 240) right = left = LASER_WARNING;
    if (t >= 240 && t < 700) {
        right = static_cast<int>(std::round(0.5 + 0.5 * std::sin(static_cast<double>(t / 18))));
        left = static_cast<int>(std::round(0.5 + 0.5 * std::sin(t / 18 + 3.14)));
    }
    if (right < 0) return;
    fLaser(kLaserRight, static_cast<float>(B.x + 105), static_cast<float>(B.y + 40), 0, 0.5, right);
    fLaser(kLaserLeft, static_cast<float>(B.x - 105), static_cast<float>(B.y + 40), 0, 0.5, left);
}

// Side rings, alternating sides and coming faster as the window goes on.
void TimedRings(float t) {
    boss& B = ThisBoss();
    if (!(t >= 270 && t < 590 && B.cooldown[1] < 0)) return;
    RingVolley(B.var[9] == 0 ? 80 : -80, true);
    PlaySound(ExfumeSFX);
    B.cooldown[1] = 60 - (t - 270) / 6;
    B.var[9] = B.var[9] == 0 ? 1.0 : 0.0;
}

// Three streams from each side turning in opposite senses, their speeds swaying.
void TripleStreams(float t) {
    const double a = 3.326 * t;
    const float leftSpeed = static_cast<float>(7 + std::sin(double(t / 10)));
    const float rightSpeed = static_cast<float>(7 + std::cos(double(t / 10)));
    const struct {
        int a, b;
        double angle;
        float speed;
    } shots[6] = {
        {-80, -45, -a, leftSpeed},       {-65, -75, -a + 120, leftSpeed}, {-98, -75, -a - 120, leftSpeed},
        {80, -45, a, rightSpeed},        {65, -75, a - 120, rightSpeed},  {98, -75, a + 120, rightSpeed},
    };
    for (const auto& s : shots)
        ShootBullet(CoreX(s.a, s.b), CoreY(s.a, s.b), s.speed, static_cast<float>(s.angle), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_STRAIGHT, true, 2);
}

void Fight() {
    boss& B = ThisBoss();
    Hover();
    if (B.hitFlash > 0) B.core.sprite.SetColor(Color(105, 105, 165, 255));

    const float t = B.timer;
    const int T = B.timerInt;
    const bool third = static_cast<int>(t) % 3 == 0;
    if (t > 100 && t < 220 && third) ColumnVolley();
    Lasers(t);
    TimedRings(t);
    if (t > 620 && t < 1000 && third) TripleStreams(t);
    if (T == 1030) RingVolley(-80, false);
    if (T == 1060) RingVolley(80, true);
    if (T == 1090) RingVolley(-80, false);
    if (T == 1120) RingVolley(80, true);
    if (t > 1170 && t < 1350 && third) ColumnVolley();

    // The hover point sinks ever faster until it has dived off the bottom.
    if (t > 1280) {
        B.var[7] += B.var[5] / 10;
        B.var[5] += 1;
    }
    if (B.hitBox.sprite.GetPosition().y > 900) BossLeaves();
}

std::uint8_t LowByte(float v) { return static_cast<std::uint8_t>(static_cast<int>(v) & 0xFF); }

void DeathSequence() {
    boss& B = ThisBoss();
    const float d = B.deathFrames;
    const float t = B.timer;
    DeathExplosions(120, 130);
    DeathFlavour(120, 130);
    // The wreck circles its hover point on a widening radius.
    B.MoveTo(static_cast<int>(400 + 50 * std::sin(double(aika / 40)) + d * std::cos(double(t / 6))),
             static_cast<int>(150 + 20 * std::cos(double(aika / 35)) + d * std::sin(double(t / 6))), 60);
    if (d <= 100)
        B.core.sprite.SetColor(Color(LowByte(105 + d), LowByte(105 - d), LowByte(165 - d), 255));
    else
        B.core.sprite.SetColor(Color(205, 5, LowByte(165 - std::min<double>(d, 140.0)), 255));
    if (DeathSequenceEnds()) FinalBlast(30, 255);
}

}  // namespace

void boss_script_midboss_31() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    if (B.deathFrames < 0)
        Fight();
    else if (B.deathFrames > 0)
        DeathSequence();
}
