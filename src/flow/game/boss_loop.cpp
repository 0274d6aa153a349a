// The boss loop: once per game frame, every live boss slot takes its hits, adds to the HP bar, runs its clocks
// and its kind's script, and ends its death sequence.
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
#include "flow/game/boss_dispatch.h"
#include "flow/game/game_frame.h"

namespace {

// The boss slots the loop walks; SpawnBoss fills only 0..4, so the last one stays free.
constexpr int BOSS_LOOP_SLOTS = 6;

const Color kWhite(255, 255, 255, 255);
const Color kHitTint(77, 77, 255, 255);

Vec2f ShipPos() { return Player.sprite.GetPosition(); }

// Whether (x, y) lies strictly inside the piece's hit box.
bool ShotInside(const Bpart& p, Vec2f s) {
    Vec2f c = p.sprite.GetPosition();
    float hw = p.frameW / p.hitDiv;
    float hh = p.frameH / p.hitDiv;
    return s.x > c.x - hw && s.x < c.x + hw && s.y > c.y - hh && s.y < c.y + hh;
}

void HitSound() {
    if (hitsoundreload1 < 0) {
        PlaySound(shothit1SFX);
        hitsoundreload1 = 3;
    }
}

void ArmourSound() {
    if (hitsoundreload1 < 0) {
        PlaySound(shothit2SFX);
        hitsoundreload1 = 3;
    }
}

void HitSpark(Vec2f s) {
    float angle = Random(0, 360);
    float speed = Random(2, 22);
    CreateParticle(static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(speed), static_cast<int>(angle), 20,
                   PARTICLE_SPARK, 1.0);
}

void HitMark(const fbullet& shot, Vec2f s) {
    if (shot.kind == SHOT_FLAME) return;
    CreateParticle(static_cast<int>(s.x), static_cast<int>(s.y), 5, static_cast<int>(shot.angle), 7, PARTICLE_HIT,
                   1.0);
}

// The bomb's damage at the first of the piece's four corner points (at a third of its size) that it reaches.
float BombDamageOn(const Bpart& p) {
    Vec2f c = p.sprite.GetPosition();
    const int w3 = p.frameW / 3, h3 = p.frameH / 3;
    const int corners[4][2] = {{-w3, -h3}, {w3, -h3}, {-w3, h3}, {w3, h3}};
    float v = 0;
    for (const auto& k : corners) {
        v = P_Bomb.GetDamage(static_cast<int>(c.x + k[0]), static_cast<int>(c.y + k[1]));
        if (v != 0) break;
    }
    return v;
}

void HitParts(boss& b) {
    for (i2 = 0; i2 < BOSS_PARTS_USED; ++i2) {
        Bpart& p = b.part[i2];
        if (p.alive != 1) continue;
        p.sprite.SetColor(kWhite);
        p.hitFlash -= 1;

        Vec2f pos = p.sprite.GetPosition();
        Vec2f ship = ShipPos();
        float d = Distance2(pos.x, pos.y, ship.x, ship.y);
        if (b.damageMode == DAMAGE_VULNERABLE && p.hittable && d < Player.targetDist && b.deathFrames < 0) {
            Player.targetDist = d;
            Player.targetX = pos.x;
            Player.targetY = pos.y;
        }

        // Nothing a hit does changes whether the piece can be hit or where its box lies, so both are settled
        // once for the whole walk; the shared counter is left where the walk would leave it.
        i3 = FPATI_LIMIT + 1;
        const bool open = p.hittable && b.deathFrames < 0 && p.type != PART_NONE;
        const Vec2f c = p.sprite.GetPosition();
        const float hw = p.frameW / p.hitDiv;
        const float hh = p.frameH / p.hitDiv;
        const float left = c.x - hw, right = c.x + hw, top = c.y - hh, bottom = c.y + hh;
        for (int k = 0; open && k <= FPATI_LIMIT; ++k) {
            fbullet& shot = fPati[k];
            if (shot.alive != 1) continue;
            Vec2f s = shot.sprite.GetPosition();
            if (!(s.x > left && s.x < right && s.y > top && s.y < bottom)) continue;
            shot.alive = 0;
            if (b.damageMode == DAMAGE_VULNERABLE) {
                p.hitFlash = 5;
                p.hp = static_cast<int>(p.hp - shot.damage);
                HitSound();
            }
            if (b.damageMode == DAMAGE_ARMORED) ArmourSound();
            HitSpark(s);
            HitMark(shot, s);
        }

        if (BombTime > 0 && b.damageMode == DAMAGE_VULNERABLE && p.hittable) {
            float v = BombDamageOn(p);
            if (v > 0) {
                p.hitFlash = 5;
                p.hp = static_cast<int>(p.hp - v);
            }
        }
    }
}

void HitHitBox(boss& b) {
    if (b.damageMode == DAMAGE_INTANGIBLE || !b.hitBox.hittable) return;
    for (i3 = 0; i3 <= FPATI_LIMIT; ++i3) {
        fbullet& shot = fPati[i3];
        if (shot.alive != 1) continue;
        Vec2f s = shot.sprite.GetPosition();
        if (!(b.deathFrames < 0 && ShotInside(b.hitBox, s))) continue;
        if (b.damageMode == DAMAGE_VULNERABLE) {
            b.hitFlash = 5;
            b.hp = static_cast<int>(b.hp - shot.damage);
            HitSound();
            // The flame's sparks hit often and lightly; each takes a little more.
            if (shot.kind == SHOT_FLAME) b.hp = static_cast<int>(b.hp - 0.5);
        }
        shot.alive = 0;
        if (b.damageMode == DAMAGE_ARMORED) ArmourSound();
        float chance = Random(0, 100);
        if (static_cast<int>(chance) % 3 == 0) HitSpark(s);
        HitMark(shot, s);
    }
}

void BombHitBox(boss& b) {
    if (!(BombTime > 0 && b.damageMode == DAMAGE_VULNERABLE && b.hitBox.type != PART_NONE && b.hitBox.hittable))
        return;
    float v = BombDamageOn(b.hitBox);
    if (v > 0) {
        b.hitFlash = 5;
        b.hp = static_cast<int>(b.hp - v);
    }
}

// The aim point closes a twentieth of its distance to the ship each frame.
void TrackAimPoint(boss& b) {
    if (b.aimTracking == 1) {
        Vec2f ship = ShipPos();
        b.aimAngle = GetAngle(static_cast<int>(b.aimX), static_cast<int>(b.aimY), static_cast<int>(ship.x),
                              static_cast<int>(ship.y));
        b.aimX += std::sin(b.aimAngle / DEG) * Distance2(b.aimX, b.aimY, ship.x, ship.y) / 20;
        b.aimY += std::cos(b.aimAngle / DEG) * Distance2(b.aimX, b.aimY, ship.x, ship.y) / 20;
    }
    b.aimTracking = 1;
}

void LockOnHitBox(boss& b) {
    if (b.damageMode != DAMAGE_VULNERABLE) return;
    Vec2f h = b.hitBox.sprite.GetPosition();
    Vec2f ship = ShipPos();
    double d = Distance2(h.x, h.y, ship.x, ship.y) * 0.5;
    if (d < Player.targetDist && b.hitBox.hittable && b.deathFrames < 0) {
        Player.targetDist = d;
        Player.targetX = h.x;
        Player.targetY = h.y;
    }
}

// Everything before the kind's script. The record is reached through the slot each time it is needed again:
// nothing here creates a boss.
void SlotHead() {
    boss& b = Pomo[i];
    b.core.sprite.SetColor(kWhite);
    if (!b.hitBox.hidden) b.hitBox.sprite.SetColor(kWhite);

    b.hitFlash -= 1;
    if (b.hitFlash < -5) b.hitFlash = -5;

    hpbarexists = true;
    hpbarlenght += b.maxHp;
    hpbarlenght2 += b.hp;

    Vec2f c = b.core.sprite.GetPosition();
    b.hitBox.sprite.SetPosition(c.x + b.hitBox.offsetX, c.y + b.hitBox.offsetY);

    if (b.damageMode != DAMAGE_INTANGIBLE) HitParts(b);
    HitHitBox(b);
    BombHitBox(b);

    if (b.hitFlash > 0) {
        b.core.sprite.SetColor(kHitTint);
        SCORE += 10;
        if (!b.hitBox.hidden) b.hitBox.sprite.SetColor(kHitTint);
    }

    b.timer += 1.0;
    b.timerInt = static_cast<int>(b.timer);

    if (b.hp < 0 && b.deathFrames < 0) DefeatBoss();

    if (b.deathFrames > 0) {
        b.deathFrames += 1;
        BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    }

    TrackAimPoint(b);
    LockOnHitBox(b);

    b.phaseTimedOut = 0;
    b.hitBox.hittable = true;
}

// Everything after the kind's script. The removal of the final boss may build the hidden boss into any slot,
// this one included; the tail then goes on with whatever the slot holds.
void SlotTail() {
    yleinenPHASE[0] = Pomo[i].phase;
    if (Pomo[i].deathFrames >= Pomo[i].deathLength) RemoveBoss();
    boss& b = Pomo[i];
    for (float& c : b.cooldown) c -= 1.0;
    b.phaseFrames += 1;
    Vec2f c = b.core.sprite.GetPosition();
    b.x = static_cast<int>(c.x);
    b.y = static_cast<int>(c.y);
}

}  // namespace

void RunBossLoop() {
    for (i = 0; i < BOSS_LOOP_SLOTS; ++i) {
        if (Pomo[i].alive != 1) continue;
        SlotHead();
        RunBossScript();
        SlotTail();
    }
}
