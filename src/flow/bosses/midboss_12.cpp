// MIDBOSS_12, the stage-2 mid-boss: a heavy walker that rides in on the ground out of reach, fires aimed fours
// and twin rotating streams, then lifts off and leaves. Letting it leave opens the way to stage 6's secret
// mid-boss; destroying it does not.
#include <algorithm>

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

// Lift (var[3]) is taken off the ground scroll: it first rides with the ground, then hangs back, then climbs.
void RideWithGround() {
    boss& B = ThisBoss();
    B.core.sprite.Move(0, Stage.scrollSpeed - B.var[3]);
}

void AimedFours() {
    boss& B = ThisBoss();
    B.cooldown[1] = 35;
    static constexpr int kMuzzles[4][2] = {{30, -54}, {18, -68}, {-18, -68}, {-30, -54}};
    for (const auto& m : kMuzzles)
        ShootBullet(B.x + m[0], B.y + m[1], 7, 0, BULLET_IMG_MEDIUM_B, BULLET_STRAIGHT, true, 0);
}

// Two guns turning in opposite senses, each with a front and a back stream; higher rank widens every stream
// (and ShootBullet multiplies each bullet again).
void TwinStreams() {
    boss& B = ThisBoss();
    B.cooldown[2] = 4;
    const float t = B.timer;
    static constexpr double kSpeeds[3] = {8.2, 8.35, 8.5};
    for (int b = 0; b < MULTIBULLET; ++b) {
        for (int c = 0; c <= 1; ++c) {
            const float left = static_cast<float>(1.72532 * t + b + 180 * c);
            const float right = static_cast<float>(-1.72532 * t + b + 180 * c);
            for (float s : kSpeeds)
                ShootBullet(B.x - 76, B.y - 111, s, left, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
            for (float s : kSpeeds)
                ShootBullet(B.x + 76, B.y - 111, s, right, BULLET_IMG_MEDIUM_SPIN, BULLET_STRAIGHT, false, 0);
        }
    }
    PlaySound(MGSFX);
}

// Exhaust flames under the engines while it lifts off.
void Exhaust() {
    boss& B = ThisBoss();
    for (int dx : {27, -27}) {
        const float angle = Random(-0.3, 0.3);
        const float speed = Random(-0.3, 0.3);
        CreateParticle(B.x + dx, B.y + 125, static_cast<int>(10 + speed), static_cast<int>(angle), 8,
                       PARTICLE_BULLET_SPARK, 1.0);
    }
}

void Fight() {
    boss& B = ThisBoss();
    const float t = B.timer;
    B.damageMode = t < 700 ? DAMAGE_INTANGIBLE : DAMAGE_VULNERABLE;
    if (t > 220 && t < 700) B.var[3] = static_cast<float>(std::min(B.var[3] + 0.002, 1.0));
    if (t > 900 && t < 1400) {
        if (B.cooldown[1] < 0) AimedFours();
        if (B.cooldown[2] < 0) TwinStreams();
    }
    if (t > 1200) {
        B.var[3] += 0.009;
        Exhaust();
    }
    if (t > 1600) {
        BossLeaves();
        secretBossEnabled = true;
    }
    RideWithGround();
}

void DeathSequence() {
    boss& B = ThisBoss();
    const float d = B.deathFrames;
    if (static_cast<int>(d) % 3 == 0) {
        PlaySound(ExplosionSFX2);
        const float dy = Random(-140, 140);
        const float dx = Random(-100, 100);
        const Vec2f h = B.hitBox.sprite.GetPosition();
        BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 5, 1);
    }
    // The wreck sinks back to the ground's speed.
    RideWithGround();
    B.var[3] -= 0.015;
    DeathFlavour(100, 140);
    if (DeathSequenceEnds()) {
        CameraShakeIntensity[0] = 10;
        const Vec2f h = B.hitBox.sprite.GetPosition();
        CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), 0, 0, 18, PARTICLE_RING, 1.0);
    }
    if (B.var[3] < 0) B.var[3] = 0;
}

}  // namespace

void boss_script_midboss_12() {
    boss& B = ThisBoss();
    if (B.alive != 1) return;
    if (B.deathFrames < 0)
        Fight();
    else if (B.deathFrames > 0)
        DeathSequence();
}
