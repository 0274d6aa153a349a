// BOSS_PIPESPIDER, the supply-line defender of stage 5: a machine hovering over the upper playfield with spinning
// joints and sockets, two pods, two aimed side guns, a front hatch, two flaps and a cannon turret. An armoured
// entry; phase 2 (pipespider_phase2.cpp) of fans and laser crosses; phase 3 below 62 % with add-on enemies
// from the hatch, socket flowers and cannon blasts; phase 4 below 25 % with the guns gone, the flaps open and
// crosses of splitting bullets. It dies sinking while its joints keep turning.
#include "flow/bosses/pipespider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace pipespider {

// Truncates the float coordinate that the part's GP returns for the pair (a, b) to whole pixels.
int PointX(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_X)); }
int PointY(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_Y)); }

// Truncates t + offset and tests divisibility. With n 10 and offset 3 it is true at t 7, 17, 27
// and so on.
bool Every(float t, int n, int offset) { return static_cast<int>(t + offset) % n == 0; }

void CannonBlast(int lines, float jitter, int shake) {
    Bpart& turret = ThisBoss().part[kTurret];
    // Each line holds 16 stationary timed-burst bullets laid along the turret's facing in 37 px
    // steps, from 148 to 703 px out. Each line leans by up to ±jitter degrees and each bullet by
    // ±0.1 step, and the last argument grows with distance from 3 to 33.
    const int a = turret.angle;
    for (int n = 0; n < lines; ++n) {
        for (int k = 4; k <= 19; ++k) {
            const float heading = Random(0, 360);
            const float j1 = Random(-jitter, jitter);
            const float e1 = Random(0.1, -0.1);
            const float j2 = Random(-jitter, jitter);
            const float e2 = Random(0.1, -0.1);
            const Vec2f pos = turret.sprite.GetPosition();
            // Converts degrees to radians with 57.3; y takes the cosine and x the sine, the same
            // angle convention Recoil uses.
            const int y = static_cast<int>(pos.y + 37 * (k + e1) * std::cos((a + j1) / 57.3));
            const int x = static_cast<int>(pos.x + 37 * (k + e2) * std::sin((a + j2) / 57.3));
            ShootBullet(x, y, 0, heading, BULLET_IMG_LARGE, BULLET_TIMED_BURST, false, static_cast<float>(2 * k - 5));
        }
    }
    PlaySound(CannonSFX1);
    CameraShakeIntensity[0] = static_cast<float>(shake);
    const int r = static_cast<int>(Random(0, 360));
    // The light and ring particles sit at the turret's GP point (0, 90), after a camera shake of
    // the given strength.
    const int fx = PointX(turret, 0, 90), fy = PointY(turret, 0, 90);
    CreateParticle(fx, fy, 0, r, 7, PARTICLE_LIGHT, 4.0);
    CreateParticle(fx, fy, 0, 0, 15, PARTICLE_RING, 1.0);
}

void BreakBursts() {
    // Six bursts within ±160 px of the hit box, used as the burst callback of the break to phase
    // 4.
    for (int n = 0; n < 6; ++n) {
        const Vec2f h = ThisBoss().hitBox.sprite.GetPosition();
        const float dy = Random(-160, 160);
        const float dx = Random(-160, 160);
        BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 12, 1);
    }
}

// With the turret at angle 0, Recoil(1000) subtracts 1000 from var[3]. Hover adds var[3] to the
// hover height and keeps 90 % of it each frame, so that 1000 shrinks to about 122 after 20 frames.
void Recoil(float strength) {
    boss& B = ThisBoss();
    // Worked out in double and rounded once, as it is stored.
    B.var[3] -= strength * std::cos(B.part[kTurret].angle / 57.3);
}

}  // namespace pipespider

using namespace pipespider;

namespace {

// Slots in B.part for the pods, the front hatch and the two flaps.
constexpr int kLeftPod = 8;
constexpr int kRightPod = 9;
constexpr int kHatch = 16;
constexpr int kLeftFlap = 17;
constexpr int kRightFlap = 18;

Bpart& Part(int k) { return ThisBoss().part[k]; }

// ---- Body work, every frame ------------------------------------------------------------------------------------

void Hover() {
    boss& B = ThisBoss();
    // The sway steps every 16 frames.
    const int q = B.phaseFrames / 16;
    // x stays at 400. var[1] lowers the hover line (in phase 4 and during the death sink), and
    // var[3] carries the recoil and blast kicks.
    B.MoveTo(400, static_cast<int>(100 + B.var[1] + 12 * std::sin(q) + B.var[3]), 60);
    // Keeping 90 % each frame lets a kick die away; the -300 from a phase 3 blast is about -105
    // after 10 frames.
    B.var[3] = static_cast<float>(0.9 * B.var[3]);
}

void PlaceParts() {
    boss& B = ThisBoss();
    const Vec2f c = B.core.sprite.GetPosition();
    // s bobs the arms by up to 20 px with the global aika; w adds up to 5 px of faster wobble to
    // the pods only.
    const double s = 20 * std::sin(double(aika / 30));
    const double w = 5 * std::sin(double(B.timer / 3));
    auto still = [&](int k, int dx) {
        Bpart& p = B.part[k];
        p.sprite.SetPosition(c.x + p.offsetX + dx, c.y + p.offsetY);
    };
    auto bob = [&](int k) {
        Bpart& p = B.part[k];
        p.sprite.SetPosition(c.x + p.offsetX, c.y + p.offsetY + s);
    };
    // The pods' wobble is added before the bob, in that order.
    auto wobble = [&](int k) {
        Bpart& p = B.part[k];
        p.sprite.SetPosition(c.x + p.offsetX, c.y + p.offsetY + w + s);
    };
    still(7, 0);
    still(kHatch, 0);
    // The flaps slide 7 px outward per animation frame, up to 56 px at frame 8.
    still(kLeftFlap, -7 * B.part[kLeftFlap].frame);
    still(kRightFlap, 7 * B.part[kRightFlap].frame);
    still(kTurret, 0);
    // The arms and everything on them bob together; the pods wobble a little more.
    for (int k : {5, 1, 3, kSocketUpperLeft, kSocketLowerLeft, kLeftGun}) bob(k);
    wobble(kLeftPod);
    for (int k : {6, 2, 4, kSocketUpperRight, kSocketLowerRight, kRightGun}) bob(k);
    wobble(kRightPod);
}

void Spin() {
    // Pairs of part and degrees per frame: parts 1 and 3 turn -8, parts 2 and 4 +8, parts 10 and
    // 11 +9, and parts 12 and 13 -9. The angle keeps accumulating without wrapping.
    static constexpr int kSpins[8][2] = {{1, -8}, {3, -8}, {2, 8}, {4, 8}, {10, 9}, {11, 9}, {12, -9}, {13, -9}};
    for (const auto& sp : kSpins) {
        Bpart& p = Part(sp[0]);
        p.angle += sp[1];
        p.sprite.SetRotation(static_cast<float>(p.angle));
    }
}

void Aim() {
    const boss& B = ThisBoss();
    // Dead parts are skipped, so a gun that was shot down, or the turret after the phase-4 break,
    // keeps its last angle.
    for (int k : {kRightGun, kLeftGun, kTurret}) {
        Bpart& p = Part(k);
        if (p.alive != 1) continue;
        const Vec2f pos = p.sprite.GetPosition();
        // Aims at B.aimX, B.aimY rather than at the player sprite.
        p.angle = static_cast<int>(GetAngle(static_cast<int>(pos.x), static_cast<int>(pos.y), static_cast<int>(B.aimX),
                                            static_cast<int>(B.aimY)));
        p.sprite.SetRotation(static_cast<float>(p.angle));
    }
}

// Steps a part's frame toward `last` (command 1) or 0 (command -1) every third frame.
void Animate(Bpart& p, float command, int last) {
    // The frame steps only when the timer is a multiple of 3, so the hatch's 4 steps take about 12
    // frames and the flaps' 8 steps about 24. A command of 0 holds the frame.
    if (Every(ThisBoss().timer, 3)) {
        if (command == 1) p.frame += 1;
        if (command == -1) p.frame -= 1;
    }
    // Clamping keeps a held open or close command from running off the sheet.
    p.frame = std::clamp(p.frame, 0, last);
    // The sub-rectangle picks column `frame` of a horizontal strip that starts at sheetX.
    p.sprite.SetSubRect({p.sheetX + p.frame * p.frameW, p.sheetY, p.sheetX + (p.frame + 1) * p.frameW,
                         p.sheetY + p.frameH});
}

// A side gun or pod shot down: gone at once, with the bullets in the air.
void DestroyParts() {
    struct Breakable {
        int part, bursts, score, rank;
    };
    // Each entry gives the burst count, score and rank passed to PayPartBonus: a side gun gets 2
    // bursts, 20000 and 600; a pod gets 1 burst, 8000 and 100.
    static constexpr Breakable kBreakable[] = {
        {kLeftGun, 2, 20000, 600}, {kRightGun, 2, 20000, 600}, {kLeftPod, 1, 8000, 100}, {kRightPod, 1, 8000, 100}};
    for (const Breakable& b : kBreakable) {
        Bpart& p = Part(b.part);
        // Clearing alive makes this run once per part. It runs on every frame, death included, and
        // before the phase script, so a gun scrapped by ScrapGun goes on the following frame.
        if (!(p.hp < 0 && p.alive == 1)) continue;
        p.alive = 0;
        PlaySound(ExplosionSFX2);
        BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
        const Vec2f pos = p.sprite.GetPosition();
        for (int n = 0; n < b.bursts; ++n) BossBurst(static_cast<int>(pos.x), static_cast<int>(pos.y), 5, 1);
        BossShrapnel(static_cast<int>(pos.x), static_cast<int>(pos.y), 2);
        PayPartBonus(p, b.score, b.rank, false);
    }
}

// ---- Phase 1 ---------------------------------------------------------------------------------------------------

// The entry: armoured, it only descends on the hover.
void PhaseOne() {
    boss& B = ThisBoss();
    B.damageMode = DAMAGE_ARMORED;
    // After 180 frames the fight moves to phase 2 with a fresh timer. boss5addsAway is cleared
    // here; the break to phase 4 sets it.
    if (B.timer > 180) {
        B.timer = 0;
        B.phase = 2;
        boss5addsAway = false;
    }
}

// ---- Phase 3 ---------------------------------------------------------------------------------------------------

void SocketFlowers(float t) {
    PlaySound(MG3SFX);
    Bpart& left = Part(kSocketUpperLeft);
    Bpart& right = Part(kSocketUpperRight);
    // Six rings per socket, at speeds 7 to 9.5 and delays 4 to 9, each with five arms 72 degrees
    // apart: 60 bullets per call. asin of sin makes a triangle wave, so the swing ramps linearly
    // between about ±78.5 degrees (50 × π/2), mirrored between the sockets.
    for (int b = 0; b <= 5; ++b) {
        const double speed = 7 + 0.5 * b;
        const float delay = static_cast<float>(4 + b);
        const double swingL = 50 * std::asin(std::sin(double((t + b) / 33)));
        const double swingR = 50 * std::asin(std::sin(double((t + b) / -33)));
        for (int m = 0; m <= 4; ++m) {
            ShootBullet(PointX(left, 0, 0), PointY(left, 0, 0), speed, swingL + 72 * m, BULLET_IMG_MEDIUM_B,
                        BULLET_SINGLE, false, delay);
            ShootBullet(PointX(right, 0, 0), PointY(right, 0, 0), speed, swingR + 72 * m, BULLET_IMG_MEDIUM_B,
                        BULLET_SINGLE, false, delay);
        }
    }
}

void TwinStreams(float t) {
    boss& B = ThisBoss();
    // var[7] counts calls up to 20 and is zeroed at 3600, so the speed climbs from 6.25 to 11.
    B.var[7] = std::min<double>(B.var[7] + 1, 20.0);
    const double speed = 6 + 0.25 * B.var[7];
    // A triangle-wave swing of about ±14 degrees (9 × π/2), mirrored between the two sides. Each
    // side fires ten bullets 36 degrees apart from 110 px out.
    const double swing = 9 * std::asin(std::sin(double(t / 37 - 20)));
    for (int m = 0; m <= 9; ++m) {
        ShootBullet(B.x + 110, B.y + 20, speed, swing + 36 * m, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, false, 5);
        ShootBullet(B.x - 110, B.y + 20, speed, -swing + 36 * m, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, false, 5);
    }
}

void GunFan(int g) {
    Bpart& G = Part(g);
    for (int b = 0; b <= 5; ++b) {
        // Offsets of 0, 3, 6, 9, 13 and 16 px either side of the muzzle axis, with the last
        // argument 0 to 10. At b = 0 both bullets start on the same point.
        const int off = static_cast<int>(3.3 * b);
        ShootBullet(PointX(G, -off, 50), PointY(G, -off, 50), 13, static_cast<float>(G.angle), BULLET_IMG_MEDIUM_B,
                    BULLET_STRAIGHT, false, static_cast<float>(2 * b));
        ShootBullet(PointX(G, off, 50), PointY(G, off, 50), 13, static_cast<float>(G.angle), BULLET_IMG_MEDIUM_B,
                    BULLET_STRAIGHT, false, static_cast<float>(2 * b));
    }
    PlaySound(CannonSFX1);
}

// Fire from the mount of a gun that has been shot down.
void MountSpray(int g, float t) {
    Bpart& G = Part(g);
    // Three points on the dead gun's mount each fire a pair 180 degrees apart. The heading 3.123 ×
    // t turns the spray about 12.5 degrees between calls made every 4 frames.
    static constexpr int kPoints[3][2] = {{4, 0}, {0, 8}, {-4, 0}};
    for (const auto& pt : kPoints) {
        const int x = PointX(G, pt[0], pt[1]), y = PointY(G, pt[0], pt[1]);
        ShootBullet(x, y, 9, static_cast<float>(3.123 * t), BULLET_IMG_SMALL, BULLET_SINGLE, false, 3);
        ShootBullet(x, y, 9, static_cast<float>(3.123 * t + 180), BULLET_IMG_SMALL, BULLET_SINGLE, false, 3);
    }
}

void PhaseThree() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int T = B.timerInt;
    // Armoured for the first 20 frames only; the loop at 4550 resumes at 180.
    B.damageMode = t < 20 ? DAMAGE_ARMORED : DAMAGE_VULNERABLE;

    if (T == 60 || T == 90 || T == 120) {
        // Three blasts at 60, 90 and 120, each kicking the hover 300 px up through var[3].
        CannonBlast(2, 2, 50);
        B.var[3] = -300;
    }
    if (T == 200) {
        B.var[8] = 1;  // the hatch opens
        PlaySound(Misc1SFX);
    }
    if (t > 260 && t < 400 && Every(t, 6)) {
        // Add-ons leave the open hatch, 160 px below the body and 20 px to either side, every 6
        // frames from 260 to 400.
        SpawnEnemy(B.x + 20, B.y + 160, 0, 20, 20000, ENEMY_BOSS5_ADD, 0, 0);
        SpawnEnemy(B.x - 20, B.y + 160, 0, 20, 20000, ENEMY_BOSS5_ADD, 0, 0);
    }
    if (t > 440 && t <= 540) {
        // Rising from below the screen.
        if (Every(t, 10)) {
            const float x = Random(30, 770);
            SpawnEnemy(static_cast<int>(x), 660, 0, 0, 20000, ENEMY_BOSS5_ADD, 2, 0);
        }
        // This second stream of risers is offset by 3 frames and passes a different last argument
        // to SpawnEnemy.
        if (Every(t, 10, 3)) {
            const float x = Random(30, 770);
            SpawnEnemy(static_cast<int>(x), 660, 0, 0, 20000, ENEMY_BOSS5_ADD, 1, 0);
        }
    }
    if (t > 260 && t < 470 && Every(t, 10)) SocketFlowers(t);
    // The T ≤ 825 bound inside the 600 to 900 window gives 10 spawns from the body, at 600, 625
    // and so on to 825.
    if (t >= 600 && t < 900 && (T - 600) % 25 == 0 && T <= 825) SpawnEnemy(B.x, B.y, 0, 10, 99200, ENEMY_BOSS5_ADD2, 0, 0);
    // Likewise, five pairs come from the bottom corners at 900 to 1020 in steps of 30, although
    // the window runs to 1250.
    if (t >= 900 && t < 1250 && (T - 900) % 30 == 0 && T <= 1020) {
        SpawnEnemy(100, 700, 180, 10, 99200, ENEMY_BOSS5_ADD2, 0, 0);
        SpawnEnemy(700, 700, 180, 10, 99200, ENEMY_BOSS5_ADD2, 0, 0);
    }
    if (T == 1300) B.var[8] = -1;  // the hatch closes
    {
        struct Drop {
            int at, x, y;
        };
        // Each drop comes from above the screen at the given x and frame; the last one starts 150
        // px higher than the rest.
        static constexpr Drop kDrops[] = {{1200, 400, -400}, {1420, 630, -400}, {1640, 400, -400}, {1860, 170, -400},
                                          {2080, 400, -400}, {2300, 630, -400}, {2420, 170, -400}, {2640, 400, -400},
                                          {3000, 150, -400}, {3050, 650, -550}};
        for (const Drop& d : kDrops)
            if (T == d.at) SpawnEnemy(d.x, d.y, 0, 2, 500, ENEMY_BOSS5_ADD2, 1, 0);
    }
    // Restarts TwinStreams' speed ramp just before its window opens.
    if (T == 3600) B.var[7] = 0;
    if (t > 3600 && t < 4350 && Every(t, 3)) TwinStreams(t);
    if (t > 3700 && t < 4400) {
        // Offsets 0 and 29 on a 58-frame period make the two guns fan in turn, 29 frames apart.
        if (Every(t, 58) && Part(kLeftGun).alive == 1) GunFan(kLeftGun);
        if (Every(t, 58, 29) && Part(kRightGun).alive == 1) GunFan(kRightGun);
        // played keeps two dead mounts from playing the sound twice in one frame.
        bool played = false;
        if (Every(t, 4) && Part(kRightGun).alive == 0) {
            MountSpray(kRightGun, t);
            PlaySound(MG2SFX);
            played = true;
        }
        if (Every(t, 4) && Part(kLeftGun).alive == 0) {
            MountSpray(kLeftGun, t);
            if (!played) PlaySound(MG2SFX);
        }
    }
    if (T == 1200 || T == 4500) {
        // Five jittered lines at 1200 and 4500, and Recoil kicks var[3] by -1000 × the cosine of
        // the turret angle.
        CannonBlast(5, 4, 55);
        Recoil(1000);
    }
    // Looping to 180 skips the opening blasts and the armour but replays the hatch opening at 200
    // and the whole add-on schedule.
    if (t > 4550) B.timer = 180;

    // The 0.25 fraction matches the break test. The break pays 7000, and its setup clears var[0]
    // and var[1], kicks var[3] to -600 and shuts the turret down, which also stops Aim from
    // turning it.
    PhaseTimeLimit(9899, 0.25);
    if (PhaseBreakDue(0.25, true)) {
        PhaseBreak(
            4, 7000,
            BreakBursts,
            [] {
                boss& b = ThisBoss();
                b.var[0] = b.var[1] = 0;
                b.var[3] = -600;
                // Set before the break's phaseFrames reset; the add-ons read it to leave.
                boss5addsAway = true;
                b.part[kTurret].alive = 0;
            });
    }
}

// ---- Phase 4 ---------------------------------------------------------------------------------------------------

// The script blows up a side gun that is still standing; it pays nothing.
void ScrapGun(int g) {
    boss& B = ThisBoss();
    Bpart& G = Part(g);
    if (G.alive != 1) return;
    G.noBonus = 1;
    // Kicks the hover 100 px down through var[3].
    B.var[3] += 100;
    G.hp = -5;
}

void SplitShot(float delay) {
    const boss& B = ThisBoss();
    // One aimed large bullet at speed 11 from the body centre, with the caller's delay as its last
    // argument.
    ShootBullet(B.x, B.y, 11, 0, BULLET_IMG_LARGE, BULLET_SPLIT_EDGE, true, delay);
}

void Cross(int image, int kind) {
    const boss& B = ThisBoss();
    // Four bullets 90 degrees apart, turned by -var[0]/5. var[0] climbs by 1 per frame from 400 to
    // 1000 and falls back by 1600, so the cross turns to about -120 degrees and back again.
    for (int c = 0; c <= 270; c += 90)
        ShootBullet(B.x, B.y, 7, B.var[0] / -5 + c, image, kind, false, 5);
}

// Braking bullets thrown out in random directions from the top of the body, `volleys` times over.
void BrakingShower(int volleys, float topSpeed) {
    const boss& B = ThisBoss();
    struct Spout {
        int dx, dy, turn;
    };
    // Ten spouts across the top of the body, each nudging its random heading by up to 3 degrees.
    // BrakingShower(3, 5) throws 30 bullets and BrakingShower(10, 9) throws 100.
    static constexpr Spout kSpouts[] = {{0, -35, 0},  {0, -50, 0},   {15, -35, 1},  {15, -50, 2},  {-15, -35, -1},
                                        {-15, -50, -2}, {40, -28, 2}, {40, -45, 3}, {-40, -28, -2}, {-40, -45, -3}};
    PlaySound(ExfumeSFX);
    for (int v = 0; v < volleys; ++v) {
        for (const Spout& s : kSpouts) {
            const float heading = Random(0, 360);
            const float speed = Random(1, topSpeed);
            ShootBullet(B.x + s.dx, B.y + s.dy, speed, heading + s.turn, BULLET_IMG_MEDIUM_SPIN, BULLET_BRAKE_AIM,
                        false, 23);
        }
    }
}

void PhaseFour() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int T = B.timerInt;
    // Guns still standing are scrapped at 30 and 60, while the body is still armoured.
    if (T == 30) ScrapGun(kLeftGun);
    if (T == 60) ScrapGun(kRightGun);
    B.damageMode = t < 120 ? DAMAGE_ARMORED : DAMAGE_VULNERABLE;
    // Set on every frame, which keeps the turret out of Aim.
    Part(kTurret).alive = 0;
    if (t > 60 && t < 120) {
        // The ground speeds up for good.
        Stage.scrollSpeed += 0.1;
        B.var[0] = 0;
    }
    if (T == 120) B.var[9] = 1;  // the flaps open
    // var[1] rises by 1 per frame between 60 and 210, capped at 150, which lowers the hover line
    // by up to 150 px.
    if (t > 60 && t < 210) B.var[1] += 1;
    B.var[1] = std::min<double>(B.var[1], 150.0);
    if (T == 130) SplitShot(25);
    if (T == 210) SplitShot(15);
    if (T == 220) SplitShot(15);
    // A burst of split shots every 6 frames between 280 and 360; each also zeroes var[0] before
    // the cross windows start it.
    if (t > 280 && t < 360 && Every(t, 6)) {
        SplitShot(5);
        PlaySound(MGSFX);
        B.var[0] = 0;
    }
    if (t > 400 && t < 1000) B.var[0] += 1;
    if (t > 1000 && t < 1600) B.var[0] -= 1;
    if (t > 400 && t < 1600 && Every(t, 32)) Cross(BULLET_IMG_LARGE, BULLET_SPLIT_EDGE);
    if (t > 400 && t < 1600 && Every(t, 32, 16)) Cross(BULLET_IMG_LARGE_SPIN, BULLET_RAW);
    // With the loop at 1760, showers come at 600, 800 and so on up to 1600, then the big one at
    // 1720.
    if (t > 550 && t < 2600 && Every(t, 200)) BrakingShower(3, 5);
    if (T == 1720) BrakingShower(10, 9);
    // Looping to 240 skips the scrapping, the flap opening and the first split shots, and leaves
    // var[1] at its cap. It replays the split-shot burst, which zeroes var[0] again.
    if (t > 1760) B.timer = 240;
    LastPhaseTimeLimit(6999);
}

// ---- Death -----------------------------------------------------------------------------------------------------

void BigBlast(int x, int y) {
    boss& B = ThisBoss();
    PlaySound(ExplosionSFX3);
    CreateParticle(x, y, 0, 0, 18, PARTICLE_RING, 1.0);
    BossBurst(x, y, 8, 2);
    // Each big blast pushes the body 150 px down through var[3], on top of the sinking.
    B.var[3] += 150;
    CameraShakeIntensity[0] = 30;
}

// It sinks ever faster amid explosions, shaken by two big blasts, glowing from grey to red.
void DeathSequence() {
    boss& B = ThisBoss();
    const float d = B.deathFrames;
    const Vec2f c = B.core.sprite.GetPosition();
    // Bursts come every second death frame, within ±180 px across and ±280 px down. Flavour
    // explosions come every third frame, from 190 px above the core to 100 px below it.
    if (static_cast<int>(d) % 2 == 0) {
        PlaySound(ExplosionSFX2);
        const float dy = Random(-280, 280);
        const float dx = Random(-180, 180);
        BossBurst(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy), 1, 1);
    }
    if (static_cast<int>(d) % 3 == 0) {
        const int kind = static_cast<int>(Random(1, 9));
        const float dy = Random(-190, 100);
        const float dx = Random(-180, 180);
        Flavour_explosion(c.x + dx, c.y + dy, kind);
    }
    // Big blasts at death frames 50 and 120, the first 100 px down and right of the core, the
    // second 100 px up and left.
    if (d == 50) BigBlast(static_cast<int>(c.x + 100), static_cast<int>(c.y + 100));
    if (d == 120) BigBlast(static_cast<int>(c.x - 100), static_cast<int>(c.y - 100));
    // The colour goes from (105, 105, 165) at the start to (205, 5, 25) from frame 140 on; red and
    // green stop changing at frame 100.
    const float m1 = std::clamp(d, 0.f, 100.f);
    const float m2 = std::clamp(d, 0.f, 140.f);
    B.core.sprite.SetColor(Color(static_cast<std::uint8_t>(105 + m1), static_cast<std::uint8_t>(105 - m1),
                                 static_cast<std::uint8_t>(165 - m2), 255));
    // Adding d/30 on every frame makes the sink quadratic: with deathFrames counting 1, 2, 3 and
    // so on, the drop is about 61 px after 60 frames.
    B.var[1] += d / 30;
    // DeathSequenceEnds decides when the sequence ends; the kill flag is set just before
    // FinalBlast.
    if (DeathSequenceEnds()) {
        STAGE_BOSS_KILLED = 1;
        FinalBlast(80);
    }
}

}  // namespace

void boss_script_pipespider() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    // The body work runs before the deathFrames test, so the boss keeps hovering, spinning and
    // aiming while it sinks. Hover moves the core first, PlaceParts then places the parts from it,
    // and Aim reads those positions.
    Hover();
    PlaceParts();
    Spin();
    Aim();
    // var[8] drives the hatch and var[9] both flaps: 1 opens, -1 closes and 0 holds.
    Animate(Part(kHatch), B.var[8], 4);
    Animate(Part(kLeftFlap), B.var[9], 8);
    Animate(Part(kRightFlap), B.var[9], 8);
    DestroyParts();
    // A deathFrames of zero runs neither the phase scripts nor the death sequence.
    if (B.deathFrames < 0) {
        if (B.phase == 1) PhaseOne();
        if (B.phase == 2) pipespider::PhaseTwo();
        if (B.phase == 3) PhaseThree();
        if (B.phase == 4) PhaseFour();
    }
    if (B.deathFrames > 0) DeathSequence();
}
