// Boss practice: a short run-up, the simulation banner, then the chosen boss with its own music.
#include "combat/boss.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "flow/stages/stage_script.h"

namespace {

// One entry per practice choice 11..16: the ground speed under the fight, the music and the boss.
struct PracticeBoss {
    float scrollSpeed;
    Music* music;
    const char* musicName;
    int kind;
};

const PracticeBoss* BossFor(int practice) {
    static const PracticeBoss kBosses[] = {
        {2.0, &BossMusic1, "BossMusic1", BOSS_UKKO},
        {2.0, &BossMusic2, "BossMusic2", BOSS_NIMBUS},
        {14.0, &BossMusic1, "BossMusic1", BOSS_GROUNDHOG},
        {30.0, &BossMusic2, "BossMusic2", BOSS_KING_CRIMSON},
        {6.0, &BossMusic1, "BossMusic1", BOSS_PIPESPIDER},
        {1.0, &FinalBossMusic, "FinalBossMusic", BOSS_FINAL},
    };
    if (practice < 11 || practice > 16) return nullptr;
    return &kBosses[practice - 11];
}

void StartBoss() {
    const PracticeBoss* b = BossFor(PRACTISE);
    if (!b) return;
    RunScriptCall(PlayMusic(*b->music, b->musicName));
    RunScriptCall(Boss(b->kind));
}

const std::vector<StageRule>& Rules() {
    static const std::vector<StageRule> rules = {
        At(30, {Warning("//SIMULATION BEGINS - GOOD LUCK//")}),
        At(150, {Run(StartBoss)}),
        // Through the same stage change as a stage; in practice it takes the player back to the front end.
        Always({StageEnd(11)}),
    };
    return rules;
}

}  // namespace

void BossPracticeScript() {
    if (Stage.clock <= 9) {
        Stage.scrollSpeed = 1.0;
        if (const PracticeBoss* b = BossFor(PRACTISE)) Stage.scrollSpeed = b->scrollSpeed;
    }
    CURRENT_STAGE = PRACTISE;
    RunStageRules(Rules());
}
