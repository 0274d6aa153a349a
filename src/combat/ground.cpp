/*
 * Ground structures and the decals they leave. CreateBombable and CreateSmolder fill pool slots
 * from two static lookup tables keyed by type. Each frame, update_buildings scrolls every live
 * structure and marks it burning once the running bomb reaches it. It then shows flames while
 * burnTime counts down, and on the frame the count hits zero it pays the score, drops medals and
 * leaves a ruin decal through CreateItem and CreateSmolder. Structures that are not destructible
 * can be marked burning, but nothing further happens to them.
 */
#include "combat/ground.h"

#include <cmath>

#include "combat/effects.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/pools.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"
#include "core/reloads.h"
#include "platform/image.h"

namespace {
// Stage 3 is a night stage: its ground pieces are tinted to match the backdrop.
Color GroundTint() { return CURRENT_STAGE == 3 ? Color(105, 105, 165, 255) : Color(255, 255, 255, 255); }

// One row of the structure table: the picture, the cell size and the fire settings, which
// CreateBombable copies only for destructible rows.
struct StructureType {
    int type;
    const Image* image;
    int w, h;
    bool destructible;
    int burnTime;
    bool boxTest;
};

// Linear search of a static table, so the returned pointer stays valid for the whole run; an
// unknown type gives nullptr.
const StructureType* FindStructure(int type) {
    static const StructureType kTypes[] = {
        {BOMBABLE_TESTBUILDING, &testbuilding, 232, 226, true, 30, false},
        {BOMBABLE_HANGAR, &Building1_HANGAR, 512, 512, false, 0, false},
        {BOMBABLE_BUILDING3, &Building_3_IMAGE, 318, 318, true, 30, false},
        {BOMBABLE_BUILDING4, &Building4_full, 200, 300, true, 30, false},
        {BOMBABLE_PIPE, &Building1_PIPE, 800, 50, true, 10, true},
        {BOMBABLE_STAGE6_PIPE, &stage6PIPE, 800, 270, true, 90, true},
    };
    for (const StructureType& t : kTypes)
        if (t.type == type) return &t;
    return nullptr;
}

// Rotation a decal gets when placed: none, a random multiple of 90 degrees, or any angle.
enum class DecalTurn { None, Quarter, Free };

// centreX and centreY are the pivot, half of w and h rounded up where odd; for example, the 79 x
// 97 tank tracks pivot at (40, 49).
struct DecalType {
    int type;
    const Image* image;
    int w, h;
    float centreX, centreY;
    DecalTurn turn;
};

const DecalType* FindDecal(int type) {
    static const DecalType kTypes[] = {
        {SMOLDER_TESTBUILDING_RUINED, &testbuilding_ruined, 232, 226, 116, 113, DecalTurn::Quarter},
        {SMOLDER_BUILDING4_DEST, &Building4_dest, 200, 300, 100, 150, DecalTurn::None},
        {SMOLDER_CRATER6, &Crater06IMG, 68, 70, 34, 35, DecalTurn::Free},
        {SMOLDER_CRATER8, &Crater08IMG, 238, 246, 119, 123, DecalTurn::Free},
        {SMOLDER_BUILDING3_DEST, &Building_3d_IMAGE, 318, 318, 159, 159, DecalTurn::None},
        {SMOLDER_TANK_TRACKS, &TankTracksIMG, 79, 97, 40, 49, DecalTurn::None},
    };
    for (const DecalType& t : kTypes)
        if (t.type == type) return &t;
    return nullptr;
}

// Flames somewhere over a burning building, one emitter a frame.
void FireEmitter(float sx, float sy, float rangeY, float rangeX) {
    // rangeY comes before rangeX: the pipe call passes 8 then 400, giving a thin band of flames
    // along the 800-wide pipe.
    float dy = Random(-rangeY, rangeY);
    float dx = Random(-rangeX, rangeX);
    CreateEmitter(static_cast<int>(sx + dx), static_cast<int>(sy + dy), 3, 1, PARTICLE_BASE_EXPLOSION, EMIT_SCATTER, 10,
                  0, 0, 0, 2);
}

// Large blasts scattered over a collapsing structure.
void CollapseBlasts(int n, float sx, float sy, float rangeY, float rangeX) {
    // Each blast lands at its own random offset, within plus or minus the ranges around the
    // centre.
    for (int k = 0; k < n; ++k) {
        float dy = Random(-rangeY, rangeY);
        float dx = Random(-rangeX, rangeX);
        CreateEmitter(static_cast<int>(sx + dx), static_cast<int>(sy + dy), 8, 2, PARTICLE_BASE_EXPLOSION, EMIT_BURST, 10,
                      0, 64, 64, 0);
    }
}

// Flames for one burning frame. The stage 6 pipe flares only when burnTime is a multiple of 4;
// counting down from 90 that is 88, 84 ... 4, so 22 bursts of 21 emitters, each with the explosion
// sound.
void Burn(const BombableClass& s, float sx, float sy) {
    switch (s.type) {
        case BOMBABLE_TESTBUILDING:
        case BOMBABLE_BUILDING3:
        case BOMBABLE_BUILDING4: FireEmitter(sx, sy, 100, 100); break;
        case BOMBABLE_PIPE: FireEmitter(sx, sy, 8, 400); break;
        case BOMBABLE_STAGE6_PIPE:
            if (s.burnTime % 4 == 0) {
                ExplosionSFX2.Play();
                for (int k = 0; k < 21; ++k) FireEmitter(sx, sy, 60, 400);
            }
            break;
    }
}

// Runs once, on the frame burnTime reaches zero, and adds score and rank by type; the pipe's score
// doubles while P_Bomb.bonus is set. Hangars never get here, because their table row is not
// destructible.
void Destroy(const BombableClass& s, float sx, float sy) {
    int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
    switch (s.type) {
        case BOMBABLE_TESTBUILDING:
            SCORE += 10000;
            RankAdd(10000);
            CreateSmolder(ix, iy, SMOLDER_TESTBUILDING_RUINED);
            // Four ground medals, each 50 px out along one diagonal of the ruin.
            CreateItem(static_cast<int>(sx - 50), static_cast<int>(sy - 50), ITEM_GROUND_MEDAL);
            CreateItem(static_cast<int>(sx + 50), static_cast<int>(sy - 50), ITEM_GROUND_MEDAL);
            CreateItem(static_cast<int>(sx - 50), static_cast<int>(sy + 50), ITEM_GROUND_MEDAL);
            CreateItem(static_cast<int>(sx + 50), static_cast<int>(sy + 50), ITEM_GROUND_MEDAL);
            break;
        case BOMBABLE_BUILDING3:
            SCORE += 20000;
            RankAdd(10000);
            ExplosionSFX2.Play();
            CollapseBlasts(15, sx, sy, 160, 160);
            CreateItem(ix, iy, ITEM_GROUND_MEDAL);
            CreateSmolder(ix, iy, SMOLDER_BUILDING3_DEST);
            break;
        case BOMBABLE_BUILDING4:
            SCORE += 20000;
            RankAdd(10000);
            CreateSmolder(ix, iy, SMOLDER_BUILDING4_DEST);
            CreateItem(ix, static_cast<int>(sy - 60), ITEM_GROUND_MEDAL);
            CreateItem(ix, static_cast<int>(sy + 60), ITEM_GROUND_MEDAL);
            break;
        case BOMBABLE_PIPE:
            SCORE += P_Bomb.bonus ? 20000 : 10000;
            RankAdd(5000);
            // The pipe spans the playfield: it bursts along its whole length.
            for (int k = 0; k <= 20; ++k) CreateEmitter(40 * k, iy, 1, 1, PARTICLE_BASE_EXPLOSION, EMIT_SINGLE, 1, 0, 64, 64, 0);
            break;
        case BOMBABLE_STAGE6_PIPE:
            SCORE += 50000;
            RankAdd(6000);
            CollapseBlasts(15, sx, sy, 40, 400);
            break;
    }
}

// Whether the running bomb reaches the structure: four points towards its corners and its centre, and for
// the long ones their whole box.
bool BombReaches(const BombableClass& s) {
    Vec2f p = s.sprite.GetPosition();
    float sx = p.x, sy = p.y;
    // Test points sit a third of the frame from the centre: for the 232 x 226 test building they
    // are 77 and 75 px out.
    int w = s.frameW / 3, h = s.frameH / 3;
    bool reached = false;
    float dmg = P_Bomb.GetDamage(static_cast<int>(sx - w), static_cast<int>(sy - h));
    // Each further point is tried only while the damage found so far is zero.
    if (dmg == 0) dmg = P_Bomb.GetDamage(static_cast<int>(sx + w), static_cast<int>(sy - h));
    if (dmg == 0) dmg = P_Bomb.GetDamage(static_cast<int>(sx - w), static_cast<int>(sy + h));
    if (dmg == 0) dmg = P_Bomb.GetDamage(static_cast<int>(sx + w), static_cast<int>(sy + h));
    if (dmg == 0) dmg = P_Bomb.GetDamage(static_cast<int>(sx), static_cast<int>(sy));
    if (dmg > 0) reached = true;
    // Long pipes add a test of the full frame box; for the 800 x 50 pipe that is x from sx - 400
    // to sx + 400 and y from sy - 25 to sy + 25.
    if (s.boxTest) {
        int hw = s.frameW / 2, hh = s.frameH / 2;
        if (P_Bomb.GetDamageAABB(sx - hw, sx + hw, sy - hh, sy + hh) > 0) reached = true;
    }
    return reached;
}
}  // namespace

void CreateBombable(int x, int y, int type) {
    // The slot may hold an earlier structure, so every field the table might not set is reset
    // first.
    BombableClass& s = Bomb_target[PoolTake(aBOMBABLE, BOMBABLE_LIMIT)];
    s.boxTest = 0;
    s.burnTime = 0;
    s.destructible = 0;
    // An unknown type leaves an empty structure rather than the size of the slot's previous one.
    s.frameW = 0;
    s.frameH = 0;
    if (const StructureType* t = FindStructure(type)) {
        s.sprite.SetImage(*t->image);
        s.sprite.SetCenter(float(t->w / 2), float(t->h / 2));
        s.frameW = t->w;
        s.frameH = t->h;
        if (t->destructible) {
            s.destructible = 1;
            s.burnTime = t->burnTime;
            s.boxTest = t->boxTest ? 1 : 0;
        }
    }
    // x is kept apart from the sprite: each frame, update_buildings puts the sprite back on this x
    // and scrolls only y.
    s.x = float(x);
    s.type = type;
    s.alive = 1;
    s.burning = 0;
    s.sprite.SetPosition(float(x), float(y));
    // Only the first cell is shown, and an unknown type gets an empty rectangle.
    s.sprite.SetSubRect({0, 0, s.frameW, s.frameH});
    s.sprite.SetColor(GroundTint());
}

void update_buildings() {
    for (int n = 0; n <= BOMBABLE_LIMIT; ++n) {
        BombableClass& s = Bomb_target[n];
        if (s.alive) {
            s.sprite.SetX(s.x);
            s.sprite.Move(0, Stage.scrollSpeed);
            // burnTime falls before the bomb test, so a structure set burning this frame starts at
            // its full count: with 30, flames show on 30 frames and Destroy runs on the 31st.
            if (s.burning) s.burnTime -= 1;
        }
        // The bomb is tested only while BombTime is positive; once set, burning stays set whether
        // or not the bomb still reaches the structure.
        if (BombTime > 0 && s.alive && BombReaches(s)) s.burning = 1;
        if (s.burning && s.destructible && s.alive) {
            Vec2f p = s.sprite.GetPosition();
            if (s.burnTime > 0) {
                Burn(s, p.x, p.y);
            } else {
                Destroy(s, p.x, p.y);
                // Destroy may have created items and decals, never structures: the reference still holds.
                s.burning = 0;
                s.alive = 0;
            }
        }
    }
}

void CreateSmolder(int x, int y, int type) {
    SmolderClass& d = Smolder[PoolTake(aSMOLDER, SMOLDER_LIMIT)];
    d.x = float(x);
    d.type = type;
    d.alive = 1;
    d.age = 0;
    if (const DecalType* t = FindDecal(type)) {
        d.sprite.SetImage(*t->image);
        d.sprite.SetCenter(t->centreX, t->centreY);
        d.sprite.SetSubRect({0, 0, t->w, t->h});
        float rotation = 0;
        if (t->turn == DecalTurn::Quarter) {
            float r = Random(0, 4);
            // Taking the floor of Random(0, 4) turns the ruin by a whole number of quarter turns.
            rotation = 90 * std::floor(r);
        } else if (t->turn == DecalTurn::Free) {
            rotation = Random(0, 360);
        }
        d.sprite.SetRotation(rotation);
    }
    d.sprite.SetPosition(float(x - ViewOffSetX), float(y));
    d.sprite.SetColor(GroundTint());
}
