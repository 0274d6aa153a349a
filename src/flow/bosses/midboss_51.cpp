// MIDBOSS_51, the stage-5 mid-boss: a machine that teleports around the upper playfield and runs a fixed
// rotation of five attack patterns, one per 250-frame cycle, with a translucent double of itself that joins in
// one of them. It leaves after ten cycles; destroyed, it spirals and keeps teleporting until the final blast.
#include <algorithm>
#include <cmath>
#include <cstdint>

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
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kDouble = 1;
constexpr float kCycleLength = 250;
constexpr int kCyclesBeforeLeaving = 10;

// Laser slots of the three fans of pattern 0: right, left and centre gun.
constexpr int kFanRight = 1, kFanLeft = 41, kFanCentre = 71;

Bpart& Double() { return ThisBoss().part[kDouble]; }

int PX(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_X)); }
int PY(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_Y)); }

bool Every(float t, int n) { return static_cast<int>(t) % n == 0; }

// The heading from the core to the ship.
float AimFromCore() {
    const Vec2f c = ThisBoss().core.sprite.GetPosition();
    const Vec2f s = Player.sprite.GetPosition();
    return GetAngle(static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(s.x), static_cast<int>(s.y));
}

void PhaseInMark() {
    const Vec2f c = ThisBoss().core.sprite.GetPosition();
    CreateParticle(static_cast<int>(c.x), static_cast<int>(c.y), 0, 0, 24, PARTICLE_PHASE_IN, 2.5);
}

// Leaves a fading ghost behind and jumps to a random point of the box.
void Teleport(float x1, float x2, float y1, float y2, bool phaseIn) {
    boss& B = ThisBoss();
    const Vec2f c = B.core.sprite.GetPosition();
    CreateParticle(static_cast<int>(c.x), static_cast<int>(c.y), 0, 0, 60, PARTICLE_MIDBOSS51_GHOST, 1.0);
    PlaySound(TeleSFX);
    const float ny = Random(y1, y2);
    const float nx = Random(x1, x2);
    B.core.sprite.SetPosition(nx, ny);
    if (phaseIn) PhaseInMark();
}

void Appear() {
    boss& B = ThisBoss();
    whitescreen = 155;
    BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    B.core.sprite.SetPosition(400, 100);
    B.phase = 2;
    B.timer = 0;
    B.var[4] = B.var[6] = B.var[7] = 0;
    PlaySound(TeleSFX);
    B.var[5] = AimFromCore();
    PhaseInMark();
}

// ---- Pattern 0: laser fans and swinging streams ----------------------------------------------------------

void LaserFans(int first, int last, int mode) {
    boss& B = ThisBoss();
    const float v = B.var[5] - 40;
    for (int b = first; b <= last; ++b) {
        const float angle = v + 5 * b;
        fLaser(b + kFanRight, static_cast<float>(B.x + 40), static_cast<float>(B.y - 10), angle, 0.5, mode);
        fLaser(b + kFanLeft, static_cast<float>(B.x - 40), static_cast<float>(B.y - 10), angle, 0.5, mode);
        fLaser(b + kFanCentre, static_cast<float>(B.x), static_cast<float>(B.y - 50), angle, 0.5, mode);
    }
}

void PatternLaserFans(float t) {
    boss& B = ThisBoss();
    Bpart& core = B.core;
    if (t > 20 && t < 100) LaserFans(0, 15, LASER_WARNING);
    if (t > 30 && t < 80 && Every(t, 10)) {
        static constexpr struct {
            float speed, angle;
        } kPairs[3] = {{10, -2}, {11, 0}, {10, 2}};
        for (const auto& p : kPairs) {
            ShootBullet(PX(core, 30, -10), PY(core, 30, -10), p.speed, p.angle, BULLET_IMG_NEEDLE_SPIN,
                        BULLET_STRAIGHT, true, 1);
            ShootBullet(PX(core, -30, -10), PY(core, -30, -10), p.speed, p.angle, BULLET_IMG_NEEDLE_SPIN,
                        BULLET_STRAIGHT, true, 1);
        }
        PlaySound(MG3SFX);
    }
    // Two streams that start pointing away from the ship and swing round both sides of it.
    if (t >= 100 && t < kCycleLength && Every(t, 2) && B.var[3] < 150) {
        const float away = B.var[5] - 180;
        const int ox = PX(core, 0, -55), oy = PY(core, 0, -55);
        for (int b = 0; b <= 17; ++b) {
            const double wobble = 2 * std::sin(static_cast<double>(b));
            const double speed = 10 - 0.5 * b;
            ShootBullet(ox, oy, speed, static_cast<float>(away + B.var[3] - wobble), BULLET_IMG_MEDIUM_SPIN,
                        BULLET_SINGLE, false, 4);
            ShootBullet(ox, oy, speed, static_cast<float>(away - B.var[3] + wobble), BULLET_IMG_MEDIUM_SPIN,
                        BULLET_SINGLE, false, 4);
        }
        B.var[3] += 7;
        PlaySound(MG3SFX);
    }
    // The outermost warning beams are not kept on and fade.
    if (t >= 100 && t < kCycleLength) LaserFans(1, 14, LASER_FIRING);
}

// ---- Pattern 1: snake fans -------------------------------------------------------------------------------

void SnakeFan(int beams, int rows, int baseTurn) {
    boss& B = ThisBoss();
    for (int b = 0; b < beams; ++b) {
        const float turn = static_cast<float>(6 * b + baseTurn);
        const double speed = 12 - 0.5 * b;
        for (int m = 0; m < rows; ++m) {
            const float delay = static_cast<float>(3 * m);
            ShootBullet(B.x, B.y - 50, speed, -turn, BULLET_IMG_MEDIUM_SPIN, BULLET_SNAKE, true, delay);
            ShootBullet(B.x, B.y - 50, speed, turn, BULLET_IMG_MEDIUM_SPIN, BULLET_SNAKE, true, delay);
        }
    }
}

// Side fans from both wings that turn a little further with every volley.
void TurningSideFans() {
    boss& B = ThisBoss();
    Bpart& core = B.core;
    PlaySound(MG4SFX);
    const float w = 18 * B.var[6];
    for (float b = 0; b <= 5; b += 1) {
        // b / 3 divides in float, as the counter is a float.
        const float slow = b / 3;
        const float fan = 24 * b;
        ShootBullet(PX(core, -50, 50), PY(core, -50, 50), 6 - slow, w - 120 - fan, BULLET_IMG_SMALL, BULLET_STRAIGHT,
                    false, 0);
        ShootBullet(PX(core, -65, 30), PY(core, -65, 30), 7 - slow, w - 125 - fan, BULLET_IMG_LARGE, BULLET_STRAIGHT,
                    false, 0);
        ShootBullet(PX(core, 50, 50), PY(core, 50, 50), 6 - slow, -w + 120 + fan, BULLET_IMG_SMALL, BULLET_STRAIGHT,
                    false, 0);
        ShootBullet(PX(core, 65, 30), PY(core, 65, 30), 7 - slow, -w + 125 + fan, BULLET_IMG_LARGE, BULLET_STRAIGHT,
                    false, 0);
    }
    B.var[6] += 1;
}

void PatternSnakeFans(float t) {
    const boss& B = ThisBoss();
    if (!(t > 20 && t < kCycleLength)) return;
    if (B.timerInt == 30) SnakeFan(8, 6, 0);
    if (B.timerInt == 100) SnakeFan(10, 6, 12);
    if (B.timerInt == 170) SnakeFan(6, 10, 24);
    if (Every(t, 17)) TurningSideFans();
}

// ---- Pattern 2: jumping rings ----------------------------------------------------------------------------

// Each jump leaves a ring of aimed bullets around the spot it left (the position of the previous frame) and
// drops falling shells from the guns.
void PatternJumpingRings(float t) {
    if (!(t > 20 && t < 170 && Every(t, 10))) return;
    boss& B = ThisBoss();
    Teleport(100, 700, 50, 200, true);
    for (int b = 0; b <= 35; ++b) {
        const double a = 10.0 * b / DEG;
        ShootBullet(static_cast<int>(B.x + 75 * std::sin(double(a))), static_cast<int>(B.y + 75 * std::cos(double(a))), 10, 0,
                    BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 30);
    }
    const int guns[3][2] = {{B.x + 40, B.y - 10}, {B.x - 40, B.y - 10}, {B.x, B.y - 50}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& g : guns) {
            const float heading = Random(0, 360);
            const float speed = Random(1, 10);
            ShootBullet(g[0], g[1], speed, heading, BULLET_IMG_LARGE, BULLET_FALLING, false, 2);
        }
    }
    PlaySound(ExfumeSFX);
}

// ---- Pattern 3: crossing doubles -------------------------------------------------------------------------

void CrossingVolley(float t) {
    boss& B = ThisBoss();
    Bpart& core = B.core;
    Bpart& dbl = Double();
    static constexpr int kGuns[4][2] = {{-55, 96}, {-65, 96}, {55, 96}, {65, 96}};
    for (int b = 0; b <= 4; ++b) {
        const double speed = 10 + 0.5 * b;
        const float delay = static_cast<float>(2 * b);
        for (const auto& g : kGuns)
            ShootBullet(PX(core, g[0], g[1]), PY(core, g[0], g[1]), speed, static_cast<float>(-b),
                        BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, delay);
        for (const auto& g : kGuns)
            ShootBullet(PX(dbl, g[0], g[1]), PY(dbl, g[0], g[1]), speed, static_cast<float>(b), BULLET_IMG_MEDIUM_SPIN,
                        BULLET_STRAIGHT, false, delay);
        ShootBullet(PX(core, 0, 0), PY(core, 0, 0), 3, t - 180, BULLET_IMG_LARGE, BULLET_BRAKE_AIM, false,
                    static_cast<float>(b));
        ShootBullet(PX(dbl, 0, 0), PY(dbl, 0, 0), 3, -180 - t, BULLET_IMG_LARGE, BULLET_BRAKE_AIM, false,
                    static_cast<float>(b));
    }
}

void CrossingNeedles() {
    Bpart& core = ThisBoss().core;
    Bpart& dbl = Double();
    static constexpr struct {
        int a, b, angle;
    } kGuns[4] = {{-50, 50, -69}, {50, 50, 61}, {-65, -30, 241}, {65, -30, 111}};
    for (int b = 0; b <= 5; ++b) {
        for (Bpart* p : {&core, &dbl})
            for (const auto& g : kGuns)
                ShootBullet(PX(*p, g.a, g.b), PY(*p, g.a, g.b), 6, static_cast<float>(2 * b + g.angle),
                            BULLET_IMG_NEEDLE_SPIN, BULLET_STRAIGHT, false, 10);
    }
    PlaySound(MG4SFX);
}

// The core crosses from the left edge and its double from the right, both firing.
void PatternCrossingDoubles(float t) {
    if (!(t > 0 && t < kCycleLength)) return;
    boss& B = ThisBoss();
    Double().sprite.SetColor(Color(100, 205, 255, 155));
    B.core.sprite.Move(3.5, 0);
    Double().offsetX -= 7;
    if (Every(t, 15)) CrossingVolley(t);
    if (Every(t, 20)) CrossingNeedles();
}

// ---- Pattern 4: tangent spiral and wavy stream -----------------------------------------------------------

void TangentSpiral() {
    boss& B = ThisBoss();
    PlaySound(MGSFX);
    static constexpr double kArms[4] = {1.57, 3.14, 4.71, 6.28};
    for (float b = 0; b <= 3; b += 1) {
        for (double o : kArms) {
            const double phi = B.var[6] / -5 + o + b / 10;
            const int px = static_cast<int>(B.x + 70 * std::sin(phi));
            const int py = static_cast<int>(B.y - 50 + 70 * std::cos(phi));
            // Square to the radius, so the arms sweep round the centre.
            const float angle = GetAngle(px, py, B.x, B.y - 50) + 90;
            ShootBullet(px, py, 6, angle, BULLET_IMG_MEDIUM_SPIN, BULLET_CURVE_CW_SLOW, false, 20);
        }
    }
    B.var[6] += 1;
}

void WavyStream() {
    boss& B = ThisBoss();
    // The speed is worked out in float; the sine of the float b / 3 in double.
    for (float b = 0; b <= 29; b += 1)
        ShootBullet(B.x, B.y - 50, 8 + b / 6, 3 * std::sin(double(b / 3)), BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true,
                    b);
}

void PatternSpiralAndStream(float t) {
    if (!(t > 60 && t < kCycleLength)) return;
    if (Every(t, 10)) TangentSpiral();
    if (Every(t, 30)) WavyStream();
}

// ---- Cycle -----------------------------------------------------------------------------------------------

void EndCycle() {
    boss& B = ThisBoss();
    BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    B.timer = 0;
    B.var[7] += 1;
    Teleport(150, 650, 50, 140, false);
    B.var[4] += 1;
    if (B.var[4] > 4) B.var[4] = 0;
    B.var[3] = 0;
    B.var[5] = AimFromCore();
    B.var[6] = 0;
    Double().offsetX = 0;
    Double().offsetY = 0;
    if (B.var[4] == 3) {
        // The crossing pattern starts from the edges: the core at the left, the double at the right.
        B.core.sprite.SetPosition(0, 100);
        CreateParticle(0, 100, 0, 0, 8, PARTICLE_RING, 1.0);
        Double().offsetX = 800;
    }
    PhaseInMark();
    if (B.var[7] >= kCyclesBeforeLeaving) BossLeaves();
}

void PhaseTwo() {
    boss& B = ThisBoss();
    B.core.sprite.Move(0, static_cast<float>(0.5 * std::sin(double(B.timer / 30))));
    if (!(B.hitFlash > 0)) B.core.sprite.SetColor(Color(255, 255, 255, 200));
    Double().sprite.SetColor(Color(255, 255, 255, 100));

    const float t = B.timer;
    switch (static_cast<int>(B.var[4])) {
        case 0: PatternLaserFans(t); break;
        case 1: PatternSnakeFans(t); break;
        case 2: PatternJumpingRings(t); break;
        case 3: PatternCrossingDoubles(t); break;
        case 4: PatternSpiralAndStream(t); break;
        default: break;
    }
    if (B.timer > kCycleLength) EndCycle();
}

// ---- Death -----------------------------------------------------------------------------------------------

void DeathSequence() {
    boss& B = ThisBoss();
    const float d = B.deathFrames;
    DeathExplosions(120, 130);
    DeathFlavour(120, 130);
    if (static_cast<int>(d) % 20 == 0) Teleport(150, 650, 50, 180, true);
    // The target circles the middle of the upper playfield on a radius that grows with the death clock.
    const float t = B.timer;
    B.MoveTo(static_cast<int>(400 + 50 * std::sin(double(aika / 40)) + d * std::cos(double(t / 6))),
             static_cast<int>(150 + 20 * std::cos(double(aika / 35)) + d * std::sin(double(t / 6))), 60);
    const float m1 = std::clamp(d, 0.f, 100.f);
    const float m2 = std::clamp(d, 0.f, 140.f);
    B.core.sprite.SetColor(Color(static_cast<std::uint8_t>(105 + m1), static_cast<std::uint8_t>(105 - m1),
                                 static_cast<std::uint8_t>(165 - m2), 255));
    if (DeathSequenceEnds()) FinalBlast(30, 255);
}

}  // namespace

void boss_script_midboss_51() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    Bpart& dbl = Double();
    const Vec2f c = B.core.sprite.GetPosition();
    dbl.sprite.SetPosition(c.x + dbl.offsetX, c.y + dbl.offsetY);
    if (B.deathFrames < 0 && B.timerInt == 60 && B.phase == 1) Appear();
    if (B.deathFrames < 0 && B.phase == 2) PhaseTwo();
    if (B.deathFrames > 0) DeathSequence();
}
