// The endings: which one a won run gets, the pages and their timing, turning pages, skipping, the DEATH-mode
// bonus, and where the run goes afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/flow_fixture.h"
#include "flow/front_end/front_end.h"
#include "flow/game/ending.h"
#include "flow/game/game_frame.h"
#include "flow/recording_target.h"
#include "flow/session.h"
#include "persistence/scores.h"

namespace {

// Keeps gamemode and the two mode flags agreeing: 2 sets Novicemode, 3 sets SHINUGAYOI and 1
// clears both, so code that reads either the number or a flag sees the same mode.
void SetMode(int mode) {
    gamemode = mode;
    Novicemode = mode == 2;
    SHINUGAYOI = mode == 3;
}

// A host that records what one ending pass draws and hands it scripted events and keys.
class RecordingHost final : public Host {
public:
    DrawTarget& Target() override { return target; }
    const InputSource& Input() const override { return keys; }
    // Hands out the queued events front first, one per call, and returns false once the queue is
    // empty, so the pass's event loop stops after the scripted ones.
    bool PollEvent(WindowEvent& ev) override {
        if (events.empty()) return false;
        ev = events.front();
        events.pop_front();
        return true;
    }
    // Counted so each pass can be checked to present exactly one frame.
    void Present() override { ++displays; }
    void Close() override {}

    RecordingTarget target;
    ScriptedInput keys;
    // Filled by PassAt before the pass and drained by PollEvent during it.
    std::deque<WindowEvent> events;
    int displays = 0;
};

// One pass on page `page` whose clock reads `time` during the pass.
std::vector<RecordingTarget::Entry> PassAt(int page, int time, std::deque<WindowEvent> events = {}) {
    RecordingHost host;
    host.events = std::move(events);
    // Forces the ending into its playing state on the given page, whatever an earlier test left
    // behind.
    Ending_playing = true;
    Ending_ended = false;
    Ending_frame = page;
    // Stored one below the wanted reading so that, with the pass advancing the clock once before
    // it draws, the lines drawn are those for `time`; a case asking for 141 stores 140.
    Ending_time = time - 1;
    Ending_total_time = 2000;
    // Both fades start at zero so no fade left running dims or covers the draws.
    Ending_text_to_black = 0;
    Ending_to_black = 0;
    inputDelay = -2;
    // Menu texts are drawn in slot order: start the ring at its first slot so that is the order they were written.
    aMENUTEXT = 0;
    RunEndingPass(host);
    // A second Present would mean the pass drew more than one frame.
    EXPECT_EQ(host.displays, 1);
    return host.target.entries;
}

// Keeps only text draws, in draw order, so index k of the result is the k-th text drawn and shapes
// such as masks and frames do not shift it.
std::vector<RecordingTarget::Entry> TextsOf(const std::vector<RecordingTarget::Entry>& entries) {
    std::vector<RecordingTarget::Entry> out;
    for (const auto& e : entries)
        if (e.kind == RecordingTarget::Entry::TextDraw) out.push_back(e);
    return out;
}

}  // namespace

// Mode 3 always gets the DEATH story; otherwise tlbClear picks the ship's own ending. The music
// follows tlbClear alone, so ship 0 with tlbClear gets the common story but the second tune.
TEST(Ending, ChosenByModeShipAndHiddenBoss) {
    struct Case {
        int mode, ship;
        bool tlb;
        int want;
        Music* music;
    } cases[] = {
        {1, 1, false, ENDING_DEFAULT, &EndingMusic1},  {2, 3, false, ENDING_DEFAULT, &EndingMusic1},
        {1, 1, true, ENDING_SHIP1, &EndingMusic2},     {1, 2, true, ENDING_SHIP2, &EndingMusic2},
        {1, 3, true, ENDING_SHIP3, &EndingMusic2},     {1, 4, true, ENDING_SHIP4, &EndingMusic2},
        {3, 2, false, ENDING_DEATH, &EndingMusic1},    {3, 4, true, ENDING_DEATH, &EndingMusic2},
        {1, 0, true, ENDING_DEFAULT, &EndingMusic2},   // no such ship: the common story
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " ship " << c.ship << " tlb " << c.tlb);
        SetMode(c.mode);
        Player.shipType = c.ship;
        tlbClear = c.tlb;
        EXPECT_EQ(ChooseEnding(), c.want);
        EXPECT_EQ(&EndingMusicFor(), c.music);
    }
    // Restores the globals this test changed so later tests start from mode 1, ship 1 and no
    // tlbClear.
    SetMode(1);
    tlbClear = false;
    Player.shipType = 1;
}

TEST(Ending, StoryTable) {
    std::vector<std::string> pages;
    // Walks every ending number from ENDING_DEFAULT to ENDING_DEATH, relying on them being
    // contiguous.
    for (int e = ENDING_DEFAULT; e <= ENDING_DEATH; ++e) {
        const EndingStory& s = EndingStoryFor(e);
        // DEATH has two pages, every other story three.
        EXPECT_EQ(s.pageCount, e == ENDING_DEATH ? 2 : 3);
        for (int p = 0; p < s.pageCount; ++p) {
            ASSERT_NE(s.pages[p], nullptr);
            std::string all;
            for (const char* line : s.pages[p]->lines) {
                ASSERT_NE(line, nullptr);
                EXPECT_GT(std::string(line).size(), 0u);
                // A line longer than 58 characters fails and is printed.
                EXPECT_LE(std::string(line).size(), 58u) << line;
                all += line;
            }
            pages.push_back(all);
        }
    }
    // Sorting then erasing adjacent duplicates counts distinct page texts, so a page shared by
    // several endings counts once; the table must hold 13 different pages.
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    EXPECT_EQ(pages.size(), 13u);
}

TEST(Ending, PageLinesAndClosingLine) {
    // In these cases the k-th line appears when the clock reaches 141 + 80k, so 141, 221 and 381
    // show one, two and four lines; the closing line joins them on the last page from 501 on.
    struct Case {
        const char* name;
        int mode;
        bool tlb;
        int page, time;
        int wantLines;        // story lines drawn
        const char* closing;  // the closing line, or null
        int redLine;          // index of the red story line, or -1
    } cases[] = {
        {"nothing before 141", 1, false, 1, 140, 0, nullptr, -1},
        {"first line", 1, false, 1, 141, 1, nullptr, -1},
        {"second line", 1, false, 1, 221, 2, nullptr, -1},
        {"all four", 1, false, 2, 381, 4, nullptr, -1},
        {"last page before its closing line", 1, false, 3, 500, 4, nullptr, 1},
        {"THE END with the red line", 1, false, 3, 501, 4, "THE END", 1},
        {"a ship's last page", 1, true, 3, 501, 4, "THE END", -1},
        {"DEATH closing line", 3, false, 2, 501, 4, "UNAVOIDABLE DEATH - THE END", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMode(c.mode);
        tlbClear = c.tlb;
        Player.shipType = 2;
        auto texts = TextsOf(PassAt(c.page, c.time));
        // The closing line is one extra text, drawn after the story lines.
        const int want = c.wantLines + (c.closing ? 1 : 0);
        ASSERT_EQ(int(texts.size()), want);
        // Ending_frame counts pages from 1 and the table from 0, so page 3 reads pages[2]; the
        // ending is chosen again from the same globals the pass saw.
        const EndingPage& page = *EndingStoryFor(ChooseEnding()).pages[c.page - 1];
        for (int k = 0; k < c.wantLines; ++k) {
            EXPECT_EQ(texts[k].text.GetText(), page.lines[k]);
            // Lines step down 30 pixels from 240, so the fourth sits at 330; all are blue except
            // the one the case marks red.
            EXPECT_EQ(texts[k].text.GetPosition().y, 240 + 30 * k);
            EXPECT_EQ(texts[k].text.GetColor(), k == c.redLine ? Color(220, 0, 0, 255) : Color(20, 155, 210, 255));
        }
        if (c.closing) {
            const Text& t = texts.back().text;
            EXPECT_EQ(t.GetText(), c.closing);
            EXPECT_EQ(t.GetColor(), Color(225, 0, 0, 255));
            // The longer DEATH closing text starts further left, at 300 instead of 400.
            EXPECT_EQ(t.GetPosition().x, c.mode == 3 ? 300 : 400);
        }
        // Every menu text slot, up to and including MENUTEXT_LIMIT, must be free again when the
        // pass returns.
        for (int k = 0; k <= MENUTEXT_LIMIT; ++k) EXPECT_EQ(mText[k].alive, 0);
    }
    SetMode(1);
    tlbClear = false;
    Ending_playing = Ending_ended = false;
}

TEST(Ending, EscapeEndsAtOnceBehindBlack) {
    SetMode(1);
    tlbClear = false;
    // One pass on page 2 at clock 400 with a single Escape press queued.
    auto entries = PassAt(2, 400, {WindowEvent{WindowEvent::KeyPressed, Key::Escape}});
    EXPECT_FALSE(Ending_playing);
    EXPECT_TRUE(Ending_ended);
    // Black over everything, then only the side masks and frames.
    ASSERT_GE(entries.size(), 5u);
    // The cover must be the fifth draw from the end, an untinted fully opaque shape; only four
    // draws, the side masks and frames, may follow it.
    const auto& black = entries[entries.size() - 5];
    ASSERT_EQ(black.kind, RecordingTarget::Entry::ShapeDraw);
    EXPECT_EQ(black.shape.GetColor(), Color(255, 255, 255, 255));
    // Cleared so the ended state does not reach later tests.
    Ending_ended = false;
}

// Only mode 3 pays. The case comments price a life at 300,000, a bomb at 150,000 and a stage at
// 100,000, so one life, 120 fragments and stage 1 come to 300,000 + 600,000 + 100,000 = 1,000,000.
TEST(Ending, DeathBonus) {
    struct Case {
        int mode, lives, fragments, stage, want;
    } cases[] = {
        {3, 2, 75, 6, 1500000},  // 600,000 + 2 bombs' 300,000 + 600,000
        {3, 0, 29, 6, 600000},   {3, 5, 150, 6, 2700000}, {3, 1, 120, 1, 1000000},
        {1, 2, 75, 6, 0},        {2, 2, 75, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " lives " << c.lives << " frags " << c.fragments);
        SetMode(c.mode);
        LIVES = c.lives;
        BOMB_FRAGMENTS[0] = c.fragments;
        CURRENT_STAGE = c.stage;
        SCORE = 1000;
        Ending_death_bonus_given = false;
        // The second call must add nothing: Ending_death_bonus_given, set by the first, stops a
        // repeat payment.
        PayEndingDeathBonus();
        PayEndingDeathBonus();
        EXPECT_EQ(SCORE, 1000 + c.want);
    }
    SetMode(1);
    SCORE = 0;
    Ending_death_bonus_given = false;
}

// A game won up to its ending: the fade is started by hand, and every pass of the ending loop is counted and
// may be scripted.
class EndingRun : public ::testing::Test {
protected:
    TempWorkDir dir;
    HeadlessSession s;
    int passes = 0;
    // Starts with one entry so pageAtStart[n] is the page at the start of pass n, counting passes
    // from 1.
    std::vector<int> pageAtStart{0};  // Ending_frame when pass n begins
    // Called at the start of every pass with the pass number, to hold keys or queue window events
    // for that pass.
    std::function<void(int, ScriptedInput&, std::vector<WindowEvent>&)> script;

    void SetUp() override {
        inputDelay = -2;
        // With every chart score zero, any positive score reaches the chart unless a test refills
        // it.
        for (int k = 0; k < 30; ++k) SCORE_CHART_SCORE[k] = 0;
    }
    void TearDown() override {
        // Resets the globals the cases change, so a failing case leaves no replay, menu or quit
        // state behind.
        replaying = false;
        tlbClear = false;
        menulayer = MENU_MAIN;
        INPUTTING_HIGHSCORE = false;
        Running = true;
    }

    void Start(int ship, int mode) {
        s.Start(GameSetup{ship, mode, 0, 0, false, false, 0});
        // Two empty frames are stepped before requiring the session to be in game.
        s.Step(SessionInput{}, 2);
        ASSERT_TRUE(s.InGame());
    }

    // Sets the fade going; the loop runs nested in the 31st game frame.
    void PlayEnding() {
        // Runs once per ending pass: counts it, notes the page it starts on, then lets the script
        // set that pass's input.
        s.GetHost().SetFeeder([this](ScriptedInput& keys, std::vector<WindowEvent>& events) {
            ++passes;
            pageAtStart.push_back(Ending_frame);
            if (script) script(passes, keys, events);
        });
        // Only the flag is set here; the game frames run the fade, and the ending loop must not
        // start before the 31st step.
        Ending_beginning = true;
        for (int f = 1; f <= 31; ++f) {
            EXPECT_EQ(passes, 0) << f;
            s.Step(SessionInput{});
        }
        EXPECT_GT(passes, 0);
        EXPECT_FALSE(Ending_playing);
        EXPECT_TRUE(Ending_ended);
    }
};

// With no input the ending runs to its end. Both totals are 921 passes per page plus 280: 3 × 921
// + 280 = 3043 and 2 × 921 + 280 = 2122.
TEST_F(EndingRun, LeftToRun) {
    struct Case {
        int mode, ship;
        bool tlb;
        int want, passes;
    } cases[] = {{1, 3, false, ENDING_DEFAULT, 3043}, {3, 1, false, ENDING_DEATH, 2122}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        passes = 0;
        pageAtStart = {0};
        Start(c.ship, c.mode);
        tlbClear = c.tlb;
        PlayEnding();
        EXPECT_EQ(Ending_number, c.want);
        EXPECT_EQ(passes, c.passes);
        // Ending_total_time finishes equal to the number of passes, one per pass.
        EXPECT_EQ(Ending_total_time, c.passes);
        EXPECT_EQ(Ending_frame, 90);
        // Pages turn by themselves after 921 frames.
        EXPECT_EQ(pageAtStart[921], 1);
        EXPECT_EQ(pageAtStart[922], 2);
        if (c.passes == 3043) {
            EXPECT_EQ(pageAtStart[1842], 2);
            EXPECT_EQ(pageAtStart[1843], 3);
        }
        EXPECT_EQ(gameProgress, PROGRESS_GAME_CLEAR);
        // Both tunes must be faded below full volume by the end.
        EXPECT_LT(EndingMusic1.GetVolume(), 1.0f);
        EXPECT_LT(EndingMusic2.GetVolume(), 1.0f);
    }
}

// Holding Z or X turns a page every 16 passes from the first, so three pages end on pass 33 and
// DEATH's two on pass 17; a held arrow turns none and the full 3043 passes run.
TEST_F(EndingRun, HeldKeysTurnPages) {
    struct Case {
        int mode;
        Key key;
        int passes;
    } cases[] = {
        {1, Key::Z, 33},    // pages turn on passes 1, 17 and 33; the last turn ends it in that pass
        {3, Key::X, 17},    // two pages
        {1, Key::Left, 3043},  // other keys turn nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passes);
        passes = 0;
        inputDelay = -2;
        Start(2, c.mode);
        // The key is held down on every pass, not pressed once.
        script = [&](int, ScriptedInput& keys, std::vector<WindowEvent>&) { keys.Set(c.key, true); };
        PlayEnding();
        EXPECT_EQ(passes, c.passes);
    }
}

// Escape on pass 40 of a DEATH ending ends it in that pass and pays the bonus once; the next game
// frame leaves the game for name entry carrying the bonus in the score.
TEST_F(EndingRun, EscapeSkipsAndRunEndsInNameEntry) {
    Start(4, 3);
    LIVES = 2;
    BOMB_FRAGMENTS[0] = 75;
    const int before = SCORE;
    script = [](int pass, ScriptedInput&, std::vector<WindowEvent>& events) {
        if (pass == 40) events.push_back(WindowEvent{WindowEvent::KeyPressed, Key::Escape});
    };
    PlayEnding();
    EXPECT_EQ(passes, 40);
    // Stage 1 here: 2 lives, 2 bombs and the stage's 100,000.
    EXPECT_EQ(SCORE, before + 1000000);
    EXPECT_TRUE(Ending_death_bonus_given);

    // The step after the ending is where the run leaves the game.
    s.Step(SessionInput{});
    EXPECT_FALSE(s.InGame());
    EXPECT_EQ(menulayer, MENU_NAME_ENTRY);
    EXPECT_TRUE(INPUTTING_HIGHSCORE);
    EXPECT_EQ(nm_hs_score, before + 1000000);
}

// A score that reaches the chart goes to name entry and one that does not goes to the main menu; a
// replay ends after a single pass and returns to the replay menu even with a chart-worthy score.
TEST_F(EndingRun, WhereTheRunGoes) {
    struct Case {
        const char* name;
        bool highScore, replay;
        int layer, passes;
    } cases[] = {
        {"a high score asks for a name", true, false, MENU_NAME_ENTRY, 33},
        {"no high score: main menu", false, false, MENU_MAIN, 33},
        {"a replay closes its ending in one pass", true, true, MENU_REPLAYS, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        passes = 0;
        inputDelay = -2;
        menulayer = MENU_MAIN;
        INPUTTING_HIGHSCORE = false;
        // Cleared so the check below sees gameProgress set by this run's ending.
        gameProgress = 0;
        // A chart of 2,000,000,000 everywhere keeps the score of 5000 off it; a chart of zeros
        // lets it on.
        for (int k = 0; k < 30; ++k) SCORE_CHART_SCORE[k] = c.highScore ? 0 : 2000000000;
        Start(1, 1);
        SCORE = 5000;
        replaying = c.replay;
        script = [](int, ScriptedInput& keys, std::vector<WindowEvent>&) { keys.Set(Key::Z, true); };
        PlayEnding();
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(gameProgress, PROGRESS_GAME_CLEAR);
        s.Step(SessionInput{});
        EXPECT_FALSE(s.InGame());
        EXPECT_EQ(menulayer, c.layer);
        // Only the name-entry destination sets INPUTTING_HIGHSCORE.
        EXPECT_EQ(INPUTTING_HIGHSCORE, c.layer == MENU_NAME_ENTRY);
        replaying = false;
    }
}

// A window close on pass 5 ends nothing early: with Z held the ending still runs its 33 passes,
// then Running is false, the game is not paused, and the scores, settings and default name files
// exist.
TEST_F(EndingRun, CloseRequestSavesAndLetsTheEndingRunOn) {
    Start(1, 1);
    script = [](int pass, ScriptedInput& keys, std::vector<WindowEvent>& events) {
        keys.Set(Key::Z, true);
        if (pass == 5) events.push_back(WindowEvent{WindowEvent::Closed, Key::Unknown});
    };
    Pausegame = false;
    PlayEnding();
    EXPECT_EQ(passes, 33);
    EXPECT_FALSE(Running);
    EXPECT_FALSE(Pausegame);
    EXPECT_TRUE(std::filesystem::exists("scores.dat"));
    EXPECT_TRUE(std::filesystem::exists("settings.dat"));
    EXPECT_TRUE(std::filesystem::exists("default_name.txt"));
}
