// The kind dispatch of the boss loop: the script each boss kind runs, in the order the kinds are tested.
#include "flow/game/boss_dispatch.h"

#include "combat/boss.h"
#include "combat/pools.h"
#include "core/globals.h"

namespace {

struct KindScript {
    int kind;
    BossScript script;
};

// In the order the kinds are tested each frame.
const KindScript kKindScripts[] = {
    {BOSS_UKKO, boss_script_ukko},
    {BOSS_NIMBUS, boss_script_nimbus},
    {BOSS_GROUNDHOG, boss_script_groundhog},
    {BOSS_KING_CRIMSON, boss_script_king_crimson},
    {MIDBOSS_12, boss_script_midboss_12},
    {MIDBOSS_31, boss_script_midboss_31},
    {MIDBOSS_42, boss_script_midboss_42},
    {MIDBOSS_43, boss_script_midboss_43},
    {MIDBOSS_44, boss_script_midboss_44},
    {MIDBOSS_45, boss_script_midboss_45},
    {MIDBOSS_47, boss_script_midboss_47},
    {MIDBOSS_48, boss_script_midboss_48},
    {MIDBOSS_51, boss_script_midboss_51},
    {MIDBOSS_60, boss_script_midboss_60},
    {MIDBOSS_61, boss_script_midboss_61},
    {MIDBOSS_62, boss_script_midboss_62},
    {MIDBOSS_63, boss_script_midboss_63},
    {MIDBOSS_64, boss_script_midboss_64},
    {MIDBOSS_65, boss_script_midboss_65},
    {MIDBOSS_66, boss_script_midboss_66},
    {BOSS_PIPESPIDER, boss_script_pipespider},
    {BOSS_FINAL, boss_script_final},
    {BOSS_TLB, boss_script_tlb},
};

}  // namespace

BossScript BossScriptFor(int kind) {
    for (const KindScript& k : kKindScripts)
        if (k.kind == kind) return k.script;
    return nullptr;
}

void RunBossScript() {
    // Each test reads the kind afresh, as a chain of tests would.
    for (const KindScript& k : kKindScripts)
        if (Pomo[i].kind == k.kind) k.script();
}
