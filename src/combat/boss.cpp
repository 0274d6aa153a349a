// Building bosses of every kind, moving a whole boss, and the WARNING banner trigger.
#include "combat/boss.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "combat/pools.h"
#include "core/globals.h"
#include "core/pool.h"
#include "core/random.h"

namespace {

// A part a kind starts with: slot, type, offset from the core, and the turn of the few pieces
// that are mounted rotated.
struct PartPlace {
    // slot is the index into boss::part that SpawnBoss fills, and x and y become that piece's
    // offsetX and offsetY through InitPart. They are not a screen position, because InitPart parks
    // the sprite at (-2000, -2000).
    int slot, type, x, y;
    // The turn is in degrees. SpawnBoss applies it only when it is nonzero, and it does so after
    // InitPart, which resets angle and rotation to 0. With turn 0 the piece stays unturned.
    int turn = 0;
};

// A preset for one entry of boss::var. SpawnBoss writes it after zeroing all ten entries, so a row
// can seed a script's working values. An empty {} keeps index -1 and is skipped.
struct VarInit {
    int index = -1;  // -1: unused
    float value = 0.0;
};

// One row per argument SpawnBoss accepts. SpawnBoss copies every field onto a fresh pool slot, so
// adding a kind needs only a row here and, if it has pieces, a PartPlace array.
struct BossKind {
    // FindBossKind returns the first row whose spawnAs matches, so with a repeated value only the
    // earlier row could ever be built.
    int spawnAs;  // the argument SpawnBoss accepts
    // Rows 45 and 46 both store 45 and so share one script. They differ only in startX (250 vs
    // 650) and in the values seeded into var[6] and var[7].
    int kind;     // what the record says (the right twin of 45 is stored as 45)
    // hp also becomes maxHp. deathLength replaces the 60 that SpawnBoss sets first.
    int hp, killScore, deathLength;
    // These are passed to InitPart as (hitType, hitX, hitY, hitW, hitH). hitX and hitY offset the
    // box from the core, and hitW and hitH size it.
    int hitType, hitW, hitH, hitX, hitY;
    // startX and startY set the core sprite's position only; boss::x and boss::y are still parked
    // at -2000.
    int coreType, startX, startY;
    // Each entry that is not NO_TICK goes to HP_TACKPOS1..3, and the rest keep the -1 set earlier.
    // A 0.0 entry, as in kind 7, counts as a real value and is written.
    float ticks[3];  // HP-bar ticks; -1 draws none
    int layer;
    VarInit vars[2];
    std::span<const PartPlace> parts;
};

// Compared with exact != in SpawnBoss; -1 is exactly representable, so the test is reliable for
// values written as NO_TICK.
constexpr float NO_TICK = -1.0;

// Slot 5 is not listed, so it keeps the dead PART_NONE piece left by SpawnBoss's reset loop.
constexpr PartPlace kUkko[] = {
    {1, PART_UKKO_TURRET, -200, -10}, {2, PART_UKKO_TURRET, 200, -10},
    {3, PART_UKKO_TURRET, -75, -180}, {4, PART_UKKO_TURRET, 75, -180},
    {6, PART_UKKO_CANNON, 0, -90},
    {7, PART_UKKO_MINI, -128, 12},    {8, PART_UKKO_MINI, 128, 12},
    {9, PART_UKKO_MINI, -186, -146},  {10, PART_UKKO_MINI, 186, -146},
};

constexpr PartPlace kNimbus[] = {
    {1, PART_NIMBUS_WING1, -100, 0}, {2, PART_NIMBUS_WING2, 100, 0}, {3, PART_NIMBUS_PART1, 0, 125},
    {4, PART_BOSS_PART1, -100, -20}, {5, PART_BOSS_PART1, 100, -20}, {6, PART_NIMBUS_SPINNER, 0, 140},
};

constexpr PartPlace kGroundhog[] = {
    {1, PART_GROUNDHOG_CENTER_A, 0, 2},      {2, PART_GROUNDHOG_CENTER_B, 0, 2},
    {3, PART_GROUNDHOG_BODY, 0, 0},          {4, PART_GROUNDHOG_WING_L, -122, 148},
    {5, PART_GROUNDHOG_WING_R, 116, 148},    {6, PART_GROUNDHOG_SIDE_L, -138, -64},
    {7, PART_GROUNDHOG_SIDE_R, 134, -64},    {8, PART_GROUNDHOG_TURRET_L, -138, -90},
    {9, PART_GROUNDHOG_TURRET_R, 138, -90},  {10, PART_GROUNDHOG_CANNON, 0, -120},
};

constexpr PartPlace kKingCrimson[] = {
    {1, PART_KING_CRIMSON_TURRET, -80, 40}, {2, PART_KING_CRIMSON_TURRET, 80, 40},
};

// The two arms are mounted at 90 degrees and the right flap at 180, using PartPlace::turn.
constexpr PartPlace kPipespider[] = {
    {1, PART_PIPESPIDER_JOINT, -150, 300},      {2, PART_PIPESPIDER_JOINT, 150, 300},
    {3, PART_PIPESPIDER_JOINT, -150, -120},     {4, PART_PIPESPIDER_JOINT, 150, -120},
    {5, PART_PIPESPIDER_ARM_L, -190, 130, 90},  {6, PART_PIPESPIDER_ARM_R, 190, 130, 90},
    {7, PART_PIPESPIDER_BODY, 0, 0},
    {8, PART_PIPESPIDER_POD_L, -215, 360},      {9, PART_PIPESPIDER_POD_R, 215, 360},
    {10, PART_PIPESPIDER_SOCKET, -185, 30},     {11, PART_PIPESPIDER_SOCKET, -170, 310},
    {12, PART_PIPESPIDER_SOCKET, 175, 30},      {13, PART_PIPESPIDER_SOCKET, 170, 310},
    {14, PART_PIPESPIDER_SIDE_GUN, -181, -90},  {15, PART_PIPESPIDER_SIDE_GUN, 181, -90},
    {16, PART_PIPESPIDER_FRONT, 0, 230},
    {17, PART_PIPESPIDER_FLAP, -42, 0},         {18, PART_PIPESPIDER_FLAP, 42, 0, 180},
    {19, PART_PIPESPIDER_TURRET, 0, 0},
};

// Slots 10 and 16 to 18 are not listed and stay dead PART_NONE pieces. Slot 19 sits far below the
// core at offset y 1800.
constexpr PartPlace kFinal[] = {
    {1, PART_TLB_BODY, 360, 350},            {2, PART_FINAL_CENTRAL, 0, 300},
    {3, PART_FINAL_BUTT, 0, 500},            {4, PART_FINAL_LEFT_WING, -480, 400},
    {5, PART_FINAL_RIGHT_WING, 480, 400},    {6, PART_FINAL_LEFT_PYLON, -130, 300},
    {7, PART_FINAL_RIGHT_PYLON, 130, 300},   {8, PART_FINAL_TURRET_SMALL, -462, 414},
    {9, PART_FINAL_TURRET_SMALL, -384, 322}, {11, PART_FINAL_TURRETS, -280, 260},
    {12, PART_FINAL_TURRET_SMALL, 462, 414}, {13, PART_FINAL_TURRET_SMALL, 384, 322},
    {14, PART_FINAL_TURRETS, 280, 260},      {15, PART_FINAL_BARRIER, 0, 175},
    {19, PART_FINAL_MINI, 0, 1800},
};

// Every piece starts at offset (0, 0), on the core itself. Slot 0, which other kinds mostly leave
// empty, holds the shield here.
constexpr PartPlace kTlb[] = {
    {0, PART_TLB_SHIELD, 0, 0}, {1, PART_TLB_PIECE, 0, 0}, {2, PART_TLB_PIECE, 0, 0},
    {3, PART_TLB_PIECE, 0, 0},  {4, PART_TLB_PIECE, 0, 0}, {5, PART_TLB_PIECE, 0, 0},
    {6, PART_TLB_PIECE, 0, 0},  {7, PART_TLB_PIECE, 0, 0}, {8, PART_TLB_PIECE, 0, 0},
};

// The orbiters and orbs are put on their circles by the script.
constexpr PartPlace kMid42[] = {
    {1, PART_MID42_ORBITER, -400, -200}, {2, PART_MID42_ORBITER, -400, -200},
    {3, PART_MID42_ORBITER, -400, -200}, {4, PART_MID42_ORBITER, -400, -200},
    {5, PART_MID42_ORBITER, -400, -200}, {6, PART_MID42_ORBITER, -400, -200},
    {7, PART_MID42_ORBITER, -400, -200}, {8, PART_MID42_ORBITER, -400, -200},
    {9, PART_MID42_ORBITER, -400, -200}, {12, PART_MID42_ORB, -400, -200},
    {13, PART_MID42_ORB, -400, -200},    {14, PART_MID42_ORB, -400, -200},
};

constexpr PartPlace kMid43[] = {
    {1, PART_MID43_SIDE_L, -100, 0}, {2, PART_MID43_SIDE_R, 100, 0},
};

constexpr PartPlace kMid44[] = {
    {1, PART_MID44_ARMOR, -74, 68},  {2, PART_MID44_ARMOR, 74, 68},
    {3, PART_MID44_GUN, -74, -15},   {4, PART_MID44_GUN, 74, -15},
    {5, PART_MID44_LOWER, -74, 112}, {6, PART_MID44_LOWER, 74, 112},
};

constexpr PartPlace kMid45[] = {
    {1, PART_MID45_GUN_L, -120, -200}, {2, PART_MID45_GUN_R, 120, -200},
    {3, PART_MID45_TURRET, -80, -10},  {4, PART_MID45_TURRET, 80, -10},
    {5, PART_MID45_TURRET, -80, 150},  {6, PART_MID45_TURRET, 80, 150},
    {7, PART_MID45_TURRET, -80, 300},  {8, PART_MID45_TURRET, 80, 300},
};

constexpr PartPlace kMid47[] = {
    {1, PART_MID47_GUN_A, -7, 60}, {2, PART_MID47_GUN_B, 7, -99},
};

constexpr PartPlace kMid48[] = {
    {1, PART_MID48_GUN_L, -40, 60}, {2, PART_MID48_GUN_R, 40, 60},
};

constexpr PartPlace kMid51[] = {
    {1, PART_MID51_BODY, 0, 0},
};

constexpr PartPlace kMid60[] = {
    {0, PART_MID60_TURRET, -50, -100}, {1, PART_MID60_TURRET, 50, -100},
};

// Kinds 61 and 62 both use this array, so a change here affects both mid-bosses.
constexpr PartPlace kMid6Spheres[] = {
    {0, PART_MID6_SPHERE, 0, 0}, {1, PART_MID6_SPHERE, 0, 0}, {2, PART_MID6_SPHERE, 0, 0},
    {3, PART_MID6_SPHERE, 0, 0}, {4, PART_MID6_SPHERE, 0, 0}, {5, PART_MID6_SPHERE, 0, 0},
    {6, PART_MID6_SPHERE, 0, 0}, {7, PART_MID6_SPHERE, 0, 0},
};

// Slot 8 is skipped; the columns fill 0 to 7 and the rest start at 9.
constexpr PartPlace kMid63[] = {
    {0, PART_MID63_COLUMN_L, -50, -100}, {1, PART_MID63_COLUMN_L, -50, -60},
    {2, PART_MID63_COLUMN_L, -50, -20},  {3, PART_MID63_COLUMN_L, -50, 20},
    {4, PART_MID63_COLUMN_R, 50, -100},  {5, PART_MID63_COLUMN_R, 50, -60},
    {6, PART_MID63_COLUMN_R, 50, -20},   {7, PART_MID63_COLUMN_R, 50, 20},
    {9, PART_MID63_BODY, 0, 0},          {10, PART_MID63_GUN, 30, 10},
    {11, PART_MID63_SIDE, -50, 10},      {12, PART_MID63_BEAM, -45, 230},
    {13, PART_MID63_BEAM_HEAD, -45, 180},
};

constexpr PartPlace kMid64[] = {
    {1, PART_MID64_GUN, -92, 22}, {2, PART_MID64_SIDE, 110, 0},
};

constexpr PartPlace kMid66[] = {
    {0, PART_MID66_POD, -84, 70},    {1, PART_MID66_POD, 84, 70},
    {2, PART_MID66_WING_L, -100, 0}, {3, PART_MID66_WING_R, 100, 0},
    {4, PART_MID66_NOSE, 0, -30},
};

// An empty span, so SpawnBoss's part loop does nothing for kinds 12, 31 and 65.
constexpr std::span<const PartPlace> kNoParts{};

// clang-format off
const BossKind kBossKinds[] = {
//   arg  kind  hp     kill    death hit box                           core                               ticks                         layer vars                        parts
    {1,   1,   10000, 12000,  200, PART_HITBOX,    200, 350, 0, 0,    PART_UKKO_FRAME,         400, -270, {0.42, NO_TICK, NO_TICK},     0, {{1, 90.0}, {}},           kUkko},
    {2,   2,   12000, 15000,  200, PART_HITBOX,    220, 180, 0, 0,    PART_NIMBUS_FRAME,       400, -500, {0.42, NO_TICK, NO_TICK},     0, {{1, 90.0}, {}},           kNimbus},
    {3,   3,   13500, 20000,  220, PART_HITBOX,    220, 220, 0, 0,    PART_HITBOX,             400, -500, {0.25, NO_TICK, NO_TICK},     0, {{}, {}},                  kGroundhog},
    {4,   4,   17000, 25000,  200, PART_HITBOX,    450, 200, 0, 0,    PART_KING_CRIMSON_BODY,  400, -500, {0.65, 0.2, NO_TICK},        0, {{1, 90.0}, {}},           kKingCrimson},
    {5,   5,   20000, 30000,  200, PART_HITBOX,    200, 200, 0, 0,    PART_NONE,               400, -800, {0.62, 0.25, NO_TICK},       0, {{}, {}},                  kPipespider},
    {6,   6,    9500, 35000,  400, PART_HITBOX,    300, 300, 0, 200,  PART_FINAL_HEAD,         400, -2000, {0.825, 0.645, 0.405},     0, {{}, {}},                  kFinal},
    {7,   7,    9200, 50000,  340, PART_HITBOX,    200, 200, 0, 0,    PART_TLB_BODY,           400, -600, {0.4, 0.0, 0.0},              0, {{}, {}},                  kTlb},
    {12,  12,   2200, 10000,  130, PART_HITBOX,    200, 250, 0, 0,    PART_MID12_BODY,         500, -250, {NO_TICK, NO_TICK, NO_TICK},   0, {{1, 90.0}, {}},           kNoParts},
    {31,  31,   3400, 15000,  130, PART_HITBOX,    200, 200, 0, 0,    PART_MID31_BODY,        1200,  800, {NO_TICK, NO_TICK, NO_TICK},   0, {{}, {}},                  kNoParts},
    {42,  42,   2500,  3000,  120, PART_TEST_CORE, 120, 120, 0, 0,    PART_MID42_BODY,        1400, 1000, {NO_TICK, NO_TICK, NO_TICK},   0, {{}, {}},                  kMid42},
    {43,  43,   3400, 12000,   70, PART_HITBOX,    120, 230, 0, 0,    PART_MID43_BODY,         400, 1300, {NO_TICK, NO_TICK, NO_TICK},   0, {{}, {}},                  kMid43},
    {44,  44,   3500,  9000,  120, PART_HITBOX,    100, 100, 0, 0,    PART_MID44_BODY,         400, 1300, {NO_TICK, NO_TICK, NO_TICK},   0, {{}, {}},                  kMid44},
    {45,  45,   1800,  7500,  120, PART_HITBOX,    200, 200, 0, -200, PART_MID45_BODY,         250, -1000, {NO_TICK, NO_TICK, NO_TICK},  0, {{6, 800.0}, {7, 250.0}},  kMid45},
    {46,  45,   1800,  7500,  120, PART_HITBOX,    200, 200, 0, -200, PART_MID45_BODY,         650, -1000, {NO_TICK, NO_TICK, NO_TICK},  0, {{6, 300.0}, {7, 650.0}},  kMid45},
    {47,  47,   3600, 20500,  120, PART_HITBOX,    300, 200, 0, 0,    PART_MID47_BODY,         500, -1000, {NO_TICK, NO_TICK, NO_TICK},  0, {{}, {}},                  kMid47},
    {48,  48,   3600, 40500,  120, PART_HITBOX,    200, 200, 0, 0,    PART_MID48_BODY,         500, -1000, {NO_TICK, NO_TICK, NO_TICK},  0, {{}, {}},                  kMid48},
    {51,  51,   3600, 15000,  120, PART_HITBOX,    200, 200, 0, 0,    PART_MID51_BODY,        5000, -1000, {NO_TICK, NO_TICK, NO_TICK},  0, {{}, {}},                  kMid51},
    {60,  60,   1900, 15000,  210, PART_HITBOX,    300, 300, 0, 0,    PART_MID60_BODY,         400, -500, {NO_TICK, NO_TICK, NO_TICK},   0, {{}, {}},                  kMid60},
    {61,  61,   2400, 15000,  120, PART_HITBOX,    300, 300, -100, 0, PART_MID61_BODY,           0, -1000, {NO_TICK, NO_TICK, NO_TICK},  0, {{}, {}},                  kMid6Spheres},
    {62,  62,   2400, 15000,  120, PART_HITBOX,    300, 300, 400, 50, PART_MID62_BODY,           0, -1000, {NO_TICK, NO_TICK, NO_TICK},  0, {{}, {}},                  kMid6Spheres},
    {63,  63,   5400, 30000,  150, PART_HITBOX,    200, 300, 0, 0,    PART_MID63_BODY,           0, -1000, {NO_TICK, NO_TICK, NO_TICK},  0, {{}, {}},                  kMid63},
    {64,  64,   3600, 25000,  120, PART_HITBOX,    200, 200, 0, 0,    PART_MID64_BODY,         400, 1050, {NO_TICK, NO_TICK, NO_TICK},   1, {{}, {}},                  kMid64},
    {65,  65,   3700, 100000, 160, PART_HITBOX,    350, 200, 0, 0,    PART_MID65_BODY,         400, 1050, {NO_TICK, NO_TICK, NO_TICK},   1, {{}, {}},                  kNoParts},
    {66,  66,   3000, 15000,   60, PART_HITBOX,    200, 200, 0, 0,    PART_MID66_BODY,         400, -500, {NO_TICK, NO_TICK, NO_TICK},   0, {{}, {}},                  kMid66},
};
// clang-format on

const BossKind* FindBossKind(int spawnAs) {
    // A linear scan over a table of a couple of dozen rows, matching on spawnAs rather than on the
    // stored kind.
    auto it = std::find_if(std::begin(kBossKinds), std::end(kBossKinds),
                           [spawnAs](const BossKind& k) { return k.spawnAs == spawnAs; });
    // nullptr tells SpawnBoss the argument has no row.
    return it == std::end(kBossKinds) ? nullptr : &*it;
}

}  // namespace

// Clears the taken slot, copies the matching BossKind row onto it, then builds its pieces. The
// order matters: defaults first, row values second, so every field the row sets overrides the
// reset. The boss keeps x = y = -2000 while its core sprite sits at the row's start position.
void SpawnBoss(int kind) {
    const BossKind* row = FindBossKind(kind);
    // An unknown kind would leave a half-built boss in a live slot; build nothing instead.
    if (!row) return;

    // PoolTake's slot index is used directly. Every field used below is set again here, so nothing
    // from the slot's earlier contents reaches these fields.
    boss& bs = Pomo[PoolTake(aBOSS, POMO_LIMIT)];

    bs.timerInt = 0;
    for (float& c : bs.cooldown) c = 0.0;
    bs.aimX = 400.0;
    bs.aimY = 300.0;
    bs.aimAngle = 0.0;
    bs.timer = 0.0;
    // Every var entry is zeroed before the row's VarInit presets are written at the loop further
    // down; swapping the two steps would erase the presets.
    for (float& v : bs.var) v = 0.0;
    bs.hitFlash = 0;
    bs.phase = 1;
    bs.aimTracking = 1;
    bs.timedOut = 0;
    bs.phaseFrames = 0;
    bs.layer = 0;
    // hpbarappear is a global, so spawning any boss resets the HP bar's appearance state for
    // whichever boss is current.
    hpbarappear = 0;
    // -5 is the fighting value the header documents; it counts up from 1 only once the boss is
    // defeated.
    bs.deathFrames = -5.0;
    bs.deathLength = 60;

    // Only slots 0..30 are reset, and the global i3 is the counter. InitPart sets alive to 1, so
    // the next line is what leaves unlisted slots dead.
    for (i3 = 0; i3 < BOSS_PARTS_USED; i3++) {
        bs.part[i3].InitPart(PART_NONE, 0, 0, 120, 120);
        bs.part[i3].alive = 0;
    }
    bs.hitBox.InitPart(PART_NONE, 0, 0, 120, 120);
    bs.core.InitPart(PART_NONE, 0, 0, 120, 120);

    // The three HP_TACKPOS globals go back to -1 so that a kind with fewer ticks does not keep
    // marks from the previous boss.
    bs.damageMode = DAMAGE_VULNERABLE;
    HP_TACKPOS1 = -1;
    HP_TACKPOS2 = -1;
    HP_TACKPOS3 = -1;
    bs.phaseTimedOut = 0;

    bs.alive = 1;
    bs.kind = row->kind;
    bs.hp = row->hp;
    bs.maxHp = row->hp;
    bs.layer = row->layer;
    // An entry whose index is below 0 is skipped. Rows 45 and 46 use this to seed var[6] and
    // var[7].
    for (const VarInit& v : row->vars)
        if (v.index >= 0) bs.var[v.index] = v.value;

    // For PART_HITBOX, InitPart takes the frame size from the last two arguments. Kind 1, for
    // example, gets a 200 by 350 box centred at (100, 175).
    bs.hitBox.InitPart(row->hitType, row->hitX, row->hitY, row->hitW, row->hitH);
    // Forced after InitPart because only the PART_HITBOX row has hidden set; kind 42 uses
    // PART_TEST_CORE, whose row leaves it false.
    bs.hitBox.hidden = true;

    bs.core.InitPart(row->coreType, 0, 0, 120, 120);
    // Runs after InitPart, which parked the core at (-2000, -2000). Kind 5 uses PART_NONE here:
    // its row has no image, so the sprite keeps whatever image it held.
    bs.core.sprite.SetPosition(static_cast<float>(row->startX), static_cast<float>(row->startY));

    // Listed pieces overwrite the dead PART_NONE set-up from the reset loop. A slot listed twice
    // would keep only the later entry.
    for (const PartPlace& p : row->parts) {
        Bpart& piece = bs.part[p.slot];
        piece.InitPart(p.type, p.x, p.y, 120, 120);
        if (p.turn != 0) {
            piece.angle = p.turn;
            piece.sprite.SetRotation(static_cast<float>(p.turn));
        }
    }

    // deathLength always replaces the 60 default, because every row carries its own value.
    bs.deathLength = row->deathLength;
    bs.killScore = row->killScore;
    if (row->ticks[0] != NO_TICK) HP_TACKPOS1 = row->ticks[0];
    if (row->ticks[1] != NO_TICK) HP_TACKPOS2 = row->ticks[1];
    if (row->ticks[2] != NO_TICK) HP_TACKPOS3 = row->ticks[2];
    // Puts the shared counter back to 0 after the reset loop left it at 31.
    i3 = 0;

    // x and y are parked at the same off-screen point as unplaced pieces rather than at startX and
    // startY. Only the core sprite carries the start position.
    bs.x = -2000;
    bs.y = -2000;
}

// The vector is measured from the stored x and y, not from the core sprite, so several calls in
// one frame all start from the same point. The move is (step * sin, step * cos) of the angle
// divided by DEG, so angle 0 points along +y. div must be nonzero, and the fourth argument is
// ignored.
void boss::MoveTo(int tx, int ty, float div, float) {
    float dir = GetAngle(x, y, tx, ty);
    float d = Distance2(static_cast<float>(x), static_cast<float>(y), static_cast<float>(tx), static_cast<float>(ty));
    float step = d / div;
    core.sprite.Move(step * std::sin(dir / DEG), step * std::cos(dir / DEG));
}

// Only stores the two globals; no banner is drawn here.
void PlayWarning(const std::string& name, int time) {
    warning_s_time = time;
    PomoNimi = name;
}
