/*
 * Holds the shared boss steps, which act on ThisBoss() or on a given part. The scoring steps share
 * one path. BonusMultiplier clamps the GetMultiplier value for a point and the ship, and the
 * caller zeroes it for a timed-out phase or a no-bonus part. The caller then writes it to
 * MULTIPLIER, adds it times the score to SCORE and shows it with ShowMultiplierText. The end of a
 * boss runs in order across frames: DefeatBoss sets deathFrames to 1, the explosion steps key off
 * that counter, DeathSequenceEnds reports the end and RemoveBoss frees the slot.
 */
#include "flow/bosses/boss_kit.h"

#include <cmath>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/ground.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/scoring.h"
#include "core/audio.h"
#include "core/random.h"
#include "core/reloads.h"
#include "core/texts.h"
#include "flow/game/game_frame.h"

namespace {

Vec2f ShipPos() { return Player.sprite.GetPosition(); }
Vec2f HitBoxPos() { return ThisBoss().hitBox.sprite.GetPosition(); }
Vec2f CorePos() { return ThisBoss().core.sprite.GetPosition(); }

}  // namespace

void BossBurst(int x, int y, int life, int interval, int particleLife) {
    CreateEmitter(x, y, life, interval, PARTICLE_BASE_EXPLOSION, EMIT_BURST, particleLife, 0, 64, 64, 0);
}

void BossShrapnel(int x, int y, int count) {
    CreateEmitter(x, y, 4, 4, PARTICLE_SHRAPNEL, EMIT_SHRAPNEL, 0, 0, 2, 2, count);
}

void BossScatterBlast(int x, int y) {
    const Bpart& core = ThisBoss().core;
    int sx = static_cast<int>(core.frameW / 1.8);
    int sy = static_cast<int>(core.frameH / 1.8);
    for (int life : {30, 20, 10}) CreateEmitter(x, y, life, 0, PARTICLE_BASE_EXPLOSION, EMIT_SCATTER, 10, 0, sx, sy, 2);
}

int BonusMultiplier(float x, float y) {
    Vec2f s = ShipPos();
    int m = GetMultiplier(x, y, s.x, s.y, 0);
    // A value of 0 or 14 from GetMultiplier becomes 1 or 10; only the callers ever set 0.
    if (m < 1) m = 1;
    if (m > 10) m = 10;
    return m;
}

void ShowMultiplierText(float x, float y, int m) {
    CreateText(static_cast<int>(x), static_cast<int>(y), itos(m) + "x", 45, FLYTEXT_WHITE);
}

bool PhaseBreakDue(double f, bool atOrBelow) {
    const boss& b = ThisBoss();
    // With maxHp 10000 and f 0.42, hp 4199 breaks either way, while hp 4200 breaks only with
    // atOrBelow.
    return atOrBelow ? b.hp <= f * b.maxHp : b.hp < f * b.maxHp;
}

void PhaseBreakBursts(float a, float b) {
    for (int k = 0; k < 3; ++k) {
        float dy = Random(-b, b);
        float dx = Random(-a, a);
        Vec2f h = HitBoxPos();
        BossBurst(static_cast<int>(h.x + dx), static_cast<int>(h.y + dy), 10, 1);
    }
    Vec2f h = HitBoxPos();
    BossBurst(static_cast<int>(h.x), static_cast<int>(h.y - 100), 10, 1);
    BossShrapnel(static_cast<int>(h.x), static_cast<int>(h.y - 100), 2);
}

void PhaseBreakClear() {
    PlaySound(ExplosionSFX2);
    ThisBoss().timer = 0;
    BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
}

void PhaseBreakBonus(int bonus, float x, float y) {
    int m = BonusMultiplier(x, y);
    // A timed-out phase still shows "0x" but adds nothing to SCORE.
    if (ThisBoss().phaseTimedOut == 1) m = 0;
    MULTIPLIER = m;
    SCORE += m * bonus;
    ShowMultiplierText(x, y, m);
}

void PhaseBreakBonus(int bonus) {
    Vec2f h = HitBoxPos();
    PhaseBreakBonus(bonus, h.x, h.y);
}

void PhaseBreak(int nextPhase, int bonus, float a, float b) {
    PhaseBreak(nextPhase, bonus, [a, b] { PhaseBreakBursts(a, b); }, [] {});
}

bool PhaseTimeLimit(int limit, double f) {
    boss& b = ThisBoss();
    if (b.phaseFrames <= limit) return false;
    b.phaseTimedOut = 1;
    // This is five below the break line, so even the strict test in PhaseBreakDue passes: f 0.5
    // and maxHp 10000 give hp 4995.
    b.hp = static_cast<int>(f * b.maxHp - 5);
    return true;
}

bool LastPhaseTimeLimit(int limit) {
    boss& b = ThisBoss();
    if (b.phaseFrames <= limit) return false;
    b.timedOut = 1;
    // A negative value is what lets the loop's hp < 0 defeat test pass.
    b.hp = -5;
    return true;
}

void TurnPartTowardShip(Bpart& part) {
    const Vec2f s = Player.sprite.GetPosition();
    const Vec2f pos = part.sprite.GetPosition();
    const float r = part.sprite.GetRotation();
    const float dx = s.x - pos.x, dy = s.y - pos.y;
    // The sign of this product picks the turn direction. A result of exactly zero also turns by
    // -1.5, so a turret keeps swinging by 1.5 degrees each frame.
    if (std::cos(r / DEG) * dx - std::sin(r / DEG) * dy > 0)
        part.sprite.Rotate(1.5);
    else
        part.sprite.Rotate(-1.5);
    part.angle = static_cast<int>(part.sprite.GetRotation());
}

void PayPartBonus(Bpart& part, int score, int rank, bool clearBullets) {
    // The bullet clear and the zeroing are independent. A noBonus part still cancels bullets when
    // asked, still shows "0x", and its zero also removes the rank gain.
    MULTIPLIER = 1;
    Vec2f p = part.sprite.GetPosition();
    int m = BonusMultiplier(p.x, p.y);
    if (clearBullets) BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    if (part.noBonus == 1) m = 0;
    MULTIPLIER = m;
    SCORE += m * score;
    RankAdd(m * rank);
    ShowMultiplierText(p.x, p.y, m);
}

bool DestroyPartNow(Bpart& part, int score, int rank, bool clearBullets) {
    // The guard fails once alive is 0, so a part scored here is never scored again while its hp
    // stays negative.
    if (!(part.hp < 0 && part.alive == 1)) return false;
    part.alive = 0;
    PlaySound(ExplosionSFX2);
    Vec2f p = part.sprite.GetPosition();
    BossBurst(static_cast<int>(p.x), static_cast<int>(p.y), 5, 1);
    BossShrapnel(static_cast<int>(p.x), static_cast<int>(p.y), 2);
    PayPartBonus(part, score, rank, clearBullets);
    return true;
}

bool PartDestructionSequence(Bpart& part, int frames, int score, int rank, bool clearBullets) {
    if (!(part.hp < 0 && part.alive == 1)) return false;
    // The bonus is paid only on the first call. With frames 60, the part stays alive through 60
    // calls and alive is cleared on the 60th, when deathFrames reaches 60.
    if (part.deathFrames == 0) PayPartBonus(part, score, rank, clearBullets);
    part.deathFrames += 1;
    if (part.deathFrames >= frames) part.alive = 0;
    return true;
}

void DefeatBoss() {
    boss& b = ThisBoss();
    // Any positive deathFrames makes BossDying true from this frame on.
    b.deathFrames = 1.0;
    BossMusic1.Stop();
    BossMusic2.Stop();
    MULTIPLIER = 1;
    Vec2f h = HitBoxPos();
    MULTIPLIER = BonusMultiplier(h.x, h.y);
    if (b.timedOut == 1) MULTIPLIER = 0;
    std::string text;
    if (BombTime > 2) {
        // Finishing a boss under a running bomb pays half.
        SCORE += b.killScore * MULTIPLIER / 2;
        text = itos(MULTIPLIER / 2) + "x";
    } else {
        SCORE += b.killScore * MULTIPLIER;
        text = itos(MULTIPLIER) + "x";
    }
    CreateText(static_cast<int>(h.x), static_cast<int>(h.y), text, 140, FLYTEXT_BIG);
}

bool BossDying() { return ThisBoss().deathFrames > 0; }

void DeathExplosions(float a, float b) {
    // The test uses deathFrames truncated to int, so bursts fire only on frames where that value
    // is a multiple of 3.
    if (static_cast<int>(ThisBoss().deathFrames) % 3 != 0) return;
    PlaySound(ExplosionSFX2);
    float dy = Random(-b, b);
    float dx = Random(-a, a);
    Vec2f c = CorePos();
    BossBurst(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy), 1, 1);
}

void DeathFlavour(float a, float b) {
    if (static_cast<int>(ThisBoss().deathFrames) % 6 != 0) return;
    float kind = Random(1, 9);
    float dy = Random(-b, b);
    float dx = Random(-a, a);
    Vec2f c = CorePos();
    Flavour_explosion(c.x + dx, c.y + dy, static_cast<int>(kind));
}

bool DeathSequenceEnds() {
    const boss& b = ThisBoss();
    return b.deathFrames >= b.deathLength;
}

void FinalBlast(int shake, int white) {
    whitescreen = white;
    Vec2f h = HitBoxPos();
    CreateParticle(static_cast<int>(h.x), static_cast<int>(h.y), 0, 0, 18, PARTICLE_RING, 1.0);
    CameraShakeIntensity[0] = static_cast<float>(shake);
    BossShrapnel(static_cast<int>(h.x), static_cast<int>(h.y), 2);
    for (int k = 0; k < 21; ++k) {
        float dy = Random(-130, 130);
        float dx = Random(-160, 160);
        Vec2f c = CorePos();
        BossBurst(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy), 8, 2);
    }
}

void RemoveBoss() {
    boss& b = ThisBoss();
    // Kind and hit-box position are copied first. Every later step, including the craters after
    // SpawnBoss, uses these copies rather than the record.
    const int kind = b.kind;
    const Vec2f h = HitBoxPos();
    b.alive = 0;
    hpbarexists = false;
    STAGE_VAR1 += 1;
    UpdateLastBossFlag();
    PlaySound(NukeSFX1);
    switch (kind) {
        case BOSS_UKKO:
        case BOSS_NIMBUS:
        case BOSS_GROUNDHOG:
        case BOSS_KING_CRIMSON:
        case BOSS_PIPESPIDER:
        case BOSS_TLB:
            STAGE_BOSS_KILLED = 1;
            break;
        case BOSS_FINAL:
            if (tlbEnabled) {
                SpawnBoss(BOSS_TLB);
                // Keeping STAGE_BOSS_KILLED at 0 leaves the stage open until BOSS_TLB is removed
                // in turn; its own case sets the flag to 1.
                STAGE_BOSS_KILLED = 0;
            } else {
                STAGE_BOSS_KILLED = 1;
            }
            break;
        default:
            break;
    }
    const int hx = static_cast<int>(h.x), hy = static_cast<int>(h.y);
    if (kind == MIDBOSS_12 || kind == MIDBOSS_60) {
        CreateSmolder(hx, hy, SMOLDER_CRATER8);
        BossScatterBlast(hx, hy);
    }
    if (kind == BOSS_UKKO || kind == BOSS_GROUNDHOG) {
        // Four craters sit 100 pixels off the hit box along both diagonals, and one sits on it.
        const int offsets[5][2] = {{-100, -100}, {-100, 100}, {100, -100}, {100, 100}, {0, 0}};
        for (const auto& o : offsets) CreateSmolder(static_cast<int>(h.x + o[0]), static_cast<int>(h.y + o[1]), SMOLDER_CRATER8);
    }
}

void BossLeaves() {
    boss& b = ThisBoss();
    b.alive = 0;
    hpbarexists = false;
    // Only these mid-boss kinds count in STAGE_VAR1 when leaving. STAGE_BOSS_KILLED is left
    // untouched and no sound plays.
    switch (b.kind) {
        case MIDBOSS_31:
        case MIDBOSS_42:
        case MIDBOSS_43:
        case MIDBOSS_44:
        case MIDBOSS_45:
        case MIDBOSS_47:
        case MIDBOSS_48:
            STAGE_VAR1 += 1;
            break;
        default:
            break;
    }
}
