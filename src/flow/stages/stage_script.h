#pragma once
// The building blocks of the stage spawn scripts. A stage script is an ordered list of rules: every frame each
// rule whose test holds runs its calls, in list order, so several rules may act in the same frame and the order
// of the list is the order of their spawns (each spawn takes the next slot of its pool).
#include <string>
#include <utility>
#include <vector>

class Music;

// One call of a rule's action.
struct ScriptCall {
    enum Op : unsigned char {
        kEnemy,      // SpawnEnemy(x, y, angle, speed, hp, type, mode, variant)
        kBombable,   // CreateBombable(x, y, type)
        kBoss,       // SpawnBoss(type)
        kWarning,    // PlayWarning(text, 150)
        kMusicPlay,  // music->Play()
        kMusicStop,  // music->Stop()
        kMusicFade,  // music volume x 0.9
        kStageEnd,   // the stage-end rule; `type` is the next stage
        kRun,        // a formula group or a working-value change: run()
    };
    Op op = kRun;
    int x = 0, y = 0;
    float angle = 0.0, speed = 0.0;
    int hp = 0, type = 0, mode = 0, variant = 0;
    const char* text = nullptr;  // the warning line, or the music's name
    Music* music = nullptr;
    void (*run)() = nullptr;
};

inline ScriptCall Enemy(int x, int y, float angle, float speed, int hp, int type, int mode, int variant) {
    ScriptCall c;
    c.op = ScriptCall::kEnemy;
    c.x = x;
    c.y = y;
    c.angle = angle;
    c.speed = speed;
    c.hp = hp;
    c.type = type;
    c.mode = mode;
    c.variant = variant;
    return c;
}
inline ScriptCall Bombable(int x, int y, int type) {
    ScriptCall c;
    c.op = ScriptCall::kBombable;
    c.x = x;
    c.y = y;
    c.type = type;
    return c;
}
inline ScriptCall Boss(int kind) {
    ScriptCall c;
    c.op = ScriptCall::kBoss;
    c.type = kind;
    return c;
}
inline ScriptCall Warning(const char* text) {
    ScriptCall c;
    c.op = ScriptCall::kWarning;
    c.text = text;
    return c;
}
inline ScriptCall MusicCall(ScriptCall::Op op, Music& m, const char* name) {
    ScriptCall c;
    c.op = op;
    c.music = &m;
    c.text = name;
    return c;
}
inline ScriptCall PlayMusic(Music& m, const char* name) { return MusicCall(ScriptCall::kMusicPlay, m, name); }
inline ScriptCall StopMusicStream(Music& m, const char* name) { return MusicCall(ScriptCall::kMusicStop, m, name); }
inline ScriptCall FadeMusic(Music& m, const char* name) { return MusicCall(ScriptCall::kMusicFade, m, name); }
inline ScriptCall StageEnd(int nextStage) {
    ScriptCall c;
    c.op = ScriptCall::kStageEnd;
    c.type = nextStage;
    return c;
}
inline ScriptCall Run(void (*fn)()) {
    ScriptCall c;
    c.op = ScriptCall::kRun;
    c.run = fn;
    return c;
}

// A test and the calls it runs when it holds.
struct StageRule {
    enum Test : unsigned char {
        kAt,            // the stage clock equals `from`
        kAtNoBigEnemy,  // the same, skipped while a big enemy was on screen last frame
        kDuring,        // from <= clock <= to
        kAlways,        // every frame
        kWhen,          // when() holds
    };
    Test test = kAlways;
    int from = 0, to = 0;
    bool (*when)() = nullptr;
    std::vector<ScriptCall> calls;
};

inline StageRule At(int t, std::vector<ScriptCall> calls) { return {StageRule::kAt, t, t, nullptr, std::move(calls)}; }
inline StageRule AtIfNoBigEnemy(int t, std::vector<ScriptCall> calls) {
    return {StageRule::kAtNoBigEnemy, t, t, nullptr, std::move(calls)};
}
inline StageRule During(int from, int to, std::vector<ScriptCall> calls) {
    return {StageRule::kDuring, from, to, nullptr, std::move(calls)};
}
inline StageRule Always(std::vector<ScriptCall> calls) { return {StageRule::kAlways, 0, 0, nullptr, std::move(calls)}; }
inline StageRule When(bool (*test)(), std::vector<ScriptCall> calls) {
    return {StageRule::kWhen, 0, 0, test, std::move(calls)};
}

// Runs one call (formula groups use it for their spawns, so that every spawn goes the same way).
void RunScriptCall(const ScriptCall& call);
// Evaluates every rule in order against the current stage clock.
void RunStageRules(const std::vector<StageRule>& rules);

// A record of every call the scripts make (spawns, bosses, warnings, music, stage changes), for checking a
// script's timeline. Music fades are not recorded. Pass nullptr to stop recording.
struct ScriptLogEntry {
    int clock = 0;
    std::string call;  // "SpawnEnemy 400 -150 0 0 5 7 1 5" and the like
};
using ScriptLogHook = void (*)(const ScriptLogEntry& entry);
void SetScriptLogHook(ScriptLogHook hook);

// The stage scripts, one file each (stage1.cpp ...). A new script is declared here and entered in the table of
// src/flow/stage_dispatch.cpp.
void Stage1Script();
void Stage2Script();
void Stage3Script();
void Stage4Script();
void Stage5Script();
void Stage6Script();
// Runs instead of a stage script in boss practice.
void BossPracticeScript();
