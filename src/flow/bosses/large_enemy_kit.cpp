/*
 * Builds the destruction and death effects shared by these bosses, always acting on ThisBoss().
 * RunSinkingDeath is driven once per death frame by a SinkingDeath table. It spawns timed
 * explosions and sinks the core with a speed kept in var[5], then fires its closing blast once the
 * death has run its length. WhiteClosingBlast adds a flash, ring and shake before delegating to
 * ClosingBursts. Each offset pair is drawn y first, then x, which fixes the order of Random calls.
 */
#include "flow/bosses/large_enemy_kit.h"

#include "combat/effects.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

// The cast truncates toward zero, so -3.7 becomes -3.
int PieceX(const Bpart& p) { return static_cast<int>(p.sprite.GetPosition().x); }
int PieceY(const Bpart& p) { return static_cast<int>(p.sprite.GetPosition().y); }

bool DestroyPartQuietly(Bpart& part, int score, int rank) {
    // hp of exactly 0 does not count. Clearing alive right after means a repeat call returns false
    // and the bonus is paid once.
    if (!(part.hp < 0 && part.alive == 1)) return false;
    part.alive = 0;
    PlaySound(ExplosionSFX2);
    BossBurst(PieceX(part), PieceY(part), 1, 1);
    PayPartBonus(part, score, rank, false);
    return true;
}

void RunSinkingDeath(const SinkingDeath& d) {
    boss& B = ThisBoss();
    const int df = static_cast<int>(B.deathFrames);
    // With every = 4, explosions fall on deathFrames 0, 4, 8…, counted on the truncated frame
    // number.
    if (df % d.every == 0) {
        PlaySound(ExplosionSFX2);
        float dy = Random(-d.burstY, d.burstY);
        float dx = Random(-d.burstX, d.burstX);
        Vec2f h = B.hitBox.sprite.GetPosition();
        CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), d.burstLife, 1, PARTICLE_BASE_EXPLOSION,
                      d.burstMode, 10, 0, 64, 64, 0);
    }
    if (df % 6 == 0) {
        float kind = Random(1, 9);
        float dy = Random(-d.flavourY, d.flavourY);
        float dx = Random(-d.flavourX, d.flavourX);
        Vec2f c = B.core.sprite.GetPosition();
        Flavour_explosion(c.x + dx, c.y + dy, static_cast<int>(kind));
    }
    // Sinks, faster and faster.
    B.core.sprite.Move(0, B.var[5]);
    // The step grows 0.04 per frame, so from var[5] = 0 ten frames sink 0.04 × 45 = 1.8 pixels in
    // all.
    B.var[5] += 0.04;

    // The blast below runs on every frame where deathFrames is at least deathLength.
    if (B.deathFrames < B.deathLength) return;
    whitescreen = 255;
    CameraShakeIntensity[0] = static_cast<float>(d.shake);
    Vec2f h = B.hitBox.sprite.GetPosition();
    const int hx = static_cast<int>(h.x), hy = static_cast<int>(h.y);
    CreateParticle(hx, hy, 0, 0, d.ringLife, PARTICLE_RING, 1.0);
    BossShrapnel(hx, hy, 2);
    for (int k = 0; k < d.closingCount; ++k) {
        int life = d.closingLife;
        // When closingLife is 0, each emitter draws its own life.
        if (life == 0) {
            float drawn = Random(10, 30);
            life = static_cast<int>(drawn);
        }
        float dy = Random(-d.closingY, d.closingY);
        float dx = Random(d.closingXMin, d.closingXMax);
        CreateEmitter(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), life, 2, PARTICLE_BASE_EXPLOSION,
                      d.closingMode, 10, 0, 64, 64, 0);
    }
}

void ClosingBursts(int life) {
    boss& B = ThisBoss();
    Vec2f h = B.hitBox.sprite.GetPosition();
    BossShrapnel(static_cast<int>(h.x), static_cast<int>(h.y), 2);
    for (int k = 0; k < 31; ++k) {
        float dy = Random(-350, 350);
        float dx = Random(-160, 160);
        Vec2f c = B.core.sprite.GetPosition();
        BossBurst(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy), life, 2);
    }
}

void WhiteClosingBlast(int life) {
    whitescreen = 255;
    const Vec2f h = ThisBoss().hitBox.sprite.GetPosition();
    CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), 0, 0, 18, PARTICLE_RING, 1.0);
    CameraShakeIntensity[0] = 10;
    ClosingBursts(life);
}
