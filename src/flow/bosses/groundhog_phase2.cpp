// BOSS_GROUNDHOG's aerial fight: the hull comes back down from the top of the screen and runs a fixed timeline
// of volleys from its hull batteries, turrets, cannon lasers and wings, looping until its hit points fall to a
// quarter.
#include <algorithm>
#include <cmath>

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
#include "flow/bosses/groundhog.h"

namespace {

// Muzzles fixed on the hull, relative to the boss position.
struct Muzzle {
    // Offsets are added to B.x and B.y, not to any part sprite, so these muzzles stay fixed while
    // the parts wobble.
    int dx, dy;
};
// R and L are the hull batteries, mirrored across the centre. F are the forward ports 96 px above
// the centre. W are the wing roots 136 px below it.
constexpr Muzzle R1{70, -25}, R2{87, 0}, R3{74, 30};
constexpr Muzzle L1{-70, -25}, L2{-87, 0}, L3{-74, 30};
constexpr Muzzle Fminus{-44, -96}, Fplus{44, -96};
constexpr Muzzle Wminus{-97, 136}, Wplus{97, 136};

Bpart& Part(int k) { return ThisBoss().part[k]; }
bool Alive(int k) { return Part(k).alive == 1; }

// Fires from the boss position plus the muzzle offset; all other arguments go straight to
// ShootBullet.
void Shoot(Muzzle m, float speed, float angle, int image, int kind, bool aimed, float delay) {
    const boss& B = ThisBoss();
    ShootBullet(B.x + m.dx, B.y + m.dy, speed, angle, image, kind, aimed, delay);
}

// The two coordinates come from the part's GP with a and b, truncated to ints, so the shot follows
// the part's sprite.
void ShootFromPart(Bpart& p, int a, int b, float speed, float angle, int image, int kind, bool aimed, float delay) {
    ShootBullet(static_cast<int>(p.GP(a, b, GP_X)), static_cast<int>(p.GP(a, b, GP_Y)), speed, angle, image, kind,
                aimed, delay);
}

// Windows of the timeline. The modulo tests use the truncated timer.
float Timer() { return ThisBoss().timer; }
// Truncates toward zero, so t = 329.9 counts as 329 for Every and for timerInt-style tests.
int Ti() { return static_cast<int>(ThisBoss().timer); }
// Open excludes both ends; OpenTo includes the upper end, so OpenTo(330, 360) still fires at t =
// 360.
bool Open(float lo, float hi) { return Timer() > lo && Timer() < hi; }
bool OpenTo(float lo, float hi) { return Timer() > lo && Timer() <= hi; }
// shift moves the beat. Every(60, 30) is true at t = 30, 90, 150..., half a cycle after Every(60).
bool Every(int n, int shift = 0) { return (Ti() + shift) % n == 0; }

// Speeds that build up over a window opened at a.
float RampSpeed(float a) { return 5 + std::clamp<double>((Timer() - a) / 4, 0.0, 15.0); }

// A fan of 10 x n big bullets around the captured direction; `step` turns each faster speed a little.
void FanA(Muzzle m, int n, float step) {
    // centre is the bearing captured at T 329. The fan has 10 directions 20° apart, spanning
    // centre - 100 to centre + 80. The bullets are not aimed, so the angles are absolute.
    PlaySound(ExfumeSFX);
    const float centre = ThisBoss().var[0];
    // Each direction fires n speeds, 4 up to 3 + n, each turned `step` more. FanA(L2, 3, 8) fires
    // 30 bullets at speeds 4, 5, 6 with turns 0, 8, 16.
    for (int k = 0; k <= 9; ++k)
        for (int j = 0; j < n; ++j)
            Shoot(m, static_cast<float>(4 + j), centre - 100 + 20 * k + step * j, BULLET_IMG_LARGE, BULLET_SINGLE,
                  false, 0);
}

// One battery's aimed volley: the middle muzzle straight at the ship, the outer two turned by +-spread.
void BatteryVolley(Muzzle mid, Muzzle upper, Muzzle lower, float upperTurn, float a) {
    // Every third frame. The speed ramps from 5 at the window start to 20 after 60 frames: 20
    // frames in gives 10.
    if (!Every(3)) return;
    PlaySound(MGSFX);
    const float speed = RampSpeed(a);
    Shoot(mid, speed, 0, BULLET_IMG_LARGE_SPIN, BULLET_STRAIGHT, true, 0);
    Shoot(upper, speed, upperTurn, BULLET_IMG_LARGE_SPIN, BULLET_STRAIGHT, true, 0);
    Shoot(lower, speed, -upperTurn, BULLET_IMG_LARGE_SPIN, BULLET_STRAIGHT, true, 0);
}

// Each living turret fires along its current rotation, which TrackShip keeps pointed at the ship
// once var[8] is 1. The shot leaves from the turret's (0, 50) point.
void TurretStreams() {
    if (!Every(4)) return;
    for (int k : {GROUNDHOG_TURRET_L, GROUNDHOG_TURRET_R}) {
        Bpart& p = Part(k);
        if (p.alive != 1) continue;
        ShootFromPart(p, 0, 50, 9, p.sprite.GetRotation(), BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, false, 4);
    }
    if (Alive(GROUNDHOG_TURRET_L) || Alive(GROUNDHOG_TURRET_R)) PlaySound(MG3SFX);
}

// Six pairs per living turret, spread ±3k° and slowing from speed 9 to 6.5.
void TurretBursts() {
    for (int k = 0; k <= 5; ++k) {
        for (int n : {GROUNDHOG_TURRET_L, GROUNDHOG_TURRET_R}) {
            Bpart& p = Part(n);
            if (p.alive != 1) continue;
            const float r = p.sprite.GetRotation();
            const double speed = 9 - 0.5 * k;
            ShootFromPart(p, 0, 50, speed, r + 3 * k, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, false, 4);
            ShootFromPart(p, 0, 50, speed, r - 3 * k, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, false, 4);
        }
    }
}

// A lost turret is replaced by three spinning streams from the battery beside it.
void BatteryStreams(float b) {
    // b counts frames into the window, so the speed climbs from 3 to a cap of 11 after 40 frames
    // (b = 20 gives 7). The streams turn 4° per frame, one muzzle against the other two.
    if (!Every(4)) return;
    const float t = Timer();
    const double speed = 3 + std::clamp<double>(b / 5, 0.0, 8.0);
    if (!Alive(GROUNDHOG_TURRET_R)) {
        Shoot(R1, speed, 4 * t, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 0);
        Shoot(R2, speed, -4 * t, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 0);
        Shoot(R3, speed, 4 * t + 180, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 0);
    }
    if (!Alive(GROUNDHOG_TURRET_L)) {
        Shoot(L1, speed, -4 * t, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 0);
        Shoot(L2, speed, 4 * t, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 0);
        Shoot(L3, speed, -4 * t + 180, BULLET_IMG_MEDIUM_SPIN, BULLET_SINGLE, false, 0);
    }
    // The sound plays only when both turrets are gone; while one still stands, TurretStreams plays
    // it.
    if (!Alive(GROUNDHOG_TURRET_L) && !Alive(GROUNDHOG_TURRET_R)) PlaySound(MG3SFX);
}

// Counter-rotating three-armed spirals from the forward ports.
void ForwardSpirals() {
    // Every seventh frame, 4 layers × 3 arms × 2 ports give 24 bullets. The speeds fall from 16 to
    // 14.5 and each layer is turned 2° further.
    if (!Every(7)) return;
    PlaySound(MGSFX);
    const float t = Timer();
    // Kept in double until the angle is handed over; only then is it rounded.
    const double spin = 6.5426 * t;
    for (int k = 0; k <= 3; ++k) {
        const double speed = 16 - 0.5 * k;
        for (double arm : {0.0, 120.0, -120.0}) {
            Shoot(Fminus, speed, spin + arm + 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_SLOWDOWN, false, 0);
            Shoot(Fplus, speed, -spin + arm - 2 * k, BULLET_IMG_MEDIUM_SPIN, BULLET_SLOWDOWN, false, 0);
        }
    }
}

// Three lasers in slots 10 to 12 leave the cannon's (0, 100) point, truncated to whole pixels.
// They point along the cannon's rotation and at ±45°. mode switches them from warning to firing.
void CannonLasers(int mode) {
    Bpart& c = Part(GROUNDHOG_CANNON);
    const float x = static_cast<float>(static_cast<int>(c.GP(0, 100, GP_X)));
    const float y = static_cast<float>(static_cast<int>(c.GP(0, 100, GP_Y)));
    const float r = c.sprite.GetRotation();
    fLaser(GROUNDHOG_LASER_FIRST, x, y, r, 0.3, mode);
    fLaser(GROUNDHOG_LASER_FIRST + 1, x, y, r + 45, 0.3, mode);
    fLaser(GROUNDHOG_LASER_FIRST + 2, x, y, r - 45, 0.3, mode);
}

// Every third frame. cos(t / 12) sweeps the two ports through ±110° in mirror image with a period
// of about 75 frames. Each port fires 6 bullets, speeds 8 to 10.5, delayed 0 to 10 frames.
void SweepingStreams() {
    if (!Every(3)) return;
    PlaySound(MGSFX);
    const double c = std::cos(double(Timer() / 12));
    for (int k = 0; k <= 5; ++k) {
        const double speed = 8 + 0.5 * k;
        const float delay = static_cast<float>(2 * k);
        Shoot(Fminus, speed, -110 * c + 0.5 * k, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, delay);
        Shoot(Fplus, speed, 110 * c - 0.5 * k, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, false, delay);
    }
}

// The angle is an offset from the aim because the bullets are aimed. The fast and slow pairs share
// the sweep, the slow one 1° apart, and both speeds pulse by ±swing at twice the sweep rate.
void SweepingAimed(double amplitude, double fast, double slow, double swing) {
    const float t = Timer();
    const double w = std::sin(t / 12 - 3.14);
    const double v = std::sin(double(t / 6));
    Shoot(Fminus, fast + swing * v, -amplitude * w, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
    Shoot(Fplus, fast + swing * v, amplitude * w, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
    Shoot(Fminus, slow + swing * v, -amplitude * w + 1, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
    Shoot(Fplus, slow + swing * v, amplitude * w - 1, BULLET_IMG_SMALL, BULLET_STRAIGHT, true, 0);
}

// At T 1520 var[0] was last zeroed in the 580–630 window, so centre is 0. There are 15 directions
// 30° apart, 5 speeds each, from both side batteries turned in opposite senses: 150 bullets.
void FanB() {
    PlaySound(ExfumeSFX);
    const float centre = ThisBoss().var[0];
    static constexpr float kSpeeds[5] = {4, 5.5, 7, 8.5, 10};
    for (int k = 0; k <= 14; ++k) {
        for (int j = 0; j <= 4; ++j)
            Shoot(R2, kSpeeds[j], centre - 150 + 30 * k + 8 * j, BULLET_IMG_LARGE, BULLET_SINGLE, true, 0);
        for (int j = 0; j <= 4; ++j)
            Shoot(L2, kSpeeds[j], centre - 150 + 30 * k - 8 * j, BULLET_IMG_LARGE, BULLET_SINGLE, true, 0);
    }
}

// The wings' guns sweep wider as the window goes on; the right wing swings half a turn out of step.
void WingGuns(float b) {
    // c grows by 1° of sweep every 50 frames into the window and caps at 15 after 750 frames. A
    // wing stops firing once it has burned for more than 2 frames.
    const float t = Timer();
    const double c = std::clamp<double>(b / 50, 0.0, 15.0);
    struct Side {
        int part;
        float sign;
        double phase;
    };
    for (Side s : {Side{GROUNDHOG_WING_L, -1, 0}, Side{GROUNDHOG_WING_R, 1, 3.14}}) {
        Bpart& w = Part(s.part);
        if (!(w.alive == 1 && w.deathFrames <= 2)) continue;
        const int sx = static_cast<int>(s.sign);
        const double pulse = std::sin(double(t / 6 + s.phase));
        ShootFromPart(w, 44 * sx, -12, 10 + 3 * pulse, c * pulse, BULLET_IMG_SMALL, BULLET_STRAIGHT, false, 0);
        ShootFromPart(w, 26 * sx, 14, 10 - 3 * pulse, c * std::sin(double(t / 7 + s.phase)), BULLET_IMG_SMALL,
                      BULLET_STRAIGHT, false, 0);
        ShootFromPart(w, 14 * sx, 35, 10 + 3 * pulse, c * std::sin(0.125 * t + s.phase), BULLET_IMG_SMALL,
                      BULLET_STRAIGHT, false, 0);
    }
}

// Once a wing is gone its root fires an aimed shot every 60 frames.
void WingRoots() {
    if (!Every(60)) return;
    if (!Alive(GROUNDHOG_WING_L)) Shoot(Wminus, 7, 0, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, true, 0);
    if (!Alive(GROUNDHOG_WING_R)) Shoot(Wplus, 7, 0, BULLET_IMG_MEDIUM_C, BULLET_SINGLE, true, 0);
}

// Eight rows fire 2 frames apart, each with three aimed bullets: one at speed 10 dead on and two
// at speed 9 turned ±2°. That is 24 bullets in all.
void AimedLines(Muzzle m) {
    for (int k = 0; k <= 7; ++k) {
        const float delay = static_cast<float>(2 * k);
        Shoot(m, 10, 0, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, true, delay);
        Shoot(m, 9, -2, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, true, delay);
        Shoot(m, 9, 2, BULLET_IMG_MEDIUM_A, BULLET_STRAIGHT, true, delay);
    }
}

// Turning rings from the six battery muzzles in a staggered beat, and aimed lines from the forward ports.
void RingsAndLines() {
    boss& B = ThisBoss();
    // The ring turns 1° every 8 frames. This overwrites var[0], which FanA and FanB read as their
    // centre.
    B.var[0] = 0.125 * Timer();
    if (Every(60)) PlaySound(ExfumeSFX);
    if (Every(60, 30)) PlaySound(ExfumeSFX);
    struct Beat {
        Muzzle m;
        int shift;
    };
    // A battery with shift s fires when t % 60 == 60 - s: R1 at 0, R2 at 55, R3 at 50, L1 at 30,
    // L2 at 25, L3 at 20. The two sounds fall on the R1 and L1 beats.
    static constexpr Beat kBeats[] = {{R1, 0}, {R2, 5}, {R3, 10}, {L1, 30}, {L2, 35}, {L3, 40}};
    for (const Beat& beat : kBeats) {
        if (!Every(60, beat.shift)) continue;
        // Each ring has 15 bullets 24° apart, a full circle.
        for (int k = 0; k <= 14; ++k)
            Shoot(beat.m, 7, B.var[0] + 24 * k, BULLET_IMG_LARGE, BULLET_SINGLE, false, 0);
    }
    if (Every(100)) AimedLines(Fminus);
    if (Every(100, 50)) AimedLines(Fplus);
}

// The first lambda makes three large bursts within 160 px of the hitbox. The second clears var[0]
// and var[2] and gives var[5] a -200 push. var[1] is kept, so phase 3 starts at the depth phase 2
// reached.
void BreakToPhaseThree() {
    PhaseBreak(
        3, 5000,
        [] {
            for (int k = 0; k < 3; ++k) {
                float dy = Random(-160, 160);
                float dx = Random(-160, 160);
                Vec2f h = ThisBoss().hitBox.sprite.GetPosition();
                BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 12, 1);
            }
        },
        [] {
            boss& B = ThisBoss();
            B.var[0] = 0;
            B.var[2] = 0;
            // The hull is knocked to the left.
            B.var[5] = -200;
        });
}

}  // namespace

// Starting from 0, var[1] needs about 308 frames to reach 615. The hull is settled just before the
// first volley at T 329.
void GroundhogPhaseTwoMovement() {
    GroundhogHover();
    boss& B = ThisBoss();
    // Comes down from above the screen to hover around y 115.
    B.var[1] = std::min<double>(B.var[1] + 2, 615.0);
}

void GroundhogPhaseTwoAttacks() {
    boss& B = ThisBoss();
    const int T = B.timerInt;
    // The bearing is captured one frame before the first fan. After each loop back to 300 it is
    // taken again, because the 580–630 and 2400–2600 windows zero var[0].
    if (T == 329) {
        Vec2f ship = Player.sprite.GetPosition();
        B.var[0] = GetAngle(B.x, B.y, static_cast<int>(ship.x), static_cast<int>(ship.y));
    }
    if (T == 330) FanA(L2, 3, 8);
    if (OpenTo(330, 360)) BatteryVolley(R2, R1, R3, 3, 330);
    if (T == 400) FanA(R2, 4, -8);
    if (OpenTo(390, 430)) BatteryVolley(L2, L1, L3, -40, 390);
    if (T == 470) FanA(L2, 5, 8);
    if (OpenTo(450, 500)) BatteryVolley(R2, R1, R3, 6, 450);
    if (T == 540) FanA(R2, 6, 8);
    if (OpenTo(510, 570)) BatteryVolley(L2, L1, L3, -25, 510);
    if (Open(580, 630)) {
        B.var[0] = 0;
        TurretStreams();
    }
    if (T == 633) {
        PlaySound(MG3SFX);
        TurretBursts();
    }
    // Batteries next to lost turrets take over the turret window, with b counting from the
    // window's start.
    if (Open(580, 630)) BatteryStreams(Timer() - 580);
    if (Open(660, 960)) ForwardSpirals();
    // The cannon warns for 40 frames, then fires for 50. Both steps need it alive.
    if (Open(970, 1010) && Alive(GROUNDHOG_CANNON)) CannonLasers(LASER_WARNING);
    if (Timer() >= 1010 && Timer() < 1060 && Alive(GROUNDHOG_CANNON)) CannonLasers(LASER_FIRING);
    if (Open(1070, 1400)) SweepingStreams();
    if (Open(1070, 1400) && Every(2)) SweepingAimed(110, 7, 6.7, 2);
    if (Open(1400, 1500)) SweepingAimed(180, 10, 9.7, 3);
    if (T == 1520) FanB();
    if (Open(1600, 2500) && Every(2)) {
        if (Alive(GROUNDHOG_WING_L) || Alive(GROUNDHOG_WING_R)) PlaySound(MG4SFX);
        WingGuns(Timer() - 1600);
    }
    if (Open(1600, 2500)) WingRoots();
    if (Open(1700, 2300)) RingsAndLines();
    if (Open(2400, 2600)) {
        B.var[0] = 0;
        TurretStreams();
    }
    if (T == 2603) TurretBursts();
    if (Open(2400, 2600)) BatteryStreams(Timer() - 2400);
    // Loops the timeline to 300, so the descent is not repeated and the bearing is captured again
    // at 329.
    if (T == 2620) B.timer = 300;

    PhaseTimeLimit(7199, 0.25);
    // The `true` argument is passed to PhaseBreakDue here; the later phases of the boss in
    // king_crimson.cpp omit it.
    if (PhaseBreakDue(0.25, true)) BreakToPhaseThree();
}
