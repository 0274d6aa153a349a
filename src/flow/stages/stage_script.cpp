/*
 * Each frame, RunStageRules tests every rule of a stage script against Stage.clock through Holds.
 * Each call of a rule that holds goes, in list order, to RunScriptCall, which dispatches on its op
 * to the enemy, bombable, boss, warning, music, stage-end or plain-function actions. While a log
 * hook is set, each of these calls except fades and kRun is first recorded as a text line stamped
 * with the clock.
 */
#include "flow/stages/stage_script.h"

#include <sstream>

#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/game/stage_change.h"
#include "platform/audio.h"

namespace {
// While this is null, Log returns at once and nothing is recorded.
ScriptLogHook logHook = nullptr;

template <class... Args>
void Log(const char* call, const Args&... args) {
    if (!logHook) return;
    std::ostringstream o;
    o << call;
    ((o << ' ' << args), ...);
    // Each argument follows a single space, so a spawn logs as "SpawnEnemy" and its eight numbers.
    logHook(ScriptLogEntry{Stage.clock, o.str()});
}

// The stage-end rule: the stage ends on the 301st frame after its boss is gone.
void EndStageAfterBoss(int nextStage) {
    // STAGE_VAR5 counts only calls made after the boss is killed, so the rule must run every frame
    // for the 300-frame wait to keep time.
    if (STAGE_BOSS_KILLED != 1) return;
    STAGE_VAR5 += 1;
    if (STAGE_VAR5 > 300) {
        Log("NEXT_STAGE", nextStage);
        NEXT_STAGE(nextStage);
    }
}

bool Holds(const StageRule& r) {
    const int t = Stage.clock;
    switch (r.test) {
        case StageRule::kAt: return t == r.from;
        case StageRule::kAtNoBigEnemy: return t == r.from && STAGE_BIG_ENEMIES_SCREEN == 0;
        case StageRule::kDuring: return t >= r.from && t <= r.to;
        case StageRule::kAlways: return true;
        // A kWhen rule with no test never holds.
        case StageRule::kWhen: return r.when && r.when();
    }
    return false;
}
}  // namespace

void SetScriptLogHook(ScriptLogHook hook) { logHook = hook; }

void RunScriptCall(const ScriptCall& c) {
    switch (c.op) {
        case ScriptCall::kEnemy:
            Log("SpawnEnemy", c.x, c.y, c.angle, c.speed, c.hp, c.type, c.mode, c.variant);
            SpawnEnemy(c.x, c.y, c.angle, c.speed, c.hp, c.type, c.mode, c.variant);
            break;
        case ScriptCall::kBombable:
            Log("CreateBombable", c.x, c.y, c.type);
            CreateBombable(c.x, c.y, c.type);
            break;
        case ScriptCall::kBoss:
            Log("SpawnBoss", c.type);
            SpawnBoss(c.type);
            break;
        case ScriptCall::kWarning:
            Log("PlayWarning", c.text, 150);
            PlayWarning(c.text, 150);
            break;
        case ScriptCall::kMusicPlay:
            Log("Play", c.text);
            // Calls built by MusicCall always carry this pointer, and it is used without a check.
            c.music->Play();
            break;
        case ScriptCall::kMusicStop:
            Log("Stop", c.text);
            c.music->Stop();
            break;
        // Fades are not logged; each run scales the volume by 0.9, so ten frames leave about 0.35
        // of it.
        case ScriptCall::kMusicFade: c.music->SetVolume(c.music->GetVolume() * 0.9); break;
        case ScriptCall::kStageEnd: EndStageAfterBoss(c.type); break;
        case ScriptCall::kRun:
            // A kRun call with no function does nothing.
            if (c.run) c.run();
            break;
    }
}

void RunStageRules(const std::vector<StageRule>& rules) {
    for (const StageRule& r : rules) {
        if (!Holds(r)) continue;
        for (const ScriptCall& c : r.calls) RunScriptCall(c);
    }
}
