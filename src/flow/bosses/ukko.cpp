// BOSS_UKKO, the gargantuan battletank of stage 1. Phase 1: a cannon that tracks the aim point, four turrets
// and twin spiral guns on the hull. Phase 2 (below 42 % hit points): the cannon is gone, the tank backs off and
// fires twin lasers, sine walls and aimed half-rings. It dies sinking into the ground.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/ground.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

// Index of the cannon in the boss's part array. The turrets sit at 1..4 and the smaller hull
// pieces at 7..10, and the loops below rely on that layout.
constexpr int kCannon = 6;
constexpr int kLaserRight = 2;  // phase 2's right beam
constexpr int kLaserLeft = 3;   // phase 2's left beam, and the cannon's beam in phase 1

// Truncates the float that GP gives toward zero. The pair (a, b) is the same muzzle pair that
// FanShot stores.
int PartX(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_X)); }
int PartY(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_Y)); }

// Turns a part to the aim point.
void AimPart(Bpart& p) {
    // The part's position from the last PlaceParts call and the aim point are both truncated to
    // int before GetAngle. The stored angle is an int, so every shot built on p.angle starts from
    // a whole-number angle.
    const boss& B = ThisBoss();
    Vec2f pos = p.sprite.GetPosition();
    p.angle = static_cast<int>(GetAngle(static_cast<int>(pos.x), static_cast<int>(pos.y), static_cast<int>(B.aimX),
                                        static_cast<int>(B.aimY)));
    p.sprite.SetRotation(static_cast<float>(p.angle));
}

void AimGuns() {
    boss& B = ThisBoss();
    Bpart& cannon = B.part[kCannon];
    // A dead cannon is neither aimed nor flashed. After the phase break it stays frozen at its
    // last angle.
    if (cannon.alive == 1) {
        // The cannon cannot be hit; it flashes with the hull.
        if (B.hitFlash > 0) cannon.hitFlash = 1;
        AimPart(cannon);
    }
    for (int k = 1; k <= 4; ++k)
        if (B.part[k].alive == 1) AimPart(B.part[k]);
}

// A part is handled only on the frame its hp first drops below zero while it is still alive.
// Setting alive to 0 makes the effects and bonus happen once. Turrets clear every bullet and pay
// 3000; parts 7..10 give a smaller burst, keep the bullets and pay 1000.
void DestroyTurrets() {
    boss& B = ThisBoss();
    for (int k = 1; k <= 4; ++k) {
        Bpart& p = B.part[k];
        if (!(p.hp < 0 && p.alive == 1)) continue;
        p.alive = 0;
        PlaySound(ExplosionSFX2);
        BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
        Vec2f pos = p.sprite.GetPosition();
        BossBurst(static_cast<int>(pos.x), static_cast<int>(pos.y), 15, 2);
        BossShrapnel(static_cast<int>(pos.x), static_cast<int>(pos.y), 1);
        PayPartBonus(p, 3000, 3000, false);
    }
    for (int k = 7; k <= 10; ++k) {
        Bpart& p = B.part[k];
        if (!(p.hp < 0 && p.alive == 1)) continue;
        p.alive = 0;
        PlaySound(ExplosionSFX2);
        Vec2f pos = p.sprite.GetPosition();
        BossBurst(static_cast<int>(pos.x), static_cast<int>(pos.y), 1, 1);
        PayPartBonus(p, 1000, 1000, false);
    }
}

// Recounts dead turrets 0..4 every frame into var[7]. It ignores the cannon at index 6. TurretFan
// speed, the cannon fan choice and the loop point all read it, so it must run before the phase
// step.
void CountLostTurrets() {
    boss& B = ThisBoss();
    int lost = 0;
    for (int k = 1; k <= 4; ++k)
        if (B.part[k].alive == 0) ++lost;
    B.var[7] = static_cast<float>(lost);
}

// Two lines of track marks behind the tracks.
void TrackMarks(float reload) {
    boss& B = ThisBoss();
    // cooldown[4] is only reset here, so the marks appear once it has gone below zero. They are
    // never drawn while PRACTISE is 11.
    if (B.cooldown[4] < 0 && PRACTISE != 11) {
        CreateSmolder(B.x - 165, B.y + 185, SMOLDER_TANK_TRACKS);
        CreateSmolder(B.x + 165, B.y + 185, SMOLDER_TANK_TRACKS);
        B.cooldown[4] = reload;
    }
}

// ---- Phase 1 -----------------------------------------------------------------------------------------------

// A turret's opening stream: `rows` rows of needles from its muzzle, `spreads` giving each row's angles.
void TurretStream(int k, int rows, std::initializer_list<float> spreads, bool rankScaled) {
    Bpart& p = ThisBoss().part[k];
    // A dead turret skips its whole stream, sound included.
    if (p.alive != 1) return;
    PlaySound(ExfumeSFX);
    const int x = PartX(p, 0, 25), y = PartY(p, 0, 25);
    for (float b = 0; b < rows; b += 1) {
        // Later rows are slower, and the last argument delays each row by its index. For turret
        // 4's 20 rows at xRANK 0, row 19 goes 8 - 19/4 = 3.25. A higher xRANK makes the
        // denominator smaller, so the rows slow faster.
        float speed = rankScaled ? 8 - b / (4 - xRANK) : 8 - b / 4;
        for (float d : spreads) ShootBullet(x, y, speed, p.angle + d, BULLET_IMG_NEEDLE, BULLET_SINGLE, false, b);
    }
}

// One bullet of a cannon fan. a and b feed PartX/PartY for the muzzle, turn is added to the
// cannon's angle, and image picks the bullet sprite.
struct FanShot {
    int a, b;  // muzzle on the cannon
    float speed, turn;
    int image;
};
// Three large shots with the centre one fastest, 9 against 7.
constexpr FanShot kFanA[] = {{-25, 170, 7, -6, BULLET_IMG_LARGE}, {0, 170, 9, 0, BULLET_IMG_LARGE},
                             {25, 170, 7, 6, BULLET_IMG_LARGE}};
// The core of fan A with the centre slowed to 6. It adds medium bullets at ±20, ±30 and ±40 that
// get faster outward: 8, 9 and 10.
constexpr FanShot kFanB[] = {{-25, 170, 10, -40, BULLET_IMG_MEDIUM_B}, {-25, 170, 9, -30, BULLET_IMG_MEDIUM_B},
                             {-25, 170, 8, -20, BULLET_IMG_MEDIUM_B},  {-25, 170, 7, -6, BULLET_IMG_LARGE},
                             {0, 170, 6, 0, BULLET_IMG_LARGE},         {25, 170, 7, 6, BULLET_IMG_LARGE},
                             {25, 170, 8, 20, BULLET_IMG_MEDIUM_B},    {25, 170, 9, 30, BULLET_IMG_MEDIUM_B},
                             {25, 170, 10, 40, BULLET_IMG_MEDIUM_B}};
constexpr FanShot kFanC[] = {{-25, 170, 7, -10, BULLET_IMG_LARGE},
                             {-5, 170, 9, -5, BULLET_IMG_LARGE},
                             {5, 170, 9, 5, BULLET_IMG_LARGE},
                             {25, 170, 7, 10, BULLET_IMG_LARGE}};
// The centre shot of fan D leaves from the right muzzle.
constexpr FanShot kFanD[] = {{-25, 170, 9, -10, BULLET_IMG_LARGE},
                             {-5, 170, 10, -5, BULLET_IMG_LARGE},
                             {25, 170, 11, 0, BULLET_IMG_LARGE},
                             {5, 170, 10, 5, BULLET_IMG_LARGE},
                             {25, 170, 9, 10, BULLET_IMG_LARGE}};

// Fires every entry of the table straight from the cannon's current angle, with 1 as the last
// argument for each shot.
template <size_t N>
void CannonFan(const FanShot (&fan)[N]) {
    Bpart& c = ThisBoss().part[kCannon];
    PlaySound(CannonSFX1);
    for (const FanShot& s : fan)
        ShootBullet(PartX(c, s.a, s.b), PartY(c, s.a, s.b), s.speed, c.angle + s.turn, s.image, BULLET_STRAIGHT,
                    false, 1);
}

// The hull guns, right and left.
int GunRX() { return ThisBoss().x + 75; }
int GunLX() { return ThisBoss().x - 75; }
int GunY() { return ThisBoss().y - 70; }

// 520 < t < 820: the twin spirals, slowing toward the end of each volley as the volleys go on.
void HullSpirals() {
    boss& B = ThisBoss();
    // Fires at most once per cooldown; each volley resets cooldown[0] to 5.
    if (B.cooldown[0] >= 0) return;
    B.cooldown[0] = 5;
    // var[4] counts volleys since the reset at T 480, so each volley's rear bullets get slower
    // than the last. At var[4] 120 the fifth bullet (b 4) goes 9 - 4·120/240 = 7.
    B.var[4] += 1;
    const float t = B.timer;
    for (float b = 0; b <= 4; b += 1) {
        float speed = 9 - b * B.var[4] / 240;
        float delay = 2 * b;
        // The right gun turns with +4.547·t and the left with −4.547·t, so the two spirals mirror
        // each other. Each gun has two arms 180 apart, and b/3 bends each bullet slightly behind
        // the one before.
        ShootBullet(GunRX(), GunY(), speed, static_cast<float>(4.547 * t - b / 3), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_EASE_IN, false, delay);
        ShootBullet(GunRX(), GunY(), speed, static_cast<float>(4.547 * t + 180 - b / 3), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_EASE_IN, false, delay);
        ShootBullet(GunLX(), GunY(), speed, static_cast<float>(-4.547 * t + b / 3), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_EASE_IN, false, delay);
        ShootBullet(GunLX(), GunY(), speed, static_cast<float>(-4.547 * t + 180 + b / 3), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_EASE_IN, false, delay);
    }
    PlaySound(MGSFX);
}

// One turret's five-bullet fan in the 900..1250 cycle; lost turrets make the others faster.
void TurretFan(int k) {
    boss& B = ThisBoss();
    Bpart& p = B.part[k];
    // The sound only plays for a live turret. The return below then drops dead ones.
    if (p.alive == 1) PlaySound(MG4SFX);
    if (p.alive != 1) return;
    // Turrets 3 and 4 fire braking dashes one step faster than turrets 1 and 2. Every lost turret
    // adds 1 more: with two gone, turret 3 fires at 9.
    const bool dash = k >= 3;
    const float speed = (dash ? 7 : 6) + B.var[7];
    const int x = PartX(p, 0, 25), y = PartY(p, 0, 25);
    // The offsets are −5, −3, −1, 1 and 3 from the turret's angle.
    for (float b = 0; b <= 4; b += 1)
        ShootBullet(x, y, speed, p.angle + 2 * b - 5, BULLET_IMG_SMALL, dash ? BULLET_BRAKE_DASH : BULLET_STRAIGHT,
                    false, 3);
}

void TurretCycle() {
    boss& B = ThisBoss();
    // Matches exact cooldown values, staggering turrets 1..3 by 20. Turret 4 fires when the count
    // runs out and restarts the 80-frame cycle.
    if (B.cooldown[1] == 60) TurretFan(1);
    if (B.cooldown[1] == 40) TurretFan(2);
    if (B.cooldown[1] == 20) TurretFan(3);
    if (B.cooldown[1] <= 0) {
        TurretFan(4);
        B.cooldown[1] = 80;
    }
}

// With every turret gone: a rotating four-armed stream from the hull guns.
void FourArmedStream() {
    boss& B = ThisBoss();
    // Runs at most once per cooldown; each call resets cooldown[3] to 10.
    if (B.cooldown[3] >= 0) return;
    B.cooldown[3] = 10;
    const float t = B.timer;
    for (float b = 0; b <= 5; b += 1) {
        float delay = 3 * b + 1;
        // Both guns share angles a1 and a2. That makes the four arms two parallel pairs rotating
        // at 1.575·t. Each arm has six bullets delayed 1, 4, …, 16.
        float a1 = static_cast<float>(1.575 * t), a2 = static_cast<float>(1.575 * t + 180);
        ShootBullet(GunRX(), GunY(), 9, a1, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, delay);
        ShootBullet(GunLX(), GunY(), 9, a1, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, delay);
        ShootBullet(GunRX(), GunY(), 9, a2, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, delay);
        ShootBullet(GunLX(), GunY(), 9, a2, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, delay);
    }
}

// 1270 < t < 1540: straight double spirals; `counted` volleys (6 frames after the others) turn half round and
// slow down as they go on.
void HullStreams(bool counted) {
    boss& B = ThisBoss();
    // Only counted volleys advance var[4], which is reset at T 1270. Both kinds use it for speed:
    // at var[4] 30 the fifth bullet goes 8 - 4·30/120 = 7.
    if (counted) B.var[4] += 1;
    const float t = B.timer;
    const double turn = counted ? 180 : 0;
    for (float b = 0; b <= 4; b += 1) {
        float speed = 8 - b * B.var[4] / 120;
        ShootBullet(GunRX(), GunY(), speed, static_cast<float>(4.347 * t + turn - 3 * b), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_STRAIGHT, false, b);
        ShootBullet(GunLX(), GunY(), speed, static_cast<float>(-4.347 * t + turn + 3 * b), BULLET_IMG_MEDIUM_SPIN,
                    BULLET_STRAIGHT, false, b);
    }
    PlaySound(MGSFX);
}

void CannonLaser(int mode) {
    Bpart& c = ThisBoss().part[kCannon];
    // Uses laser slot kLaserLeft from the cannon's (0, 170) muzzle along the cannon's angle.
    fLaser(kLaserLeft, static_cast<float>(PartX(c, 0, 170)), static_cast<float>(PartY(c, 0, 170)),
           static_cast<float>(c.angle), 1, mode);
}

void PhaseOneMotion() {
    boss& B = ThisBoss();
    const float t = B.timer;
    // For the first 220 frames the tank cannot be hurt. It moves with the ground scroll, so it
    // rolls in with the terrain.
    if (t < 220) {
        // Rolls in on the ground, armoured.
        B.damageMode = DAMAGE_ARMORED;
        B.core.sprite.Move(0, Stage.scrollSpeed);
        TrackMarks(6);
        return;
    }
    B.damageMode = DAMAGE_VULNERABLE;
    // The scroll speeds up by 0.05 a frame and is capped at 4.0.
    Stage.scrollSpeed += 0.05;
    if (Stage.scrollSpeed > 4.0) Stage.scrollSpeed = 4.0;
    B.MoveTo(static_cast<int>(400 + 10 * std::sin(double(aika / 50))), 200, 30);
    // Adds a small random shake on top of the MoveTo sway around x 400, y 200.
    float tremble = Random(0, -1);
    B.core.sprite.Move(0, tremble);
    TrackMarks(4);
}

void PhaseOneAttacks() {
    boss& B = ThisBoss();
    const float t = B.timer;
    // The integer timer triggers events on exact frames, and the float timer bounds the ranges.
    const int T = B.timerInt;

    if (T == 300) TurretStream(3, 5, {0}, false);
    if (T == 330) TurretStream(1, 10, {1, -1}, true);
    if (T == 360) TurretStream(2, 15, {2, 0, -2}, true);
    if (T == 390) TurretStream(4, 20, {3, 1, -1, -3}, true);
    if (T == 420 || T == 440 || T == 460 || T == 480) CannonFan(kFanA);
    // Resets the volley count just before the hull spirals start at 520.
    if (T == 480) B.var[4] = 0;

    if (t > 520 && t < 820) HullSpirals();
    if (t > 900 && t < 1250) {
        TurretCycle();
        const int lost = static_cast<int>(B.var[7]);
        // With one to three turrets lost, fan A repeats faster: every 35 frames with one lost,
        // every 25 with three.
        if (lost >= 1 && lost <= 3 && B.cooldown[2] < 0) {
            B.cooldown[2] = static_cast<float>(40 - 5 * lost);
            CannonFan(kFanA);
        }
        if (lost == 4 && B.cooldown[2] < 0) {
            B.cooldown[2] = 25;
            CannonFan(kFanB);
        }
        if (lost == 4) FourArmedStream();
    }
    if (T == 1270) B.var[4] = 0;
    if (t > 1270 && t < 1540) {
        // cooldown[0] is reset to 10 below, so the counted volley fires when it has fallen to 4,
        // between the plain volleys.
        if (B.cooldown[0] == 4) HullStreams(true);
        if (B.cooldown[0] < 0) {
            B.cooldown[0] = 10;
            HullStreams(false);
        }
    }
    if (T == 1560 || T == 1590 || T == 1620 || T == 1650) CannonFan(kFanC);
    // The cannon's beam warns from 1590, fires from 1650 to 1750, and fan D is layered on from
    // 1680.
    if (t > 1590 && t < 1650) CannonLaser(LASER_WARNING);
    if (t >= 1650 && t < 1750) CannonLaser(LASER_FIRING);
    if (t > 1680 && t < 1750 && B.cooldown[2] < 0) {
        B.cooldown[2] = 14;
        CannonFan(kFanD);
    }

    // Back round the cycle; with every turret gone the turret streams are skipped.
    if (T == 1760) B.timer = B.var[7] == 4 ? 410 : 280;
}

void PhaseOne() {
    PhaseOneMotion();
    PhaseOneAttacks();
    // Uses the same 0.42 fraction as the break check below it.
    PhaseTimeLimit(5399, 0.42);
    if (PhaseBreakDue(0.42)) {
        PhaseBreak(
            2, 3000, [] { PhaseBreakBursts(106, 130); },
            [] {
                boss& B = ThisBoss();
                // PhaseTwo uses var[5] as a y offset that rises by 1 a frame. The tank starts at y
                // 50 and eases back to 200 over 150 frames.
                B.var[5] = -150;
                // The cannon goes with the break, without effects or bonus.
                B.part[kCannon].hp = -5;
                B.part[kCannon].alive = 0;
            });
    }
}

// ---- Phase 2 -----------------------------------------------------------------------------------------------

// Sparks off the damaged hull, blown back with the ground.
void HullSparks() {
    boss& B = ThisBoss();
    // Runs at most once per cooldown; each call resets cooldown[6] to 2.
    if (B.cooldown[6] >= 0) return;
    B.cooldown[6] = 2;
    static constexpr int kPoints[3][2] = {{27, -125}, {117, -15}, {-57, 45}};
    for (const auto& pt : kPoints) {
        // Each spark heads near 180 at the negative scroll speed and starts within ±1 of its hull
        // point.
        float heading = 180 + Random(-0.3, 0.3);
        float y = B.y + pt[1] + Random(-1, 1);
        float x = B.x + pt[0] + Random(-1, 1);
        CreateParticle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(-Stage.scrollSpeed),
                       static_cast<int>(heading), 10, PARTICLE_BULLET_SPARK, 1.0);
    }
}

void TwinLasers(int mode) {
    boss& B = ThisBoss();
    // Two fixed beams at angle 0, 130 either side and 57 below the centre. The left beam reuses
    // the cannon's slot, which is free once the cannon is gone.
    fLaser(kLaserRight, static_cast<float>(B.x + 130), static_cast<float>(B.y + 57), 0, 0.6, mode);
    fLaser(kLaserLeft, static_cast<float>(B.x - 130), static_cast<float>(B.y + 57), 0, 0.6, mode);
}

// A wall of ten columns swaying in a sine, aimed across the ship.
void SineWall() {
    boss& B = ThisBoss();
    Vec2f ship = Player.sprite.GetPosition();
    // Aims from 100 above the hull centre, the same point the bullets start from.
    const float a = GetAngle(B.x, B.y - 100, static_cast<int>(ship.x), static_cast<int>(ship.y));
    // There are 17 rows, each delayed by 2·b. The row origin moves 4 further in y per row and
    // sways by 5·b·sin(b/5 + aika). For example, at b 10 it sways up to 50 sideways at y − 140.
    for (float b = 0; b <= 16; b += 1) {
        const int ox = static_cast<int>(B.x + 5 * b * std::sin(double(b / 5 + aika)));
        const int oy = static_cast<int>(B.y - 100 - 4 * b);
        for (float c = 0; c <= 9; c += 1)
            ShootBullet(ox, oy, 7, a - 90 + 18 * c, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 2 * b);
    }
}

void HalfRing() {
    boss& B = ThisBoss();
    PlaySound(ExfumeSFX);
    // Twenty bullets in 9-degree steps, from −90 to 81.
    for (float c = 0; c <= 19; c += 1)
        ShootBullet(B.x, B.y - 100, 7, 9 * c - 90, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 2);
}

void PhaseTwo() {
    boss& B = ThisBoss();
    B.damageMode = DAMAGE_VULNERABLE;
    // For the first 90 frames the tank is armoured and clears every bullet each frame, so nothing
    // left from phase 1 survives.
    if (B.timer < 90) {
        BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
        B.damageMode = DAMAGE_ARMORED;
    }
    TrackMarks(4);
    HullSparks();
    B.MoveTo(static_cast<int>(400 + 20 * std::sin(double(aika / 50))), static_cast<int>(200 + B.var[5]), 30);
    if (B.var[5] < 0) B.var[5] += 1;

    const float t = B.timer;
    // The beams warn for 40 frames, then fire until 300.
    if (t > 100 && t < 140) TwinLasers(LASER_WARNING);
    if (t >= 140 && t < 300) TwinLasers(LASER_FIRING);
    if (t > 190 && t < 690) {
        if (B.cooldown[1] < 0) {
            B.cooldown[1] = 60;
            SineWall();
        }
        // The half ring follows each sine wall while cooldown[1] is at 10.
        if (B.cooldown[1] == 10) HalfRing();
    }
    // Looping to 100 replays the laser warning without the armoured opening.
    if (t > 700) B.timer = 100;
    LastPhaseTimeLimit(3599);
}

// ---- Placement and death -----------------------------------------------------------------------------------

void PlaceParts() {
    boss& B = ThisBoss();
    Vec2f core = B.core.sprite.GetPosition();
    // Every live part follows the core's position plus its offset, including during the death.
    // Dead parts stay where they were last placed. Aiming happens before this call, so AimPart
    // sees the previous frame's positions.
    for (int k = 0; k <= 10; ++k) {
        Bpart& p = B.part[k];
        if (p.alive == 1) p.sprite.SetPosition(core.x + p.offsetX, core.y + p.offsetY);
    }
}

// Sinks into the ground, fading to red, with explosions every fifth frame.
void DeathSequence() {
    boss& B = ThisBoss();
    // The sinking speeds up as the death goes on: at deathFrames 100 it is 0.5 a frame.
    B.core.sprite.Move(0, B.deathFrames / 200);
    TrackMarks(6);
    // Green and blue fall with deathFrames while red stays at 255. The mask keeps the value to one
    // byte.
    const std::uint8_t c = static_cast<std::uint8_t>(static_cast<int>(255 - B.deathFrames) & 0xFF);
    const Color red(255, c, c, 255);
    B.core.sprite.SetColor(red);
    for (int k = 0; k <= 10; ++k) B.part[k].sprite.SetColor(red);
    Vec2f h = B.hitBox.sprite.GetPosition();
    // reload7 is reset to 4 after each burst. Bursts land within 200 of the hit box.
    if (reload7 < 0) {
        float dx = Random(-200, 200);
        float dy = Random(-200, 200);
        BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 5, 1);
        reload7 = 4;
        PlaySound(ExplosionSFX2);
    }
    // When deathFrames reaches deathLength, the final ring, flash, shake and scatter blast mark
    // the boss as killed for the stage.
    if (B.deathFrames >= B.deathLength) {
        CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), 0, 0, 18, PARTICLE_RING, 1.0);
        STAGE_BOSS_KILLED = 1;
        whitescreen = 255;
        CameraShakeIntensity[0] = 10;
        BossScatterBlast(static_cast<int>(h.x), static_cast<int>(h.y));
    }
}

}  // namespace

void boss_script_ukko() {
    boss& B = ThisBoss();
    // Runs only for a live boss.
    if (B.alive != 1) return;
    // The fighting logic runs only before the death starts. The steps must run in order, because
    // counting lost turrets has to happen before the phase reads var[7].
    if (B.deathFrames < 0) {
        AimGuns();
        DestroyTurrets();
        CountLostTurrets();
        if (B.phase == 1) PhaseOne();
        if (B.phase == 2) PhaseTwo();
    }
    PlaceParts();
    // The death step only runs in phase 2 and only once deathFrames is above zero. At exactly zero
    // the boss neither fights nor dies; only its parts are placed.
    if (B.deathFrames > 0 && B.phase == 2) DeathSequence();
}
