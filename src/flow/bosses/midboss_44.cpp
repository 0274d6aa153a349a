// MIDBOSS_44, the twin-gun crawler of stage 4's rush. Its two spinning guns fire crossed volleys and aimed
// triples (a destroyed gun keeps spraying from its wreck); once a cycle it slides over the ship, opens its lower
// pieces and drops two curtains of blasts that kill on contact. It climbs away after 4300 frames.
#include <algorithm>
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

// Part indices of the two spinning guns.
constexpr int kGunL = 3, kGunR = 4;

Bpart& Gun(int k) { return ThisBoss().part[k]; }
bool Live(int k) { return Gun(k).alive == 1; }
bool EitherGunLive() { return Live(kGunL) || Live(kGunR); }
bool EitherGunLost() { return !Live(kGunL) || !Live(kGunR); }
// A point (a, b) on gun k's sprite, truncated to whole pixels.
int MuzzleX(int k, int a, int b) { return static_cast<int>(Gun(k).GP(a, b, GP_X)); }
int MuzzleY(int k, int a, int b) { return static_cast<int>(Gun(k).GP(a, b, GP_Y)); }

// ---- Block A: body ----------------------------------------------------------------------------------------

void ClearAfterGunLoss() {
    boss& B = ThisBoss();
    // After a gun loss var[0] is 60; this runs before DestroyGuns, so on the next call it drops to
    // 59 and is clamped to 30, then bullets are cleared on each of 30 calls (30 down to 1) before
    // it settles at -5.
    B.var[0] = LimitValue(B.var[0] - 1, -5, 30);
    if (B.var[0] > 0) BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
}

void DestroyGuns() {
    boss& B = ThisBoss();
    for (int k : {kGunL, kGunR})
        if (DestroyPartQuietly(Gun(k), 7500, 300)) B.var[0] = 60;
}

void Move() {
    boss& B = ThisBoss();
    // The frame counter divides in float; the sine and cosine are taken in double.
    const float f = B.var[1];
    // Attacks zeroes var[6] each frame, so it is nonzero here only on the call after Blast, when
    // -600 puts the target about 500 px above the screen.
    const int hoverY = static_cast<int>(100 + 10 * std::cos(double(f / 70)) + B.var[6]);
    // The normal sway runs only while no charge is active (var[7] at or below 0).
    if (f <= 4120 && B.var[7] <= 0) B.MoveTo(static_cast<int>(400 + 100 * std::sin(double(f / 50))), hoverY, 60);
    // During a charge it slides over the ship's captured x.
    if (B.var[7] > 0 && B.var[7] < 230) B.MoveTo(static_cast<int>(B.var[3]), hoverY, 30);
    // The climb formula uses 4060, so its first target, at 4121, is already y = 200 - 8 * 61 =
    // -288. Pinning the timer at 80 keeps Attacks from reaching the charge at 105 or the volleys
    // from 230, and because 80 is a multiple of 4, WreckSpirals still runs on each of these
    // frames.
    if (f > 4120) {
        B.MoveTo(400, static_cast<int>(200 - 8 * (f - 4060)), 30);
        B.timer = 80;
    }
}

void PlaceParts() {
    boss& B = ThisBoss();
    // var[2] is the frame of the lower pieces, 0 to 5; Charge steps it by ±1 and this clamp bounds
    // it.
    B.var[2] = LimitValue(B.var[2], 0, 5);
    const int frame = static_cast<int>(B.var[2]);
    const Vec2f c = B.core.sprite.GetPosition();
    // Frame n selects the n-th frameW-wide cell to the right of sheetX.
    for (int k : {5, 6}) {
        Bpart& p = B.part[k];
        p.sprite.SetSubRect({p.sheetX + p.frameW * frame, p.sheetY, p.sheetX + p.frameW * (frame + 1),
                             p.sheetY + p.frameH});
    }
    for (int k = 1; k <= 4; ++k) B.part[k].sprite.SetPosition(c.x + B.part[k].offsetX, c.y + B.part[k].offsetY);
    // The lower pieces rise 5 px per frame step, 25 px at frame 5.
    for (int k : {5, 6})
        B.part[k].sprite.SetPosition(c.x + B.part[k].offsetX, c.y + B.part[k].offsetY - 5 * B.var[2]);
    B.part[kGunL].sprite.SetRotation(8 * B.var[1]);
    B.part[kGunR].sprite.SetRotation(-8 * B.var[1]);
}

// ---- Block B: charge clock --------------------------------------------------------------------------------

void ChargeClock() {
    boss& B = ThisBoss();
    // Below timer 70 any charge is cancelled; otherwise a negative clock stays parked at -5 and a
    // started one counts up by 1 each call.
    if (B.timer < 70) B.var[7] = -5;
    if (B.var[7] < 0)
        B.var[7] = -5;
    else
        B.var[7] += 1;
}

// ---- Block C: attacks -------------------------------------------------------------------------------------

void WreckSpirals(float t) {
    // A lost gun fires two opposite streams turning 2.463 degrees a frame, the left gun one way
    // and the right gun the other; a live gun fires none here.
    const double a = 2.463 * t;
    const struct {
        int gun;
        double angle;
    } shots[4] = {{kGunL, a}, {kGunR, -a}, {kGunL, a + 180}, {kGunR, -a + 180}};
    for (const auto& s : shots)
        if (!Live(s.gun))
            ShootBullet(MuzzleX(s.gun, 0, 0), MuzzleY(s.gun, 0, 0), 11, static_cast<float>(s.angle), BULLET_IMG_SMALL,
                        BULLET_STRAIGHT, false, 0);
    if (EitherGunLost()) PlaySound(MG4SFX);
}

void CrossVolley(float t) {
    boss& B = ThisBoss();
    B.var[4] = 0;
    // Two rounds, r = 0 at speed 8 and r = 1 at speed 7 shifted 20 degrees, from four muzzles 16
    // px out on each live gun, the left gun's pattern turning +1.2 degrees per timer frame and the
    // right gun's -1.2.
    for (float r = 0; r <= 1; r += 1) {
        const struct {
            int gun, a, b;
            double angle;
        } shots[8] = {
            {kGunL, 16, 0, 1.2 * t + 90 - 20 * r},   {kGunR, 16, 0, -1.2 * t + 90 - 20 * r},
            {kGunL, -16, 0, 1.2 * t - 90 + 20 * r},  {kGunR, -16, 0, -1.2 * t - 90 + 20 * r},
            {kGunL, 0, 16, 1.2 * t + 20 * r},        {kGunR, 0, 16, -1.2 * t + 20 * r},
            {kGunL, 0, -16, 1.2 * t + 180 + 20 * r}, {kGunR, 0, -16, -1.2 * t + 180 + 20 * r},
        };
        for (const auto& s : shots)
            if (Live(s.gun))
                ShootBullet(MuzzleX(s.gun, s.a, s.b), MuzzleY(s.gun, s.a, s.b), 8 - r, static_cast<float>(s.angle),
                            BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
    }
    if (EitherGunLive()) PlaySound(MGSFX);
}

void AimedTriples() {
    boss& B = ThisBoss();
    if (EitherGunLive()) PlaySound(MG3SFX);
    // var[4] counts frames since 600, so the speed stays at the floor of 3 until var[4] passes 12
    // and reaches the cap of 14 at 56.
    const float speed = LimitValue(B.var[4] / 4, 3, 14);
    static constexpr struct {
        int gun, a;
    } kMuzzles[4] = {{kGunL, 16}, {kGunR, 16}, {kGunL, -16}, {kGunR, -16}};
    // Three shots per muzzle at -45, 0 and +45 degrees from the aim, from two muzzles on each live
    // gun.
    for (float r = 0; r <= 2; r += 1)
        for (const auto& m : kMuzzles)
            if (Live(m.gun))
                ShootBullet(MuzzleX(m.gun, m.a, 0), MuzzleY(m.gun, m.a, 0), speed, 45 * r - 45, BULLET_IMG_MEDIUM_B,
                            BULLET_STRAIGHT, true, 0);
}

void KillShipNear(float px, float py) {
    const Vec2f s = Player.sprite.GetPosition();
    // Kills only a ship whose invulnTimer is negative and that is not already dying.
    if (Distance2(s.x, s.y, px, py) < 70 && Player.invulnTimer < 0 && !Player.dying) KILL_PLAYER();
}

// Two mirrored curtains of flashes fall from the lower pieces; touching one kills.
void Blast() {
    boss& B = ThisBoss();
    const int x = B.x, y = B.y;
    for (float c = 0; c <= 7; c += 1)
        for (float r = 0; r <= 8; r += 1) {
            // u spreads each curtain sideways; in column 0 the first term is 0 and u is about
            // -25r, so those flashes step 25 px inward per 65 px row from x ∓ 75, y + 120.
            const double u = 100 * std::sin(0.5 * r) * std::sin(double(c / 5)) + 25 * r * std::cos(3.14 + c);
            const float lx = static_cast<float>(x - 75 - u), rx = static_cast<float>(x + 75 + u);
            const float py = y + 120 + 65 * r;
            CreateParticle(static_cast<int>(lx), static_cast<int>(py), 0, 0, 10, PARTICLE_FLASH, 1.0);
            CreateParticle(static_cast<int>(rx), static_cast<int>(py), 0, 0, 10, PARTICLE_FLASH, 1.0);
            KillShipNear(lx, py);
            KillShipNear(rx, py);
        }
    // Thirty sparks per side, 9 degrees apart over 270 degrees, mirrored between the two sides.
    for (int s = 0; s <= 29; ++s) {
        float speed = Random(2, 15);
        CreateParticle(x - 75, y + 120, static_cast<int>(speed), -9 * s - 45, 20, PARTICLE_SPARK, 1.0);
        speed = Random(2, 15);
        CreateParticle(x + 75, y + 120, static_cast<int>(speed), 9 * s + 45, 20, PARTICLE_SPARK, 1.0);
    }
    float turn = Random(0, 360);
    CreateParticle(x - 75, y + 120, 0, static_cast<int>(turn), 7, PARTICLE_LIGHT, 4.0);
    turn = Random(0, 360);
    CreateParticle(x + 75, y + 120, 0, static_cast<int>(turn), 7, PARTICLE_LIGHT, 4.0);
    CreateParticle(x + 75, y + 120, 0, 0, 15, PARTICLE_RING, 1.0);
    CreateParticle(x - 75, y + 120, 0, 0, 15, PARTICLE_RING, 1.0);
    whitescreen = 50;
    CameraShakeIntensity[0] = 10;
    B.var[5] += 1;
    // A one-frame kick upward.
    B.var[6] = -600;
    PlaySound(NukeSFX2);
}

void Charge() {
    boss& B = ThisBoss();
    // The clock starts at 95 and rises in exact steps of 1, so the tests at 140 and 190 each match
    // once per charge.
    const float v = B.var[7];
    const int iv = static_cast<int>(v);
    // The pieces open one step on every third clock value from 102 and reach the clamp of 5 at
    // 114; they close between 220 and 250, and past 250 the clock is parked, about 156 frames
    // after the start.
    if (v > 100 && v < 200 && iv % 3 == 0) B.var[2] += 1;
    if (v == 140) B.var[5] = 0;
    if (v > 150 && v < 186 && iv % 3 == 0) {
        // Focus particles gather at both drop points on every third value from 153 to 183, ahead
        // of the blast at 190.
        CreateParticle(B.x - 75, B.y + 120, 0, static_cast<int>(2 * v), 10, PARTICLE_LASER_FOCUS, 0.8);
        CreateParticle(B.x + 75, B.y + 120, 0, static_cast<int>(2 * v), 10, PARTICLE_LASER_FOCUS, 0.8);
    }
    if (v == 190) Blast();
    if (v > 220 && v < 250 && iv % 3 == 0) B.var[2] -= 1;
    if (v > 250) B.var[7] = -5;
}

void Attacks() {
    boss& B = ThisBoss();
    B.var[1] += 1;
    B.var[6] = 0;
    // At timer 105 of each cycle a charge starts and the ship's current x goes into var[3]; Move
    // slides there while the clock is below 230. ChargeClock has already run this call, so
    // counting starts on the next one.
    if (B.timerInt == 105) {
        B.var[7] = 95;
        B.var[3] = Player.sprite.GetPosition().x;
    }
    const float t = B.timer;
    const int it = static_cast<int>(t);
    // Runs every 4 frames in every window; WreckSpirals fires only for lost guns.
    if (it % 4 == 0) WreckSpirals(t);
    if (t > 230 && t < 600 && it % 11 == 0) CrossVolley(t);
    if (B.timerInt == 600) B.var[4] = 0;
    if (t > 600 && t < 800) {
        B.var[4] += 1;
        if (it % 4 == 0) AimedTriples();
    }
    // The cycle restarts at 100 after 750, so the 600-to-800 window actually ends at 750; var[1]
    // keeps counting toward the departure at 4300.
    if (B.timer > 750) B.timer = 100;
    Charge();
    if (B.var[1] > 4300) BossLeaves();
}

}  // namespace

void boss_script_midboss_44() {
    boss& B = ThisBoss();
    const bool fighting = B.deathFrames < 0;
    // Gun-loss handling and movement run only while fighting; PlaceParts and ChargeClock run on
    // every call, so the parts keep following the core during the death.
    if (fighting) {
        ClearAfterGunLoss();
        DestroyGuns();
        Move();
    }
    PlaceParts();
    ChargeClock();
    if (fighting) Attacks();
    if (B.alive == 1 && B.deathFrames > 0) {
        static constexpr SinkingDeath kDeath{3,  EMIT_BURST, 1,   120, 100, 120, 100, 10, 18, 11, -200, 200, 150,
                                             EMIT_BURST, 8};
        RunSinkingDeath(kDeath);
    }
}
