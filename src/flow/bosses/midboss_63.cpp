// MIDBOSS_63, stage 6's beam cannon: it sways above the playfield firing braking fans and sweeping streams,
// then hangs over the ship and charges three times, each charge ending in a beam that kills anything below its
// head. After 3000 frames it drifts down and away. A charge under way completes even after its defeat.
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
#include "flow/bosses/boss_kit.h"
#include "flow/bosses/stage6_midboss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

constexpr int kGun = 10, kSide = 11, kBeam = 12, kHead = 13;

const MidDeath kDeath = {3, 1, EMIT_BURST, 1, 120, 350, 2, -120, 120, 200, 0, 10, 31, EMIT_BURST, 8, 160, 350};

void PlacePart(boss& B, int k) {
    const Vec2f c = PiecePos(B.core);
    B.part[k].sprite.SetPosition(c.x + B.part[k].offsetX, c.y + B.part[k].offsetY);
}

void ShowStripFrame(Bpart& p, int frame) {
    p.sprite.SetSubRect({p.sheetX + p.frameW * frame, p.sheetY, p.sheetX + p.frameW * (frame + 1),
                         p.sheetY + p.frameH});
}

// The two columns of plates wave; the gun follows the aim point; the side piece bobs and recoils.
void Body() {
    boss& B = ThisBoss();
    const float f = B.var[1];
    for (int k = 0; k <= 3; ++k) {
        B.part[k].offsetX = -30 - 30 * std::sin(0.942 * k);
        B.part[k].offsetY = static_cast<float>(50 * k - 100);
        B.part[k].sprite.SetRotation(8 * std::sin(double((20 * k + f) / 20)) - 50);
    }
    for (int k = 4; k <= 7; ++k) {
        B.part[k].offsetX = 30 + 30 * std::sin(0.942 * (k - 4));
        B.part[k].offsetY = static_cast<float>(50 * k - 300);
        B.part[k].sprite.SetRotation(8 * std::sin(double((20 * k - 80 + f) / 20)) + 50);
    }
    const Vec2f g = PiecePos(B.part[kGun]);
    B.part[kGun].sprite.SetRotation(GetAngle(static_cast<int>(g.x), static_cast<int>(g.y), static_cast<int>(B.aimX),
                                             static_cast<int>(B.aimY)));
    B.part[kSide].offsetY = 10 + 2 * std::cos(double(f / 30)) - B.var[8];
    for (int k = 0; k <= 11; ++k) PlacePart(B, k);
}

void Charge() {
    boss& B = ThisBoss();
    if (B.var[9] > 0)
        B.var[9] += 1;
    else
        B.var[9] = -5;
    if (B.var[9] > 30) {
        B.var[9] = 0;
        B.var[6] = 30;  // the beam fires
    }
    if (B.var[8] > 40) B.var[8] = 40;
}

void BeamStart() {
    boss& B = ThisBoss();
    whitescreen = 95;
    CameraShakeIntensity[0] = 15;
    const Vec2f h = PiecePos(B.part[kHead]);
    const float angle = Random(0, 360);
    CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), 0, static_cast<int>(angle), 7, PARTICLE_LIGHT, 4.0);
    CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), 0, 0, 15, PARTICLE_RING, 1.0);
    B.var[4] = 300;  // the cannon jumps up with the recoil
    PlaySound(NukeSFX2);
}

// The beam clock and the beam's width: it swells from about half to 1.6 and thins out to nothing.
void BeamClock() {
    boss& B = ThisBoss();
    if (B.var[6] <= 0)
        B.var[6] = -5;
    else
        B.var[6] -= 1;
    if (B.var[6] > 30) B.var[6] = 30;
    if (B.var[6] >= 0) {
        // u is the float var[6] / 12 - 1; the power is taken in double.
        const float u = B.var[6] / 12 - 1;
        B.var[7] = static_cast<float>(std::fabs((4 * u - std::pow(double(u), 6) + 5) / 5));
    } else {
        B.var[7] = 1;
    }
    if (B.var[7] < 0) B.var[7] = 0;
    if (B.var[6] > 20) B.var[8] += 4;
    const int on = B.var[6] > 0 ? 1 : 0;
    B.part[kBeam].alive = on;
    B.part[kHead].alive = on;
}

void BeamKills() {
    boss& B = ThisBoss();
    const Vec2f s = Player.sprite.GetPosition();
    const Vec2f body = PiecePos(B.part[kBeam]);
    const Vec2f head = PiecePos(B.part[kHead]);
    const float w = B.var[7];
    const bool nearBody = Distance2(s.x, s.y, body.x, body.y) < 50 * w;
    const bool underHead = head.x - 80 * w < s.x && s.x < head.x + 80 * w && s.y > head.y;
    if ((nearBody || underHead) && Player.invulnTimer < 0 && !Player.dying) KILL_PLAYER();
}

void BeamAndCharge() {
    boss& B = ThisBoss();
    const float t = B.timer;
    Charge();
    for (int k : {kBeam, kHead}) {
        B.part[k].offsetX = -45;
        ShowStripFrame(B.part[k], static_cast<int>(B.var[5]));
    }
    B.part[kBeam].offsetY = B.part[kSide].offsetY + 210;
    B.part[kHead].offsetY = B.part[kSide].offsetY + 170;
    if (B.var[6] == 30) BeamStart();
    BeamClock();
    PlacePart(B, kBeam);
    PlacePart(B, kHead);
    const float r = Random(0.95, 1.05);
    B.part[kBeam].sprite.SetScale(r * B.var[7], 100);
    B.part[kHead].sprite.SetScale(r * B.var[7], 1.0);
    if (EveryFrames(t, 2) && B.var[6] > 10) {
        const Vec2f h = PiecePos(B.part[kHead]);
        for (int n = 0; n < 5; ++n) {
            const float angle = Random(120, 240);
            const float speed = Random(2, 15);
            CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), static_cast<int>(speed),
                           static_cast<int>(angle), 20, PARTICLE_SPARK, 1.0);
        }
    }
    if (EveryFrames(t, 3)) B.var[5] += 1;
    if (B.var[5] > 4) B.var[5] = 0;
    if (B.var[6] > 10 && B.part[kBeam].alive == 1) BeamKills();
    if (EveryFrames(t, 2) && B.var[9] > 0) {
        const Vec2f c = PiecePos(B.core);
        const Bpart& h = B.part[kHead];
        CreateParticle(static_cast<int>(c.x + h.offsetX), static_cast<int>(c.y + h.offsetY), 0,
                       static_cast<int>(2 * t), static_cast<int>(B.var[9]), PARTICLE_LASER_FOCUS, B.var[9] / 30);
    }
}

// ---- Phase 1 -----------------------------------------------------------------------------------------------

int GunX(int a, int b) { return PieceGPX(ThisBoss().part[kGun], a, b); }
int GunY(int a, int b) { return PieceGPY(ThisBoss().part[kGun], a, b); }
float GunRot() { return ThisBoss().part[kGun].sprite.GetRotation(); }

// Two arcs of braking shots round the gun's mouth, and inside them rows that grow by one shot each.
void GunFans() {
    PlaySound(CannonSFX1);
    const float rot = GunRot();
    for (int b = 0; b <= 9; ++b) {
        const float fb = static_cast<float>(b);
        const int ax = static_cast<int>(40 * std::sin(0.314 * fb)), ay = static_cast<int>(40 * std::cos(0.314 * fb));
        const int bx = static_cast<int>(40 * std::sin(-0.314 * fb)), by = static_cast<int>(40 * std::cos(-0.314 * fb));
        ShootBullet(GunX(ax, ay), GunY(ax, ay), 5, rot - 8 * fb, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false,
                    2 * fb + 5);
        ShootBullet(GunX(bx, by), GunY(bx, by), 5, rot + 8 * fb, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false,
                    2 * fb + 5);
        const int image = b == 9 ? BULLET_IMG_LARGE : BULLET_IMG_MEDIUM_SPIN;
        for (int c = 0; c < b; ++c)
            ShootBullet(GunX(0, 40), GunY(0, 40), fb + 1.5, rot - (0.5 * fb + 7) * fb + (14 + fb) * c, image,
                        BULLET_SINGLE, false, 15);
    }
}

void GunStream(int a) {
    const float rot = GunRot();
    for (float c = 0; c <= 3; c += 1)
        ShootBullet(GunX(a, 40), GunY(a, 40), 4, rot, BULLET_IMG_LARGE_SPIN, BULLET_BRAKE_AIM, false, 2 * c + 4);
}

struct Sweep {
    int start;      // W: the fan is aimed at T = W and sweeps over W < t <= W + 20
    int fireEvery;  // firing frames: t divisible by this
    float side;     // +1: fan at var[0] + 80 + 7c, -1: at var[0] - 80 - 7c
    float step;     // turn of var[0] per frame
};
constexpr Sweep kSweeps[] = {{660, 2, 1, -8}, {740, 2, -1, 8}, {800, 2, 1, -8},
                             {840, 3, -1, 8}, {870, 3, 1, -8}, {900, 3, -1, 8}};

void Sweeps() {
    boss& B = ThisBoss();
    const float t = B.timer;
    for (const Sweep& s : kSweeps) {
        if (B.timerInt == s.start) B.var[0] = GetAngle_P(B.x, B.y);
        if (!(t > s.start && t <= s.start + 20)) continue;
        // In the text's order: (var[0] + 80) + 7c, or (var[0] - 80) - 7c, each step rounded to float.
        if (EveryFrames(t, s.fireEvery))
            for (float c = 0; c <= 11; c += 1)
                ShootBullet(B.x, B.y - 60, 5 + 0.8 * c, B.var[0] + s.side * 80 + s.side * 7 * c,
                            c == 11 ? BULLET_IMG_LARGE : BULLET_IMG_MEDIUM_B, BULLET_SINGLE, false, 20 - c);
        if (EveryFrames(t, 3)) PlaySound(MG4SFX);
        B.var[0] += s.step;
    }
}

void Sway(float div, double sink) {
    boss& B = ThisBoss();
    const float t = B.timer;
    B.MoveTo(static_cast<int>(400 + 80 * std::sin(double(t / 30))),
             static_cast<int>(150 - B.var[4] + 30 * std::cos(double(t / 40)) + sink), div);
}

void PhaseOne() {
    boss& B = ThisBoss();
    const float t = B.timer;
    const int T = B.timerInt;
    const Vec2f ship = Player.sprite.GetPosition();
    if (t < 400 || t > 650) Sway(30, 0);
    if (t > 390 && t < 550) {
        B.var[2] = ship.x + 50;
        B.var[3] = LimitValue(ship.y - 350, -40, 600);
    }
    if (t > 400 && t < 650)
        // Hangs over the ship, the beam head about 5 px right of it.
        B.MoveTo(static_cast<int>(B.var[2] + 20 * std::sin(double(t / 30))),
                 static_cast<int>(B.var[3] - B.var[4] + 5 * std::cos(double(t / 40))), 50);
    if (T == 430 || T == 500 || T == 570) B.var[9] = 1;
    if (T == 50) B.var[0] = 0;
    B.aimTracking = 1;
    if (t > 100 && t <= 400 && EveryFrames(t, 70)) GunFans();
    if (t > 440 && t <= 560) {
        if (EveryFrames(t, 30)) GunStream(-7);
        if (EveryFrames(t + 15, 30)) GunStream(7);
    }
    Sweeps();
    if (B.timerInt == 960) B.timer = 40;
    if (B.phaseFrames > 3000) {
        B.phase = 2;
        B.var[0] = 0;
    }
}

// The retreat: no attacks, it sinks away ever faster.
bool PhaseTwo() {
    boss& B = ThisBoss();
    B.var[0] += 1;
    Sway(60, 2 * std::pow(static_cast<double>(B.var[0]), 1.1));
    if (B.y > 1000) {
        BossLeaves();
        return false;
    }
    return true;
}

void DeathRoutine() {
    boss& B = ThisBoss();
    MidDeathEffects(kDeath, PiecePos(B.core), PiecePos(B.core));
    // It swings wider and falls.
    const float t = B.timer, d = B.deathFrames;
    B.MoveTo(static_cast<int>(400 + (80 + d) * std::sin(double(t / 30))),
             static_cast<int>(150 - B.var[4] + (30 + 0.5 * d) * std::cos(double(t / 40)) +
                              std::pow(static_cast<double>(d), 1.1)),
             30);
    MidClosingBlast(kDeath, PiecePos(B.core));
}

}  // namespace

void boss_script_midboss_63() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    B.var[4] *= 0.95;
    B.var[8] *= 0.8;
    B.var[1] += 1;
    Body();
    BeamAndCharge();
    if (B.deathFrames < 0) {
        if (B.phase == 1) PhaseOne();
        if (B.phase == 2 && !PhaseTwo()) return;
    }
    if (B.alive == 1 && B.deathFrames > 0) DeathRoutine();
}
