#pragma once
// The headless session: runs games through the same game frame as the program, without pacing, for tests and
// benchmarks. Start a game, step frames with given inputs, read a digest of the state.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/host.h"

// The seven input flags of a game frame.
struct SessionInput {
    bool up = false, down = false, left = false, right = false;
    bool shoot = false, focus = false, bomb = false;
};

struct GameSetup {
    int ship = 1;              // 1..4
    int mode = 1;              // 1 NORMAL, 2 NOVICE, 3 DEATH
    int practice = 0;          // 0, a stage 1..6, or a boss 11..16
    double practiceRank = 0;
    bool record = true;        // store each frame's input byte in the replay buffer
    bool playback = false;     // play the replay in `replaySlot` (its file must exist in "Replays/")
    int replaySlot = 0;
};

struct StateDigest {
    std::uint32_t randomState = 0;
    int score = 0, lives = 0, bombs = 0;
    double rank = 0;
    int stage = 0, stageClock = 0;
    float shipX = 0, shipY = 0;
    std::uint64_t poolHash = 0;
    bool operator==(const StateDigest&) const = default;
    std::string ToString() const;
};

// A hash of the live slots of every pool (slot number and state).
std::uint64_t HashLivePools();
// The digest of the current state.
StateDigest ReadStateDigest();

class HeadlessSession {
public:
    // With `window` the frames are drawn into a real window (needs a display); otherwise nothing is drawn.
    explicit HeadlessSession(bool window = false);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // A game start exactly as the end of the game-start fade runs it.
    void Start(const GameSetup& setup);
    // Runs game frames with the given inputs held (the bomb as its key: one bomb per press). Stops early
    // when the game hands control back to the front end.
    void Step(const SessionInput& in, int frames = 1);
    // One game frame in which "p" is pressed; the pause menu then runs one frame per entry of `pauseFrames`
    // (keys held, events). If the pause is still on when they run out, "p" is pressed to resume.
    void StepWithPause(const SessionInput& in, const std::vector<ScriptedFrame>& pauseFrames);

    bool InGame() const;
    StateDigest Digest() const { return ReadStateDigest(); }
    ScriptedHost& GetHost() { return host_; }

    static ScriptedFrame FrameFor(const SessionInput& in);

private:
    ScriptedHost host_;
};
