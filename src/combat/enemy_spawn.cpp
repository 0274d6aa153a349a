// SpawnEnemy and the per-type set-up table of the enemies.
#include "combat/enemy_spawn.h"

#include "combat/pools.h"
#include "core/assets.h"

namespace {

// Flags of the set-up table that differ from the defaults.
enum SetupFlag : unsigned {
    NO_CHAIN = 1u << 0,      // countsInChain 0
    NO_FLAVOUR = 1u << 1,    // flavourExplosion 0
    NO_EXPLOSION = 1u << 2,  // noExplosion 1
    NO_TEXT = 1u << 3,       // noScoreText 1
    SHIELDED = 1u << 4,      // shielded 1
    NOT_ANIMATED = 1u << 5,  // animated 0: the behaviour animates the enemy itself
};

// One row per spawnable type. SpawnEnemy copies each field into the enemy record over its
// defaults. The flags can only switch a default one way; with flags 0 every default stays.
struct EnemySetup {
    int type;
    const Image* image;
    int frameW, frameH;
    // These are copied unchanged into the enemy's animation fields. Most rows hold 0, 0, 0; the
    // exceptions are ENEMY4, ENEMY5, ENEMY_BH_BOMB (endFrame 5 or 4) and the blade, which starts
    // at 1.
    int frame, firstFrame, endFrame;
    int layer;
    // This is only the starting value: behaviours may overwrite e.killScore later, as
    // enemy_pattern_1 does for variant 3 (100) on every call.
    float killScore;
    int bombBonus;
    bool dropsMedal, dropsBombFragment;
    // The default set in SpawnEnemy is also 2.0, so only the 1.0, 1.25, 3.0 and 4.0 rows change
    // anything.
    float hitDiv;
    float deathTimer;
    int blastSize;
    // The default is 1. Rows range from -2 to 4.
    int revengeCount;
    int debrisCount;
    // A bitwise OR of SetupFlag values, e.g. NO_CHAIN | NO_FLAVOUR gives 3.
    unsigned flags;
};

// clang-format off
const EnemySetup kEnemySetups[] = {
// type, image, cell W H, frame first end, layer, killScore, bombBonus, medal, fragment, hitDiv, deathTimer,
// blast, revengeCount, debrisCount, flags
    {ENEMY_SATELLITE,  &Satellite1,         64,  90,  0, 0, 0, LAYER_GROUND, 500,   0,      false, true,  2.0,  0,   1, 1,  1, 0},
    {ENEMY_BIG_TANK,   &EnemyBIGtank,       256, 256, 0, 0, 0, LAYER_GROUND, 900,   50000,  false, false, 2.0,  0,   2, 4,  2, 0},
    {ENEMY4,           &Enemy4,             64,  96,  0, 0, 5, LAYER_AIR,    300,   0,      true,  false, 2.0,  0,   1, 0,  1, 0},
    {ENEMY5,           &Enemy5,             64,  64,  0, 0, 4, LAYER_AIR,    500,   0,      true,  false, 2.0,  0,   1, 0,  1, 0},
    {ENEMY_TANK,       &Enemy6,             92,  92,  0, 0, 0, LAYER_GROUND, 500,   0,      false, true,  2.0,  0,   1, 0,  1, 0},
    {ENEMY_COPTER,     &Enemy7,             64,  64,  0, 0, 0, LAYER_AIR,    500,   0,      true,  false, 2.0,  1,   1, 0,  1, 0},
    {ENEMY_MIDSHIP,    &Enemy8,             211, 268, 0, 0, 0, LAYER_AIR,    500,   0,      true,  false, 2.0,  0,   2, 3,  2, 0},
    {ENEMY9,           &Enemy9,             128, 80,  0, 0, 0, LAYER_AIR,    500,   0,      true,  false, 2.0,  0,   1, 0,  1, 0},
    {ENEMY10,          &Enemy10,            236, 136, 0, 0, 0, LAYER_AIR,    700,   0,      false, false, 2.0,  60,  2, 3,  2, 0},
    {ENEMY11,          &Enemy11,            200, 185, 0, 0, 0, LAYER_AIR,    700,   0,      false, false, 2.0,  0,   2, 3,  2, 0},
    {ENEMY12,          &Enemy12,            140, 140, 0, 0, 0, LAYER_AIR,    700,   0,      true,  false, 2.0,  30,  2, 2,  2, 0},
    {ENEMY13,          &Enemy13,            40,  40,  0, 0, 0, LAYER_AIR,    300,   0,      false, false, 1.0,  0,   1, -1, 0, NO_CHAIN | NO_FLAVOUR},
    {ENEMY14,          &Enemy14,            100, 150, 0, 0, 0, LAYER_AIR,    1000,  0,      true,  false, 2.0,  0,   2, 2,  1, 0},
    {ENEMY15,          &Enemy15,            180, 180, 0, 0, 0, LAYER_AIR,    3000,  100000, false, false, 2.0,  200, 2, 2,  2, 0},
    {ENEMY16,          &Enemy16,            48,  114, 0, 0, 0, LAYER_AIR,    500,   0,      false, false, 2.0,  0,   1, -1, 1, 0},
    {ENEMY17,          &Enemy17,            248, 258, 0, 0, 0, LAYER_GROUND, 7500,  75000,  false, false, 2.0,  70,  2, 4,  2, 0},
    {ENEMY18,          &Enemy18,            96,  64,  0, 0, 0, LAYER_AIR,    500,   0,      true,  false, 2.0,  0,   1, 0,  1, 0},
    {ENEMY19,          &Enemy19,            128, 200, 0, 0, 0, LAYER_GROUND, 1000,  0,      false, true,  2.0,  0,   1, 1,  1, 0},
    {ENEMY20,          &Enemy20,            280, 400, 0, 0, 0, LAYER_AIR,    4000,  0,      true,  false, 4.0,  70,  2, 4,  2, 0},
    {ENEMY21,          &Enemy21,            72,  76,  0, 0, 0, LAYER_AIR,    200,   0,      true,  false, 2.0,  0,   1, 0,  1, 0},
    {ENEMY22,          &Enemy22,            200, 200, 0, 0, 0, LAYER_GROUND, 5000,  0,      false, true,  2.0,  60,  1, 3,  2, 0},
    {ENEMY23,          &Enemy23,            180, 180, 0, 0, 0, LAYER_GROUND, 2500,  0,      false, true,  2.0,  60,  1, 1,  2, 0},
    {ENEMY24,          &Enemy24,            376, 350, 0, 0, 0, LAYER_AIR,    10000, 0,      false, false, 3.0,  60,  2, 4,  2, 0},
    {ENEMY25,          &Enemy25,            200, 200, 0, 0, 0, LAYER_GROUND, 5000,  25000,  false, true,  2.0,  30,  2, 4,  2, 0},
    {ENEMY26,          &Enemy26,            200, 150, 0, 0, 0, LAYER_AIR,    5000,  10000,  true,  false, 2.0,  30,  2, 2,  2, 0},
    {ENEMY27,          &Enemy27,            260, 278, 0, 0, 0, LAYER_GROUND, 5000,  50000,  false, true,  2.0,  60,  1, 1,  1, 0},
    {ENEMY_PSHIP1,     &PShip1,             80,  80,  0, 0, 0, LAYER_AIR,    2500,  0,      true,  false, 1.25, 20,  1, 1,  1, 0},
    {ENEMY_PSHIP2,     &PShip2,             80,  80,  0, 0, 0, LAYER_AIR,    2500,  0,      true,  false, 1.25, 20,  1, 1,  1, 0},
    {ENEMY30,          &Enemy30,            338, 158, 0, 0, 0, LAYER_AIR,    3000,  5000,   false, false, 2.0,  60,  2, 1,  1, 0},
    {ENEMY31,          &Enemy31,            120, 92,  0, 0, 0, LAYER_AIR,    1000,  20000,  true,  false, 2.0,  0,   1, 0,  1, 0},
    {ENEMY32,          &Enemy32,            236, 300, 0, 0, 0, LAYER_GROUND, 7500,  100000, false, true,  2.0,  90,  2, 1,  1, 0},
    {ENEMY_BH_BOMB,    &BhBomb,             32,  32,  0, 0, 4, LAYER_AIR,    150,   350,    false, false, 1.0,  15,  1, -1, 0, NO_CHAIN | NO_FLAVOUR | NO_EXPLOSION},
    {ENEMY_MISSILE,    &Missile1,           21,  55,  0, 0, 0, LAYER_AIR,    100,   0,      false, false, 1.0,  0,   1, -1, 0, NO_CHAIN | NO_FLAVOUR},
    {ENEMY_BLADE,      &Midboss46aBladeIMG, 104, 104, 1, 1, 1, LAYER_AIR,    1000,  0,      false, false, 1.0,  0,   1, 0,  0, NO_CHAIN},
    {ENEMY_BUILDING,   &Building_2_IMAGE,   103, 107, 0, 0, 0, LAYER_GROUND, 850,   0,      false, true,  1.0,  0,   1, -1, 1, NO_CHAIN},
    {ENEMY_BARREL,     &Barrel1,            16,  16,  0, 0, 0, LAYER_GROUND, 100,   15000,  false, false, 1.0,  0,   1, -1, 1, NO_CHAIN},
    {ENEMY_BOSS5_ADD2, &Boss5add2IMG,       92,  101, 0, 0, 0, LAYER_GROUND, 7000,  0,      false, false, 2.0,  0,   2, -2, 1, SHIELDED},
    {ENEMY_BOSS5_ADD,  &Boss5addIMG,        40,  40,  0, 0, 0, LAYER_GROUND, 500,   0,      false, false, 2.0,  0,   1, -2, 1, SHIELDED},
    {ENEMY_ORB,        &orb1,               100, 100, 0, 0, 0, LAYER_AIR,    0,     0,      false, false, 1.0,  4,   0, 3,  0, NO_CHAIN | NO_FLAVOUR | NO_EXPLOSION | NO_TEXT | NOT_ANIMATED},
};
// clang-format on

struct TurretSetup {
    // Compared with SpawnEnemy's type. Every matching row is applied in table order, so if a type
    // were listed twice, the last row's values would win.
    int type;
    // Copied into e.turretMode. Types with no row keep TURRET_NONE.
    int mode;
    const Image* image;
    // Passed unchanged to the turret's SetSubRect. For example, the satellite's turret is cut from
    // the same Satellite1 sheet as its body.
    IntRect cell;
    // The turret sprite's pivot, passed to SetCenter.
    float centreX, centreY;
    // Stored in e.turretX and e.turretY; SpawnEnemy itself does not position the turret with them.
    float offsetX, offsetY;
};

// Only the types listed here get a turret sprite and mode; SpawnEnemy scans every row on each
// spawn.
const TurretSetup kTurretSetups[] = {
    {ENEMY_SATELLITE, TURRET_AIMED, &Satellite1, {0, 108, 40, 171}, 20, 27, 0, -10},
    {ENEMY_TANK, TURRET_AIMED, &TankTop2Img, {0, 0, 64, 64}, 32, 32, 0, 0},
    {ENEMY_COPTER, TURRET_ROTOR, &CopterTopImg, {0, 0, 64, 64}, 32, 32, 0, -10},
    {ENEMY12, TURRET_AIMED, &Enemy12, {148, 2, 202, 71}, 28, 25, 0, -15},
    {ENEMY17, TURRET_SCRIPTED, &Enemy17, {258, 4, 318, 132}, 30, 64, 0, 0},
    {ENEMY19, TURRET_SCRIPTED, &Enemy19, {138, 0, 250, 108}, 56, 54, 0, 0},
    {ENEMY27, TURRET_SCRIPTED, &Enemy27, {260, 0, 396, 128}, 70, 70, 0, -75},
    {ENEMY32, TURRET_SCRIPTED, &Enemy32, {240, 0, 296, 134}, 28, 40, 0, -30},
    {ENEMY_BOSS5_ADD, TURRET_ROTOR, &Boss5addIMG, {40, 0, 88, 48}, 24, 24, 0, 0},
};

// A linear scan that returns the first row whose type matches, or nullptr when none does. Both
// SpawnEnemy and IsSpawnableEnemyType rely on it, so they always agree.
const EnemySetup* FindEnemySetup(int type) {
    for (const EnemySetup& s : kEnemySetups)
        if (s.type == type) return &s;
    return nullptr;
}

}  // namespace

// True exactly when SpawnEnemy would apply a table row instead of falling back to the empty
// one-pixel body.
bool IsSpawnableEnemyType(int type) { return FindEnemySetup(type) != nullptr; }

// The steps run in a fixed order: reset every field to defaults, apply the table row, apply turret
// rows, apply per-type extras, then finish. Resetting must come first because the slot may still
// hold another enemy's values, and the later steps overwrite only the fields they own. hp arrives
// as an int and is stored as a float.
void SpawnEnemy(int x, int y, float angle, float speed, int hp, int type, int moveMode, int variant) {
    // vihu[slot] is written through a reference from here on, so every assignment below lands in
    // the pool's record.
    const int slot = PoolTake(aENEMY, VIHU_LIMIT);
    enemy& e = vihu[slot];

    // Defaults shared by every type.
    e.animThreshold = 0;
    e.x = static_cast<float>(x);
    e.y = static_cast<float>(y);
    // This is reset here because the fallback branch for types outside the table never sets it.
    e.dropsBombFragment = false;
    for (float& c : e.cooldown) c = 0;
    e.tintR = e.tintB = e.tintG = 255;
    e.invulnerable = false;
    e.noExplosion = false;
    e.variant = variant;
    e.layer = LAYER_GROUND;
    e.blastSize = BLAST_SMALL;
    e.bombBonus = 0;
    // Reset for every type, because the turret sprite belongs to the slot and may keep a previous
    // enemy's colour or scale.
    e.turret.SetColor(Color(255, 255, 255, 255));
    e.turret.SetScale(1, 1);
    e.flavourExplosion = 1;
    e.deathTimer = 0;
    e.dying = false;
    // Zero unless the SHIELDED flag is set; enemy behaviours may toggle it while alive.
    e.shielded = 0;
    e.alpha = 255;
    e.debrisCount = 1;
    e.countsInChain = true;
    e.revengeCount = 1;
    e.animated = true;
    e.upCounter = e.downCounter = 0;
    e.varA = e.varB = e.varC = e.varD = 0;
    e.noScoreText = false;
    e.deathFrames = 0;
    // Stays TURRET_NONE unless a kTurretSetups row matches below.
    e.turretMode = TURRET_NONE;
    e.hitDiv = 2.0;

    // The type's own set-up. Callers pass only types of the table; anything else keeps the defaults with an
    // empty one-pixel body so it stays harmless.
    int w = 1, h = 1;
    if (const EnemySetup* s = FindEnemySetup(type)) {
        const Image* img = s->image;
        w = s->frameW;
        h = s->frameH;
        // With moveMode 1, this type swaps to another image and a 132x138 frame. Every other field
        // still comes from the ENEMY_BOSS5_ADD2 row.
        if (type == ENEMY_BOSS5_ADD2 && moveMode == 1) {
            img = &Boss5add3IMG;
            w = 132;
            h = 138;
        }
        e.sprite.SetImage(*img);
        e.frame = s->frame;
        e.firstFrame = s->firstFrame;
        e.endFrame = s->endFrame;
        e.layer = s->layer;
        e.killScore = s->killScore;
        e.bombBonus = s->bombBonus;
        e.dropsMedal = s->dropsMedal;
        e.dropsBombFragment = s->dropsBombFragment;
        e.hitDiv = s->hitDiv;
        e.deathTimer = s->deathTimer;
        e.blastSize = s->blastSize;
        e.revengeCount = s->revengeCount;
        e.debrisCount = s->debrisCount;
        // The flags only flip defaults set above; a row with flags 0 leaves all six untouched.
        if (s->flags & NO_CHAIN) e.countsInChain = false;
        if (s->flags & NO_FLAVOUR) e.flavourExplosion = 0;
        if (s->flags & NO_EXPLOSION) e.noExplosion = true;
        if (s->flags & NO_TEXT) e.noScoreText = true;
        if (s->flags & SHIELDED) e.shielded = 1;
        if (s->flags & NOT_ANIMATED) e.animated = false;
    } else {
        // Unknown types get frame 0, no score and no medal.
        e.frame = e.firstFrame = e.endFrame = 0;
        e.killScore = 0;
        e.dropsMedal = false;
    }
    // Stored after the possible swap, so the alternate 132x138 frame is what gets recorded.
    e.frameW = w;
    e.frameH = h;
    // The sprite shows the top-left cell of its sheet, one frame wide and high.
    e.sprite.SetSubRect({0, 0, w, h});
    e.animRow = 1;
    e.animTimer = -1;

    // There is no break, so every row for this type is applied; the table holds one row per type.
    for (const TurretSetup& t : kTurretSetups) {
        if (t.type != type) continue;
        e.turretMode = t.mode;
        e.turret.SetImage(*t.image);
        e.turret.SetSubRect(t.cell);
        e.turret.SetCenter(t.centreX, t.centreY);
        e.turretX = t.offsetX;
        e.turretY = t.offsetY;
    }

    // Per-type details beyond the table.
    if (type == ENEMY31) {  // parked off screen; its behaviour brings it in from the spawn point
        // The sprite is parked at (-100, -100) below, so varB and varC keep the real spawn point
        // for the behaviour.
        e.varB = static_cast<float>(x);
        e.varC = static_cast<float>(y);
    }
    // varD carries the launch heading for these types. enemy_pattern_11, for instance, spawns
    // missiles with angle ±(2·sin + 3).
    if (type == ENEMY_MISSILE || type == ENEMY_BLADE) e.varD = angle;

    // Common finish.
    e.sprite.SetCenter(static_cast<float>(w / 2), static_cast<float>(h / 2));
    if (type == ENEMY31) {
        // The body and turret are both parked off screen; the behaviour is left to bring them in.
        e.sprite.SetPosition(-100, -100);
        e.turret.SetPosition(-100, -100);
    } else {
        e.sprite.SetPosition(static_cast<float>(x), static_cast<float>(y));
        e.turret.SetPosition(static_cast<float>(x), static_cast<float>(y));
    }
    // Rotation and scale are reset because behaviours change them on the slot's sprite;
    // enemy_pattern_12, for example, shrinks a dying wreck.
    e.sprite.SetRotation(0);
    e.sprite.SetScale(1, 1);
    e.type = type;
    e.typeCopy = type;
    e.angle = angle;
    e.alive = 1;
    e.speed = speed;
    // The int hp is converted to the record's float.
    e.hp = static_cast<float>(hp);
    e.animThreshold = 0;
    e.moveMode = moveMode;
    // Behaviours key their timelines on this; enemy_pattern_7, for example, switches at 140, 200
    // and 250.
    e.timer = 0;
    // The body is reset to opaque white; the turret got the same reset earlier.
    e.sprite.SetColor(Color(255, 255, 255, 255));
}
