// BOSS_KING_CRIMSON, the terrible battleship of stage 4. An armoured entry flight streaks across the screen while
// the ground accelerates; then three fighting phases on looping timelines: turret sweeps and hull batteries
// (phase 2), fountains, aimed fans and a keel laser (phase 3, turrets open to fire), and a last stand with
// missiles and needle streams (phase 4). It dies sinking, fading to red.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

// Part slots of the two turrets; kKeelLaser is a laser slot.
constexpr int kLeftTurret = 1;
constexpr int kRightTurret = 2;
constexpr int kKeelLaser = 3;

int MuzzleX(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_X)); }
int MuzzleY(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_Y)); }

Bpart& Turret(int k) { return ThisBoss().part[k]; }

Vec2f Ship() { return Player.sprite.GetPosition(); }

// Returns the remainder, not a test. Most callers check for 0, but Fountain checks for 1, one
// frame past each multiple.
int EveryN(float t, int n) { return static_cast<int>(t) % n; }

// Turns a turret by k degrees toward whichever side of its facing the point lies on.
void TurnToward(Bpart& p, float px, float py, int k) {
    // p.angle is in degrees; dividing by 57.3 gives radians. The sign of cos(a)·dx - sin(a)·dy
    // picks the turn; the factor 4 does not change it. At angle 0 a point to the right turns it
    // +k; at 90 a point above does. It turns k every call, so it dithers by ±k around the target
    // and never rests.
    const double a = p.angle / 57.3;
    const Vec2f pos = p.sprite.GetPosition();
    const float dx = px - pos.x, dy = py - pos.y;
    if (4 * std::cos(a) * dx - 4 * std::sin(a) * dy > 0)
        p.angle += k;
    else
        p.angle -= k;
}

void TurnTowardShip(Bpart& p, int k) {
    const Vec2f s = Ship();
    TurnToward(p, s.x, s.y, k);
}
// A point 15000 px down, or 5000 px left, stands for a direction.
void TurnDown(Bpart& p, int k) { TurnToward(p, p.sprite.GetPosition().x, 15000, k); }
void TurnLeft(Bpart& p, int k) { TurnToward(p, -5000, p.sprite.GetPosition().y, k); }

// ---- Movement -----------------------------------------------------------------------------------------------

// The entry flight: in from the lower left, across to the upper right, then down onto the hover point.
void EntryFlight() {
    boss& B = ThisBoss();
    B.damageMode = DAMAGE_ARMORED;
    if (Stage.scrollSpeed < 100) Stage.scrollSpeed += 1;
    const float t = B.timer;
    // For the first 5 frames the core is pinned off-screen at the lower left, so MoveTo starts
    // from there.
    if (t < 5) B.core.sprite.SetPosition(-500, 1100);
    // The target runs to the upper right, then slides left 20 px a frame from 1500 to 500 at t =
    // 60. It then jumps to (300, -500) and finally settles at x 400, y 150 ± 20.
    if (t < 10)
        B.MoveTo(1500, -300, 30);
    else if (t < 60)
        B.MoveTo(static_cast<int>(1500 - 20 * (t - 10)), -300, 30);
    else if (t < 140)
        B.MoveTo(300, -500, 25);
    else
        B.MoveTo(400, static_cast<int>(150 + 20 * std::cos(double(B.var[1] / 24))), 30);
    // Switches to phase 2 with the timer zeroed. The scroll keeps whatever speed it reached, up to
    // 100.
    if (B.timer > 200) {
        B.phase = 2;
        B.timer = 0;
    }
    if (B.timer < 60 && B.phase == 1) {
        // Exhaust glows under both engines.
        for (int k = 0; k <= 2; ++k) {
            float leftAngle = Random(0, 360);
            CreateParticle(B.x - 138 + 8 * k, B.y + 110, 0, static_cast<int>(leftAngle), 22, PARTICLE_GLOW, 1.0);
            float rightAngle = Random(0, 360);
            CreateParticle(B.x + 122 + 8 * k, B.y + 110, 0, static_cast<int>(rightAngle), 22, PARTICLE_GLOW, 1.0);
        }
    }
}

// var[1] is the movement clock that boss_script_king_crimson advances each frame. var[9] is a
// downward dip added to y. var[6] is phase 2's sway width.
void Movement() {
    boss& B = ThisBoss();
    switch (B.phase) {
        case 1:
            EntryFlight();
            break;
        case 2:
            // Clamped before PhaseTwo changes var[9], so the value MoveTo reads stays within
            // 0..350. The x period is about 188 frames (2π × 30).
            B.var[9] = std::clamp<double>(B.var[9], 0.0, 350.0);
            B.MoveTo(static_cast<int>(400 + B.var[6] * std::sin(double(B.var[1] / 30))),
                     static_cast<int>(150 + 20 * std::cos(double(B.var[1] / 24)) + B.var[9]), 30);
            break;
        case 3:
            // Phase 3 halves the sway period to about 94 frames and allows only a 150 px dip.
            B.var[9] = std::clamp<double>(B.var[9], 0.0, 150.0);
            B.MoveTo(static_cast<int>(400 + 100 * std::sin(double(B.var[1] / 15))),
                     static_cast<int>(150 + 40 * std::cos(double(B.var[1] / 24)) + B.var[9]), 30);
            break;
        case 4:
            // The dip drains 3 px a frame. Leaving phase 3 with 150 it takes 50 frames to climb
            // back.
            B.var[9] -= 3;
            if (B.var[9] < 0) B.var[9] = 0;
            B.MoveTo(static_cast<int>(400 + 190 * std::sin(double(B.var[1] / 15))),
                     static_cast<int>(150 + 40 * std::cos(double(B.var[1] / 24)) + B.var[9]), 30);
            break;
        default:
            break;
    }
}

// The turrets are shielded in phase 2 and open to fire in phase 3.
void TurretHittability() {
    boss& B = ThisBoss();
    if (B.phase == 2) Turret(kLeftTurret).hittable = Turret(kRightTurret).hittable = false;
    if (B.phase == 3) Turret(kLeftTurret).hittable = Turret(kRightTurret).hittable = true;
}

// Handles a turret whose hp has gone below 0 while it is still alive: explosion, shrapnel and
// bonus happen on that single frame, since alive is then set to 0.
void DestroyTurrets() {
    for (int k : {kLeftTurret, kRightTurret}) {
        Bpart& p = Turret(k);
        if (!(p.hp < 0 && p.alive == 1)) continue;
        p.alive = 0;
        PlaySound(ExplosionSFX2);
        const Vec2f pos = p.sprite.GetPosition();
        BossBurst(static_cast<int>(pos.x), static_cast<int>(pos.y), 5, 1);
        BossShrapnel(static_cast<int>(pos.x), static_cast<int>(pos.y), 2);
        // Unlike most parts, a turret's end leaves the bullets in the air.
        PayPartBonus(p, 20000, 3000, false);
    }
}

void TurnTurretSprites() {
    for (int k : {kLeftTurret, kRightTurret}) {
        Bpart& p = Turret(k);
        // p.angle is an int. The Degreelize result is truncated before it drives the sprite, so
        // fractional turns are dropped.
        p.angle = static_cast<int>(Degreelize(static_cast<float>(p.angle)));
        p.sprite.SetRotation(static_cast<float>(p.angle));
    }
}

void PlaceParts() {
    boss& B = ThisBoss();
    const Vec2f core = B.core.sprite.GetPosition();
    // Unlike the groundhog loop, this starts at slot 0. It runs even while dying, so the parts
    // follow the sinking core.
    for (int k = 0; k < BOSS_PARTS_USED; ++k) B.part[k].sprite.SetPosition(core.x + B.part[k].offsetX, core.y + B.part[k].offsetY);
}

// ---- Phase 2 --------------------------------------------------------------------------------------------------

void TurretShot(Bpart& p, float angle, float speed, int image, int kind) {
    // Fires from the turret's (0, 30) point. Sweep's needles use (0, -30) with the angle plus 180,
    // so they leave backward.
    ShootBullet(MuzzleX(p, 0, 30), MuzzleY(p, 0, 30), speed, angle, image, kind, false, 0);
}

// The turrets swing one way for 100 frames and back for 101, firing fans ahead and needles behind.
void Sweep() {
    boss& B = ThisBoss();
    const float t = B.timer;
    if (EveryN(t, 5) == 0) PlaySound(MGSFX);
    // var[4] is the sweep clock: 0 to 99 forward, 100 to 200 back. PhaseTwo zeroes it until t 50,
    // so each loop starts forward.
    const bool forward = B.var[4] < 100;
    const double turn = forward ? 5.124 : -5.124;
    const float spread = forward ? 3.0 : -3.0;
    Bpart& l = Turret(kLeftTurret);
    Bpart& r = Turret(kRightTurret);
    // The int cast drops the fraction. From a positive angle the forward turn adds 5 and the
    // backward one takes 6: 10 - 5.124 = 4.876 becomes 4.
    l.angle = static_cast<int>(l.angle + turn);
    r.angle = static_cast<int>(r.angle + turn);
    if (EveryN(t, 5) == 0) {
        for (int k = 0; k <= 3; ++k) {
            TurretShot(l, l.angle + spread * k, 4 + 1.5 * k, BULLET_IMG_LARGE, BULLET_SINGLE);
            TurretShot(r, r.angle + spread * k, 4 + 1.5 * k, BULLET_IMG_LARGE, BULLET_SINGLE);
        }
    }
    // After t 120, each turret also fires 8 needles backward every 4 frames, at speeds 6 to about
    // 8.33.
    if (EveryN(t, 4) == 0 && t > 120) {
        for (float k = 0; k <= 7; k += 1) {
            ShootBullet(MuzzleX(l, 0, -30), MuzzleY(l, 0, -30), 6 + k / 3, static_cast<float>(l.angle + 180),
                        BULLET_IMG_NEEDLE, BULLET_SINGLE, false, 0);
            ShootBullet(MuzzleX(r, 0, -30), MuzzleY(r, 0, -30), 6 + k / 3, static_cast<float>(r.angle + 180),
                        BULLET_IMG_NEEDLE, BULLET_SINGLE, false, 0);
        }
    }
    B.var[4] += 1;
    if (B.var[4] > 200) B.var[4] = 0;
}

// One bullet from each turret, each a little faster than the one before.
void RampingTurretShots(float baseSpeed, int kind) {
    // var[8] rises 0.5 after each turret's shot, so the right turret fires 0.5 faster than the
    // left and each volley adds 1 in all. The windows that zero var[8] decide how high it climbs.
    boss& B = ThisBoss();
    PlaySound(MG3SFX);
    for (int k : {kLeftTurret, kRightTurret}) {
        Bpart& p = Turret(k);
        TurretShot(p, static_cast<float>(p.angle), baseSpeed + B.var[8], BULLET_IMG_MEDIUM_B, kind);
        B.var[8] += 0.5;
    }
}

void FourStreams(float t) {
    boss& B = ThisBoss();
    // Four needle streams, two per side 180° apart, turn 4.32° per frame in opposite senses. Each
    // stream has 11 needles, speeds 7 to 12, delayed 0 to 20 frames.
    for (float k = 0; k <= 10; k += 1) {
        const double speed = 7 + 0.5 * k, delay = 2 * k;
        ShootBullet(B.x + 40, B.y, speed, static_cast<float>(4.32 * t + 0.5 * k), BULLET_IMG_NEEDLE, BULLET_SINGLE,
                    false, delay);
        ShootBullet(B.x - 40, B.y, speed, static_cast<float>(-4.32 * t + 0.5 * k), BULLET_IMG_NEEDLE, BULLET_SINGLE,
                    false, delay);
        ShootBullet(B.x + 40, B.y, speed, static_cast<float>(4.32 * t - 0.5 * k + 180), BULLET_IMG_NEEDLE,
                    BULLET_SINGLE, false, delay);
        ShootBullet(B.x - 40, B.y, speed, static_cast<float>(-4.32 * t - 0.5 * k + 180), BULLET_IMG_NEEDLE,
                    BULLET_SINGLE, false, delay);
    }
}

void TurretFans() {
    PlaySound(ExfumeSFX);
    Bpart& l = Turret(kLeftTurret);
    Bpart& r = Turret(kRightTurret);
    // Per turret: three directions (ahead and ±30°), each a cluster of 3 angles 3° apart at 3
    // speeds from 5 to about 5.67. That makes 27 bullets.
    for (int j = 0; j <= 2; ++j) {
        for (float s = 0; s <= 2; s += 1) {
            const float speed = 5 + s / 3;
            for (int side : {0, -30, 30}) {
                TurretShot(l, static_cast<float>(l.angle - 3 + 3 * j + side), speed, BULLET_IMG_LARGE, BULLET_STRAIGHT);
                TurretShot(r, static_cast<float>(r.angle - 3 + 3 * j + side), speed, BULLET_IMG_LARGE, BULLET_STRAIGHT);
            }
        }
    }
}

void CannonPairs() {
    PlaySound(CannonSFX1);
    Bpart& l = Turret(kLeftTurret);
    Bpart& r = Turret(kRightTurret);
    // Per turret, two directions 20° apart, at speeds 5, 7 and 9: six dashing bullets.
    for (int k = 0; k <= 2; ++k) {
        const double speed = 5.0 + 2 * k;
        TurretShot(l, static_cast<float>(l.angle - 10), speed, BULLET_IMG_LARGE, BULLET_BRAKE_DASH);
        TurretShot(r, static_cast<float>(r.angle - 10), speed, BULLET_IMG_LARGE, BULLET_BRAKE_DASH);
        TurretShot(l, static_cast<float>(l.angle + 10), speed, BULLET_IMG_LARGE, BULLET_BRAKE_DASH);
        TurretShot(r, static_cast<float>(r.angle + 10), speed, BULLET_IMG_LARGE, BULLET_BRAKE_DASH);
    }
}

// The turrets follow the ship (the left one a little quicker), firing ever faster single shots.
void TrackingStreams() {
    // Every third frame, with the ramp that RampingTurretShots keeps in var[8]. The turrets turn
    // at different rates so they do not overlap.
    if (EveryN(ThisBoss().timer, 3) == 0) RampingTurretShots(3, BULLET_STRAIGHT);
    TurnTowardShip(Turret(kLeftTurret), 6);
    TurnTowardShip(Turret(kRightTurret), 5);
}

// Needles slanting out from both wing tips, and two straight down.
void WingNeedles(int y0, int step) {
    boss& B = ThisBoss();
    // Each tip fires three needles, stepping 10 px outward and `step` px down, at the fixed angles
    // 150 and 210.
    for (int k = 0; k <= 2; ++k) {
        const int y = B.y + y0 + step * k;
        ShootBullet(B.x + 220 + 10 * k, y, 13, 150, BULLET_IMG_NEEDLE, BULLET_SINGLE, false, 1);
        ShootBullet(B.x - 220 - 10 * k, y, 13, 210, BULLET_IMG_NEEDLE, BULLET_SINGLE, false, 1);
    }
}

void HullBatteries() {
    boss& B = ThisBoss();
    const float t = B.timer;
    // cooldown[1] is restarted at 30 once it goes negative. The gun bank fires only while it reads
    // below 10, every third frame: 4 guns × 3 angles (150, 180, 210).
    if (B.cooldown[1] < 10 && EveryN(t, 3) == 0) {
        static constexpr int kGuns[4][2] = {{80, -90}, {-80, -90}, {60, -90}, {-60, -90}};
        for (int k = 0; k <= 2; ++k)
            for (const auto& g : kGuns)
                ShootBullet(B.x + g[0], B.y + g[1], 8, static_cast<float>(150 + 30 * k), BULLET_IMG_MEDIUM_B,
                            BULLET_STRAIGHT, false, 0);
    }
    if (B.cooldown[1] < 0) B.cooldown[1] = 30;
    if (EveryN(t, 60) == 0) {
        PlaySound(ExfumeSFX);
        CreateParticle(B.x + 83, B.y - 40, 0, 0, 8, PARTICLE_RING, 1.0);
        CreateParticle(B.x - 83, B.y - 40, 0, 0, 8, PARTICLE_RING, 1.0);
        // b is a random base shared by both pods, so each 60-frame volley starts at a new angle.
        // Each pod fires 10 steps × 3 arms 120° apart, delayed k frames: 60 brake-aim bullets in
        // all.
        const float b = Random(0, 360);
        for (float k = 0; k <= 9; k += 1) {
            for (float turn : {0.f, 120.f, -120.f}) {
                const float angle = 180 + b + turn + 5 * k;
                ShootBullet(B.x + 83, B.y - 40, 4, angle, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_AIM, true, k);
                ShootBullet(B.x - 83, B.y - 40, 4, angle, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_AIM, true, k);
            }
        }
    }
    if (EveryN(t, 4) == 0) {
        WingNeedles(20, 10);
        ShootBullet(B.x + 190, B.y + 40, 13, 0, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 1);
        ShootBullet(B.x - 190, B.y + 40, 13, 0, BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 1);
    }
}

// Both later breaks: one burst off the hull, the bullets cleared, the movement clock restarted.
void BreakTo(int phase, int bonus, bool blowTurrets) {
    PhaseBreak(
        phase, bonus,
        [] {
            Vec2f h = ThisBoss().hitBox.sprite.GetPosition();
            float dy = Random(-130, 130);
            float dx = Random(-106, 106);
            BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 12, 1);
        },
        [blowTurrets] {
            boss& B = ThisBoss();
            B.var[0] = B.var[1] = B.var[2] = B.var[5] = 0;
            if (blowTurrets) {
                // Whatever still stands goes up with the hull, paying nothing.
                for (int k : {kLeftTurret, kRightTurret}) {
                    // hp -5 lets DestroyTurrets take each still-standing turret on its next pass.
                    B.part[k].hp = -5;
                    B.part[k].noBonus = 1;
                }
            }
        });
}

void PhaseTwo() {
    boss& B = ThisBoss();
    Bpart& l = Turret(kLeftTurret);
    Bpart& r = Turret(kRightTurret);
    B.damageMode = DAMAGE_VULNERABLE;

    // Between 1190 and 2090 the hull sinks 3 px a frame toward the 350 cap and its sway widens to
    // 190. Otherwise it rises and narrows back to 100.
    float t = B.timer;
    if (t > 1190 && t < 2090) {
        B.var[9] += 3;
        B.var[6] += 1;
    } else {
        B.var[9] -= 3;
        B.var[6] -= 1;
    }
    B.var[6] = std::clamp<double>(B.var[6], 100.0, 190.0);

    // Before the first sweep both turrets turn toward straight down for 20 frames, 9° a step.
    if (t > 40 && t <= 60) {
        TurnDown(l, 9);
        TurnDown(r, 9);
    }
    if (t <= 50) B.var[4] = 0;
    if (t > 60 && t < 400) Sweep();
    // Restarts the turret ramp before the 430–550 tracking shots.
    if (B.timerInt == 430) B.var[8] = 0;
    if (t > 430 && t < 550) {
        if (EveryN(t, 3) == 0) RampingTurretShots(5, BULLET_BRAKE_DASH);
        TurnTowardShip(l, 5);
        TurnTowardShip(r, 5);
    }
    if (t > 550 && t < 570) {
        TurnLeft(l, 9);
        TurnLeft(r, 9);
    }
    if (t > 570 && t < 950) {
        l.angle += 2;
        r.angle += 2;
        if (EveryN(t, 5) == 0) FourStreams(t);
        if (EveryN(t, 30) == 0) TurretFans();
        B.var[8] = 0;
    }
    if (t > 980 && t < 1130) {
        l.angle += 8;
        r.angle -= 8;
        if (EveryN(t, 6) == 0) CannonPairs();
        B.var[8] = 0;
    }
    if (t > 1190 && t < 1360) TrackingStreams();
    if (t > 1420 && t < 2060) {
        HullBatteries();
        B.var[8] = 0;
        TurnTowardShip(l, 6);
        TurnTowardShip(r, 5);
    }
    if (t > 2100 && t < 2350) TrackingStreams();
    // Loops to 40, so the turn-down and sweep-clock reset come round again.
    if (t > 2400) B.timer = 40;

    PhaseTimeLimit(5399, 0.65);
    // Phase 3 begins once the break fires, the turrets left standing.
    if (PhaseBreakDue(0.65)) BreakTo(3, 7000, false);
}

// ---- Phase 3 --------------------------------------------------------------------------------------------------

void SpinningStreams(float t) {
    boss& B = ThisBoss();
    PlaySound(MG3SFX);
    for (float k = 0; k <= 4; k += 1) {
        const double speed = 9 - 0.25 * k;
        // Five layers slow from 9 to 8 with delays 0 to 4. The four arms mirror FourStreams' spin
        // without its 0.5° layer offset.
        ShootBullet(B.x + 40, B.y, speed, static_cast<float>(4.32 * t), BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, k);
        ShootBullet(B.x - 40, B.y, speed, static_cast<float>(-4.32 * t), BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, k);
        ShootBullet(B.x + 40, B.y, speed, static_cast<float>(4.32 * t + 180), BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE,
                    false, k);
        ShootBullet(B.x - 40, B.y, speed, static_cast<float>(-4.32 * t + 180), BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE,
                    false, k);
    }
}

void DropBombs(float t) {
    boss& B = ThisBoss();
    // Each pod passes a sway from -6 to 6 to its bomb, truncated: the right pair uses sine, the
    // left pair cosine.
    const int sway = static_cast<int>(6 * std::sin(double(t / 10)));
    const int swayMirrored = static_cast<int>(6 * std::cos(double(t / 10)));
    SpawnEnemy(B.x + 83, B.y - 20, 0, 0, 5, ENEMY_BH_BOMB, sway, 0);
    SpawnEnemy(B.x - 83, B.y - 20, 0, 0, 5, ENEMY_BH_BOMB, swayMirrored, 0);
    SpawnEnemy(B.x + 183, B.y + 20, 0, 0, 5, ENEMY_BH_BOMB, sway, 0);
    SpawnEnemy(B.x - 183, B.y + 20, 0, 0, 5, ENEMY_BH_BOMB, swayMirrored, 0);
}

void Fountain(float t) {
    boss& B = ThisBoss();
    if (EveryN(t, 25) == 1) {
        for (float k = 0; k <= 2; k += 1) {
            ShootBullet(B.x + 40, B.y, 9, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 2 * k);
            ShootBullet(B.x - 40, B.y, 9, 0, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 2 * k);
        }
    }
    if (EveryN(t, 10) == 1) {
        PlaySound(MG2SFX);
        // var[2] is zeroed at 380 and grows by 1 per volley, up to 6. It widens the fan: at 6 the
        // 27th bullet leaves 156° from straight back (180).
        B.var[2] = std::min<double>(B.var[2] + 1, 6.0);
        for (float k = 0; k <= 26; k += 1) {
            const double speed = 6 + 0.5 * k;
            ShootBullet(B.x + 40, B.y, speed, 180 - B.var[2] * k, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, k);
            ShootBullet(B.x - 40, B.y, speed, 180 + B.var[2] * k, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, k);
        }
    }
    // Every 30 frames, 5 aimed directions from -40 to 40, each at speeds 12 and 13.
    if (EveryN(t, 30) == 1) {
        PlaySound(CannonSFX1);
        for (int k = 0; k <= 4; ++k) {
            const float angle = static_cast<float>(-40 + 20 * k);
            ShootBullet(B.x, B.y, 12, angle, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
            ShootBullet(B.x, B.y, 13, angle, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
        }
    }
}

float AngleToShip() {
    const boss& B = ThisBoss();
    const Vec2f s = Ship();
    return GetAngle(B.x, B.y, static_cast<int>(s.x), static_cast<int>(s.y));
}

void AimedFans(float t) {
    boss& B = ThisBoss();
    // The remembered direction jumps only when the ship has moved well away from it.
    const float now = AngleToShip();
    // The difference is not wrapped, so it is compared as a plain integer gap in degrees.
    if (std::abs(static_cast<int>(B.var[5] - now)) > 64) B.var[5] = now;
    // var[2] is zeroed at 610 and rises 0.4 a frame to 11. The fan speed climbs from 8 to 19 in
    // under 30 frames.
    B.var[2] = std::min(B.var[2] + 0.4, 11.0);
    if (static_cast<int>(t) % 2 == 0) {
        PlaySound(MG4SFX);
        // The five muzzles per side step 10 px outward, and their angles spread by 27 to 33° as
        // spread swings.
        const double spread = 30 + 3 * std::sin(double(t / 30));
        for (int k = 0; k <= 4; ++k) {
            const int y = static_cast<int>(B.y + 10 + 4 * k);
            ShootBullet(static_cast<int>(B.x + 120 + 10 * k), y, 8 + B.var[2], B.var[5] - 70 + spread * k,
                        BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
            ShootBullet(static_cast<int>(B.x - 120 - 10 * k), y, 8 + B.var[2], B.var[5] + 70 - spread * k,
                        BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
        }
    }
    if (EveryN(t, 60) == 0) {
        // Thrown away from the ship, they stop and come back at it.
        PlaySound(ExfumeSFX);
        for (float k = 0; k <= 5; k += 1) {
            ShootBullet(B.x + 120, B.y, 5, 180 + B.var[5] - 5 * k, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false, 2 * k);
            ShootBullet(B.x - 120, B.y, 5, 180 + B.var[5] + 5 * k, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false, 2 * k);
        }
    }
}

void Whirl(float t) {
    boss& B = ThisBoss();
    PlaySound(MG3SFX);
    // The speed rises from 8 at t 1130 to 16.5 at t 1300. Five arms 45° apart turn -5.22° a frame.
    const float speed = 8 + (t - 1130) / 20;
    for (int k = 0; k <= 4; ++k)
        ShootBullet(B.x, B.y + 20, speed, static_cast<float>(-5.22 * t - 45 * k), BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE,
                    false, 0);
}

void PodBurst() {
    boss& B = ThisBoss();
    // Each pod throws a burst bullet sideways (±80°) with a 6-frame delay, then a braking fan of 5
    // from 140 to 220.
    ShootBullet(B.x + 80, B.y - 40, 5, 80, BULLET_IMG_LARGE, BULLET_BURST, false, 6);
    ShootBullet(B.x - 80, B.y - 40, 5, -80, BULLET_IMG_LARGE, BULLET_BURST, false, 6);
    for (int k = 0; k <= 4; ++k) {
        const float angle = static_cast<float>(140 + 20 * k);
        ShootBullet(B.x + 80, B.y - 40, 5, angle, BULLET_IMG_LARGE, BULLET_BRAKE_AIM, false, 0);
        ShootBullet(B.x - 80, B.y - 40, 5, angle, BULLET_IMG_LARGE, BULLET_BRAKE_AIM, false, 0);
    }
    PlaySound(ExfumeSFX);
    CreateParticle(B.x + 83, B.y - 40, 0, 0, 8, PARTICLE_RING, 1.0);
    CreateParticle(B.x - 83, B.y - 40, 0, 0, 8, PARTICLE_RING, 1.0);
}

// side +1: the right wing's fan; -1: the left wing's, mirrored.
void WingFan(int side) {
    boss& B = ThisBoss();
    for (float k = 0; k <= 4; k += 1) {
        for (int p = 0; p <= 4; ++p) {
            // The five muzzles aim from -60 to 60 in 30° steps, mirrored by side. Each of the 5
            // rows is turned 2° and delayed 2 frames more: 25 aimed bullets per wing.
            const double angle = side * (-60.0 + 30 * p) - side * 2 * k;
            ShootBullet(B.x + side * (120 + 10 * p), B.y + 10 + 4 * p, 8, angle, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT,
                        true, 2 * k);
        }
    }
}

// A laser straight down from the keel, with a turning five-point star around its root.
void KeelLaser(float t) {
    boss& B = ThisBoss();
    // The laser stays in warning mode until t 2180, then fires until KeelLaser stops being called
    // at 2360.
    fLaser(kKeelLaser, static_cast<float>(B.x), static_cast<float>(B.y + 30), 0, 1.4,
           t < 2180 ? LASER_WARNING : LASER_FIRING);
    if (EveryN(t, 4) != 0) return;
    for (int k = 0; k <= 4; ++k) {
        // The five bullets sit 72° apart on a 50 px circle around the laser root. The circle turns
        // t/20 radians, and the firing angles turn the same amount in degrees (× 57.3).
        const double theta = 2 * k * 3.14 * 0.2 + t / 20;
        ShootBullet(static_cast<int>(B.x + 50 * std::sin(theta)), static_cast<int>(B.y + 30 + 50 * std::cos(theta)), 9,
                    static_cast<float>((t / 20) * 57.3 + 72 * k), BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, 0);
    }
}

void PhaseThree() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int T = B.timerInt;
    // The first 20 frames are armoured. The loop back to 20 lands just past this window.
    B.damageMode = t < 20 ? DAMAGE_ARMORED : DAMAGE_VULNERABLE;
    if (t > 50 && t < 350 && EveryN(t, 5) == 0) SpinningStreams(t);
    if (t > 50 && t < 350 && EveryN(t, 7) == 0) DropBombs(t);
    // Fountain's spread starts narrow at the start of each loop.
    if (T == 380) B.var[2] = 0;
    if (t > 380 && t < 550) Fountain(t);
    if (T == 610) {
        B.var[5] = AngleToShip();
        B.var[2] = 0;
    }
    if (t > 610 && t <= 1080) AimedFans(t);
    if (t > 1130 && t < 1300 && EveryN(t, 3) == 0) Whirl(t);
    if (t > 1388 && t < 2100) {
        if (EveryN(t, 120) == 0) PodBurst();
        if (EveryN(t, 60) == 0 && t > 1500) {
            PlaySound(MGSFX);
            WingFan(1);
            PlaySound(MGSFX);
            WingFan(-1);
        }
    }
    // While the laser charges, the hull sinks up to the phase's 150 px cap, then climbs back at 3
    // a frame.
    if (t > 2100 && t < 2180)
        B.var[9] += 3;
    else
        B.var[9] -= 3;
    if (t > 2150 && t < 2360) KeelLaser(t);
    if (t > 2400) B.timer = 20;

    PhaseTimeLimit(5399, 0.2);
    // `true` strips the turrets at the break, since phase 4 has no turret attacks.
    if (PhaseBreakDue(0.2)) BreakTo(4, 8000, true);
}

// ---- Phase 4 --------------------------------------------------------------------------------------------------

void PhaseFour() {
    boss& B = ThisBoss();
    const float t = B.timer;
    // The first 20 frames cannot be hit at all.
    B.damageMode = t < 20 ? DAMAGE_INTANGIBLE : DAMAGE_VULNERABLE;
    if (t > 50 && EveryN(t, 3) == 0) {
        PlaySound(MGSFX);
        // The speed builds from 4 to 12, reaching its top at t 160.
        const double c = std::clamp<double>(t / 20, 0.0, 8.0);
        for (int k = 0; k <= 4; ++k) {
            const int y = static_cast<int>(B.y + 10 + 4 * k);
            ShootBullet(static_cast<int>(B.x + 120 + 10 * k), y, 4 + c, static_cast<float>(10 + 10 * k),
                        BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
            ShootBullet(static_cast<int>(B.x - 120 - 10 * k), y, 4 + c, static_cast<float>(-10 - 10 * k),
                        BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
        }
    }
    if (t > 70 && EveryN(t, 4) == 0) WingNeedles(10, 10);
    if (t > 90 && EveryN(t, 120) == 0) {
        PlaySound(MissileLaunchSFX);
        SpawnEnemy(B.x - 180, B.y, 180, 10, 2, ENEMY_MISSILE, 0, 0);
        SpawnEnemy(B.x + 180, B.y, 180, 10, 2, ENEMY_MISSILE, 0, 0);
    }
    if (t > 140 && t < 1000 && EveryN(t, 4) == 0) {
        // Each stream goes out twice, the copies on top of each other.
        for (float k = 0; k <= 10; k += 1) {
            const double speed = 7 + 0.5 * k, delay = 2 * k;
            for (double turn : {0.0, 180.0}) {
                const float right = static_cast<float>(4.32 * t + turn), left = static_cast<float>(-4.32 * t + turn);
                for (int copy = 0; copy < 2; ++copy) {
                    ShootBullet(B.x + 40, B.y, speed, right, BULLET_IMG_NEEDLE, BULLET_SINGLE, false, delay);
                    ShootBullet(B.x - 40, B.y, speed, left, BULLET_IMG_NEEDLE, BULLET_SINGLE, false, delay);
                }
            }
        }
    }
    if (t > 170 && t < 1000) {
        const bool rightFan = EveryN(t, 80) == 0;
        // The right fan fires at t % 80 == 0 and the left 40 frames later. Each fan has 5 aimed
        // directions from -40 to 40, repeated 5 times 2 frames apart.
        const bool leftFan = static_cast<int>(t + 40) % 80 == 0;
        if (rightFan || leftFan) {
            const int ox = rightFan ? B.x + 100 : B.x - 100;
            for (float k = 0; k <= 4; k += 1)
                for (int a = -40; a <= 40; a += 20)
                    ShootBullet(ox, B.y + 50, 12, static_cast<float>(a), BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true,
                                2 * k);
        }
    }
    // Loops to 95, after the missile start at 90 and before the needle streams at 140.
    if (t > 1070) B.timer = 95;
    LastPhaseTimeLimit(5999);
}

// ---- Death ----------------------------------------------------------------------------------------------------

// The hull sinks ever faster, fading to red, amid explosions; then the closing blast.
void DeathSequence() {
    boss& B = ThisBoss();
    // The sink speed is deathFrames / 100, so 1 px a frame by frame 100 and faster after.
    B.core.sprite.Move(0, B.deathFrames / 100);
    // The & 0xFF keeps c in byte range. At frame 100 c is 155; at 256 it reads 255 again.
    const std::uint8_t c = static_cast<std::uint8_t>(static_cast<int>(255 - B.deathFrames) & 0xFF);
    const Color red(255, c, c, 255);
    B.core.sprite.SetColor(red);
    for (int k = 0; k <= 10; ++k) B.part[k].sprite.SetColor(red);

    if (static_cast<int>(B.deathFrames) % 4 == 0) {
        const float kind = Random(1, 9);
        const float dy = Random(-200, 200);
        const float dx = Random(-200, 200);
        const Vec2f core = B.core.sprite.GetPosition();
        Flavour_explosion(core.x + dx, core.y + dy, static_cast<int>(kind));
    }
    const Vec2f h = B.hitBox.sprite.GetPosition();
    // reload7 paces the bursts: one when it is below 0, then it restarts at 4.
    if (reload7 < 0) {
        const float dy = Random(-130, 130);
        const float dx = Random(-150, 150);
        BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 5, 5);
        reload7 = 4;
        PlaySound(ExplosionSFX2);
    }
    // The closing blast happens on the frame DeathSequenceEnds reports true. It mirrors the
    // groundhog's, with a weaker shake.
    if (DeathSequenceEnds()) {
        STAGE_BOSS_KILLED = 1;
        whitescreen = 255;
        const int hx = static_cast<int>(h.x), hy = static_cast<int>(h.y);
        CreateParticle(hx, hy, 0, 0, 18, PARTICLE_RING, 1.0);
        CameraShakeIntensity[0] = 14;
        BossScatterBlast(hx, hy);
        // Explosions rolling outward over the next second.
        for (int k = 0; k <= 54; ++k) {
            const float dy = Random(-15.0 * k, 15.0 * k);
            const float dx = Random(-15.0 * k, 15.0 * k);
            CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y - dy), 20, 2, PARTICLE_BASE_EXPLOSION,
                          EMIT_SCATTER, 10, k, 64, 64, 0);
        }
    }
}

}  // namespace

void boss_script_king_crimson() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    // While fighting, var[1] advances before Movement reads it. TurnTurretSprites runs after the
    // turrets are destroyed, and the phase scripts change p.angle only after the sprites are set.
    // Phase 1 has no attack script; EntryFlight inside Movement does all its work.
    if (B.deathFrames < 0) {
        B.var[1] += 1;
        Movement();
        TurretHittability();
        DestroyTurrets();
        TurnTurretSprites();
        switch (B.phase) {
            case 2:
                PhaseTwo();
                break;
            case 3:
                PhaseThree();
                break;
            case 4:
                PhaseFour();
                break;
            default:
                break;
        }
    }
    // Runs even while dying, so the parts keep following the core as it sinks.
    PlaceParts();
    if (B.deathFrames > 0) DeathSequence();
}
