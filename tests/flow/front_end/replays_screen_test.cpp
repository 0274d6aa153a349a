// The replays screen: the slot list read from the files, starting a replay, and a saved run played back
// through the front end reproducing the recorded one frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "flow/session.h"
#include "persistence/replay_file.h"
#include "screen_driver.h"

namespace {
void SaveSlot(int slot, const std::string& name, int score, int mode, int ship, int stage) {
    replay_name = name;
    replay_score = score;
    replay_mode = mode;
    replay_ship = ship;
    replay_stage = stage;
    ASSERT_TRUE(SaveReplayFile(ReplaySlotPath(slot)));
}

class ReplaysScreen : public ScreenDriver {
protected:
    void SetUp() override {
        ScreenDriver::SetUp();
        replays_read = false;
        for (int k = 0; k < REPLAY_SLOTS; ++k) {
            MReplayNames[k].clear();
            MReplayScores[k] = MReplayModes[k] = MReplayShips[k] = MReplayStages[k] = 0;
        }
    }
    std::string Line(int slot) const { return TextIn(60.f + 24 * slot, 100, 160); }
};
}  // namespace

TEST_F(ReplaysScreen, ListsTheSlotsAndReadsHeadersOncePerVisit) {
    SaveSlot(1, "ABC", 12345, 1, 2, 4);
    SaveSlot(3, "XYZ", 5, 9, 7, 23);
    std::filesystem::create_directory("Replays");
    std::ofstream("Replays/6.pro", std::ios::binary) << "TyrnBolvanev100\nABC\n5\n";  // header cut short

    menuCursor = MAIN_ITEM_REPLAYS;
    Press(Key::Z);
    ASSERT_EQ(menulayer, MENU_REPLAYS);
    Frame();
    EXPECT_EQ(Line(0), "1. ");
    EXPECT_EQ(Line(1), "2. ABC - 12345 - novice - 2 - 4");
    EXPECT_EQ(Line(2), "3. ");
    EXPECT_EQ(Line(3), "4. XYZ - 5 - normal - 7 - 23");  // an unknown mode keeps the label above
    EXPECT_EQ(Line(5), "6. ");
    EXPECT_EQ(Line(19), "20. ");

    // The cursor stays on the list.
    struct Case {
        int from;
        Key key;
        int want;
    };
    for (const Case& c : {Case{0, Key::Up, 0}, Case{19, Key::Down, 19}, Case{4, Key::Down, 5}}) {
        menuCursor = c.from;
        Press(c.key);
        EXPECT_EQ(menuCursor, c.want);
    }

    // Empty slots cannot be started.
    for (int slot : {0, 5}) {
        menuCursor = slot;
        Press(Key::Z);
        EXPECT_EQ(menudelay, 0);
        EXPECT_FALSE(replaying);
    }

    // A header mode outside 0..2 leaves the mode alone; the ship is taken as it stands.
    gamemode = 3;
    menuCursor = 3;
    Press(Key::Z);
    EXPECT_TRUE(replaying);
    EXPECT_EQ(readingreplay, 3);
    EXPECT_EQ(menudelay, 1);
    EXPECT_EQ(PRACTISE, 0);
    EXPECT_EQ(gamemode, 3);
    EXPECT_EQ(Player.shipType, 7);
    Frame();
    EXPECT_EQ(Player.shipType, 1);  // wrapped by the menu frame
    menudelay = 0;
    replaying = false;

    // Headers are read once per visit: a changed file shows on the next visit.
    SaveSlot(1, "NEW", 1, 0, 1, 1);
    Frame();
    EXPECT_EQ(Line(1), "2. ABC - 12345 - novice - 2 - 4");
    Press(Key::X);
    EXPECT_EQ(menulayer, MENU_MAIN);
    EXPECT_EQ(menuCursor, MAIN_ITEM_REPLAYS);
    EXPECT_FALSE(replays_read);
    Press(Key::Z);
    Frame();
    EXPECT_EQ(Line(1), "2. NEW - 1 - normal - 1 - 1");
}

TEST(ReplayPlayback, ASavedRunPlaysBackFrameByFrame) {
    TempWorkDir dir;
    HeadlessSession s;
    const int frames = kSanitized ? 400 : 1200;
    auto input = [](int f) {
        SessionInput in;
        in.left = (f / 50) % 3 == 0;
        in.right = (f / 50) % 3 == 1;
        in.up = (f / 80) % 2 == 0;
        in.down = !in.up;
        in.shoot = (f % 120) < 90;
        in.focus = (f / 100) % 2 == 1;
        in.bomb = f == 300 || f == 301;
        return in;
    };

    GameSetup setup;
    setup.ship = 3;
    setup.mode = 2;
    s.Start(setup);
    std::vector<StateDigest> recorded{s.Digest()};
    for (int f = 0; f < frames && s.InGame(); ++f) {
        s.Step(input(f));
        recorded.push_back(s.Digest());
    }
    ASSERT_GT(recorded.size(), 400u);
    SaveSlot(4, "REC", SCORE, 1, 3, CURRENT_STAGE);

    // Back in the front end with other settings: the replay brings its own ship and mode.
    Running = true;
    onmenu = true;
    menudelay = 0;
    gamemode = 1;
    Player.shipType = 1;
    menulayer = MENU_REPLAYS;
    replays_read = false;  // a new visit of the front end
    menuCursor = 4;
    ScriptedHost& host = s.GetHost();
    host.Queue({});
    RunMenuFrame(host);
    inputDelay = -2;
    host.Queue({{Key::Z}, {}});
    RunMenuFrame(host);
    ASSERT_EQ(menudelay, 1);
    for (int f = 0; f < 40 && onmenu; ++f) {
        host.Queue({});
        RunMenuFrame(host);
    }
    ASSERT_FALSE(onmenu);
    EXPECT_EQ(Player.shipType, 3);
    EXPECT_EQ(gamemode, 2);
    EXPECT_TRUE(Novicemode);

    ASSERT_EQ(s.Digest(), recorded[0]) << s.Digest().ToString() << "\n" << recorded[0].ToString();
    for (size_t f = 1; f < recorded.size(); ++f) {
        ASSERT_TRUE(s.InGame()) << "frame " << f;
        s.Step(SessionInput{});  // the keyboard is ignored: the flags come from the replay
        ASSERT_EQ(s.Digest(), recorded[f]) << "frame " << f << "\n"
                                           << s.Digest().ToString() << "\n"
                                           << recorded[f].ToString();
    }
    replaying = false;
    gamemode = 1;
}
