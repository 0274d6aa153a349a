// BOSS_GROUNDHOG, the stage-3 boss: a hull with wings, side armour, two turrets, a cannon and a hatch over a
// light. Phase 1 rides down the screen with the ground, untouchable, and climbs away; phase 2 (its own file)
// is the aerial fight; phase 3 blows off the remaining armour, opens the hatch and fires spirals, crosses and
// rings until the boss dies.
#include "flow/bosses/groundhog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "combat/boss.h"
#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "flow/bosses/boss_kit.h"
#include "flow/game/boss_dispatch.h"

namespace {

// When the global PRACTISE equals this value, PhaseOneMovement hands over to phase 2 on its first
// call and the ground passage is skipped.
constexpr int kPractiseBoss3 = 13;

// How long a wing burns before it falls off.
constexpr int kWingBurnFrames = 90;

// k is one of the slot constants from groundhog.h, 1 to 10 in this file; the reference points into
// the current boss's part array, so any write lands on the live part.
Bpart& Part(int k) { return ThisBoss().part[k]; }
Vec2f PosOf(const Bpart& p) { return p.sprite.GetPosition(); }

// ---- Phase 1: the ground passage ---------------------------------------------------------------------------

void Wobble(float v) {
    // w swings between -2 and 2 with a period of about 25 frames (2π / 0.25). The wings move in
    // mirror image and the sides and turrets bob together. At w = 0 the offsets are wings -125 and
    // 120, sides -64, turrets -90; at w = 2 the left wing sits at -123 and the right at 118.
    const double w = 2 * std::sin(0.25 * v);
    Part(GROUNDHOG_WING_L).offsetX = w - 125;
    Part(GROUNDHOG_WING_R).offsetX = 120 - w;
    Part(GROUNDHOG_SIDE_L).offsetY = w - 64;
    Part(GROUNDHOG_SIDE_R).offsetY = w - 64;
    Part(GROUNDHOG_TURRET_L).offsetY = w - 90;
    Part(GROUNDHOG_TURRET_R).offsetY = w - 90;
}

// var[2] is the passage state: 0 rides with the ground, 1 climbs, -1 parks. var[1] is the speed
// taken off the scroll and var[3] its growth per frame. var[5] counts wobble frames here, but
// becomes the sideways recoil once GroundhogHover takes over.
void PhaseOneMovement() {
    boss& B = ThisBoss();
    B.damageMode = DAMAGE_INTANGIBLE;
    // The core moves by scrollSpeed - var[1] each frame. With var[1] = 0 it travels with the
    // ground; with var[1] = 9 and a scroll of 5 it climbs 4 px a frame.
    if (B.var[2] != -1) B.core.sprite.Move(0, Stage.scrollSpeed - B.var[1]);
    if (B.y > 200) B.var[2] = 1;
    if (B.var[2] == 1) {
        // Slows against the ground, then climbs at most 9 px a frame faster than it.
        B.var[1] += B.var[3];
        // var[1] takes the old var[3] before var[3] grows, so the climb gathers pace one step
        // late. var[3] stops at 1, and var[1] stops at 9.
        B.var[3] = std::min(B.var[3] + 0.005, 1.0);
        B.var[1] = std::min<double>(B.var[1], 9.0);
    }
    if (B.y < -500 && B.var[2] == 1) B.var[2] = -1;
    // Every var the passage used is zeroed. var[1] = 0 becomes phase 2's depth, and
    // GroundhogPhaseTwoMovement lowers it by 2 a frame, so the hull is drawn down from hover y
    // -500.
    if (B.timer > 900 || PRACTISE == kPractiseBoss3) {
        // phaseFrames run on: phase 2's time limit counts from the spawn.
        B.phase = 2;
        B.var[0] = 0;
        B.var[1] = 0;
        B.var[2] = 0;
        B.var[3] = 0;
        B.var[5] = 0;
        // Phase 2's timeline in GroundhogPhaseTwoAttacks reads B.timer, so it must start from 0
        // here.
        B.timer = 0;
    }
    // On the switch frame var[2] has just been zeroed, so no wobble is applied then. Afterwards
    // phase 2 drives Wobble from SharedPartHandling instead.
    if (B.var[2] != 0) {
        B.var[5] += 1;
        Wobble(B.var[5]);
    }
}

// ---- Parts ---------------------------------------------------------------------------------------------------

// Turns a turret 2 degrees toward the ship, unless it is within 2 degrees already.
void TrackShip(Bpart& turret) {
    // r is the turret's facing and a the bearing to the ship, both passed through Global_Angle
    // before being compared.
    const float r = Global_Angle(turret.sprite.GetRotation());
    Vec2f p = PosOf(turret);
    Vec2f ship = Player.sprite.GetPosition();
    const float a = Global_Angle(GetAngle(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(ship.x),
                                          static_cast<int>(ship.y)));
    // d is the angular gap folded into 0..180. For r = 10 and a = 350: |r - a| = 340, |340 - 180|
    // = 160, so d = 20.
    const int d = 180 - std::abs(std::abs(static_cast<int>(r - a)) - 180);
    if (d <= 2) return;
    // If turning by +d lands exactly on a, the positive direction closes the gap. For r = 10, a =
    // 30: d = 20 and after = 0, so +2. For r = 30, a = 10: after = 40, so -2.
    const int after = 180 - std::abs(std::abs(static_cast<int>(r + d - a)) - 180);
    turret.sprite.Rotate(after == 0 ? 2.0 : -2.0);
}

// Runs every frame, even while dying, after the movement step. The parts therefore follow the
// core's position from the same frame.
void SharedPartHandling() {
    boss& B = ThisBoss();
    Vec2f core = PosOf(B.core);
    // Phase 1 tints every part a dark blue-grey; from phase 2 on they are drawn at full colour.
    const Color tint = B.phase == 1 ? Color(105, 105, 165, 255) : Color(255, 255, 255, 255);
    for (int k = 1; k <= 10; ++k) {
        Bpart& p = Part(k);
        p.sprite.SetPosition(core.x + p.offsetX, core.y + p.offsetY);
        p.sprite.SetColor(tint);
    }

    // The hatch slides up to open over the light, which is black while covered.
    Bpart& hatch = Part(GROUNDHOG_HATCH);
    // var[4] is the hatch state: 0 eases it to offset 2 (shut), 1 to -80 (open), 1 px a frame.
    // Opening fully takes about 82 frames.
    if (B.var[4] == 0) {
        if (hatch.offsetY < 2) hatch.offsetY += 1;
        if (hatch.offsetY > 2) hatch.offsetY = 2;
    } else if (B.var[4] == 1) {
        if (hatch.offsetY > -80) hatch.offsetY -= 1;
        if (hatch.offsetY < -80) hatch.offsetY = -80;
    }
    Bpart& light = Part(GROUNDHOG_LIGHT);
    // Brightness is -5 × offsetY, clamped. Shut at 2 gives 0 (black), -20 gives 100, and from -51
    // upward it is full white.
    const int g = static_cast<int>(std::clamp<double>(-5 * hatch.offsetY, 0.0, 255.0));
    light.sprite.SetColor(Color(g, g, g, 255));
    // The light spins only while the hatch is set to open, which happens in phase 3 after timer
    // 70.
    if (B.var[4] == 1) light.sprite.SetRotation(22.213 * B.timer);

    // Driven by the timer, so the wobble restarts whenever a timeline loops the timer back.
    if (B.phase == 2 || B.phase == 3) Wobble(B.timer);

    // boss_script_groundhog sets var[8] to 1 when timerInt is 10, so the spin lasts only the first
    // frames of a phase.
    if (B.var[8] == 0) {
        // The turrets spin while the fight starts.
        B.var[6] += 1;
        Part(GROUNDHOG_TURRET_L).sprite.SetRotation(6.213 * B.var[6]);
        Part(GROUNDHOG_TURRET_R).sprite.SetRotation(-6.213 * B.var[6]);
    } else if (B.var[8] == 1) {
        TrackShip(Part(GROUNDHOG_TURRET_L));
        TrackShip(Part(GROUNDHOG_TURRET_R));
    }

    // The cannon points at the boss's aimX, aimY. Its lasers in phase 2 take their direction from
    // this rotation.
    Bpart& cannon = Part(GROUNDHOG_CANNON);
    Vec2f c = PosOf(cannon);
    cannon.sprite.SetRotation(GetAngle(static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(B.aimX),
                                       static_cast<int>(B.aimY)));

    // Side armour can only be shot once the turret in front of it is gone.
    Part(GROUNDHOG_SIDE_L).hittable = Part(GROUNDHOG_TURRET_L).alive == 0;
    Part(GROUNDHOG_SIDE_R).hittable = Part(GROUNDHOG_TURRET_R).alive == 0;
}

// Shared by the wings, the side armour and the death blast: an 18-frame ring with no motion.
void RingAt(Vec2f p) { CreateParticle(static_cast<int>(p.x), static_cast<int>(p.y), 0, 0, 18, PARTICLE_RING, 1.0); }

// A wing burns for 90 frames, reddening and exploding, then falls off and knocks the hull aside.
void WingSequence(int k) {
    // Runs every frame, but only acts on a wing whose hp has dropped below 0 while it is still
    // marked alive.
    boss& B = ThisBoss();
    Bpart& w = Part(k);
    if (!(w.hp < 0 && w.alive == 1)) return;
    // deathFrames is 0 only on the first burning frame, so the bonus is paid once. Setting noBonus
    // then marks the wing as already paid.
    if (w.deathFrames == 0) {
        PayPartBonus(w, 12000, 10000, true);
        w.noBonus = 1;
    }
    w.deathFrames += 1;
    w.hittable = false;
    // The green and blue channels drop by 2 per frame. After 90 frames they read 75, a deep red.
    const int g = 255 - 2 * w.deathFrames;
    w.sprite.SetColor(Color(255, g, g, 255));
    // Small bursts come every 3 frames and flavour explosions every 9, each at a random point
    // within 70 px of the wing.
    if (w.deathFrames % 3 == 0) {
        PlaySound(ExplosionSFX2);
        float dy = Random(-70, 70);
        float dx = Random(-70, 70);
        Vec2f p = PosOf(w);
        BossBurst(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy), 1, 1);
    }
    if (w.deathFrames % 9 == 0) {
        float kind = Random(1, 9);
        float dy = Random(-70, 70);
        float dx = Random(-70, 70);
        Vec2f p = PosOf(w);
        Flavour_explosion(p.x + dx, p.y + dy, static_cast<int>(kind));
    }
    // Falls on the 91st burning frame, which is the first frame deathFrames exceeds 90.
    if (w.deathFrames > kWingBurnFrames) {
        w.alive = 0;
        PlaySound(ExplosionSFX3);
        // var[5] and var[3] are GroundhogHover's offsets, and each decays by /1.1 per frame.
        // Losing the left wing throws the hull 260 px right and 180 px up. After 10 frames about
        // 100 px of the sideways push is left (260 / 1.1^10).
        B.var[5] += k == GROUNDHOG_WING_L ? 260 : -260;
        B.var[3] -= 180;
        BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
        CameraShakeIntensity[0] = 30;
        Vec2f p = PosOf(w);
        RingAt(p);
        BossBurst(static_cast<int>(p.x), static_cast<int>(p.y), 5, 1);
        BossShrapnel(static_cast<int>(p.x), static_cast<int>(p.y), 2);
    }
}

// Acts only on the frame DestroyPartNow reports a kill. Losing the left plate pushes the hull 200
// px right, and the push decays in GroundhogHover.
void SideArmour(int k) {
    if (!DestroyPartNow(Part(k), 5000, 1000, true)) return;
    RingAt(PosOf(Part(k)));
    ThisBoss().var[5] += k == GROUNDHOG_SIDE_L ? 200 : -200;
}

void PartDestructions() {
    DestroyPartNow(Part(GROUNDHOG_TURRET_L), 5000, 300, true);
    DestroyPartNow(Part(GROUNDHOG_TURRET_R), 5000, 300, true);
    DestroyPartNow(Part(GROUNDHOG_CANNON), 10000, 300, true);
    WingSequence(GROUNDHOG_WING_L);
    WingSequence(GROUNDHOG_WING_R);
    SideArmour(GROUNDHOG_SIDE_L);
    SideArmour(GROUNDHOG_SIDE_R);
}

// ---- Phase 3 -------------------------------------------------------------------------------------------------

void PhaseThreeMovement() {
    // The cap is applied after GroundhogHover has already read var[1]. PhaseThreeAttacks then adds
    // 1, so the hover target reaches at most y 216 (716 - 500), about 100 px lower than phase 2's
    // 115.
    GroundhogHover();
    boss& B = ThisBoss();
    B.var[1] = std::min<double>(B.var[1], 715.0);
}

// Four arms turning with the timer, each a braking fan of 8 x 3 bullets; then the same again as dashes.
void SpiralVolley() {
    // theta converts degrees to radians by dividing by 57.3. The four arms sit 1.57 rad (about
    // 90°) apart, each muzzle 30 px from the centre. Each arm fires 8 steps × 3 speeds with delay
    // s, so one volley is 2 passes × 4 arms × 24 = 192 bullets. The second pass repeats the angles
    // with dashing bullets.
    boss& B = ThisBoss();
    for (int pass = 0; pass < 2; ++pass) {
        const int image = pass == 0 ? BULLET_IMG_MEDIUM_SPIN : BULLET_IMG_LARGE_SPIN;
        const int kind = pass == 0 ? BULLET_BRAKE_AIM : BULLET_BRAKE_DASH;
        for (int k = 0; k <= 3; ++k) {
            const double theta = 2.14 * B.timer / 57.3 + 1.57 * k;
            const int mx = static_cast<int>(B.x + 30 * std::sin(theta));
            const int my = static_cast<int>(B.y + 30 * std::cos(theta));
            const float a = GetAngle(B.x, B.y, mx, my);
            for (int s = 0; s <= 7; ++s) {
                const float angle = a - 2 * s;
                const float delay = static_cast<float>(s);
                ShootBullet(mx, my, 3 + 0.25 * s, angle, image, kind, false, delay);
                ShootBullet(mx, my, 2.7 + 0.25 * s, angle, image, kind, false, delay);
                ShootBullet(mx, my, 2.3 + 0.25 * s, angle, image, kind, false, delay);
            }
        }
    }
}

void PhaseThreeAttacks() {
    boss& B = ThisBoss();
    // PhaseThreeMovement has just set the boss vulnerable through GroundhogHover, so this
    // overrides it for the first 100 timer frames.
    if (B.timer < 100) B.damageMode = DAMAGE_ARMORED;
    if (B.timerInt == 30) {
        // Armour still standing blows off, paying nothing; the boss waits for the wings to burn out.
        for (int k : {GROUNDHOG_WING_L, GROUNDHOG_WING_R, GROUNDHOG_TURRET_L, GROUNDHOG_TURRET_R, GROUNDHOG_SIDE_L,
                      GROUNDHOG_SIDE_R}) {
            Bpart& p = Part(k);
            if (p.alive != 1) continue;
            p.noBonus = 1;
            p.hp = -5;
            // The timer drops back to 10 while any of these parts is still alive. A burning wing
            // keeps alive at 1 for its 90 frames, so timerInt 30 comes round every 20 frames,
            // about five times, before the attack timeline goes on.
            B.timer = 10;
        }
    }
    if (B.timerInt == 40 && Part(GROUNDHOG_CANNON).alive == 1) {
        Part(GROUNDHOG_CANNON).noBonus = 1;
        Part(GROUNDHOG_CANNON).hp = -5;
    }
    // Lowers the hover depth by 1 px a frame until PhaseThreeMovement's cap at 715.
    if (B.timer > 50) B.var[1] += 1;
    if (B.timer > 70) B.var[4] = 1;
    // The spirals repeat when cooldown[1] goes negative, and a higher xRANK shortens the wait. For
    // example, xRANK 2 gives 40.
    if (B.timer > 130 && B.timer < 950 && B.cooldown[1] < 0) {
        SpiralVolley();
        B.cooldown[1] = 60 - 10 * xRANK;
    }
    // Every 5th frame, four straight shots 90° apart at speed 8.5. The cross turns 4.14° per timer
    // frame.
    if (B.timer > 200 && B.timer < 950 && static_cast<int>(B.timer) % 5 == 0) {
        PlaySound(MG3SFX);
        for (int k = 0; k <= 3; ++k)
            ShootBullet(B.x, B.y, 8.5, static_cast<float>(4.14 * B.timer + 45 + 90 * k), BULLET_IMG_MEDIUM_B,
                        BULLET_STRAIGHT, false, 12);
    }
    // A single ring of 10 directions 36° apart, each fired at speeds 3 to 8 and turned 6° more per
    // speed: 60 bullets.
    if (B.timerInt == 1000) {
        PlaySound(ExfumeSFX);
        for (int k = 0; k <= 9; ++k)
            for (int j = 0; j <= 5; ++j)
                ShootBullet(B.x, B.y, static_cast<float>(3 + j), static_cast<float>(4.14 * B.timer + 36 * k + 6 * j),
                            BULLET_IMG_LARGE, BULLET_SINGLE, false, 5);
    }
    // The loop restarts at 125, past the armour blow-off and the armoured window, and just before
    // the spirals resume at 130.
    if (B.timer > 1140) B.timer = 125;
    LastPhaseTimeLimit(5999);
}

// ---- Death ---------------------------------------------------------------------------------------------------

struct DeathBlast {
    int frame;
    int dx, dy;
    float kickY, kickX;
    float shake;
};
constexpr DeathBlast kDeathBlasts[] = {
    {50, 100, 100, -150, 200, 30},
    {100, -130, -50, 70, -300, 20},
    {120, 120, -70, 150, 100, 25},
};

// No movement function runs while dying, so GroundhogHover's /1.1 decay is absent. Each kick and
// the 0.04-a-frame drift shifts the target for good: after the first blast the x target sits 200
// px further right.
void DeathSequence() {
    boss& B = ThisBoss();
    DeathExplosions(120, 350);
    DeathFlavour(120, 350);
    // A jerky shudder: the target jumps every 8 or 10 frames.
    B.MoveTo(static_cast<int>(400 + 70 * std::cos(B.phaseFrames / 10) + B.var[5]),
             static_cast<int>(B.var[1] - 500 + 40 * std::sin(B.phaseFrames / 8) + B.var[3]), 60);
    B.var[5] += 0.04;
    // Slots 1 to 3 (light, hatch, hull) redden as deathFrames grows. At frame 120 the green and
    // blue channels read 135.
    const int c = static_cast<int>(255 - B.deathFrames);
    for (int k = 1; k <= 3; ++k) Part(k).sprite.SetColor(Color(255, c, c, 255));
    for (const DeathBlast& blast : kDeathBlasts) {
        if (B.deathFrames != blast.frame) continue;
        PlaySound(ExplosionSFX3);
        Vec2f core = PosOf(B.core);
        const int x = static_cast<int>(core.x + blast.dx), y = static_cast<int>(core.y + blast.dy);
        CreateParticle(x, y, 0, 0, 18, PARTICLE_RING, 1.0);
        BossBurst(x, y, 8, 2);
        B.var[3] += blast.kickY;
        B.var[5] += blast.kickX;
        CameraShakeIntensity[0] = blast.shake;
    }
    // STAGE_BOSS_KILLED is raised one frame before the closing blast.
    if (B.deathFrames >= B.deathLength - 1) STAGE_BOSS_KILLED = 1;
    if (B.deathFrames >= B.deathLength) {
        whitescreen = 255;
        Vec2f h = PosOf(B.hitBox);
        RingAt(h);
        BossScatterBlast(static_cast<int>(h.x), static_cast<int>(h.y));
        // The emitter k is scattered within ±15k px of the hitbox, so the blasts spread outward: k
        // = 10 lands within 150 px, k = 54 within 810. k is also passed to CreateEmitter.
        for (int k = 0; k <= 54; ++k) {
            float dy = Random(-15.0 * k, 15.0 * k);
            float dx = Random(-15.0 * k, 15.0 * k);
            CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y - dy), 20, 2, PARTICLE_BASE_EXPLOSION,
                          EMIT_SCATTER, 10, k, 64, 64, 0);
        }
        CameraShakeIntensity[0] = 40;
    }
}

}  // namespace

// Both offsets decay by /1.1 every frame, so recoil fades. The target x is 400 ± 40 plus var[5].
// The target y is var[1] - 500 ± 10 plus var[3], so var[1] = 615 hovers around y 115.
void GroundhogHover() {
    boss& B = ThisBoss();
    B.damageMode = DAMAGE_VULNERABLE;
    B.var[5] /= 1.1;
    B.var[3] /= 1.1;
    B.MoveTo(static_cast<int>(400 + 40 * std::cos(B.phaseFrames / 25) + B.var[5]),
             static_cast<int>(B.var[1] - 500 + 10 * std::sin(B.phaseFrames / 18) + B.var[3]), 60);
}

// Movement runs before SharedPartHandling so the parts follow the new core position.
// PartDestructions runs even while dying, so a burning wing still finishes its sequence. When
// deathFrames is exactly 0, neither the fight nor DeathSequence runs.
void boss_script_groundhog() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    const bool fighting = B.deathFrames < 0;
    if (fighting) {
        if (B.phase == 1) PhaseOneMovement();
        if (B.phase == 2) GroundhogPhaseTwoMovement();
        if (B.phase == 3) PhaseThreeMovement();
    }
    SharedPartHandling();
    PartDestructions();
    if (fighting) {
        if (B.timerInt == 10) B.var[8] = 1;
        if (B.phase == 2) GroundhogPhaseTwoAttacks();
        if (B.phase == 3) PhaseThreeAttacks();
    }
    if (B.deathFrames > 0) DeathSequence();
}
