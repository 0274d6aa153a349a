// BOSS_FINAL, second half: the rear section (phase 4), the guns behind the barrier (phase 5) and the boss alone
// (phase 6); the drawn-out destruction of the three key parts whose loss moves the fight on; and the 400-frame
// death, at whose end the hidden last boss may leave the wreck.
#include <cmath>
#include <cstdint>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/bosses/final_boss.h"

namespace final_boss {

namespace {

// ---- Phase 4: the rear section -----------------------------------------------------------------------------

// The rear section's guns, as local points.
constexpr int kGunA[2] = {-38, -60};
constexpr int kGunB[2] = {32, 58};
constexpr int kGunC[2] = {-34, 42};
constexpr int kGunD[2] = {34, -25};
constexpr int kGunE[2] = {-36, 42};

// Converts a gun's local point through At, so each gun follows the rear section's movement and
// rotation.
Pt RearGun(const int (&g)[2]) { return At(ThisBoss().part[kRear], g[0], g[1]); }

// An aimed cloud of easing bullets from a jittered point around gun D.
void RearCloud() {
    Bpart& p = ThisBoss().part[kRear];
    PlaySound(ExfumeSFX);
    for (float j = 0; j < 22; j += 1) {
        float dy = Random(-50, 50);
        float dx = Random(-50, 50);
        // The jitter of up to 50 pixels per axis is added before truncation, unlike At, which
        // truncates first.
        const int x = static_cast<int>(p.GP(kGunD[0], kGunD[1], GP_X) + dx);
        const int y = static_cast<int>(p.GP(kGunD[0], kGunD[1], GP_Y) + dy);
        // The 22 bullets take delays of 20, 24, … 104 (the last argument, called delay elsewhere
        // in this file), so the cloud leaves one bullet at a time.
        ShootBullet(x, y, 12, 0, BULLET_IMG_LARGE, BULLET_EASE_IN, true, 4 * j + 20);
    }
}

// Accelerating aimed salvos: every cycle of 181 frames the cooldown dips below 0 for 30 frames.
void RearSalvos(float t) {
    boss& B = ThisBoss();
    // The reset runs before the time window is checked, so the cooldown cycle keeps turning
    // outside frames 550 to 1500.
    if (B.cooldown[2] < -30) B.cooldown[2] = 150;
    if (!(t > 550 && t < 1500)) return;
    if (!(B.cooldown[2] < 0 && static_cast<int>(t) % 3 == 0)) return;
    // Speed rises as the cooldown goes further below zero: a cooldown of -3 gives 7, and -30 gives
    // 16.
    const float v = 6 - B.cooldown[2] / 3;
    struct Shot {
        int a, b;
        float angle;
    };
    // Four shots from points along the part's axis at local heights -20, -20, -40 and -60, spread
    // from -3 to +3 degrees about the aim.
    static constexpr Shot kShots[] = {{0, -20, -3}, {0, -20, -1}, {0, -40, 1}, {0, -60, 3}};
    for (const Shot& s : kShots) {
        Pt o = At(B.part[kRear], s.a, s.b);
        ShootBullet(o.x, o.y, v, s.angle, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, true, 15);
    }
}

void RearAttacks() {
    boss& B = ThisBoss();
    // t is the float timer, T its integer copy used for one-off events, and it the truncated timer
    // used for cadences.
    const float t = B.timer;
    const int T = B.timerInt;
    const int it = static_cast<int>(t);

    // Set on every frame of the phase, so the rear section can be damaged for as long as phase 4
    // lasts.
    B.part[kRear].hittable = true;
    // The equality on T spawns each of the two ENEMY10s once, above the screen at y = -200.
    if (T == 10) SpawnEnemy(600, -200, 0, 0, 450, ENEMY10, 2, 2);
    if (T == 90) SpawnEnemy(200, -200, 0, 0, 450, ENEMY10, 2, 2);
    if (t > 300 && t < 1550 && it % 7 == 0)
        for (float j = 0; j < 9; j += 1) {
            Pt o = RearGun(kGunA);
            // Nine needles at speeds 9 down to 4.2, 6 degrees apart; the -1.5t term turns the fan
            // 1.5 degrees per frame.
            ShootBullet(o.x, o.y, 9 - 0.6 * j, 6 * j - 1.5 * t, BULLET_IMG_NEEDLE_SPIN, BULLET_SINGLE, false, 15);
        }
    if (t > 400 && t < 1550 && it % 7 == 0)
        for (float j = 0; j < 6; j += 1) {
            Pt o = RearGun(kGunB);
            // Gun B's fan turns the other way (+1.5t), with six needles at speeds 9 down to 5.25,
            // 9 degrees apart.
            ShootBullet(o.x, o.y, 9 - 0.75 * j, 1.5 * t - 9 * j + 170, BULLET_IMG_NEEDLE_SPIN, BULLET_SINGLE, false,
                        15);
        }
    if (t > 500 && t < 1550 && it % 9 == 0) {
        Pt o = RearGun(kGunC);
        // Two opposite bullets whose angle equals the timer, so consecutive pairs, 9 frames apart,
        // are 9 degrees apart.
        ShootBullet(o.x, o.y, 7, t, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 10);
        ShootBullet(o.x, o.y, 7, t + 180, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 10);
    }
    if (t > 200 && t < 1000 && it % 100 == 0) RearCloud();
    if (t > 1000 && t < 1500 && it % 100 == 0) {
        PlaySound(ExfumeSFX);
        for (float j = 0; j < 8; j += 1) {
            const float a = 15 * j - 60;
            // 0.3925 times j runs along a half sine, so speeds swell from 6 up to 7 at j = 4 and
            // fall back to about 6.4 at j = 7.
            const float v = static_cast<float>(std::sin(0.3925 * j) + 6);
            Pt o = RearGun(kGunD);
            // Each of the eight angles (-60 to 45 degrees, 15 apart) is fired three times with
            // delays 5, 15 and 25, giving 24 bullets per volley.
            for (double delay : {5.0, 15.0, 25.0})
                ShootBullet(o.x, o.y, v, a, BULLET_IMG_LARGE, BULLET_BRAKE_DASH, true, delay);
        }
    }
    // Called on every frame of the phase, not only inside its window, so its cooldown reset keeps
    // working.
    RearSalvos(t);
    if (t > 1550 && t < 2000) {
        // Four 20-way rings in turn, one every 10 frames.
        for (float j = 0; j < 20; j += 1) {
            // The residues 0, 10, 20 and 30 pick guns A, E, B and D in that order; A's ring turns
            // with +t, D's with -t, and B and E fire fixed aimed rings.
            if (it % 40 == 0) {
                Pt o = RearGun(kGunA);
                ShootBullet(o.x, o.y, 9, t + 18 * j, BULLET_IMG_LARGE, BULLET_SINGLE, false, 15);
            }
            if (it % 40 == 30) {
                Pt o = RearGun(kGunD);
                ShootBullet(o.x, o.y, 9, 18 * j - t, BULLET_IMG_LARGE, BULLET_SINGLE, false, 10);
            }
            if (it % 40 == 20) {
                Pt o = RearGun(kGunB);
                ShootBullet(o.x, o.y, 9, 18 * j, BULLET_IMG_LARGE, BULLET_SINGLE, true, 10);
            }
            if (it % 40 == 10) {
                Pt o = RearGun(kGunE);
                ShootBullet(o.x, o.y, 9, 18 * j, BULLET_IMG_LARGE, BULLET_SINGLE, true, 10);
            }
        }
    }
    if (t > 2000 && t < 2400 && it % 20 == 0)
        for (float j = 0; j < 5; j += 1)
            for (float k = 0; k < 7; k += 1) {
                Pt a = RearGun(kGunA);
                // Every 20 frames, each of guns A and D fires five directions 18 degrees apart (A
                // toward negative angles, D toward positive ones), and each direction gets seven
                // bullets with delays of 4 to 16.
                ShootBullet(a.x, a.y, 8, -18 * j, BULLET_IMG_SMALL, BULLET_ACCEL, false, 2 * k + 4);
                Pt d = RearGun(kGunD);
                ShootBullet(d.x, d.y, 8, 18 * j, BULLET_IMG_SMALL, BULLET_ACCEL, false, 2 * k + 4);
            }
    if (t > 2000 && t < 2600 && it % 20 == 0) {
        Pt a = RearGun(kGunA);
        // Overlaps the previous pattern and outlasts it until frame 2600.
        ShootBullet(a.x, a.y, 10, 0, BULLET_IMG_LARGE, BULLET_STRAIGHT, true, 10);
        Pt d = RearGun(kGunD);
        ShootBullet(d.x, d.y, 10, 0, BULLET_IMG_LARGE, BULLET_STRAIGHT, true, 10);
    }
    if (t > 2050 && t < 2640)
        for (float j = 0; j < 8; j += 1) {
            // cos(3.14 j) is about +1 or -1 in turn, so the eight bullets alternate between speeds
            // of about 7.5 and 6.5.
            const float v = static_cast<float>(7 + 0.5 * std::cos(3.14 * j));
            // Gun E fires at residue 0 and gun B at residue 50, each an 8-way spread from 100 to
            // 240 degrees.
            if (it % 100 == 0) {
                Pt o = RearGun(kGunE);
                ShootBullet(o.x, o.y, v, 20 * j + 100, BULLET_IMG_LARGE_SPIN, BULLET_SPLIT_EDGE, true, 4);
            }
            if (it % 100 == 50) {
                Pt o = RearGun(kGunB);
                ShootBullet(o.x, o.y, v, 20 * j + 100, BULLET_IMG_LARGE_SPIN, BULLET_SPLIT_EDGE, true, 4);
            }
        }
}

// ---- Phase 5: behind the barrier ---------------------------------------------------------------------------

// The guns sit around the head: upper pair at (x +- 175, y + 130), lower pair at (x +- 175, y + 170).
void BarrierSweeps(float t, double A) {
    boss& B = ThisBoss();
    PlaySound(MG4SFX);
    // The upper and lower gun pairs sit 175 pixels to each side of the boss centre.
    const int xr = B.x + 175, xl = B.x - 175, yUp = B.y + 130, yLow = B.y + 170;
    for (float j = 0; j < 3; j += 1) {
        // c is 0, 0.5 and about 0 for j = 0, 1 and 2, so the three bullets fly at 8, 8.5 and 8, at
        // -2, 0 and +2 degrees.
        const double c = std::fabs(0.5 * std::sin(1.57 * j));
        ShootBullet(xr, yUp, 8 + c, 75 * A - 2 + 2 * j, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 5);
        // asin(sin(-x)) equals -asin(sin x), so the left gun sweeps as the mirror of the right
        // one; 75 times the triangle wave A swings about ±118 degrees, with a period of about 188
        // frames.
        ShootBullet(xl, yUp, 8 + c, 75 * std::asin(std::sin(double(t / -30))) - 2 + 2 * j, BULLET_IMG_MEDIUM_B,
                    BULLET_STRAIGHT, true, 5);
    }
    // The caller runs sweeps until frame 1080, so only the final 80 frames lack these diagonal
    // streams.
    if (t < 1000)
        for (float j = 0; j < 6; j += 1) {
            const double v = 11 - 0.6 * j;
            // Six bullets per direction, at speeds 11 down to 8 and delays 2 to 12, form a line in
            // each of four mirrored diagonals.
            const float delay = 2 * j + 2;
            ShootBullet(xr, yLow, v, 75 * A + 45, BULLET_IMG_LARGE, BULLET_STRAIGHT, true, delay);
            ShootBullet(xl, yLow, v, -75 * A + 45, BULLET_IMG_LARGE, BULLET_STRAIGHT, true, delay);
            ShootBullet(xr, yUp, v, 75 * A - 45, BULLET_IMG_LARGE, BULLET_STRAIGHT, true, delay);
            ShootBullet(xl, yUp, v, -75 * A - 45, BULLET_IMG_LARGE, BULLET_STRAIGHT, true, delay);
        }
}

// Ten-way rings from one pair of guns, faster as the phase goes on.
void BarrierRings(int gy, double A, float turn) {
    boss& B = ThisBoss();
    PlaySound(MG3SFX);
    for (float j = 0; j < 3; j += 1)
        for (float k = 0; k < 10; k += 1) {
            const double c = std::fabs(0.5 * std::sin(1.57 * j));
            // PhaseFive ramps var[3] from 0 up to 300, so ring speed grows by up to 3.
            const float v = 5 + c + B.var[3] / 100;
            // k times 36 spaces ten spokes around a full circle; j adds a triple of bullets at -2,
            // 0 and +2 degrees; turn shifts the second ring half a spoke.
            ShootBullet(B.x + 175, gy, v, 75 * A - 2 + 2 * j + 36 * k + turn, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT,
                        false, 5);
            ShootBullet(B.x - 175, gy, v, -75 * A - 2 + 2 * j + 36 * k + turn, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT,
                        false, 5);
        }
}

// Aimed twin streams from below the head, speeding up and slowing again with the cooldown.
void BarrierStreams(float t) {
    boss& B = ThisBoss();
    // Once the cooldown drops below -50 it jumps back to 60, so each burst runs from 0 down to
    // -50.
    if (B.cooldown[3] < -50) B.cooldown[3] = 60;
    if (!(B.cooldown[3] <= 0 && static_cast<int>(t) % 3 == 0)) return;
    for (float j = 0; j < 3; j += 1) {
        // At a cooldown of 0 the three speeds are 2 to about 2.7; at -50 they are 14.5 to about
        // 15.2.
        const double v = 2 + 0.25 * std::fabs(B.cooldown[3]) + j / 3;
        // The stream pairs start 77, 90 and 103 pixels to each side, 185 to 195 pixels below the
        // centre.
        const int dx = static_cast<int>(77 + 13 * j), y = static_cast<int>(B.y + 185 + 5 * j);
        ShootBullet(B.x - dx, y, v, 2 * j - 2, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 5);
        ShootBullet(B.x + dx, y, v, 2 * j - 2, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, true, 5);
    }
    PlaySound(MGSFX);
}

// Side-firing bullets swaying around straight down and straight up, with big cannon spirals later on.
void BarrierSideFire(float t) {
    boss& B = ThisBoss();
    const int it = static_cast<int>(t);
    // W sways ±20 degrees and is 0 at frame 1800, where the caller's window opens.
    const double W = 20 * std::sin(double((t - 1800) / 60));
    const int xr = B.x + 175, xl = B.x - 175, yUp = B.y + 130, yLow = B.y + 170;
    // The lower guns fire around 180 degrees and the upper guns around 0; the four kinds are
    // passed in slot order: right-lower, left-lower, right-upper, left-upper.
    auto volley = [&](int kindNeg, int kindPos, int kindPos2, int kindNeg2) {
        ShootBullet(xr, yLow, 8, W + 180, BULLET_IMG_LARGE_SPIN, kindNeg, false, 7);
        ShootBullet(xl, yLow, 8, W + 180, BULLET_IMG_LARGE_SPIN, kindPos, false, 7);
        ShootBullet(xr, yUp, 8, W, BULLET_IMG_LARGE_SPIN, kindPos2, false, 7);
        ShootBullet(xl, yUp, 8, W, BULLET_IMG_LARGE_SPIN, kindNeg2, false, 7);
    };
    if (it % 18 == 0) {
        PlaySound(MG4SFX);
        // The side-fire kinds are mirrored between the right and left guns of each pair.
        volley(BULLET_SIDEFIRE_NEG, BULLET_SIDEFIRE_POS, BULLET_SIDEFIRE_POS, BULLET_SIDEFIRE_NEG);
    }
    // On frames divisible by 36, both this and the side-fire volley go out.
    if (it % 4 == 0) volley(BULLET_SINGLE, BULLET_SINGLE, BULLET_SINGLE, BULLET_SINGLE);
    if (t > 1900) {
        auto spiral = [t](int x, int y) {
            PlaySound(CannonSFX1);
            // Each spiral holds 160 bullets: 20 spokes, each with eight bullets at speeds 9 down
            // to 3.4; delays 10 to 52 and a 4-degree step per bullet curl every spoke.
            for (float j = 0; j < 20; j += 1)
                for (float k = 0; k < 8; k += 1)
                    ShootBullet(x, y, 9 - 0.8 * k, t + 18 * j + 4 * k, BULLET_IMG_LARGE, BULLET_SINGLE, false,
                                6 * k + 10);
        };
        // The right and left lower guns take turns, 100 frames apart.
        if (it % 200 == 0) spiral(xr, yLow);
        if (it % 200 == 100) spiral(xl, yLow);
    }
}

// The break comes at the barrier, which it removes.
void BarrierBreak() {
    boss& B = ThisBoss();
    // Phase 6 is set first, so the next frame runs PhaseSix.
    B.phase = 6;
    for (int k = 0; k < 12; ++k) {
        Vec2f b = B.part[kBarrier].sprite.GetPosition();
        float dy = Random(-150, 150);
        // Twelve bursts fall within ±106 by ±150 pixels of the barrier.
        float dx = Random(-106, 106);
        BossBurst(static_cast<int>(b.x + dx), static_cast<int>(b.y + dy), 12, 1);
    }
    PhaseBreakClear();
    B.part[kBarrier].alive = 0;
    // Resetting phaseFrames restarts the armoured window that PhaseSix measures.
    B.phaseFrames = 0;
    Vec2f b = B.part[kBarrier].sprite.GetPosition();
    // The barrier's position is still valid after it is marked dead, so the bonus appears where it
    // stood.
    PhaseBreakBonus(10000, b.x, b.y);
}

// ---- Phase 6: the boss alone -------------------------------------------------------------------------------

// A disc of 112 still bullets in 16 spokes that start to move and curl after 30 frames.
// The clockwise disc turns 95 degrees further than the other.
void CurlingDisc(float t, bool clockwise) {
    boss& B = ThisBoss();
    PlaySound(ExfumeSFX);
    for (float j = 0; j < 16; j += 1)
        for (float k = 0; k < 7; k += 1) {
            // Sixteen spokes are 22.5 degrees apart, and the whole disc turns one degree per timer
            // frame.
            const double P = 0.3925 * j + t * (3.14 / 180);
            const int x = static_cast<int>(B.x + 24 * k * std::cos(P));
            // Seven bullets per spoke at radii 0 to 144; the 16 bullets at radius 0 share the
            // centre, 170 pixels below the boss.
            const int y = static_cast<int>(B.y + 170 + 24 * k * std::sin(P));
            if (clockwise)
                ShootBullet(x, y, 0, 180 - t - 22.5 * j - 45, BULLET_IMG_LARGE, BULLET_CURVE_CW_SLOW, false, 30);
            else
                ShootBullet(x, y, 0, 40 - t - 22.5 * j, BULLET_IMG_LARGE_SPIN, BULLET_CURVE_CCW_SLOW, false, 30);
        }
}

// ---- Key parts -------------------------------------------------------------------------------------------

struct KeyPart {
    int slot;
    int score, rank;
    // The sequence is passed length + 1, so the part is gone after deathFrames of 91 for the
    // batteries and 121 for the rear.
    int length;         // the part vanishes once its deathFrames exceed this
    int burstEvery;     // a burst on frames whose deathFrames divide by it
    float burstJitter;
    int flavourEvery;
    float shake;        // the camera shake of the last frame
};
constexpr KeyPart kKeyParts[] = {
    {kLeftBattery, 10000, 4000, 90, 3, 70, 9, 30},
    {kRightBattery, 10000, 4000, 90, 3, 70, 9, 30},
    {kRear, 20000, 4000, 120, 2, 140, 7, 50},
};

}  // namespace

void KeyPartPhase(int key, void (*attacks)(), int nextPhase, float loopEnd, float loopTo) {
    boss& B = ThisBoss();
    // Attacks run only while hp is not negative, so a part whose hp has gone below zero fires
    // nothing during its destruction sequence.
    if (B.part[key].hp >= 0) attacks();
    if (B.part[key].alive == 0) {
        B.phase = nextPhase;
        // The timer is zeroed before the loop check below, so a phase change cannot be caught by
        // the loop.
        B.timer = 0;
        B.phaseFrames = 0;
    }
    // For phase 4: once the timer passes 2700 it goes back to 300, replaying the pattern from the
    // first fans.
    if (B.timer > loopEnd) B.timer = loopTo;
}

void PhaseFour() { KeyPartPhase(kRear, RearAttacks, 5, 2700, 300); }

void PhaseFive() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int it = static_cast<int>(t);
    // A is a triangle wave of t/30 between about -1.57 and 1.57, shared by the sweeps and the
    // rings.
    const double A = std::asin(std::sin(double(t / 30)));

    // The boss is armoured for the first 250 frames of the phase (phaseFrames 0 to 249).
    B.damageMode = B.phaseFrames <= 249 ? DAMAGE_ARMORED : DAMAGE_VULNERABLE;
    B.hitBox.hittable = true;
    if (t > 300 && t < 1080 && it % 7 == 0) BarrierSweeps(t, A);
    // Zeroing var[3] here restarts the ring-speed ramp on each loop of the cycle.
    if (t > 900 && t < 1000) B.var[3] = 0;
    if (t > 1080 && t < 1700) {
        B.var[3] += 1;
        // The cap of 300 limits the ring speed bonus to 3.
        if (B.var[3] > 300) B.var[3] = 300;
        if (it % 30 == 0) BarrierRings(B.y + 130, A, 0);
        if (it % 30 == 15) BarrierRings(B.y + 170, A, 18);
    }
    if (t > 1100 && t < 2600) BarrierStreams(t);
    if (t > 1800 && t < 2700) BarrierSideFire(t);
    // The cycle replays from frame 280, just before the sweeps begin at 300.
    if (t > 2800) B.timer = 280;
    // Checked after the attacks, so the frame of the break still fires.
    if (PhaseBreakDue(0.5)) BarrierBreak();
}

void PhaseSix() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int it = static_cast<int>(t);

    // Armoured for the first 100 frames after the break.
    B.damageMode = B.phaseFrames <= 99 ? DAMAGE_ARMORED : DAMAGE_VULNERABLE;
    B.hitBox.hittable = true;
    if (t > 120 && t < 160 && B.cooldown[1] < 0) {
        // A spinning eight-way star every 5 frames.
        for (float j = 0; j < 8; j += 1)
            ShootBullet(B.x, B.y + 170, 4, 3 * t - 45 * j, BULLET_IMG_LARGE, BULLET_BRAKE_DASH, false, 10);
        // The cooldown is set only after a star is fired, so stars keep coming while the window
        // lasts; the 3t term turns each one 3 degrees per frame.
        B.cooldown[1] = 4;
    }
    // The anticlockwise and clockwise discs alternate every 30 frames.
    if (t > 200 && it % 60 == 0) CurlingDisc(t, false);
    if (t > 200 && it % 60 == 30) CurlingDisc(t, true);
    // This 20-way ring, 18 degrees apart, goes out on the same frames as each disc.
    if (t > 200 && it % 30 == 0)
        for (float j = 0; j < 20; j += 1)
            ShootBullet(B.x, B.y + 170, 5, -18 * j, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 10);
}

void KeyPartStep(int slot) {
    const KeyPart* kp = nullptr;
    // A linear search over the three entries; an unknown slot leaves kp null and the step does
    // nothing.
    for (const KeyPart& k : kKeyParts)
        if (k.slot == slot) kp = &k;
    if (!kp) return;
    Bpart& p = ThisBoss().part[slot];
    // Read before the sequence call, because that call advances deathFrames.
    const bool first = p.deathFrames == 0;
    // Pays the bonus on the first step and counts deathFrames; the part is gone once they exceed the length.
    if (!PartDestructionSequence(p, kp->length + 1, kp->score, kp->rank, true)) return;
    // Set only on the first step.
    if (first) p.noBonus = 1;

    p.hittable = false;
    // Reddens as it burns.
    const std::uint8_t c = static_cast<std::uint8_t>((255 - 2 * p.deathFrames) & 0xFF);
    p.sprite.SetColor(Color(255, c, c, 255));

    const Vec2f pos = p.sprite.GetPosition();
    // The batteries burst every 3 frames within ±70 pixels, and the rear every 2 frames within
    // ±140.
    if (p.deathFrames % kp->burstEvery == 0) {
        PlaySound(ExplosionSFX2);
        float dy = Random(-kp->burstJitter, kp->burstJitter);
        float dx = Random(-kp->burstJitter, kp->burstJitter);
        BossBurst(static_cast<int>(pos.x + dx), static_cast<int>(pos.y + dy), 1, 1);
    }
    if (p.deathFrames % kp->flavourEvery == 0) {
        float kind = Random(1, 9);
        float dy = Random(-70, 70);
        float dx = Random(-70, 70);
        // The kind drawn between 1 and 9 is truncated to an integer.
        Flavour_explosion(pos.x + dx, pos.y + dy, static_cast<int>(kind));
    }
    // Runs on the step where the sequence has marked the part dead: every bullet is cleared, the
    // camera shakes by 30 or 50, and the part leaves a ring, a burst and shrapnel.
    if (p.alive == 0) {
        PlaySound(ExplosionSFX3);
        BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
        CameraShakeIntensity[0] = kp->shake;
        CreateParticle(static_cast<int>(pos.x), static_cast<int>(pos.y), 0, 0, 18, PARTICLE_RING, 1.0);
        BossBurst(static_cast<int>(pos.x), static_cast<int>(pos.y), 5, 1);
        BossShrapnel(static_cast<int>(pos.x), static_cast<int>(pos.y), 2);
    }
}

void DeathBlock() {
    boss& B = ThisBoss();
    const float d = B.deathFrames;
    // d is the float count used for arithmetic and comparisons, id the integer count used for
    // cadences.
    const int id = static_cast<int>(d);

    if (id % 2 == 0) {
        PlaySound(ExplosionSFX2);
        for (int k = 0; k < 3; ++k) {
            // Every other frame, three bursts land within ±500 pixels sideways and -100 to +400
            // pixels vertically around the core, plus one flavour explosion in a wider box.
            float dy = Random(-100, 400);
            float dx = Random(-500, 500);
            Vec2f c = B.core.sprite.GetPosition();
            BossBurst(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy), 1, 1);
        }
        float kind = Random(1, 9);
        float dy = Random(-150, 550);
        float dx = Random(-400, 400);
        Vec2f c = B.core.sprite.GetPosition();
        Flavour_explosion(c.x + dx, c.y + dy, static_cast<int>(kind));
    }
    // Every 40 frames the camera shakes by 10 and the large explosion sound plays.
    if (id % 40 == 0) {
        CameraShakeIntensity[0] = 10;
        PlaySound(ExplosionSFX3);
    }
    if (d == 5) StopMusic();
    // var[6] is held at 0 for the first 10 frames, so the sinking offset starts from frame 10.
    if (d < 10) B.var[6] = 0;
    // The wreck sinks by 2 pixels a frame more than the phase's own move.
    B.MoveTo(static_cast<int>(850 + 20 * std::sin(double(B.var[1] / 40)) - B.var[2]),
             static_cast<int>(B.var[0] - 1500 + 2 * B.var[6]), 80);
    B.var[6] += 1;

    // Novice mode forces the flag off, and a score above 9,999,999 turns it on; otherwise the flag
    // keeps its earlier value.
    if (Novicemode)
        tlbEnabled = false;
    else if (SCORE > 9999999)
        tlbEnabled = true;
    // Checked last, so SHINUGAYOI turns the flag on even in novice mode.
    if (SHINUGAYOI) tlbEnabled = true;
    if (tlbEnabled) {
        // The hidden last boss climbs off the ship, faster and faster.
        B.part[kRider].offsetY += -0.01 * B.var[6];
        // The step grows with var[6], so the climb speeds up: at var[6] = 100 the rider rises 1
        // pixel a frame and drifts left at a fifth of that rate.
        B.part[kRider].offsetX += -0.002 * B.var[6];
    }

    // The tint fades by half a level per frame, capped at full red; at d = 200 the green and blue
    // levels are 155.
    double b = 0.5 * d;
    if (b > 255) b = 255;
    const int fade = static_cast<int>(255 - b);
    const Color red(255, fade, fade, 255);
    B.core.sprite.SetColor(red);
    // Slots 2 to 20 are tinted with the core; slot 1, the rider, keeps its colour.
    for (int k = 2; k <= 20; ++k) B.part[k].sprite.SetColor(red);

    // The final blast fires once deathFrames reach the boss's deathLength.
    if (d >= B.deathLength) {
        whitescreen = 350;
        const Vec2f h = B.hitBox.sprite.GetPosition();
        const int hx = static_cast<int>(h.x), hy = static_cast<int>(h.y);
        CreateParticle(hx, hy, 0, 0, 18, PARTICLE_RING, 1.0);
        PlaySound(NukeSFX1);
        CameraShakeIntensity[0] = 100;
        BossShrapnel(hx, hy, 2);
        CreateParticle(hx, hy, 0, 0, 18, PARTICLE_RING, 1.0);
        // The scatter area of the three emitters is the core's frame size divided by 1.8.
        const int sx = static_cast<int>(B.core.frameW / 1.8), sy = static_cast<int>(B.core.frameH / 1.8);
        for (int life : {30, 20, 10})
            CreateEmitter(hx, hy, life, 0, PARTICLE_BASE_EXPLOSION, EMIT_SCATTER, 10, 0, sx, sy, 0);
        // A blast that spreads outward over 65 frames.
        for (int j = 0; j < 65; ++j) {
            // The radius grows by 15 pixels per step, up to 960, and j is also passed to each
            // emitter.
            const double r = 15.0 * j;
            float dy = Random(-r, r);
            float dx = Random(-r, r);
            CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y - dy), 20, 2, PARTICLE_BASE_EXPLOSION,
                          EMIT_SCATTER, 10, j, 64, 64, 0);
        }
    }
}

}  // namespace final_boss
