// BOSS_NIMBUS, the large battleship of stage 2: two armoured wings carrying a gun each, a middle section and a
// spinner under it. Phase 1 is a long scripted cycle. Losing both wings and the middle section leads to the
// barrage of phase 2 and from there to phase 4; losing 42 % of the hit points first leads straight to phase 3.
// Phases 3 and 4 are the same wreck phase with different patterns; phase 4 doubles the kill score.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kWingL = 1, kWingR = 2, kMiddle = 3, kGunL = 4, kGunR = 5, kSpinner = 6;

// Truncates the float coordinate that the part's GP returns for the pair (a, b) to whole pixels,
// the form ShootBullet takes here.
int PartX(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_X)); }
int PartY(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_Y)); }

// Tests alive == 1 exactly; DestroyPiece and WreckBreak set alive to 0, which reads here as gone.
bool Alive(int k) { return ThisBoss().part[k].alive == 1; }
bool MiddleAlive() { return Alive(kMiddle); }

// Centre for the scattered bursts of DestroyPiece, WreckBreak, WreckExplosion and WreckBlast.
Vec2f HitBox() { return ThisBoss().hitBox.sprite.GetPosition(); }

// ---- Every frame ---------------------------------------------------------------------------------------------

void PhaseOneExtras() {
    boss& B = ThisBoss();
    // Checked before DestroyPiece runs in the frame, so the switch comes on the frame after the
    // last of the three pieces falls. PhaseOne has already run on that earlier frame, and PhaseTwo
    // takes over on this one.
    if (!Alive(kWingL) && !Alive(kWingR) && !MiddleAlive()) {
        // Stripped of every piece: the barrage phase, which keeps counting phaseFrames from the spawn.
        B.phase = 2;
        // Restarting the timer opens PhaseTwo's 90-frame bullet clear and puts Hover back in its
        // entry branch for 220 frames.
        B.timer = 0;
    }
    if (B.timerInt == 170) PlaySound(Misc1SFX);
    // 80 frames at 0.5 px give the 40 pixels. The loop at 1850 sends the timer back to 250, above
    // this window, so the wings open once per phase 1.
    if (B.timer > 160 && B.timer <= 240) {
        // The wings open, 40 pixels each.
        B.part[kWingL].offsetX -= 0.5;
        B.part[kGunL].offsetX -= 0.5;
        B.part[kWingR].offsetX += 0.5;
        B.part[kGunR].offsetX += 0.5;
    }
}

void Hover() {
    boss& B = ThisBoss();
    const float t = B.timer;
    // Below 220, the entry branch holds the hover line at y 200. On each frame it zeroes the sweep
    // direction var[1], the lurches var[5] and var[6] and the gun lock var[7]. PhaseTwo also
    // starts with the timer at 0, so this branch runs again there.
    if (t < 220) {
        B.var[1] = 0;
        B.var[5] = 0;
        B.var[6] = 0;
        B.var[7] = 0;
        B.MoveTo(static_cast<int>(400 + 10 * std::sin(double(aika / 50))), static_cast<int>(200 + 6 * std::cos(double(t / 40))), 90);
        return;
    }
    // The lurches of lost pieces die away.
    B.var[6] /= 1.1;
    B.var[5] /= 1.1;
    B.MoveTo(static_cast<int>(400 + 10 * std::sin(double(aika / 50)) + B.var[6]),
             static_cast<int>(150 + 6 * std::cos(double(t / 40)) + B.var[5]), 30);
}

void AimGuns() {
    boss& B = ThisBoss();
    // While var[7] is 1 (set in PhaseOne's stream windows) the guns keep their last angle, so
    // GunStreams fires along a fixed line instead of tracking the ship.
    if (B.var[7] == 0) {
        Vec2f ship = Player.sprite.GetPosition();
        const int sx = static_cast<int>(ship.x), sy = static_cast<int>(ship.y);
        // Aim origins are fixed points 140 px to either side of the boss centre and 20 px above
        // it, not the gun sprites' own positions. The angle is truncated to whole degrees.
        B.part[kGunL].angle = static_cast<int>(GetAngle(B.x - 140, B.y - 20, sx, sy));
        B.part[kGunR].angle = static_cast<int>(GetAngle(B.x + 140, B.y - 20, sx, sy));
    }
    B.part[kGunL].sprite.SetRotation(static_cast<float>(B.part[kGunL].angle));
    B.part[kGunR].sprite.SetRotation(static_cast<float>(B.part[kGunR].angle));
    // The spinner turns 7 degrees per phase frame whether or not the middle section stands.
    B.part[kSpinner].sprite.SetRotation(static_cast<float>(7 * B.phaseFrames));
}

// The guns and the spinner cannot be hit; they flash with the piece they sit on.
void LinkFlashes() {
    boss& B = ThisBoss();
    if (B.part[kWingL].hitFlash > 0) B.part[kGunL].hitFlash = 1;
    if (B.part[kWingR].hitFlash > 0) B.part[kGunR].hitFlash = 1;
    if (B.part[kMiddle].hitFlash > 0) B.part[kSpinner].hitFlash = 1;
}

void DestroyPiece(int k) {
    boss& B = ThisBoss();
    Bpart& p = B.part[k];
    // Passes once per piece: it acts only while the piece is alive with hp below zero, and it
    // clears alive and type below. For the middle section, hp is forced to -5 by
    // boss_script_nimbus once both wings are gone.
    if (!(p.hp < 0 && p.alive == 1 && p.type != PART_NONE)) return;
    for (int n = 0; n < 5; ++n) {
        Vec2f h = HitBox();
        float dx = 0, dy = 0;
        // Wing bursts fall in a band 150 px to the piece's side of the hit box, within ±30 px
        // across and ±130 px down. Middle-section bursts sit 120 to 180 px below it and within ±30
        // px across.
        if (k == kWingL || k == kWingR) {
            dy = Random(-130, 130);
            float r = Random(-30, 30);
            dx = (k == kWingL ? -150 : 150) + r;
        } else {
            float r = Random(-30, 30);
            dy = 150 + r;
            dx = Random(-30, 30);
        }
        BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 9, 1);
    }
    // WreckExplosion returns while reload7 is zero or more, so setting it to 4 holds its
    // explosions off until reload7 is negative again.
    reload7 = 4;
    PlaySound(ExplosionSFX2);
    p.alive = 0;
    p.type = PART_NONE;
    BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    // The hover point lurches away from the lost piece and drifts back.
    if (k == kWingL) {
        B.var[6] += 200;
        // The gun is only marked gone; it gets no bursts or bonus of its own.
        B.part[kGunL].alive = 0;
        B.part[kGunL].type = PART_NONE;
    } else if (k == kWingR) {
        B.var[6] -= 200;
        B.part[kGunR].alive = 0;
        B.part[kGunR].type = PART_NONE;
    } else {
        B.part[kSpinner].alive = 0;
        B.part[kSpinner].type = PART_NONE;
        B.var[5] = -150;
    }
    // Pays 1000 for the middle section and 3000 for a wing.
    PayPartBonus(p, k == kMiddle ? 1000 : 3000, 0, false);
}

void PlaceParts() {
    boss& B = ThisBoss();
    Vec2f core = B.core.sprite.GetPosition();
    // Places parts 0 to 10 from the core on every frame, so offset changes such as the wing
    // opening move the sprites. It also runs during the death sequence, which keeps them on the
    // sinking core.
    for (int k = 0; k <= 10; ++k) {
        Bpart& p = B.part[k];
        p.sprite.SetPosition(core.x + p.offsetX, core.y + p.offsetY);
    }
}

// ---- Phase 1 -------------------------------------------------------------------------------------------------

// The middle section's opening volleys: ten braking bullets from one or both of its muzzles.
void OpeningVolley(bool right, bool left, float speedBase, float speedStep) {
    boss& B = ThisBoss();
    // For speedBase 5 and speedStep 10 the ten speeds run 5.0 to 5.9; for 4 and 8 they run 4.0 to
    // 5.125. Angles open 5 degrees per bullet, from ±50 to ±95, and the last argument rises from 6
    // to 15.
    for (float k = 0; k <= 9; k += 1) {
        const float speed = speedBase + k / speedStep;
        // With both muzzles, the right one fires the negative angles and the left one the
        // positive. A lone right muzzle takes the positive angles instead, and the else branch
        // fires the left muzzle whenever right is false.
        if (right && left) {
            ShootBullet(B.x + 10, B.y + 150, speed, -50 - 5 * k, BULLET_IMG_MEDIUM_A, BULLET_BRAKE_AIM, false, 6 + k);
            ShootBullet(B.x - 10, B.y + 150, speed, 50 + 5 * k, BULLET_IMG_MEDIUM_A, BULLET_BRAKE_AIM, false, 6 + k);
        } else if (right) {
            ShootBullet(B.x + 10, B.y + 150, speed, 50 + 5 * k, BULLET_IMG_MEDIUM_A, BULLET_BRAKE_AIM, false, 6 + k);
        } else {
            ShootBullet(B.x - 10, B.y + 150, speed, -50 - 5 * k, BULLET_IMG_MEDIUM_A, BULLET_BRAKE_AIM, false, 6 + k);
        }
    }
    PlaySound(ExfumeSFX);
}

// Twin arcs from the top corners; `a` swings with the timer in steps of 30 frames. It stays double until each
// bullet's angle is handed over.
void TwinArc(int ox, double a, float turn) {
    boss& B = ThisBoss();
    // Ten bullets 30 degrees apart span 270 degrees from a. The second, slower set at 8.2 is
    // offset by turn degrees, doubling each arm.
    for (float k = 0; k <= 9; k += 1) {
        ShootBullet(B.x + ox, B.y - 100, 8.5, a + 30 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
        ShootBullet(B.x + ox, B.y - 100, 8.2, a + 30 * k + turn, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
    }
    PlaySound(MG4SFX);
}

void TripleFan() {
    boss& B = ThisBoss();
    // Three speed layers 0.3 apart over ten steps give 60 bullets, at speeds 7.0 to 8.5 and angles
    // ±120 to ±174. The last argument runs from 1 to 19 in steps of 2.
    for (float k = 0; k <= 9; k += 1) {
        for (double base : {7.0, 7.3, 7.6}) {
            const float speed = base + k / 10;
            ShootBullet(B.x + 10, B.y + 150, speed, 120 + 6 * k, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_AIM, false,
                        2 * k + 1);
            ShootBullet(B.x - 10, B.y + 150, speed, -120 - 6 * k, BULLET_IMG_MEDIUM_B, BULLET_BRAKE_AIM, false,
                        2 * k + 1);
        }
    }
    PlaySound(ExfumeSFX);
}

// Twelve accelerating arms from the hull; `sign` picks the turn.
void Spiral(float sign) {
    boss& B = ThisBoss();
    // 12 arms 30 degrees apart with 8 bullets each, 96 in all. Speeds climb from 2 to about 7.4
    // and each bullet bends 8 degrees further, so sign -1 mirrors the whole spiral.
    for (float arm = 0; arm <= 11; arm += 1)
        for (float c = 0; c <= 7; c += 1)
            ShootBullet(B.x, B.y - 50, 2 + c / 1.3, sign * (30 * arm + 8 * c), BULLET_IMG_LARGE, BULLET_ACCEL, false,
                        0);
    PlaySound(ExfumeSFX);
}

// Six bullets from each gun whose wing still stands, swaying with the timer; `b` counts the volleys of a window.
void GunVolley(bool fast, bool fire = true) {
    boss& B = ThisBoss();
    ::b += 3;
    float unused = Random(0, 360);  // keeps the generator's sequence
    (void)unused;
    // With fire false the call only advances b and the generator. PhaseOne does this when the
    // middle section is gone, and it then leaves cooldown[3] unset.
    if (!fire) return;
    // s sways the bullets by up to 3 degrees, mirrored between the two muzzles.
    const double s = 3 * std::sin(double(B.timer / 10));
    const float speed = fast ? 7 + ::b / 7 : 5 + ::b / 5;
    const int pairs[2][2] = {{kWingL, kGunL}, {kWingR, kGunR}};
    for (const auto& pr : pairs) {
        // A gun fires only while its wing stands; the gun's own alive flag is not checked here.
        if (!Alive(pr[0])) continue;
        Bpart& g = B.part[pr[1]];
        const float facing = static_cast<float>(g.angle);
        // The muzzles are the gun's GP points (15, 35) and (-15, 35). Each fires straight ahead
        // and 45 degrees to either side.
        const int rx = PartX(g, 15, 35), ry = PartY(g, 15, 35);
        const int lx = PartX(g, -15, 35), ly = PartY(g, -15, 35);
        ShootBullet(rx, ry, speed, facing + s, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 5);
        ShootBullet(lx, ly, speed, facing - s, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 5);
        ShootBullet(rx, ry, speed, facing + s - 45, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 5);
        ShootBullet(lx, ly, speed, facing - s - 45, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 5);
        ShootBullet(rx, ry, speed, facing + s + 45, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 5);
        ShootBullet(lx, ly, speed, facing - s + 45, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 5);
    }
    PlaySound(MGSFX);
}

void GunStreams() {
    boss& B = ThisBoss();
    const double s = 3 * std::sin(double(B.timer / 10));
    // PhaseOne ramps var[4] by 1 per frame up to 50, so the stream speed climbs from 5 to 15.
    const float speed = 5 + B.var[4] / 5;
    const int pairs[2][2] = {{kWingL, kGunL}, {kWingR, kGunR}};
    for (const auto& pr : pairs) {
        if (!Alive(pr[0])) continue;
        Bpart& g = B.part[pr[1]];
        const float facing = static_cast<float>(g.angle);
        ShootBullet(PartX(g, 15, 35), PartY(g, 15, 35), speed, facing + s, BULLET_IMG_SMALL, BULLET_STRAIGHT, false,
                    5);
        ShootBullet(PartX(g, -15, 35), PartY(g, -15, 35), speed, facing - s, BULLET_IMG_SMALL, BULLET_STRAIGHT,
                    false, 5);
    }
}

// Rings from four pairs of ports down the hull, where the middle section was.
void ColumnRings(bool aimed, float turn) {
    boss& B = ThisBoss();
    // Port pairs sit mirrored at x ±60, in rows 135, 110, 85 and 60 px below the boss centre. The
    // row at 135 fires at speed 5 and the row at 60 at speed 8.
    static constexpr int kPorts[8][2] = {{60, 135}, {-60, 135}, {60, 110}, {-60, 110},
                                         {60, 85},  {-60, 85},  {60, 60},  {-60, 60}};
    static constexpr float kSpeeds[8] = {5, 5, 6, 6, 7, 7, 8, 8};
    static constexpr float kDelays[8] = {1, 1, 10, 10, 20, 20, 30, 30};
    // Ten bullets 36 degrees apart make a full ring per port, 80 bullets per call. Unaimed needles
    // get a delay by row, from 1 to 30; aimed small bullets get none.
    for (float k = 0; k <= 9; k += 1)
        for (int n = 0; n < 8; ++n)
            ShootBullet(B.x + kPorts[n][0], B.y + kPorts[n][1], kSpeeds[n], 36 * k + turn,
                        aimed ? BULLET_IMG_SMALL : BULLET_IMG_NEEDLE, BULLET_STRAIGHT, aimed, aimed ? 0 : kDelays[n]);
    PlaySound(MG3SFX);
}

void SideSprays() {
    boss& B = ThisBoss();
    const float t = B.timer;
    // k adds 2 degrees per bullet to sweeps of ±80 degrees at two rates. Left-wing speeds rise
    // with k and right-wing speeds fall, and both drop by 5 per unit of xRANK.
    for (float k = 0; k <= 3; k += 1) {
        const double a1 = 80 * std::sin(double(t / 8)) + 2 * k;
        const double a2 = 80 * std::sin(double(-t / 7)) + 2 * k;
        if (Alive(kWingL)) {
            const float speed = 18 + k / 2 - 5 * xRANK;
            ShootBullet(B.x - 90, B.y - 110, speed, a1, BULLET_IMG_MEDIUM_B, BULLET_SLOWDOWN, false, 5);
            ShootBullet(B.x - 142, B.y - 90, speed, a2, BULLET_IMG_MEDIUM_B, BULLET_SLOWDOWN, false, 5);
        }
        if (Alive(kWingR)) {
            const float speed = 18 - k / 2 - 5 * xRANK;
            ShootBullet(B.x + 90, B.y - 110, speed, a1, BULLET_IMG_MEDIUM_B, BULLET_SLOWDOWN, false, 5);
            ShootBullet(B.x + 142, B.y - 90, speed, a2, BULLET_IMG_MEDIUM_B, BULLET_SLOWDOWN, false, 5);
        }
    }
}

void FourArmedSpiral() {
    boss& B = ThisBoss();
    // var[3] counts calls since PhaseOne zeroed it at 1690. Each call turns the four arms, 90
    // degrees apart, by 7 more degrees and adds 0.1 to their speed.
    B.var[3] += 1;
    for (float off : {45.f, 135.f, 225.f, 315.f})
        ShootBullet(B.x, B.y - 25, 4 + B.var[3] / 10, 7 * B.var[3] + off, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_DASH,
                    false, 5);
}

// The phase breaks to 3 (from 1) and 4 (from 2).
void WreckBreak(int next, int bonus, bool stripParts) {
    // Hands PhaseBreak the next phase, the bonus, a burst at a random point within ±106 px across
    // and ±130 px down of the hit box, and a setup step.
    PhaseBreak(
        next, bonus,
        [] {
            float dy = Random(-130, 130);
            float dx = Random(-106, 106);
            Vec2f h = HitBox();
            BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 12, 1);
        },
        [stripParts] {
            boss& B = ThisBoss();
            B.var[0] = 0;
            B.var[1] = 0;
            B.var[2] = 0;
            // var[5] at -150 lifts the hover as it does when the middle section falls.
            B.var[5] = -150;
            if (!stripParts) return;
            // The guns are dropped directly, with no bursts. The three other pieces get hp -5, so
            // DestroyPiece's hp test passes for them.
            B.part[kGunL].alive = 0;
            B.part[kGunR].alive = 0;
            // The remaining pieces blow off on the next frame, paying nothing.
            for (int k : {kWingL, kWingR, kMiddle}) {
                B.part[k].hp = -5;
                B.part[k].noBonus = 1;
            }
        });
}

void PhaseOne() {
    boss& B = ThisBoss();
    // timerInt matches exact frames, while window and windowIncl test the float timer with an open
    // or a half-open upper end.
    const int T = B.timerInt;
    auto window = [&B](float lo, float hi) { return B.timer > lo && B.timer < hi; };
    auto windowIncl = [&B](float lo, float hi) { return B.timer > lo && B.timer <= hi; };

    // Opening volleys need the middle section and reload2 below zero. They come at 120, 150 and
    // 190 and are skipped once the 1850 loop sends the timer to 250.
    if (T == 120 && MiddleAlive() && reload2 < 0) OpeningVolley(true, false, 5, 10);
    if (T == 150 && MiddleAlive() && reload2 < 0) OpeningVolley(false, true, 5, 10);
    if (T == 190 && MiddleAlive() && reload2 < 0) OpeningVolley(true, true, 4, 8);

    // var[1] is only set to 1 by PhaseTwo, so here var[2] drifts down by 1.754 per frame. The 1850
    // loop clears it, but a switch to phase 2 keeps whatever it holds as the start of PhaseTwo's
    // sweep.
    if (window(270, 580)) B.var[2] += B.var[1] == 1 ? 1.754 : -1.754;
    // The right-corner arc fires when reload2 reads exactly 10, while the left-corner arc below
    // resets reload2 to 20, so the two corners take turns.
    if (window(270, 580) && reload2 == 10) {
        const int ti = static_cast<int>(B.timer);
        TwinArc(60, -150 + 30 * std::sin(static_cast<double>(ti / -30)), 2);
    }
    if (window(270, 580) && reload2 < 0) {
        const int ti = static_cast<int>(B.timer);
        TwinArc(-60, -150 + 30 * std::sin(static_cast<double>(ti / 30)), -2);
        reload2 = 20;
    }
    if (window(330, 690) && reload6 < 0 && MiddleAlive()) {
        TripleFan();
        reload6 = 90;
    }
    // Spiral(-1) at 640 fires only with the middle section gone; Spiral(1) at 710 fires either
    // way.
    if (T == 640 && !MiddleAlive()) Spiral(-1);
    if (T == 710) Spiral(1);

    // Zeroing ::b at each window start restarts GunVolley's speed ramp.
    if (T == 810) ::b = 0;
    if (windowIncl(810, 840) && B.cooldown[3] < 0) {
        GunVolley(false);
        B.cooldown[3] = 2;
    }
    if (T == 870) ::b = 0;
    if (windowIncl(870, 930) && B.cooldown[3] < 0) {
        // With the middle section gone, this window's gun volleys give way to ColumnRings at 870
        // and 900. GunVolley(false, false) still runs on each frame that cooldown[3] is negative,
        // keeping b and the generator moving.
        if (MiddleAlive()) {
            GunVolley(false);
            B.cooldown[3] = 2;
        } else {
            GunVolley(false, false);
        }
    }
    if (T == 870 && !MiddleAlive()) ColumnRings(false, 0);
    if (T == 900 && !MiddleAlive()) ColumnRings(true, 0);
    if (T == 960) ::b = 0;
    if (windowIncl(960, 1020) && B.cooldown[3] < 0) {
        GunVolley(true);
        B.cooldown[3] = 2;
    }
    // The 1020 to 1090 window adds fast volleys only while the middle section stands. Otherwise
    // the rings at 1050 and 1090 fire, the first turned by 18 degrees.
    if (windowIncl(1020, 1090) && B.cooldown[3] < 0 && MiddleAlive()) {
        GunVolley(true);
        B.cooldown[3] = 2;
    }
    if (T == 1050 && !MiddleAlive()) ColumnRings(false, 18);
    if (T == 1090 && !MiddleAlive()) ColumnRings(true, 0);

    // Each lock at 1100, 1280 and 1540 freezes the gun angles and restarts the stream speed ramp.
    // Releases at 1220 and 1480 let AimGuns track again, and the lock set at 1540 lasts until the
    // 1850 loop.
    if (T == 1100 || T == 1280 || T == 1540) {
        B.var[7] = 1;
        B.var[4] = 0;
    }
    if (T == 1220 || T == 1480) B.var[7] = 0;
    if (window(1110, 1710) && B.var[7] == 1) {
        B.var[4] = std::min<double>(B.var[4] + 1, 50.0);
        if (B.cooldown[0] < 0) {
            GunStreams();
            PlaySound(MGSFX);
            B.cooldown[0] = 2;
        }
    }
    if (window(1160, 1650) && B.cooldown[3] < 0) {
        SideSprays();
        PlaySound(MG3SFX);
        // The spray cooldown drops from 8 to 5 once either wing is lost.
        B.cooldown[3] = (!Alive(kWingL) || !Alive(kWingR)) ? 5 : 8;
    }
    if (T == 1690) B.var[3] = 0;
    if (window(1690, 1750) && B.cooldown[3] < 0) {
        FourArmedSpiral();
        B.cooldown[3] = 2;
    }
    // Looping to 250 rather than 0 skips the opening volleys, the wing opening and Hover's entry
    // branch; var[0] to var[3] and the gun lock are cleared.
    if (T == 1850) {
        B.timer = 250;
        B.var[7] = 0;
        for (int k = 0; k <= 3; ++k) B.var[k] = 0;
    }

    // The 0.42 fraction matches the break test. The break to phase 3 pays 5000 and strips the
    // pieces that are left.
    PhaseTimeLimit(7200, 0.42);
    if (PhaseBreakDue(0.42)) WreckBreak(3, 5000, true);
}

// ---- Phase 2 -------------------------------------------------------------------------------------------------

void PhaseTwo() {
    boss& B = ThisBoss();
    // Clears bullets on every frame of the first 90, so nothing fired in phase 1 carries into the
    // barrage.
    if (B.timer < 90) BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    // The doubled ring sweeps back and forth between -180 and 180.
    B.var[2] += B.var[1] == 1 ? 3.254 : -3.254;
    // For example, var[2] at 179 with var[1] 1 becomes 182.254, which sets var[1] to 0 and starts
    // the sweep back down.
    if (B.var[2] > 180) B.var[1] = 0;
    if (B.var[2] < -180) B.var[1] = 1;
    if (reload2 < 0) {
        // 20 bullets 18 degrees apart close a full ring, doubled at speeds 11.5 and 11, and placed
        // by var[2] minus 150.
        for (float k = 0; k <= 19; k += 1) {
            const float angle = B.var[2] - 150 + 18 * k;
            ShootBullet(B.x, B.y - 50, 11.5, angle, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
            ShootBullet(B.x, B.y - 50, 11, angle, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
        }
        reload2 = 9;
        PlaySound(MG4SFX);
    }
    if (B.cooldown[0] < 0) {
        B.cooldown[0] = 35;
        for (float k = 0; k <= 9; k += 1) {
            // Ten aimed needles from each of two ports below the hull, with the last argument
            // stepping from 0 to 18.
            ShootBullet(B.x - 55, B.y + 125, 10, 0, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, true, 2 * k);
            ShootBullet(B.x + 55, B.y + 125, 10, 0, BULLET_IMG_NEEDLE, BULLET_STRAIGHT, true, 2 * k);
        }
    }
    PhaseTimeLimit(7200, 0.42);
    // The break to phase 4 pays 7000 and leaves the pieces alone.
    if (PhaseBreakDue(0.42)) WreckBreak(4, 7000, false);
}

// ---- Phases 3 and 4: the wreck ------------------------------------------------------------------------------

void WreckPhase() {
    boss& B = ThisBoss();
    const bool four = B.phase == 4;
    // Set on every frame, so a kill in phase 4 scores double one in phase 3.
    B.killScore = four ? 30000 : 15000;
    B.damageMode = DAMAGE_VULNERABLE;
    // For the first 30 frames the wreck is armoured, bullets are cleared and the ring counter is
    // zeroed.
    if (B.timer < 30) {
        BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
        B.var[3] = 0;
        B.damageMode = DAMAGE_ARMORED;
    }
    // Scroll speed gains 0.07 for each frame the timer is under 90. The loop at 1000 resumes at
    // 95, so this gain is not repeated.
    if (B.timer < 90) Stage.scrollSpeed += 0.07;
    if (B.timer > 100 && B.timer < 220 && B.cooldown[1] < 0) {
        B.var[3] += 1;
        // Phase 3 fires 20 bullets 18 degrees apart, turning 9 degrees (half the gap) per ring;
        // phase 4 fires 30 bullets 12 degrees apart, turning 6. Speed gains 0.5 per ring.
        const int count = four ? 30 : 20;
        for (float k = 0; k < count; k += 1) {
            const float angle = four ? 12 * k + 6 * B.var[3] : 18 * k + 9 * B.var[3];
            const float speed = (four ? 6 : 5) + B.var[3] / 2;
            ShootBullet(B.x, B.y - 25, speed, angle, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 5);
        }
        PlaySound(MG3SFX);
        B.cooldown[1] = four ? 5 : 7;
    }
    if (B.timer > 240 && B.timer < 900 && B.cooldown[1] < 0) {
        // Two aimed bullets per shot, each with a random delay, angle, speed and spawn offset, all
        // wider or faster in phase 4. They fire every 1 or 2 of cooldown[1].
        for (int n = 0; n < 2; ++n) {
            float delay = Random(0, 10);
            float angle = four ? Random(-80, 80) : Random(-60, 60);
            float speed = four ? Random(8, 10) : Random(7, 9);
            float dy = Random(-20, 0);
            float dx = Random(-40, 40);
            ShootBullet(static_cast<int>(B.x + dx), static_cast<int>(B.y + dy), speed, angle,
                        four ? BULLET_IMG_MEDIUM_SPIN : BULLET_IMG_SMALL, BULLET_SINGLE, true, delay);
        }
        PlaySound(MG3SFX);
        B.cooldown[1] = four ? 1 : 2;
    }
    // Restarts at 95, just before the ring window at 100, and zeroes the ring counter.
    if (B.timer > 1000) {
        B.timer = 95;
        B.var[3] = 0;
    }
    LastPhaseTimeLimit(3599);
}

// ---- Death of the wreck ---------------------------------------------------------------------------------------

void TintWreck() {
    boss& B = ThisBoss();
    // 255 minus deathFrames, masked to a byte, fades green and blue toward red; deathFrames 100
    // gives (255, 155, 155). Past 255 frames the mask wraps, so 256 gives 255 again.
    const std::uint8_t c = static_cast<std::uint8_t>(static_cast<int>(255 - B.deathFrames) & 0xFF);
    B.core.sprite.SetColor(Color(255, c, c, 255));
}

void TintParts() {
    boss& B = ThisBoss();
    const std::uint8_t c = static_cast<std::uint8_t>(static_cast<int>(255 - B.deathFrames) & 0xFF);
    for (int k = 0; k <= 10; ++k) B.part[k].sprite.SetColor(Color(255, c, c, 255));
}

void WreckFlavour(int every, float a, float bnd) {
    boss& B = ThisBoss();
    // One flavour explosion every `every` death frames. Its kind comes from Random(1, 9),
    // truncated, and it lands within ±a across and ±bnd down of the core.
    if (static_cast<int>(B.deathFrames) % every != 0) return;
    float kind = Random(1, 9);
    float dy = Random(-bnd, bnd);
    float dx = Random(-a, a);
    Vec2f c = B.core.sprite.GetPosition();
    Flavour_explosion(c.x + dx, c.y + dy, static_cast<int>(kind));
}

void WreckExplosion(float a) {
    // Throttled by reload7, which DestroyPiece also sets and which this resets to 4 after each
    // explosion.
    if (reload7 >= 0) return;
    float dy = Random(-130, 130);
    float dx = Random(-a, a);
    Vec2f h = HitBox();
    CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 5, 5, PARTICLE_BASE_EXPLOSION, EMIT_BURST,
                  10, 0, 64, 64, 0);
    reload7 = 4;
    PlaySound(ExplosionSFX2);
}

void WreckBlast(int shake, bool trail) {
    boss& B = ThisBoss();
    // Sets the white flash to full and marks the stage boss as killed before the particles start.
    whitescreen = 255;
    STAGE_BOSS_KILLED = 1;
    CameraShakeIntensity[0] = static_cast<float>(shake);
    Vec2f h = HitBox();
    const int hx = static_cast<int>(h.x), hy = static_cast<int>(h.y);
    CreateParticle(hx, hy, 0, 0, 18, PARTICLE_RING, 1.0);
    // The scatter size is the core's frame size divided by 1.8, truncated.
    const int sx = static_cast<int>(B.core.frameW / 1.8), sy = static_cast<int>(B.core.frameH / 1.8);
    for (int life : {30, 20, 10}) CreateEmitter(hx, hy, life, 0, PARTICLE_BASE_EXPLOSION, EMIT_SCATTER, 10, 0, sx, sy, 0);
    if (!trail) return;
    // A trail of blasts spreading further out as their start is delayed.
    for (int k = 0; k <= 54; ++k) {
        // The spread grows by 15 px per step, so the last of the 55 emitters falls within ±810 px.
        float dy = Random(-15.0 * k, 15.0 * k);
        float dx = Random(-15.0 * k, 15.0 * k);
        CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y - dy), 20, 2, PARTICLE_BASE_EXPLOSION,
                      EMIT_SCATTER, 10, k, 64, 64, 0);
    }
}

void DeathSequence() {
    boss& B = ThisBoss();
    const float d = B.deathFrames;
    // Phase 3 sinks by d/40 per frame, faster than phase 4's d/100. Its final blast at death frame
    // 199 has no trail, while phase 4's trailed blast waits for deathLength.
    if (B.phase == 3) {
        B.core.sprite.Move(0, d / 40);
        TintWreck();
        WreckFlavour(7, 150, 130);
        TintParts();
        if (d == 199) WreckBlast(10, false);
        WreckExplosion(106);
    } else {
        B.core.sprite.Move(0, d / 100);
        TintWreck();
        WreckFlavour(4, 200, 200);
        TintParts();
        WreckExplosion(150);
        if (d >= B.deathLength) WreckBlast(14, true);
    }
}

}  // namespace

void boss_script_nimbus() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    // A negative deathFrames means the fight is on; zero runs neither the fight branch nor the
    // death branch.
    if (B.deathFrames < 0) {
        // PhaseOneExtras runs before DestroyPiece and the phase script, so the switch to phase 2
        // lands on the next frame.
        if (B.phase == 1) PhaseOneExtras();
        Hover();
        AimGuns();
        LinkFlashes();
        // Losing both wings forces the middle section down in the same frame, since
        // DestroyPiece(kMiddle) runs after this.
        if (!Alive(kWingL) && !Alive(kWingR)) B.part[kMiddle].hp = -5;
        DestroyPiece(kWingL);
        DestroyPiece(kWingR);
        DestroyPiece(kMiddle);
        // A break runs the next phase's script in the same frame.
        if (B.phase == 1) PhaseOne();
        if (B.phase == 2) PhaseTwo();
        if (B.phase == 3 || B.phase == 4) WreckPhase();
    }
    // PlaceParts runs during death too, keeping the parts on the sinking core.
    PlaceParts();
    if (B.deathFrames > 0 && (B.phase == 3 || B.phase == 4)) DeathSequence();
}
