// The per-frame enemy pass: leaving the area, bomb and shot damage, cover, lock-on, the behaviour step,
// kill scoring with the multiplier and the chain, drops, revenge bullets and the death explosions.
#include "combat/enemy_update.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy_behaviour.h"
#include "combat/ground.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "combat/scoring.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/reloads.h"
#include "core/texts.h"

namespace {

// One emitter of a big enemy's death sequence.
struct BlastRow {
    int mode;
    int life;
    int interval;
    int spreadX, spreadY;
    int count;
};

// The big enemies run this sequence from their entry row to the end.
const BlastRow kBigBlast[13] = {
    {EMIT_SCATTER, 15, 1, 64, 64, 0},  // 1
    {EMIT_BURST, 5, 1, 64, 64, 0},     // 2
    {EMIT_SCATTER, 20, 1, 70, 130, 1}, // 3
    {EMIT_SCATTER, 15, 1, 64, 64, 0},  // 4
    {EMIT_SCATTER, 15, 1, 64, 64, 0},  // 5
    {EMIT_SCATTER, 20, 1, 90, 90, 1},  // 6
    {EMIT_SCATTER, 15, 1, 64, 64, 0},  // 7
    {EMIT_SCATTER, 20, 1, 64, 64, 0},  // 8
    {EMIT_SCATTER, 20, 1, 64, 64, 0},  // 9
    {EMIT_SCATTER, 20, 1, 64, 64, 0},  // 10
    {EMIT_SCATTER, 20, 1, 64, 64, 0},  // 11
    {EMIT_BURST, 1, 1, 64, 64, 0},     // 12
    {EMIT_BURST, 5, 5, 64, 64, 0},     // 13
};
constexpr int kRowBuilding = 13;  // the building runs its own row only

struct BlastEntry {
    int type;
    int firstRow;
};

const BlastEntry kBlastEntries[] = {
    {ENEMY_BIG_TANK, 1}, {ENEMY_MIDSHIP, 1}, {ENEMY10, 2},      {ENEMY11, 3},  {ENEMY12, 4},
    {ENEMY14, 5},        {ENEMY15, 6},       {ENEMY17, 7},      {ENEMY20, 8},  {ENEMY27, 9},
    {ENEMY30, 10},       {ENEMY32, 11},      {ENEMY_MISSILE, 12}, {ENEMY_BUILDING, kRowBuilding},
};

struct CraterEntry {
    int type;
    int smolder;
};

const CraterEntry kCraters[] = {
    {ENEMY_SATELLITE, SMOLDER_CRATER6}, {ENEMY_TANK, SMOLDER_CRATER6}, {ENEMY_BUILDING, SMOLDER_CRATER6},
    {ENEMY_BIG_TANK, SMOLDER_CRATER8},  {ENEMY17, SMOLDER_CRATER8},    {ENEMY19, SMOLDER_CRATER8},
    {ENEMY27, SMOLDER_CRATER8},         {ENEMY32, SMOLDER_CRATER8},
};

// Types whose presence tells the stage a big enemy is on screen.
bool IsBigEnemy(int type) {
    switch (type) {
        case ENEMY_BIG_TANK:
        case ENEMY_MIDSHIP:
        case ENEMY15:
        case ENEMY20:
        case ENEMY24:
        case ENEMY27:
        case ENEMY30: return true;
        case ENEMY9: return CURRENT_STAGE == 1;
        default: return false;
    }
}

void BlastEmitter(int x, int y, const BlastRow& r) {
    CreateEmitter(x, y, r.life, r.interval, PARTICLE_BASE_EXPLOSION, r.mode, 10, 0, r.spreadX, r.spreadY, r.count);
}

void DeathExplosion(const enemy& e, int x, int y) {
    int firstRow = 0;
    for (const BlastEntry& b_ : kBlastEntries)
        if (b_.type == e.typeCopy) firstRow = b_.firstRow;
    if (firstRow == 0) {
        CreateEmitter(x, y, 14, 2, PARTICLE_BASE_EXPLOSION, EMIT_SCATTER, 10, 0, e.frameW, e.frameH, 0);
        return;
    }
    if (e.typeCopy == ENEMY_BIG_TANK) BlastEmitter(x, y, kBigBlast[0]);
    for (int row = firstRow; row <= 13; ++row) {
        BlastEmitter(x, y, kBigBlast[row - 1]);
        if (row == 12) b2 = 0;
    }
}

void PlayOnce(Sound& s, int& reload) {
    if (reload < 0) {
        s.Play();
        reload = 5;
    }
}

// The end of the death sequence: explosion, crater, sound, flavour blast, debris; frees the slot.
void DeathEnd(int slot, float X, float Y) {
    const int x = ftoi(X), y = ftoi(Y);
    const enemy& e = vihu[slot];
    if (!e.noExplosion) DeathExplosion(e, x, y);
    for (const CraterEntry& c : kCraters)
        if (c.type == vihu[slot].typeCopy) CreateSmolder(x, y, c.smolder);

    const enemy& d = vihu[slot];
    if (d.blastSize == BLAST_SMALL && d.layer == LAYER_GROUND) PlayOnce(ExplosionSFX2, Explosionsound1reload);
    if (d.blastSize == BLAST_SMALL && d.layer == LAYER_AIR) PlayOnce(ExplosionSFX4, Explosionsound3reload);
    if (d.blastSize == BLAST_BIG) PlayOnce(NukeSFX2, Explosionsound2reload);

    if (vihu[slot].flavourExplosion == 1) {
        int kind = ftoi(Random(1, 9));
        Flavour_explosion(X, Y, kind);
    }
    const enemy& f = vihu[slot];
    if (f.debrisCount > 0) {
        const int sx = f.frameW / 4, sy = f.frameH / 4, n = f.debrisCount;
        CreateEmitter(x, y, 6, 1, PARTICLE_SHRAPNEL, EMIT_SHRAPNEL, 30, 0, sx, sy, n);
        CreateEmitter(x, y, 6, 1, PARTICLE_DEBRIS, EMIT_DEBRIS, 25, 0, sx, sy, n);
    }
    vihu[slot].alive = 0;
    a3 = 0;
}

// The killing hit: scores once, extends the chain, drops medals and fragments, leaves revenge bullets.
void Kill(int slot, float X, float Y) {
    enemy& e = vihu[slot];
    const Vec2f ship = Player.sprite.GetPosition();
    e.dying = true;

    if (RANK > 6000000 && Distance2(ship.x, ship.y, X, Y) > 140) {
        const int life = ftoi(10 * xRANK * xRANK);
        const int spreadY = static_cast<int>(0.7 * e.frameW);
        const int spreadX = static_cast<int>(0.7 * e.frameH);
        CreateBulletEmitter(ftoi(X), ftoi(Y), life, spreadY, spreadX, e.revengeCount);
        a = 0;
    }

    MULTIPLIER = GetMultiplier(X, Y, ship.x, ship.y);
    if (MULTIPLIER < 1) MULTIPLIER = 1;
    if (MULTIPLIER > 10) MULTIPLIER = 10;
    // The int score plus a float value is a float sum: past 2^24 it rounds to what a float can hold.
    SCORE = ftoi(SCORE + MULTIPLIER * e.killScore);
    RankAdd(static_cast<float>(MULTIPLIER / 2) * e.killScore);
    BONUS_TIMER += 20;

    if (BONUS_X > 11) BONUS_X = 11;
    const bool chained = e.countsInChain && BombTime < 0;
    if (chained) {
        BONUS_X += 1;
        SCORE += GetBonus(BONUS_X);
        if (BONUS_X > 11) BONUS_X = 11;
    }

    if (!e.noScoreText) {
        const int bonus = GetBonus(BONUS_X);
        std::string text = itos(MULTIPLIER) + "x";
        if (bonus > 0 && chained) {
            text += '+';
            text += itos(bonus);
        }
        CreateText(ftoi(X), ftoi(Y), text, 45, FLYTEXT_WHITE);
    }

    if (vihu[slot].bombHit == 1) SCORE += vihu[slot].bombBonus;

    if (vihu[slot].dropsMedal) {
        const int m = MedalDropper;
        if (m == 4) CreateItem(ftoi(X), ftoi(Y), ITEM_MEDAL);
        if (BombTime > 0 && vihu[slot].bombHit == 1 && P_Bomb.bonus == 1) {
            // A bonus bomb pays three medals in five.
            if (m == 4) {
                MedalDropper = 0;
            } else if (m == 2 || m == 3) {
                CreateItem(ftoi(X), ftoi(Y), ITEM_MEDAL);
                MedalDropper = m + 1;
            } else if (m == 0 || m == 1) {
                MedalDropper = m + 1;
            }
        } else {
            MedalDropper = m + 1;
            if (MedalDropper > 4) MedalDropper = 0;
        }
    }
    if (vihu[slot].dropsBombFragment) CreateItem(ftoi(X), ftoi(Y), ITEM_BOMB_FRAGMENT);
}

// Bomb damage: the first non-zero value at the four corners of the cell.
void BombStep(int slot, float X, float Y) {
    enemy& e = vihu[slot];
    const int hw = e.frameW / 2, hh = e.frameH / 2;
    const int xs[4] = {ftoi(X - hw), ftoi(X + hw), ftoi(X - hw), ftoi(X + hw)};
    const int ys[4] = {ftoi(Y - hh), ftoi(Y - hh), ftoi(Y + hh), ftoi(Y + hh)};
    float dmg = 0;
    for (int k = 0; k < 4 && dmg == 0; ++k) dmg = P_Bomb.GetDamage(xs[k], ys[k]);
    if (dmg > 0) e.bombHit = 1;
    e.hp -= dmg;
    b2 = 0;
}

// A ground enemy inside a live ground structure is covered from shots.
bool UnderCover(float X, float Y) {
    // The walk leaves the shared counter where a full walk would.
    i4 = BOMBABLE_SLOTS;
    for (int k = 0; k < BOMBABLE_SLOTS; ++k) {
        const BombableClass& s = Bomb_target[k];
        if (!s.alive) continue;
        const Vec2f p = s.sprite.GetPosition();
        const Vec2f size = s.sprite.GetSize();
        if (p.x - 0.5 * size.x < X && X < p.x + 0.5 * size.x && p.y - 0.5 * size.y < Y && Y < p.y + 0.5 * size.y)
            return true;
    }
    return false;
}

// The flying shots in slot order, with their positions, taken when the enemy pass starts. Every enemy tests
// every shot, so a compact list saves walking the whole pool each time. Nothing in the enemy pass moves a
// shot; shots it removes are caught by the alive test at the hit; a shot fired meanwhile (the pool cursor
// moves) retakes the list.
struct ShotList {
    int count = 0;
    int cursor = 0;
    int slot[FPATI_LIMIT + 1];
    float x[FPATI_LIMIT + 1];
    float y[FPATI_LIMIT + 1];
};
ShotList gShots;

void TakeShotList() {
    gShots.count = 0;
    gShots.cursor = fAMMUS;
    for (int k = 0; k <= FPATI_LIMIT; ++k) {
        const fbullet& s = fPati[k];
        if (s.alive != 1) continue;
        const Vec2f p = s.sprite.GetPosition();
        gShots.slot[gShots.count] = k;
        gShots.x[gShots.count] = p.x;
        gShots.y[gShots.count] = p.y;
        ++gShots.count;
    }
}

void ShotHits(int slot, float X, float Y) {
    if (gShots.cursor != fAMMUS) TakeShotList();
    const float W = static_cast<float>(vihu[slot].frameW), H = static_cast<float>(vihu[slot].frameH);
    // The box is the same for every shot: nothing in the walk changes the enemy's size or divisor.
    const float d = vihu[slot].hitDiv;
    const float left = X - W / d, right = X + W / d, top = Y - H / d;
    // The box reaches further below the enemy than above it.
    const double bottom = Y + H / (0.8 * d);
    // For a float y, y < bottom (in double) exactly when y < the least float not below bottom.
    float bottomF = static_cast<float>(bottom);
    if (static_cast<double>(bottomF) < bottom) bottomF = std::nextafter(bottomF, HUGE_VALF);
    i4 = FPATI_LIMIT + 1;  // where a walk with the shared counter would leave it
    // A miss is the rule: every shot is tested in one branch-free sweep the compiler can vectorise, then only
    // the shots inside are taken, in slot order.
    unsigned char inside[FPATI_LIMIT + 1 + 8];
    for (int j = 0; j < gShots.count; ++j) {
        const float sx = gShots.x[j], sy = gShots.y[j];
        inside[j] = (left < sx) & (sx < right) & (top < sy) & (sy < bottomF);
    }
    std::memset(inside + gShots.count, 0, 8);  // the last group of eight is read whole
    for (int j = 0; j < gShots.count; ++j) {
        if ((j & 7) == 0) {
            std::uint64_t eight;
            std::memcpy(&eight, inside + j, sizeof eight);
            if (eight == 0) {
                j += 7;
                continue;
            }
        }
        if (!inside[j]) continue;
        fbullet& s = fPati[gShots.slot[j]];
        if (s.alive != 1) continue;
        const Vec2f p = s.sprite.GetPosition();

        const int r = ftoi(Random(0, 100));
        if (r % 3 == 0) {
            float sparkAngle = Random(0, 360);
            float sparkSpeed = Random(2, 22);
            CreateParticle(ftoi(p.x), ftoi(p.y), ftoi(sparkSpeed), ftoi(sparkAngle), 20, PARTICLE_SPARK, 1.0);
        }
        if (s.kind != SHOT_FLAME) CreateParticle(ftoi(p.x), ftoi(p.y), 5, ftoi(s.angle), 7, PARTICLE_HIT, 1.0);
        vihu[slot].hp -= s.damage;
        vihu[slot].hitFlash = 7;
        if (hitsoundreload1 < 0) {
            shothit1SFX.Play();
            hitsoundreload1 = 3;
        }
        if (s.kind == SHOT_FLAME) vihu[slot].hp -= 0.5;
        s.alive = 0;
    }
}

// Colours and turret placement after the behaviour step.
void Finish(int slot) {
    enemy& e = vihu[slot];
    e.sprite.SetRotation(e.angle);
    const Vec2f pos = e.sprite.GetPosition();
    e.x = pos.x;
    e.y = pos.y;
    if (e.hitFlash > 0 || e.bombHit > 0) {
        e.tintR = 77;
        e.tintB = 255;
        e.tintG = 77;
    }
    const Color c(e.tintR, e.tintG, e.tintB, ftoi(e.alpha) & 0xFF);
    e.sprite.SetColor(c);
    e.turret.SetColor(c);

    if (e.turretMode == TURRET_AIMED || e.turretMode == TURRET_ROTOR || e.turretMode == TURRET_ATTACHED) {
        const int ox = ftoi(e.turretX), oy = ftoi(e.turretY);
        const float tx = e.GP(ox, oy, GP_X), ty = e.GP(ox, oy, GP_Y);
        e.turret.SetPosition(tx, ty);
        if (e.turretMode == TURRET_AIMED) {
            const Vec2f ship = Player.sprite.GetPosition();
            e.turret.SetRotation(GetAngle(ftoi(tx), ftoi(ty), ftoi(ship.x), ftoi(ship.y)));
        } else if (e.turretMode == TURRET_ROTOR) {
            e.turret.SetColor(Color(255, 255, 255, 100));
            e.turret.Rotate(12);
        }
    }

    for (float& cd : e.cooldown) cd -= 1;
    if (e.alive == 1) {
        if (e.upCounter > 2047483648.0) e.upCounter = 0;
        e.upCounter += 1;
        if (e.varD > 2047483648.0) e.varD = 0;
        e.downCounter -= 1;
        e.timer += 1;
    }
}

void UpdateEnemy(int slot) {
    const Vec2f pos = vihu[slot].sprite.GetPosition();
    const float X = pos.x, Y = pos.y;
    if (X > 1500 || X < -700 || Y < -800 || Y > 1200) {  // left the area for good
        vihu[slot].alive = 0;
        return;
    }
    {
        enemy& e = vihu[slot];
        e.bombHit = 0;
        e.hitFlash -= 1;
        e.x = X;
        e.y = Y;
        const Vec2f ship = Player.sprite.GetPosition();
        e.playerDistance = Distance2(X, Y, ship.x, ship.y);
        if (CURRENT_STAGE == 3) {  // a blue cast on stage 3
            e.tintR = 135;
            e.tintB = 195;
            e.tintG = 135;
        } else {
            e.tintR = e.tintB = e.tintG = 255;
        }
        if (e.playerDistance < Player.targetDist && !e.invulnerable && !e.dying && e.x > 0 && e.x < 800 &&
            e.y > 0 && e.y < 600) {
            Player.targetX = e.x;
            Player.targetY = e.y;
            Player.targetDist = e.playerDistance;
            targeted_enemy = slot;
        }
    }

    if (BombTime > 0) BombStep(slot, X, Y);  // hurts shielded, covered and dying enemies too

    {
        enemy& e = vihu[slot];
        e.invulnerable = false;
        if (e.layer == LAYER_GROUND && UnderCover(X, Y)) vihu[slot].invulnerable = true;
        if (vihu[slot].dying || vihu[slot].shielded == 1) vihu[slot].invulnerable = true;
    }

    if (Y > -(vihu[slot].frameH / 2) && !vihu[slot].invulnerable) ShotHits(slot, X, Y);

    if (vihu[slot].hp < 0 && !vihu[slot].dying) Kill(slot, X, Y);

    if (vihu[slot].dying) {
        vihu[slot].deathTimer -= 1;
        vihu[slot].deathFrames += 1;
        if (vihu[slot].deathTimer < 0) {
            DeathEnd(slot, X, Y);
            return;
        }
    }
    if (vihu[slot].alive != 1) return;
    if (!vihu[slot].dying && IsBigEnemy(vihu[slot].type)) STAGE_BIG_ENEMIES_SCREEN = 1;

    update_e_patterns(slot);
    Finish(slot);
}

}  // namespace

void update_enemies() {
    TakeShotList();
    for (int slot = 0; slot <= VIHU_WALK; ++slot)
        if (vihu[slot].alive == 1) UpdateEnemy(slot);
}
