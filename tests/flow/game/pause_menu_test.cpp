// The pause menu: its cursor, its three choices and the ways out of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/front_end/front_end.h"
#include "flow/game/pause_menu.h"
#include "flow/session.h"

namespace {
// One script of menu inputs and the state expected after it; the pointer runs 0 RETURN, 1 RESTART,
// 2 RETURN TO MENU.
struct PauseCase {
    const char* name;
    std::vector<int> codes;
    bool replay;
    int practice;
    int wantPointer;
    bool wantPaused, wantMenu, wantRestart;
    int wantLayer;
};
}  // namespace

TEST(PauseMenu, Choices) {
    const int D = MENU_INPUT_DOWN, U = MENU_INPUT_UP, C = MENU_INPUT_CONFIRM, X = MENU_INPUT_CANCEL;
    const int L = MENU_INPUT_LEFT;
    // The pointer stays within 0..2, sideways and cancel change nothing, RETURN only unpauses and
    // RESTART also sets restarting_game. On leaving, a replay picks the menu layer before practice
    // does.
    const PauseCase cases[] = {
        {"up on RETURN stays", {U}, false, 0, 0, true, false, false, MENU_MAIN},
        {"down stops at RETURN TO MENU", {D, D, D, D}, false, 0, 2, true, false, false, MENU_MAIN},
        {"sideways does nothing", {L}, false, 0, 0, true, false, false, MENU_MAIN},
        {"cancel does nothing", {D, X}, false, 0, 1, true, false, false, MENU_MAIN},
        {"RETURN resumes", {C}, false, 0, 0, false, false, false, MENU_MAIN},
        {"RESTART", {D, C}, false, 0, 1, false, true, true, MENU_MAIN},
        {"RETURN TO MENU", {D, D, C}, false, 0, 2, false, true, false, MENU_MAIN},
        {"RETURN TO MENU in practice", {D, D, C}, false, 3, 2, false, true, false, MENU_PRACTICE},
        {"RETURN TO MENU in a replay", {D, D, C}, true, 3, 2, false, true, false, MENU_REPLAYS},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every flag the menu writes is reset, since one case's result would otherwise carry into
        // the next.
        pausepointer = 0;
        Pausegame = true;
        onmenu = false;
        restarting_game = false;
        bomb_button_helf = false;
        menulayer = MENU_MAIN;
        replaying = c.replay;
        PRACTISE = c.practice;
        for (int code : c.codes) ApplyPauseInput(code);
        EXPECT_EQ(pausepointer, c.wantPointer);
        EXPECT_EQ(Pausegame, c.wantPaused);
        EXPECT_EQ(onmenu, c.wantMenu);
        EXPECT_EQ(restarting_game, c.wantRestart);
        EXPECT_EQ(menulayer, c.wantLayer);
        // Confirming RETURN sets bomb_button_helf, so a bomb key still held from the menu does not
        // fire on resume.
        if (c.codes.back() == MENU_INPUT_CONFIRM && c.wantPointer == 0) { EXPECT_TRUE(bomb_button_helf); }
    }
    replaying = false;
    PRACTISE = 0;
    restarting_game = false;
}

class PauseSession : public ::testing::Test {
protected:
    TempWorkDir dir;
    HeadlessSession s;
    void SetUp() override {
        // The game is started and run for three frames so each test pauses from a live game.
        inputDelay = -2;
        s.Start(GameSetup{2, 1, 1, 0, true, false, 0});
        s.Step(SessionInput{}, 3);
    }
    // Press gives a key-press event for one scripted frame; Hold keeps a key down for that frame.
    static ScriptedFrame Press(Key k) {
        ScriptedFrame f;
        f.events.push_back(WindowEvent{WindowEvent::KeyPressed, k});
        return f;
    }
    static ScriptedFrame Hold(Key k) {
        ScriptedFrame f;
        f.held.push_back(k);
        return f;
    }
};

TEST_F(PauseSession, PAgainResumesAndTheWorldWaited) {
    StateDigest before = s.Digest();
    int frames = s.GetHost().FramesBegun();
    // Three pause frames with P pressed on the third; the stage clock shows the world took only
    // the one game frame around them.
    s.StepWithPause(SessionInput{}, {ScriptedFrame{}, ScriptedFrame{}, Press(Key::P)});
    EXPECT_FALSE(Pausegame);
    EXPECT_TRUE(s.InGame());
    // The paused game frame plus its three pause frames; the world advanced by one frame only.
    EXPECT_EQ(s.GetHost().FramesBegun(), frames + 4);
    EXPECT_EQ(Stage.clock, before.stageClock + 1);
}

TEST_F(PauseSession, EscapeEndsTheProgramAfterTheFrameWithEverythingSaved) {
    int clock = Stage.clock;
    s.StepWithPause(SessionInput{}, {Press(Key::Escape)});
    EXPECT_FALSE(Running);
    EXPECT_FALSE(Pausegame);
    EXPECT_EQ(Stage.clock, clock + 1);  // the frame still ran to its end
    for (const char* f : {"scores.dat", "settings.dat", "default_name.txt"})
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
    Running = true;
}

TEST_F(PauseSession, ResumingWithTheBombHeldFiresNoBomb) {
    int fragments = BOMB_FRAGMENTS[0];
    SessionInput bomb;
    bomb.bomb = true;
    // Z held on the second pause frame confirms RETURN. The three frames after that with the bomb
    // held spend nothing, and only after a frame without the bomb does pressing it take 30
    // fragments.
    s.StepWithPause(SessionInput{}, {ScriptedFrame{}, Hold(Key::Z)});
    EXPECT_FALSE(Pausegame);
    s.Step(bomb, 3);
    EXPECT_EQ(BOMB_FRAGMENTS[0], fragments);
    s.Step(SessionInput{});
    s.Step(bomb);
    EXPECT_EQ(BOMB_FRAGMENTS[0], fragments - 30);
}

TEST_F(PauseSession, RestartHandsBackToTheFrontEndWithoutShowingTheFrame) {
    int shown = s.GetHost().Displays();
    // Down held on frame 1 moves the pointer to RESTART and Z on frame 11 confirms it.
    std::vector<ScriptedFrame> frames(12);
    frames[1] = Hold(Key::Down);
    frames[11] = Hold(Key::Z);
    s.StepWithPause(SessionInput{}, frames);
    EXPECT_TRUE(onmenu);
    EXPECT_TRUE(restarting_game);
    // The twelve pause frames were shown; the game frame that follows them was not.
    EXPECT_EQ(s.GetHost().Displays(), shown + 12);
    restarting_game = false;
}
