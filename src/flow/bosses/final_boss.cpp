// BOSS_FINAL, the battleship of stage 6: far larger than the screen, its head stays above the top edge while
// the body hangs down into the playfield. It is fought piece by piece: the approach (phase 1), the left battery
// (2), the right battery (3), the rear section (4), the boss behind its barrier (5) and the boss alone (6).
// This file holds the per-frame control block, the movement of every phase with its time limit, and the
// attacks of phases 1 to 3; final_boss_phases4_6.cpp holds the rest.
#include <cmath>
#include <cstdlib>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/enemy.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/bosses/final_boss.h"
#include "flow/game/boss_dispatch.h"

using namespace final_boss;

namespace {

// The small turrets, left pair then right pair.
constexpr int kSmallTurrets[4] = {8, 9, 12, 13};
// The key parts whose hit points the HP bar adds to the boss's, in the order they fall.
constexpr int kKeyParts[3] = {kLeftBattery, kRightBattery, kRear};

// A limit of 7200 frames on each phase.
constexpr int kPhaseLimit = 7200;

// ---- Control pieces ----------------------------------------------------------------------------------------

// A battery that runs out of time is destroyed without bonus.
void ExpireKeyPart(int slot) {
    boss& B = ThisBoss();
    B.part[slot].noBonus = 1;
    B.part[slot].hp = -1;
    B.phaseFrames = 0;
}

// Phase 1: the ship approaches. Nothing can be hit; a small picture of it drifts down with the far layer
// while the ground speeds up, and a few enemies come ahead of it.
void Approach() {
    boss& B = ThisBoss();
    Bpart& mini = B.part[kMini];
    const float t = B.timer;
    const int T = B.timerInt;

    B.var[9] = 0.3;
    mini.offsetY += 0.25 * Stage.scrollSpeed;
    // Follows the view like the far parallax layer.
    mini.offsetX = static_cast<float>(ViewOffSetX - ViewOffSetX / 4);
    if (t > 1400) Stage.scrollSpeed += 0.1;
    if (t > 1220) mini.offsetY -= (t - 1220) / 50;
    if (T == 10) SpawnEnemy(200, -250, 0, 6, 910, ENEMY20, 0, 2);
    if (t > 400 && t < 600 && static_cast<int>(t) % 20 == 0) {
        // The sweep steps with the whole timer's fortieths.
        const double sweep = 250 * std::sin(double(static_cast<float>(T / 40)));
        const int y = static_cast<int>(80 * std::cos(double(t / 5)) - 300);
        SpawnEnemy(static_cast<int>(400 + sweep), y, 0, 0, 15, ENEMY_COPTER, 2, 4);
        SpawnEnemy(static_cast<int>(400 - sweep), y, 0, 0, 15, ENEMY_COPTER, 2, 4);
    }
    if (T == 500) SpawnEnemy(600, -250, 0, 6, 910, ENEMY20, 0, 2);
    if (t > 1500) {
        B.phase = 2;
        B.timer = 0;
        B.phaseFrames = 0;
        B.var[9] = 0.3;
        mini.alive = 0;
    }
}

// Phases 4 to 6 settle the head at x ~ 400, with var[0] coming to rest between `settleLow` and `settleHigh`.
void SettleMove(float settleLow, float settleHigh) {
    boss& B = ThisBoss();
    const double s = std::sin(double(B.var[1] / 40));
    B.MoveTo(static_cast<int>(850 + 20 * s - B.var[2]), static_cast<int>(B.var[0] - 1500), 80);
    if (B.var[2] > 440) B.var[2] -= 3;
    if (B.var[2] < 460) B.var[2] += 3;
    if (B.var[0] < settleLow) B.var[0] += 3;
    if (B.var[0] > settleHigh) B.var[0] -= 1;
}

// The movement of the current phase with its time limit. The blocks follow each other in phase order, so the
// frame that ends the approach also makes the first move of phase 2.
void Movement() {
    boss& B = ThisBoss();
    if (B.phase == 1) Approach();
    if (B.phase == 2) {
        const double s = std::sin(double(B.var[1] / 40));
        B.MoveTo(static_cast<int>(800 + 20 * s), static_cast<int>(B.var[0] - 1500), 60);
        B.var[0] += 3;
        if (B.var[0] > 1350) B.var[0] = 1350;
        if (B.phaseFrames > kPhaseLimit) ExpireKeyPart(kLeftBattery);
    }
    if (B.phase == 3) {
        const double s = std::sin(double(B.var[1] / 40));
        B.MoveTo(static_cast<int>(800 + 20 * s - B.var[2]), static_cast<int>(B.var[0] - 1500), 80);
        B.var[2] += 3;
        if (B.var[2] > 800) B.var[2] = 800;
        if (B.var[0] < 1350) B.var[0] = 1350;
        if (B.phaseFrames > kPhaseLimit) ExpireKeyPart(kRightBattery);
    }
    if (B.phase == 4) {
        SettleMove(1140, 1150);
        if (B.phaseFrames > kPhaseLimit) ExpireKeyPart(kRear);
    }
    if (B.phase == 5) {
        SettleMove(1490, 1510);
        // The break follows in the same frame, paying nothing.
        if (PhaseTimeLimit(kPhaseLimit, 0.5)) B.phaseFrames = 0;
    }
    if (B.phase == 6) {
        SettleMove(1490, 1510);
        if (LastPhaseTimeLimit(kPhaseLimit)) B.phaseFrames = 0;
    }
}

void AimSmallTurrets() {
    boss& B = ThisBoss();
    for (int k : kSmallTurrets) {
        Bpart& p = B.part[k];
        Pt pos = PosOf(p);
        p.sprite.SetRotation(GetAngle(pos.x, pos.y, static_cast<int>(B.aimX), static_cast<int>(B.aimY)));
    }
}

// Angular distance between two headings in whole degrees, 0..180.
int AngularDistance(float a, float b) { return 180 - std::abs(std::abs(static_cast<int>(a - b)) - 180); }

// A battery turns toward the ship by `rate` degrees a frame, the shorter way round, and rests within 2 degrees.
void TurnBattery(Bpart& p, float rate) {
    Pt pos = PosOf(p);
    Vec2f ship = Player.sprite.GetPosition();
    const float c = Global_Angle(p.sprite.GetRotation());
    const float g = Global_Angle(GetAngle(pos.x, pos.y, static_cast<int>(ship.x), static_cast<int>(ship.y)));
    const int d = AngularDistance(c, g);
    if (d <= 2) return;
    const float c2 = Global_Angle(p.sprite.GetRotation() + d);
    p.sprite.Rotate(AngularDistance(c2, g) == 0 ? rate : -rate);
}

void PlaceParts() {
    boss& B = ThisBoss();
    Vec2f core = B.core.sprite.GetPosition();
    for (int k = 0; k <= 20; ++k) {
        Bpart& p = B.part[k];
        p.sprite.SetPosition(core.x + p.offsetX, core.y + p.offsetY);
    }
}

// ---- Shared attacks of the two batteries -------------------------------------------------------------------

// The small turrets' beams from their muzzles, twice in a cycle; the aim point freezes so they stay put.
void SmallTurretLasers(int slot20Part, int slot21Part) {
    boss& B = ThisBoss();
    const float t = B.timer;
    auto beam = [&B](int slot, int k, int mode) {
        Bpart& p = B.part[k];
        if (p.alive != 1) return;
        Pt o = At(p, 0, 40);
        fLaser(slot, static_cast<float>(o.x), static_cast<float>(o.y), Facing(p), 0.6, mode);
    };
    if (t > 1150 && t < 1200) beam(20, slot20Part, LASER_WARNING);
    if (t > 1190 && t < 1240) beam(21, slot21Part, LASER_WARNING);
    if (t >= 1200 && t < 1300) beam(20, slot20Part, LASER_FIRING);
    if (t >= 1240 && t < 1340) beam(21, slot21Part, LASER_FIRING);
    if (t >= 1190 && t < 1370) B.aimTracking = 0;
    if (t > 1550 && t < 1600) beam(20, slot20Part, LASER_WARNING);
    if (t > 1590 && t < 1640) beam(21, slot21Part, LASER_WARNING);
    if (t >= 1600 && t < 1700) beam(20, slot20Part, LASER_FIRING);
    if (t >= 1640 && t < 1740) beam(21, slot21Part, LASER_FIRING);
    if (t >= 1590 && t < 1750) B.aimTracking = 0;
}

// Twin fans from the small turrets; a destroyed turret's wreck fires single aimed shots instead.
// `upper` fires on (int)t mod 24 = 0 and its wreck swings by sine, `lower` on 12 and by cosine.
void SmallTurretFans(int upper, int lower) {
    boss& B = ThisBoss();
    const float t = B.timer;
    if (!(t > 850 && t < 1150)) return;
    const int it = static_cast<int>(t);
    Bpart& up = B.part[upper];
    Bpart& low = B.part[lower];
    for (float j = 0; j < 2; j += 1)
        for (float k = 0; k < 3; k += 1) {
            const int a = static_cast<int>(16 * j - 8);
            if (it % 24 == 0 && up.alive == 1) {
                Pt o = At(up, a, 50);
                ShootBullet(o.x, o.y, 8, Facing(up), BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 2 * k + 2);
            }
            if (it % 24 == 12 && low.alive == 1) {
                Pt o = At(low, a, 50);
                ShootBullet(o.x, o.y, 8, Facing(low), BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 2 * k + 2);
            }
        }
    if (it % 15 == 0) {
        if (low.alive == 0) {
            Pt o = At(low, 0, 0);
            ShootBullet(o.x, o.y, 9, 4 * std::cos(double(t / 10)), BULLET_IMG_SMALL, BULLET_SINGLE, true, 5);
        }
        if (up.alive == 0) {
            Pt o = At(up, 0, 0);
            ShootBullet(o.x, o.y, 9, 4 * std::sin(double(t / 10)), BULLET_IMG_SMALL, BULLET_SINGLE, true, 5);
        }
    }
}

// Three interleaved fans from the battery's cannon, then a ring of braking bullets.
void BatteryBarrage(int slot) {
    Bpart& p = ThisBoss().part[slot];
    PlaySound(ExfumeSFX);
    const float r = Facing(p);
    for (float j = 0; j < 5; j += 1) {
        const double wobble = std::cos(3.14 * j);
        for (float k = 0; k < 6; k += 1) {
            const float a = r - 120 + 40 * k + 5 * j;
            Pt o = At(p, 0, 70);
            ShootBullet(o.x, o.y, static_cast<float>(8 - wobble), a, BULLET_IMG_LARGE, BULLET_SINGLE, false, 25);
            o = At(p, 0, 70);
            ShootBullet(o.x, o.y, static_cast<float>(7 - wobble), a, BULLET_IMG_LARGE_SPIN, BULLET_SINGLE, false, 5);
        }
        for (float k = 0; k < 7; k += 1) {
            const float a = r - 140 + 40 * k + 5 * j;
            Pt o = At(p, 0, 70);
            ShootBullet(o.x, o.y, static_cast<float>(6 + wobble), a, BULLET_IMG_LARGE, BULLET_SINGLE, false, 15);
        }
    }
    for (float j = 0; j < 30; j += 1) {
        Pt o = At(p, 0, 0);
        ShootBullet(o.x, o.y, 4, r + 12 * j, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_AIM, false, 10);
    }
}

// A fan of eight thin beams from the battery, each beam 5 frames after the previous one: warning lines for
// 50 frames from `from` + 5j, then beams from `from` + 5j until `until`.
void ArmBatteryBeam(Bpart& p, int n, int mode) {
    Pt right = At(p, 7 * n, 50 + 2 * n);
    Pt left = At(p, -7 * n, 50 + 2 * n);
    fLaser(10 + n, static_cast<float>(right.x), static_cast<float>(right.y), Facing(p), 0.2, mode);
    fLaser(20 + n, static_cast<float>(left.x), static_cast<float>(left.y), Facing(p), 0.2, mode);
}

void WarnBatteryBeams(int slot, float from) {
    boss& B = ThisBoss();
    const float t = B.timer;
    for (int n = 0; n < 4; ++n)
        if (t > from + 5 * n && t < from + 50 + 5 * n) ArmBatteryBeam(B.part[slot], n, LASER_WARNING);
}

void FireBatteryBeams(int slot, float from, float until) {
    boss& B = ThisBoss();
    const float t = B.timer;
    for (int n = 0; n < 4; ++n)
        if (t > from + 5 * n && t < until) ArmBatteryBeam(B.part[slot], n, LASER_FIRING);
}

// ---- Phase 2: the left battery -----------------------------------------------------------------------------

// Two wide beams from above, then a fan beside each.
void PhaseTwoOpening() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int T = B.timerInt;
    if (T == 4) {
        SpawnEnemy(300, -200, 0, 0, 450, ENEMY10, 2, 2);
        SpawnEnemy(200, -450, 0, 0, 450, ENEMY10, 2, 2);
        SpawnEnemy(150, -700, 0, 0, 450, ENEMY10, 2, 2);
    }
    if (T == 49) {
        float first = Random(-20, 20);
        B.var[4] = first;
        float second = Random(-20, 20);
        B.var[5] = second;
    }
    if (t > 50 && t < 100) {
        fLaser(10, 400, -200, B.var[4], 3, LASER_WARNING);
        fLaser(11, 600, -200, B.var[5], 3, LASER_WARNING);
    }
    auto fan = [](int x, float around) {
        for (float j = 0; j < 7; j += 1)
            for (float k = 0; k < 5; k += 1) {
                ShootBullet(x, -50, 10, around + 4 + 8 * j + 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false,
                            5 * k);
                ShootBullet(x, -50, 10, around - 4 - 8 * j - 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false,
                            5 * k);
            }
    };
    if (T == 120) fan(400, B.var[4]);
    if (T == 160) fan(600, B.var[5]);
    if (t > 100 && t < 220) {
        fLaser(10, 400, -200, B.var[4], 3, LASER_FIRING);
        fLaser(11, 600, -200, B.var[5], 3, LASER_FIRING);
    }
}

// Eight spokes sweeping back and forth, each with a trailing line that grows every 46 frames.
void SpokeVolley(double S) {
    boss& B = ThisBoss();
    if (B.cooldown[3] < 0) {
        B.var[7] += 1;
        B.cooldown[3] = 45;
    }
    PlaySound(MG4SFX);
    if (B.var[7] < 1) B.var[7] = 1;
    if (B.var[7] > 6) B.var[7] = 6;
    Bpart& p = B.part[kLeftBattery];
    for (float j = 0; j < 8; j += 1) {
        // The spoke's heading stays double: a + 1.5 and a - 1.5 are taken before any rounding.
        const double a = S + 45 * j;
        Pt o = At(p, 0, 0);
        ShootBullet(o.x, o.y, 10, a, BULLET_IMG_LARGE, BULLET_SINGLE, false, 1);
        ShootBullet(o.x, o.y, 10.15, a + 1.5, BULLET_IMG_LARGE, BULLET_SINGLE, false, 1);
        ShootBullet(o.x, o.y, 10.15, a - 1.5, BULLET_IMG_LARGE, BULLET_SINGLE, false, 1);
        ShootBullet(o.x, o.y, 10.3, a, BULLET_IMG_LARGE, BULLET_SINGLE, false, 1);
        for (float k = 0; k < B.var[7]; k += 1)
            ShootBullet(o.x, o.y, 10, a, BULLET_IMG_SMALL, BULLET_SINGLE, false, 3 * k + 4);
    }
}

void LeftBatteryAttacks() {
    boss& B = ThisBoss();
    Bpart& p = B.part[kLeftBattery];
    const float t = B.timer;
    const int T = B.timerInt;
    const int it = static_cast<int>(t);
    const double S = 65 * std::asin(std::sin(double(t / 45)));

    if (T == 400) {
        B.var[7] = 1;
        B.cooldown[3] = 30;
        B.var[9] = 0.3;
    }
    if (t > 400 && t < 850 && it % 9 == 0) SpokeVolley(S);
    if (t > 400 && t < 1100 && it % 9 == 0) {
        for (float j = 0; j < 8; j += 1) {
            Pt o = At(p, 0, 0);
            ShootBullet(o.x, o.y, 10, S + 45 * j + 23, BULLET_IMG_LARGE_SPIN, BULLET_SINGLE, false, 1);
        }
    }
    if (T == 1099) B.var[6] = 0;
    if (t >= 1100 && t < 1300 && it % 9 == 0) {
        B.var[6] += 1;
        if (B.var[6] > 16) B.var[6] = 16;
        PlaySound(MG4SFX);
        for (float j = 0; j < 8; j += 1) {
            Pt o = At(p, 0, 0);
            ShootBullet(o.x, o.y, 11 - B.var[6] / 3, S + 45 * j + 22, BULLET_IMG_LARGE_SPIN, BULLET_SINGLE, false,
                        11);
        }
    }
    SmallTurretLasers(9, 8);
    SmallTurretFans(9, 8);
    if (t > 1000 && t < 1800) {
        B.var[9] = 1;
        // Counter-rotating pairs from both sides of the battery.
        if (t > 1350 && it % 7 == 0) {
            const float r = Facing(p);
            const Pt right = At(p, 50, 0), left = At(p, -50, 0);
            for (float j = 0; j < 3; j += 1) {
                const double down = r + 120 * j - 1.3 * t, up = r + 120 * j + 1.3 * t;
                ShootBullet(right.x, right.y, 6, down, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 7);
                ShootBullet(left.x, left.y, 6, up, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 7);
                ShootBullet(right.x, right.y, 6.3, down, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 7);
                ShootBullet(left.x, left.y, 6.3, up, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 7);
            }
        }
    }
    if (t > 1100 && t < 1600 && it % 70 == 0) {
        // Cannon volleys: two fans of five at different speeds, and one of seven between them.
        PlaySound(CannonSFX1);
        const float r = Facing(p);
        for (float j = 0; j < 5; j += 1) {
            const double wobble = 0.1 * std::cos(3.14 * j);
            for (float k = 0; k < 5; k += 1) {
                const float a = r - 60 + 20 * k + 2 * j;
                Pt o = At(p, 0, 70);
                ShootBullet(o.x, o.y, static_cast<float>(9 + wobble), a, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false,
                            5);
                ShootBullet(o.x, o.y, static_cast<float>(7 + wobble), a, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false,
                            25);
            }
            for (float k = 0; k < 7; k += 1) {
                const float a = r - 70 + 20 * k + 2 * j;
                Pt o = At(p, 0, 70);
                ShootBullet(o.x, o.y, static_cast<float>(8 - wobble), a, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false,
                            15);
            }
        }
    }
    if (t > 1800 && t < 2300 && it % 50 == 0) BatteryBarrage(kLeftBattery);
    if (t > 1700 && t < 1900) WarnBatteryBeams(kLeftBattery, 1730);
    if (t > 1700 && t < 1900) {
        // The battery turns slowly while its beams fire.
        B.var[9] = 0.3;
        FireBatteryBeams(kLeftBattery, 1780, 1860);
    }
}

void PhaseTwo() {
    PhaseTwoOpening();
    KeyPartPhase(kLeftBattery, LeftBatteryAttacks, 3, 2380, 390);
}

// ---- Phase 3: the right battery ----------------------------------------------------------------------------

// A rising ring; while the ring is low the battery holds still and fires braking fans and needle sprays.
void RisingRing() {
    boss& B = ThisBoss();
    Bpart& p = B.part[kRightBattery];
    const int it = static_cast<int>(B.timer);
    B.var[5] += 3;
    if (it % 8 == 0) {
        PlaySound(MG4SFX);
        for (float j = 0; j < 10; j += 1) {
            Pt o = At(p, 0, 0);
            ShootBullet(o.x, o.y, 8, B.var[5] + 18 * j, BULLET_IMG_LARGE, BULLET_SINGLE, false, 10);
        }
    }
    B.var[9] = 0.3;
    if (B.var[5] < 170) {
        B.var[9] = 0;
        if (it % 6 == 0) {
            PlaySound(MG2SFX);
            const float r = Facing(p);
            if (B.var[5] > 50) {
                for (float j = 0; j < 3; j += 1) {
                    Pt o = At(p, 0, 70);
                    ShootBullet(o.x, o.y, 5, r - 63 + 60 * j, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false, 10);
                    ShootBullet(o.x, o.y, 5, r - 57 + 60 * j, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false, 10);
                }
            }
            for (float j = 0; j < 2; j += 1)
                for (float k = 0; k < 5; k += 1) {
                    Pt o = At(p, 0, 70);
                    ShootBullet(o.x, o.y, 9 + k / 3, r - 36 - 45 * j - 3 * k, BULLET_IMG_NEEDLE_SPIN, BULLET_STRAIGHT,
                                false, 10);
                    ShootBullet(o.x, o.y, 9 + k / 3, r + 36 + 45 * j + 3 * k, BULLET_IMG_NEEDLE_SPIN, BULLET_STRAIGHT,
                                false, 10);
                }
        }
    }
    if (B.var[5] > 360) B.var[5] = 0;
}

// A rotating aimed triple stream, and straight double streams while it winds down.
void TripleStream() {
    boss& B = ThisBoss();
    Bpart& p = B.part[kRightBattery];
    const int it = static_cast<int>(B.timer);
    if (B.cooldown[3] < 0) B.cooldown[3] = 180;
    if (B.cooldown[3] >= 80 && it % 6 == 0) {
        for (float j = 0; j < 11; j += 1) {
            const double a = 90 + 1.5 * (B.cooldown[3] - 180);
            const double v = 3 + 0.8 * j;
            Pt o = At(p, 0, 0);
            ShootBullet(o.x, o.y, v, a, BULLET_IMG_LARGE, BULLET_SINGLE, true, 10);
            ShootBullet(o.x, o.y, v, a + 120, BULLET_IMG_LARGE, BULLET_SINGLE, true, 10);
            ShootBullet(o.x, o.y, v, a - 120, BULLET_IMG_LARGE, BULLET_SINGLE, true, 10);
        }
    }
    if (B.cooldown[3] < 100 && it % 10 == 0) {
        for (float j = 0; j < 11; j += 1) {
            Pt right = At(p, 8, 70);
            ShootBullet(right.x, right.y, 3 + 0.8 * j, Facing(p), BULLET_IMG_LARGE_SPIN, BULLET_SINGLE, false, 10);
            Pt left = At(p, -8, 70);
            ShootBullet(left.x, left.y, 3 + 0.8 * j, Facing(p), BULLET_IMG_LARGE_SPIN, BULLET_SINGLE, false, 10);
        }
    }
}

void RightBatteryAttacks() {
    boss& B = ThisBoss();
    Bpart& p = B.part[kRightBattery];
    const float t = B.timer;
    const int T = B.timerInt;
    const int it = static_cast<int>(t);

    if (T == 400) {
        B.var[9] = 0.3;
        B.var[5] = 0;
    }
    if (t > 400 && t < 1000) RisingRing();
    if (T == 1000) B.var[9] = 1;
    if (t > 1050 && t < 1750) TripleStream();
    if (T == 1800) {
        PlaySound(ExfumeSFX);
        const float r = Facing(p);
        for (float j = 0; j < 30; j += 1)
            for (float k = 0; k < 5; k += 1) {
                Pt o = At(p, 0, 0);
                ShootBullet(o.x, o.y, 2 + 0.6 * k, r + 12 * j, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_AIM, false,
                            5 + 5 * k);
            }
    }
    if (t > 1820 && t < 2300 && it % 50 == 0) BatteryBarrage(kRightBattery);
    SmallTurretLasers(13, 12);
    SmallTurretFans(13, 12);
    if (t > 820 && t < 1000) WarnBatteryBeams(kRightBattery, 830);
    if (t > 870 && t < 1000) FireBatteryBeams(kRightBattery, 880, 960);
}

void PhaseThree() { KeyPartPhase(kRightBattery, RightBatteryAttacks, 4, 2380, 390); }

}  // namespace

void boss_script_final() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;

    B.aimTracking = 1;
    B.damageMode = DAMAGE_VULNERABLE;
    if ((B.phase == 3 || B.phase == 4) && B.phaseFrames <= 289) B.damageMode = DAMAGE_ARMORED;

    // The HP bar counts the three key parts with the boss, so its ticks mark their losses.
    for (int k : kKeyParts) {
        hpbarlenght += B.part[k].maxHp;
        hpbarlenght2 += B.part[k].hp;
    }

    B.var[1] += 1;
    Movement();
    AimSmallTurrets();
    TurnBattery(B.part[kLeftBattery], B.var[9]);
    TurnBattery(B.part[kRightBattery], B.var[9]);
    for (int k : kSmallTurrets) DestroyPartNow(B.part[k], 5000, 300, true);
    for (int k : kKeyParts) KeyPartStep(k);
    PlaceParts();

    if (B.deathFrames < 0) {
        // Only the piece of the current phase can be hit; the phase scripts open it again.
        B.part[kRear].hittable = false;
        if (B.phase <= 5) B.hitBox.hittable = false;
        if (B.phase == 2) PhaseTwo();
        if (B.phase == 3) PhaseThree();
        if (B.phase == 4) PhaseFour();
        if (B.phase == 5) PhaseFive();
        if (B.phase == 6) PhaseSix();
    }
    if (B.deathFrames > 0) DeathBlock();
}
