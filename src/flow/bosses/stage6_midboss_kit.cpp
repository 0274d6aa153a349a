/*
 * Helpers for the stage-6 mid-bosses' part points and death sequence. MidDeathEffects runs on
 * every death frame and fires bursts and flavour explosions on the cadences in MidDeath, then
 * reddens the core. MidClosingBlast does nothing until DeathSequenceEnds() reports the end, then
 * plays the final blast once.
 */
#include "flow/bosses/stage6_midboss_kit.h"

#include <algorithm>

#include "combat/effects.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"

int PieceGPX(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_X)); }
int PieceGPY(Bpart& p, int a, int b) { return static_cast<int>(p.GP(a, b, GP_Y)); }
Vec2f PiecePos(const Bpart& p) { return p.sprite.GetPosition(); }

// The clock is truncated before the modulo, so clock 44.7 with n 4 gives 44 % 4 == 0 and returns
// true; n must not be 0.
bool EveryFrames(float clock, int n) { return static_cast<int>(clock) % n == 0; }

void MidDeathEffects(const MidDeath& d, Vec2f centre, Vec2f flavourCentre) {
    boss& B = ThisBoss();
    if (EveryFrames(B.deathFrames, d.every)) {
        PlaySound(ExplosionSFX2);
        for (int k = 0; k < d.bursts; ++k) {
            const float dy = Random(-d.burstY, d.burstY);
            const float dx = Random(-d.burstX, d.burstX);
            CreateEmitter(static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy), d.burstLife, 1,
                          PARTICLE_BASE_EXPLOSION, d.burstMode, 10, 0, 64, 64, 0);
        }
    }
    if (EveryFrames(B.deathFrames, d.flavourEvery)) {
        const float kind = Random(1, 9);
        const float dy = Random(-d.flavourY, d.flavourY);
        const float dx = Random(d.flavourXMin, d.flavourXMax);
        Flavour_explosion(flavourCentre.x + dx, flavourCentre.y + dy, static_cast<int>(kind));
    }
    // Red creeps in as the wreck burns.
    const int b = static_cast<int>(std::min<double>(B.deathFrames, 255.0));
    const Color red(255, 255 - b, 255 - b, 255);
    B.core.sprite.SetColor(red);
    // firstTinted 15, for example, tints parts 15 through 20 along with the core.
    if (d.firstTinted >= 0)
        for (int k = d.firstTinted; k <= 20; ++k) B.part[k].sprite.SetColor(red);
}

bool MidClosingBlast(const MidDeath& d, Vec2f centre) {
    if (!DeathSequenceEnds()) return false;
    boss& B = ThisBoss();
    whitescreen = 255;
    CameraShakeIntensity[0] = static_cast<float>(d.shake);
    const Vec2f h = PiecePos(B.hitBox);
    CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), 0, 0, 18, PARTICLE_RING, 1.0);
    BossShrapnel(static_cast<int>(h.x), static_cast<int>(h.y), 2);
    for (int k = 0; k < d.closingCount; ++k) {
        int life = d.closingLife;
        // Life 0 draws a new value for each emitter, so the closing emitters fade at different
        // times.
        if (life == 0) {
            const float drawn = Random(10, 30);
            life = static_cast<int>(drawn);
        }
        const float dy = Random(-d.closingY, d.closingY);
        const float dx = Random(-d.closingX, d.closingX);
        CreateEmitter(static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy), life, 2,
                      PARTICLE_BASE_EXPLOSION, d.closingMode, 10, 0, 64, 64, 0);
    }
    return true;
}
