#pragma once
// Shared by the stage-script tests: the log of script calls, the ship kept out of harm's way, and the comparison
// of a log with the calls a test expects.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "combat/player.h"
#include "core/globals.h"
#include "flow/game/game_frame.h"
#include "flow/stages/stage_script.h"

namespace stage_test {

struct Call {
    int clock;
    const char* call;
};

inline std::vector<ScriptLogEntry>& LoggedCalls() {
    static std::vector<ScriptLogEntry> calls;
    return calls;
}
inline void RecordCall(const ScriptLogEntry& e) { LoggedCalls().push_back(e); }

// Records the script calls for the lifetime of the object.
class ScriptLog {
public:
    ScriptLog() {
        LoggedCalls().clear();
        SetScriptLogHook(RecordCall);
    }
    ~ScriptLog() { SetScriptLogHook(nullptr); }
    ScriptLog(const ScriptLog&) = delete;
    ScriptLog& operator=(const ScriptLog&) = delete;

    const std::vector<ScriptLogEntry>& Entries() const { return LoggedCalls(); }
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const ScriptLogEntry& e : LoggedCalls()) out.push_back(e.call);
        return out;
    }
    // Each call as "clock call".
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const ScriptLogEntry& e : LoggedCalls()) out.push_back(std::to_string(e.clock) + " " + e.call);
        return out;
    }
    std::vector<ScriptLogEntry> Matching(const std::string& prefix) const {
        std::vector<ScriptLogEntry> out;
        for (const ScriptLogEntry& e : LoggedCalls())
            if (e.call.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
        return out;
    }
    // The clocks of the calls that contain `part`.
    std::vector<int> ClocksOf(const std::string& part) const {
        std::vector<int> out;
        for (const ScriptLogEntry& e : LoggedCalls())
            if (e.call.find(part) != std::string::npos) out.push_back(e.clock);
        return out;
    }
    std::vector<std::string> CallsWith(const std::string& part) const {
        std::vector<std::string> out;
        for (const ScriptLogEntry& e : LoggedCalls())
            if (e.call.find(part) != std::string::npos) out.push_back(e.call);
        return out;
    }
};

// Keeps the ship out of harm's way, so that a run reaches the boss (and beyond) whatever the enemies do.
inline void KeepShipAlive() { Player.invulnTimer = 1000; }

// Runs the script of `stage` once for the frame at `clock`, with a big enemy on screen in the previous frame or not.
inline void RunScriptFrame(int stage, int clock, int bigEnemies) {
    CURRENT_STAGE = stage;
    Stage.clock = clock;
    STAGE_BIG_ENEMIES_SCREEN = bigEnemies;
    RunStageScript();
}

inline void ExpectLog(const std::vector<ScriptLogEntry>& got, const std::vector<ScriptLogEntry>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].clock, want[k].clock) << "entry " << k;
        EXPECT_EQ(got[k].call, want[k].call) << "entry " << k;
    }
}

template <size_t N>
void ExpectLog(const std::vector<ScriptLogEntry>& got, const Call (&want)[N]) {
    std::vector<ScriptLogEntry> calls;
    for (const Call& c : want) calls.push_back({c.clock, c.call});
    ExpectLog(got, calls);
}

}  // namespace stage_test
