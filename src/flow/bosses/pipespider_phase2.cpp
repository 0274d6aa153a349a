// PIPESPIDER's phase 2, the long laser-and-fan phase: one 3200-frame cycle of side-gun sweeps, aimed crosses,
// socket fans, cannon blasts, rotating laser crosses from all four sockets with heavy gun bursts, a wave of
// shielded orbs and a dive. A side gun that has been shot down fires wreck fire from its mount instead.
#include <cmath>
#include <initializer_list>

#include "combat/bullet.h"
#include "combat/enemy.h"
#include "combat/laser.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/bosses/pipespider.h"

namespace pipespider {
namespace {

Bpart& Part(int k) { return ThisBoss().part[k]; }
bool Alive(int k) { return Part(k).alive == 1; }

// A 240-degree sweep of 200 bullets around the gun's facing; the left gun (sign +1) sweeps one way, the right
// gun (-1) the other.
void Sweep(int g, int sign) {
    Bpart& G = Part(g);
    const float start = static_cast<float>(G.angle - 120 * sign);
    for (int b = 0; b <= 19; ++b) {
        for (int m = 0; m <= 4; ++m) {
            ShootBullet(PointX(G, -15, 60), PointY(G, -15, 60), 3 + 1.2 * m, start + sign * (12.0 * b + 3.0 * m),
                        BULLET_IMG_LARGE, BULLET_SINGLE, false, static_cast<float>(m));
            ShootBullet(PointX(G, 15, 60), PointY(G, 15, 60), static_cast<float>(m + 9 + std::cos(3.14 * b)),
                        start + sign * 12.0 * b, BULLET_IMG_LARGE_SPIN, BULLET_SINGLE, false, static_cast<float>(m));
        }
    }
}

// In place of a lost gun's sweep: a ring of 240 bullets from its mount.
void WreckRing(int g, float t) {
    Bpart& G = Part(g);
    for (int b = 0; b <= 29; ++b)
        for (int m = 0; m <= 7; ++m)
            ShootBullet(PointX(G, 0, 0), PointY(G, 0, 0), static_cast<float>(3 + m), 12 * b + t, BULLET_IMG_LARGE,
                        BULLET_SINGLE, false, static_cast<float>(m));
}

// Seven aimed crosses from one point just off the socket's centre, which one draw of r picks.
void AimedCross(int socket, float r, double speedStep) {
    Bpart& S = Part(socket);
    const int sx = PointX(S, 0, 0), sy = PointY(S, 0, 0);
    const double u = (S.angle + 0.785) * r;
    const int py = static_cast<int>(sy + 22 * std::cos(u));
    const int px = static_cast<int>(sx + 22 * std::sin(u));
    for (int b = 0; b <= 6; ++b) {
        const double wobble = 4 * std::sin(double(b + r));
        for (int c = 0; c <= 270; c += 90)
            ShootBullet(px, py, speedStep * b + 8, wobble + c, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, true,
                        static_cast<float>(b));
    }
}

void SocketFan(int socket, float t, int sign) {
    Bpart& S = Part(socket);
    PlaySound(ExfumeSFX);
    for (int b = 0; b <= 9; ++b)
        for (int m = 0; m <= 2; ++m)
            ShootBullet(PointX(S, 0, 0), PointY(S, 0, 0), 4 + 0.5 * m, 6 * t + sign * 8 * b - sign * 4 * m,
                        BULLET_IMG_SMALL, BULLET_SINGLE, false, 11);
}

void GunPair(int g) {
    Bpart& G = Part(g);
    for (int b = 0; b <= 6; ++b) {
        ShootBullet(PointX(G, -20, 50), PointY(G, -20, 50), static_cast<float>(b + 4), static_cast<float>(G.angle),
                    BULLET_IMG_LARGE, BULLET_SINGLE, false, static_cast<float>(b));
        ShootBullet(PointX(G, 20, 50), PointY(G, 20, 50), static_cast<float>(b + 4), static_cast<float>(G.angle),
                    BULLET_IMG_LARGE, BULLET_SINGLE, false, static_cast<float>(b));
    }
}

// Braking bullets from a lost gun's mount, fanned to one side (sign +1 for the left mount).
void WreckFan(int g, int sign) {
    Bpart& G = Part(g);
    // The counter is a float: b / 10 divides in float.
    for (float b = 0; b <= 9; b += 1)
        ShootBullet(PointX(G, 0, 0), PointY(G, 0, 0), 4 + b / 10, sign * (45 - 6 * b), BULLET_IMG_LARGE_SPIN,
                    BULLET_BRAKE_AIM, false, b);
}

void BlastWithRecoil() {
    CannonBlast(5, 5, 50);
    Recoil(500);
}

// A cross of four beams on each socket, turned by half a degree per warning frame.
void LaserCrosses(int mode) {
    const boss& B = ThisBoss();
    static constexpr int kSockets[4][2] = {
        {kSocketUpperLeft, 0}, {kSocketLowerLeft, 10}, {kSocketUpperRight, 20}, {kSocketLowerRight, 30}};
    for (int b = 0; b <= 3; ++b) {
        for (const auto& s : kSockets) {
            Bpart& S = Part(s[0]);
            fLaser(s[1] + b, static_cast<float>(PointX(S, 0, 0)), static_cast<float>(PointY(S, 0, 0)),
                   0.5 * B.var[7] + 90 * b, 0.2, mode);
        }
    }
}

// The heavy salvo of a side gun: braking dashes, reversing bullets and a straight column. The left gun's is
// wider and longer.
void GunBurst(int g) {
    Bpart& G = Part(g);
    const int a = G.angle;
    const int last = g == kLeftGun ? 8 : 6;
    const int rightTurn = g == kLeftGun ? 5 : 7;
    for (int kind : {BULLET_BRAKE_DASH, BULLET_REVERSE}) {
        for (int b = kind == BULLET_BRAKE_DASH ? 1 : 0; b <= last; ++b) {
            ShootBullet(PointX(G, -20, 50), PointY(G, -20, 50), static_cast<float>(b + 4),
                        static_cast<float>(a - 5 * b), BULLET_IMG_LARGE, kind, false, static_cast<float>(b));
            ShootBullet(PointX(G, 20, 50), PointY(G, 20, 50), static_cast<float>(b + 4),
                        static_cast<float>(a + rightTurn * b), BULLET_IMG_LARGE, kind, false, static_cast<float>(b));
        }
    }
    for (int b = 0; b <= last; ++b) {
        ShootBullet(PointX(G, -10, 50), PointY(G, -10, 50), 0.5 * b + 4, static_cast<float>(a), BULLET_IMG_LARGE,
                    BULLET_BRAKE_DASH, false, static_cast<float>(b));
        ShootBullet(PointX(G, 10, 50), PointY(G, 10, 50), 0.5 * b + 4, static_cast<float>(a), BULLET_IMG_LARGE,
                    BULLET_BRAKE_DASH, false, static_cast<float>(b));
    }
}

void WreckSpiral(int g, float t, int sign) {
    Bpart& G = Part(g);
    for (int b = 1; b <= 4; ++b) {
        const float angle = sign * 3 * t;
        ShootBullet(PointX(G, 0, 0), PointY(G, 0, 0), 6, angle, BULLET_IMG_SMALL, BULLET_ACCEL, false,
                    static_cast<float>(2 * b));
        ShootBullet(PointX(G, 0, 0), PointY(G, 0, 0), 6, angle + 180, BULLET_IMG_SMALL, BULLET_ACCEL, false,
                    static_cast<float>(2 * b));
    }
}

void LaserStretch(float t) {
    boss& B = ThisBoss();
    if (t > 960 && t <= 1000) {
        B.cooldown[2] = 60;
        B.var[7] = 0;
    }
    if (!(t > 1000 && t < 1700)) return;
    if (B.cooldown[2] > 0) {
        B.var[7] += 1;
        LaserCrosses(LASER_WARNING);
    }
    if (B.cooldown[2] == 0 && t > 1120 && Alive(kLeftGun)) GunBurst(kLeftGun);
    if (t > 1120) {
        if (!Alive(kLeftGun) && Every(t, 3)) WreckSpiral(kLeftGun, t, 1);
        if (!Alive(kRightGun) && Every(t, 3)) WreckSpiral(kRightGun, t, -1);
    }
    if (B.cooldown[2] <= 0) LaserCrosses(LASER_FIRING);
    if (B.cooldown[2] < -60) {
        B.cooldown[2] = 60;
        if (t > 1120 && Alive(kRightGun)) GunBurst(kRightGun);
    }
}

void RingVolley(int socket, float t, int sign) {
    Bpart& S = Part(socket);
    for (int b = 0; b <= 5; ++b) {
        for (int m = 0; m <= 1; ++m) {
            // A float sum, rounded before the second bullet's 15 is added.
            const float angle = 60 * b + sign * t / 3;
            ShootBullet(PointX(S, 0, 0), PointY(S, 0, 0), static_cast<float>(4 + m), angle, BULLET_IMG_LARGE,
                        BULLET_SINGLE, false, 10);
            ShootBullet(PointX(S, 0, 0), PointY(S, 0, 0), static_cast<float>(4 + m), angle + 15, BULLET_IMG_LARGE,
                        BULLET_SINGLE, false, 10);
        }
    }
    PlaySound(MG3SFX);
}

void SpawnOrb(int x, int y) { SpawnEnemy(x, y, 0, 0, 999, ENEMY_ORB, 0, 0); }

void DiveAndOrbs(float t, int T) {
    boss& B = ThisBoss();
    if (t > 1820 && t < 2840 && B.var[1] < 200) B.var[1] += 5;
    if (T == 2000) SpawnOrb(B.x - 70, B.y + 100);
    if (T == 2030) SpawnOrb(B.x + 70, B.y + 100);
    if (T == 2060) SpawnOrb(B.x - 70, B.y + 140);
    if (T == 2090) SpawnOrb(B.x + 70, B.y + 140);
    // Live orbs keep the big-enemy flag set, so a new pair comes only once none is left.
    if (t > 2160 && t < 2740 && STAGE_BIG_ENEMIES_SCREEN == 0) {
        SpawnOrb(B.x + 70, B.y + 140);
        SpawnOrb(B.x - 70, B.y + 140);
    }
    if (t > 2160 && t < 2900) {
        if (Every(t, 60)) RingVolley(kSocketUpperLeft, t, 1);
        if (Every(t, 60, 30)) RingVolley(kSocketUpperRight, t, -1);
    }
    if (T == 2900) BlastWithRecoil();
    if (T == 3000) BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    if (t > 3000 && B.var[1] > 0) {
        // Rising again, guns blazing.
        B.var[1] -= 5;
        for (int g : {kLeftGun, kRightGun}) {
            const int shift = g == kLeftGun ? 0 : 1;
            Bpart& G = Part(g);
            if (Every(t, 4, 2 * shift) && Alive(g)) {
                ShootBullet(PointX(G, -15, 60), PointY(G, -15, 60), 9, static_cast<float>(G.angle), BULLET_IMG_MEDIUM_B,
                            BULLET_STRAIGHT, false, 0);
                ShootBullet(PointX(G, 15, 60), PointY(G, 15, 60), 9, static_cast<float>(G.angle), BULLET_IMG_MEDIUM_B,
                            BULLET_STRAIGHT, false, 0);
                PlaySound(MGSFX);
            }
        }
        for (int g : {kLeftGun, kRightGun}) {
            const int shift = g == kLeftGun ? 0 : 3;
            Bpart& G = Part(g);
            if (Every(t, 6, shift) && !Alive(g))
                ShootBullet(PointX(G, 0, 0), PointY(G, 0, 0), 3, 0, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false, 3);
        }
    }
    if (t > 3200) B.timer = 30;
}

}  // namespace

void PhaseTwo() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int T = B.timerInt;
    B.damageMode = t < 20 ? DAMAGE_ARMORED : DAMAGE_VULNERABLE;

    // Opening sweeps, or rings from the mounts of lost guns.
    if (T == 50 && Alive(kLeftGun)) {
        Sweep(kLeftGun, 1);
        PlaySound(CannonSFX1);
    }
    if (T == 100 && Alive(kRightGun)) {
        Sweep(kRightGun, -1);
        PlaySound(CannonSFX1);
    }
    if (T == 50 && !Alive(kLeftGun)) {
        WreckRing(kLeftGun, t);
        PlaySound(ExfumeSFX);
    }
    if (T == 100 && !Alive(kRightGun)) {
        WreckRing(kRightGun, t);
        PlaySound(ExfumeSFX);
    }

    if (t > 160 && t < 240) {
        if (Every(t, 60)) {
            PlaySound(MGSFX);
            const float r = Random(0, 8);
            AimedCross(kSocketUpperLeft, r, 1);
        }
        if (Every(t, 60, 15)) {
            const float r = Random(0, 8);
            PlaySound(MGSFX);
            AimedCross(kSocketUpperRight, r, 0.5);
        }
    }
    if (T == 240) BlastWithRecoil();

    if (t > 300 && t < 840) {
        if (t > 380 && t < 820 && Every(t, 22)) SocketFan(kSocketUpperLeft, t, 1);
        if (t > 380 && t < 820 && Every(t, 22, 11)) SocketFan(kSocketUpperRight, t, -1);
        if (Every(t, 80) && Alive(kLeftGun)) GunPair(kLeftGun);
        if (Every(t, 80, 40) && Alive(kRightGun)) GunPair(kRightGun);
        if (Every(t, 60) && !Alive(kLeftGun)) WreckFan(kLeftGun, 1);
        if (Every(t, 60, 30) && !Alive(kRightGun)) WreckFan(kRightGun, -1);
    }
    if (T == 890) BlastWithRecoil();

    LaserStretch(t);
    if (T == 1730) BlastWithRecoil();

    DiveAndOrbs(t, T);

    PhaseTimeLimit(9899, 0.62);
    if (PhaseBreakDue(0.62, true)) {
        PhaseBreak(
            3, 7000,
            BreakBursts,
            [] {
                boss& b = ThisBoss();
                b.var[0] = b.var[1] = 0;
                b.var[3] = -600;
            });
    }
}

}  // namespace pipespider
