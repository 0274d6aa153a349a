// The enemy behaviour dispatch and the common animation tail.
#include "combat/enemy_behaviour.h"

#include "combat/pools.h"

namespace {

// Lookup scans this table in order, so entry order does not matter, but if a type appeared twice
// only its first entry would ever run.
struct PatternEntry {
    int type;
    EnemyPattern run;
};

// Every type that has a behaviour; type 2 never spawns and has none.
const PatternEntry kPatterns[] = {
    {ENEMY_SATELLITE, enemy_pattern_1},
    {ENEMY_BIG_TANK, enemy_pattern_3},
    {ENEMY4, enemy_pattern_4},
    {ENEMY5, enemy_pattern_5},
    {ENEMY_TANK, enemy_pattern_6},
    {ENEMY_COPTER, enemy_pattern_7},
    {ENEMY_MIDSHIP, enemy_pattern_8},
    {ENEMY9, enemy_pattern_9},
    {ENEMY10, enemy_pattern_10},
    {ENEMY11, enemy_pattern_11},
    {ENEMY12, enemy_pattern_12},
    {ENEMY13, enemy_pattern_13},
    {ENEMY14, enemy_pattern_14},
    {ENEMY15, enemy_pattern_15},
    {ENEMY16, enemy_pattern_16},
    {ENEMY17, enemy_pattern_17},
    {ENEMY18, enemy_pattern_18},
    {ENEMY19, enemy_pattern_19},
    {ENEMY20, enemy_pattern_20},
    {ENEMY21, enemy_pattern_21},
    {ENEMY22, enemy_pattern_22},
    {ENEMY23, enemy_pattern_23},
    {ENEMY24, enemy_pattern_24},
    {ENEMY25, enemy_pattern_25},
    {ENEMY26, enemy_pattern_26},
    {ENEMY27, enemy_pattern_27},
    {ENEMY_PSHIP1, enemy_pattern_28},
    {ENEMY_PSHIP2, enemy_pattern_29},
    {ENEMY30, enemy_pattern_30},
    {ENEMY31, enemy_pattern_31},
    {ENEMY32, enemy_pattern_32},
    {ENEMY_BH_BOMB, enemy_pattern_97},
    {ENEMY_MISSILE, enemy_pattern_98},
    {ENEMY_BLADE, enemy_pattern_99},
    {ENEMY_BUILDING, enemy_pattern_100},
    {ENEMY_BARREL, enemy_pattern_101},
    {ENEMY_BOSS5_ADD2, enemy_pattern_197},
    {ENEMY_BOSS5_ADD, enemy_pattern_198},
    {ENEMY_ORB, enemy_pattern_199},
};

// Steps the sprite sheet every fourth step for animated enemies.
void AnimationTail(int i) {
    // The timer counts down by one each step and is reset to 3 in the step that changes the cell,
    // so the spacing depends on animThreshold. With threshold 0 the cell changes when the timer
    // reads -1, every fourth step; with threshold 1 it changes at 0, every third step. The row
    // passed is animRow - 1 because the field stores the sheet row plus one.
    enemy& e = vihu[i];
    if (e.animTimer < e.animThreshold && e.animated) {
        e.Animate(e.firstFrame, e.endFrame, e.animRow - 1);
        e.animTimer = 3;
    }
    e.animTimer -= 1;
}

}  // namespace

// A linear search; a type without an entry gives nullptr.
EnemyPattern EnemyPatternFor(int type) {
    for (const PatternEntry& p : kPatterns)
        if (p.type == type) return p.run;
    return nullptr;
}

void update_e_patterns(int i) {
    // The clamped index is used for both the behaviour and the tail, so an out-of-range i runs
    // slot 0 or slot VIHU_WALK instead.
    if (i > VIHU_WALK) i = VIHU_WALK;
    if (i < 0) i = 0;
    if (EnemyPattern run = EnemyPatternFor(vihu[i].type)) run(i);
    // The tail runs even when the type has no behaviour, and it reads vihu[i] again after the
    // behaviour step.
    AnimationTail(i);
}
