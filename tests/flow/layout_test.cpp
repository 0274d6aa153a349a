// The text layout of every screen whose texts are fixed, measured with the game's own font: no two texts that
// stand side by side overlap, and every text stays inside the part of the window it is placed in (the left
// panel, the playfield between the frames, or the right panel). Each screen is drawn into an off-screen picture
// and kept in the build folder (screenshots/) for a reviewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/texts.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/menu_frame.h"
#include "flow/front_end/screen_support.h"
#include "flow/flow_fixture.h"
#include "flow/game/ending.h"
#include "flow/game/game_frame.h"
#include "flow/game/pause_menu.h"
#include "flow/host.h"
#include "persistence/replay_file.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {
// Keeps every text of a frame that stays visible while drawing the frame into an off-screen picture: a text that
// a later, nearly opaque picture or box covers whole (a menu panel over the ship panel) is hidden.
class CaptureTarget final : public DrawTarget {
public:
    struct Drawn {
        Text text;
        FloatRect ink;
        bool hidden = false;
    };

    CaptureTarget() : off_(800, 600) {}
    void Draw(const Sprite& s) override {
        off_.Draw(s);
        const Image* img = s.GetImage();
        if (!img || img->Empty() || s.GetRotation() != 0.f || s.GetBlendMode() != Blend::Alpha) return;
        const IntRect& sub = s.GetSubRect();
        const Vec2f sc = s.GetScale();
        if (sc.x <= 0.f || sc.y <= 0.f) return;
        const float left = s.GetPosition().x - s.GetCenter().x * sc.x, top = s.GetPosition().y - s.GetCenter().y * sc.y;
        // The least opacity of the picture over the text's ink, times the sprite's own alpha.
        Cover({left, top, left + sub.Width() * sc.x, top + sub.Height() * sc.y}, [&](const FloatRect& ink) {
            int least = 255;
            for (float y = ink.top; y < ink.bottom; y += 2)
                for (float x = ink.left; x < ink.right; x += 2) {
                    const int px = sub.left + int((x - left) / sc.x), py = sub.top + int((y - top) / sc.y);
                    if (px < 0 || py < 0 || px >= int(img->GetWidth()) || py >= int(img->GetHeight())) return 0;
                    least = std::min<int>(least, img->GetPixel(px, py).a);
                }
            return least * s.GetColor().a / 255;
        });
    }
    void Draw(const Text& t) override {
        texts.push_back({t, t.GetInkBounds()});
        off_.Draw(t);
    }
    void Draw(const Shape& s) override {
        off_.Draw(s);
        if (s.GetRotation() != 0.f || s.GetBlendMode() != Blend::Alpha) return;
        const FloatRect& r = s.GetRect();
        const Vec2f p = s.GetPosition(), c = s.GetCenter(), sc = s.GetScale();
        const int alpha = s.GetFill().a * s.GetColor().a / 255;
        Cover({p.x + (r.left - c.x) * sc.x, p.y + (r.top - c.y) * sc.y, p.x + (r.right - c.x) * sc.x,
               p.y + (r.bottom - c.y) * sc.y},
              [alpha](const FloatRect&) { return alpha; });
    }
    void SetView(const View& v) override { off_.SetView(v); }
    void Clear(Color c) override {
        texts.clear();
        off_.Clear(c);
    }
    bool IsReal() const override { return true; }
    void Save(const fs::path& file) {
        Image img;
        off_.Capture(img);
        img.SaveToFile(file.string());
    }
    void Capture(Image& img) { off_.Capture(img); }
    std::vector<Text> Visible() const {
        std::vector<Text> out;
        for (const Drawn& d : texts)
            if (!d.hidden) out.push_back(d.text);
        return out;
    }

    std::vector<Drawn> texts;

private:
    void Cover(const FloatRect& box, const std::function<int(const FloatRect&)>& alphaOver) {
        for (Drawn& d : texts)
            if (!d.hidden && d.ink.left >= box.left && d.ink.right <= box.right && d.ink.top >= box.top &&
                d.ink.bottom <= box.bottom && alphaOver(d.ink) >= 230)
                d.hidden = true;
    }

    OffscreenTarget off_;
};

class CaptureHost final : public Host {
public:
    DrawTarget& Target() override { return target; }
    const InputSource& Input() const override { return keys; }
    bool PollEvent(WindowEvent&) override { return false; }
    void Present() override {}
    void Close() override {}

    CaptureTarget target;
    ScriptedInput keys;
};

struct Screen {
    std::string name;
    std::vector<Text> texts;
};

// The frame's side panels: the frames cover x 0..101 and 699..800 in front-end, ending and game frames.
struct Region {
    float left, right;
    const char* name;
};
Region RegionOf(float x) {
    if (x < 101) return {0, 101, "the left panel"};
    if (x < 699) return {101, 699, "the playfield"};
    return {699, 800, "the right panel"};
}

// The pause cursor's dashes and the dots around END ring other texts on purpose.
bool Decoration(const Text& t) { return t.GetText() == "-" || t.GetText() == "."; }

std::string Describe(const Text& t, const FloatRect& b) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "\"%s\" (size %g at %g,%g: ink %.0f..%.0f x %.0f..%.0f)", t.GetText().c_str(),
                  t.GetSize() * t.GetScale().x, t.GetPosition().x, t.GetPosition().y, b.left, b.right, b.top,
                  b.bottom);
    return buf;
}

std::vector<std::string> Problems(const Screen& s) {
    std::vector<std::string> out;
    std::vector<Text> texts;
    for (const Text& t : s.texts) {
        if (t.GetText().find_first_not_of(' ') == std::string::npos) continue;
        bool seen = false;  // a text drawn twice in the same place is one text
        for (const Text& u : texts)
            seen = seen || (u.GetText() == t.GetText() && u.GetPosition().x == t.GetPosition().x &&
                            u.GetPosition().y == t.GetPosition().y && u.GetSize() == t.GetSize());
        if (!seen) texts.push_back(t);
    }
    std::vector<FloatRect> ink;
    for (const Text& t : texts) ink.push_back(t.GetInkBounds());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Region r = RegionOf(texts[i].GetPosition().x);
        const FloatRect& b = ink[i];
        if (b.left < r.left || b.right > r.right || b.top < 0 || b.bottom > 600)
            out.push_back(s.name + ": " + Describe(texts[i], b) + " leaves " + r.name);
        if (Decoration(texts[i])) continue;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (Decoration(texts[j])) continue;
            const FloatRect& c = ink[j];
            if (b.left < c.right && c.left < b.right && b.top < c.bottom && c.top < b.bottom)
                out.push_back(s.name + ": " + Describe(texts[i], b) + " overlaps " + Describe(texts[j], c));
        }
    }
    return out;
}

void SetMode(int mode) {
    gamemode = mode;
    Novicemode = mode == 2;
    SHINUGAYOI = mode == 3;
}

// Puts back the tables and options the screens are filled with, for the tests that follow in this process.
class Restore {
public:
    Restore() { Keep(); }
    ~Restore() { Keep(true); }

private:
    template <typename T, std::size_t N>
    static void Copy(T (&live)[N], std::vector<T>& kept, bool back) {
        if (back) std::copy(kept.begin(), kept.end(), live);
        else kept.assign(live, live + N);
    }
    void Keep(bool back = false) {
        Copy(SCORE_CHART_SCORE, score_, back);
        Copy(SCORE_CHART_SHIPS, ships_, back);
        Copy(SCORE_CHART_STAGE, stage_, back);
        Copy(SCORE_CHART_NAME, names_, back);
        Copy(MReplayNames, replayNames_, back);
        Copy(MReplayScores, replayScores_, back);
        Copy(MReplayStages, replayStages_, back);
        Copy(MReplayShips, replayShips_, back);
        Copy(MReplayModes, replayModes_, back);
        int* ints[] = {&gameProgress, &bulletcolor, &ranking_mode, &widescreen, &LIVES, &CURRENT_STAGE, &SCORE,
                       &BOMB_FRAGMENTS[0]};
        for (std::size_t k = 0; k < std::size(ints); ++k) {
            if (back) *ints[k] = ints_[k];
            else ints_[k] = *ints[k];
        }
        if (back) {
            musicVolume = music_;
            soundVolume = sound_;
        } else {
            music_ = musicVolume;
            sound_ = soundVolume;
        }
    }
    std::vector<int> score_, ships_, stage_, replayScores_, replayStages_, replayShips_, replayModes_;
    std::vector<std::string> names_, replayNames_;
    int ints_[8] = {};
    decltype(musicVolume) music_{}, sound_{};
};

class Layout : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (IsSkipped()) return;
        SetSleeper([](int) {});
        // Menu texts an earlier test wrote without finishing its frame would be drawn in the first frame here.
        ReleaseMenuTexts();
        shots_ = fs::path(TYRN_BINARY_DIR) / "screenshots";
        fs::create_directories(shots_);
    }
    void TearDown() override {
        SetSleeper(nullptr);
        menulayer = MENU_MAIN;
        menudelay = 0;
        onmenu = true;
        Pausegame = false;
        replaying = false;
        SetMode(1);
        PRACTISE = 0;
        STAGE_VAR5 = 0;
        blackscreen = 0;
        bereadyscreen = 0;
        Ending_playing = Ending_ended = false;
        tlbClear = false;
        choosing_rpl_slot = want_to_overwrite_rpl = false;
        saved_replay = 0;
        widescreen = 0;
    }

    // Draws one frame with `run` and keeps its texts; `save` keeps the picture too.
    // `picture` receives the frame's pixels.
    Screen Capture(const std::string& name, const std::function<void(CaptureHost&)>& run, bool save = true,
                   Image* picture = nullptr) {
        CaptureHost host;
        host.target.Clear(Color(0, 0, 0, 255));
        run(host);
        if (save && keepPictures_) host.target.Save(shots_ / (name + ".png"));
        if (picture) host.target.Capture(*picture);
        return {name, host.target.Visible()};
    }
    // One menu frame of the front-end screen `layer`, with the ship panel fully slid in.
    Screen Menu(const std::string& name, int layer, int cursor, bool save = true, Image* picture = nullptr) {
        return Capture(name, [&](CaptureHost& host) {
            menulayer = layer;
            menuCursor = cursor;
            menuScroll = 400;
            menublacker = 10;
            inputDelay = 5;
            RunMenuFrame(host);
        }, save, picture);
    }

    // Every fixed screen, with the widest values each field takes in play.
    std::vector<Screen> AllScreens() {
        std::vector<Screen> out;
        TempWorkDir work;
        Restore guard;
        SetMode(1);
        widescreen = 0;
        musicVolume = soundVolume = 200;

        // Main menu with each ship panel and each credit line (k = |3.3 sin(clock / 120)|, 0..3).
        for (int ship = 1; ship <= 4; ++ship) {
            Player.shipType = ship;
            int clock = 0;
            while (int(std::fabs(3.3 * std::sin((clock + 1) / 120.0))) != ship - 1) ++clock;
            menuClock = float(clock);
            out.push_back(Menu("main_menu_ship" + std::to_string(ship), MENU_MAIN, MAIN_ITEM_PLAY, ship == 1));
        }
        Player.shipType = 1;
        // The mode label, and the DEATH-mode start picture of the game-start fade.
        for (int mode = 2; mode <= 3; ++mode) {
            SetMode(mode);
            menudelay = mode == 3 ? 20 : 0;
            out.push_back(Menu(mode == 3 ? "menu_death_start" : "main_menu_novice", MENU_MAIN, MAIN_ITEM_PLAY));
            menudelay = 0;
        }
        // Settings: each difficulty, the longest bullet colours and aspect ratios, the longest help lines.
        const int colours[3] = {0, 3, 4}, cursors[3] = {6, 11, 13};
        for (int k = 0; k < 3; ++k) {
            SetMode(k + 1);
            bulletcolor = colours[k];
            widescreen = k;
            out.push_back(Menu("settings_" + std::to_string(k + 1), MENU_SETTINGS, cursors[k], k == 0));
        }
        widescreen = 0;
        SetMode(1);
        // Ranking: full tables with long names, eight-digit scores and the widest stage column.
        for (int i = 0; i < 30; ++i) {
            SCORE_CHART_NAME[i] = i % 2 ? "MWM" : "W#W";
            SCORE_CHART_SCORE[i] = 98765432 - i;
            SCORE_CHART_SHIPS[i] = 4;
            SCORE_CHART_STAGE[i] = i % 3 == 0 ? 24 : i % 3 == 1 ? 23 : 19;
        }
        for (int mode = 0; mode < 3; ++mode) {
            ranking_mode = mode;
            out.push_back(Menu("ranking_" + std::to_string(mode), MENU_RANKING, 8, mode == 0));
        }
        ranking_mode = 0;
        // Replays: used slots with the longest header values, and empty ones.
        for (int slot : {0, 1, 9, 19}) {
            replay_name = "MWM";
            replay_score = 98765432;
            replay_mode = slot % 3;
            replay_ship = 4;
            replay_stage = 24;
            EXPECT_TRUE(CreateReplayFile(ReplaySlotPath(slot)) && AppendReplayBody(ReplaySlotPath(slot)));
        }
        replays_read = false;
        out.push_back(Menu("replays", MENU_REPLAYS, 0));
        // Practice, the stage list and the boss list, all unlocked.
        gameProgress = 6;
        out.push_back(Menu("practice", MENU_PRACTICE, 6));
        out.push_back(Capture("practice_bosses", [&](CaptureHost& host) {
            menulayer = MENU_PRACTICE;
            menuCursor = 8;
            menuScroll = 400;
            menublacker = 10;
            inputDelay = 5;
            host.keys.Set(Key::LShift, true);
            RunMenuFrame(host);
        }));
        // Name entry: choosing the second letter, and the cursor on END.
        INPUTTING_HIGHSCORE = false;
        nm_text_cursor = 0;
        nm_order = 1;
        nm_chosen[0] = 19;
        nm_chosen[1] = 0;
        nm_chosen[2] = 0;
        out.push_back(Menu("name_entry", MENU_NAME_ENTRY, 6));
        nm_text_cursor = 44;
        nm_order = 3;
        nm_chosen[1] = 1;
        nm_chosen[2] = 23;
        out.push_back(Menu("name_entry_end", MENU_NAME_ENTRY, 6, false));
        nm_text_cursor = nm_order = 0;
        // The replay-save dialog in each of its states.
        choosing_rpl_slot = want_to_overwrite_rpl = false;
        saved_replay = 0;
        out.push_back(Menu("save_question", MENU_SAVE_REPLAY, 1));
        choosing_rpl_slot = true;
        out.push_back(Menu("save_slots", MENU_SAVE_REPLAY, 0, false));
        choosing_rpl_slot = false;
        want_to_overwrite_rpl = true;
        out.push_back(Menu("save_overwrite", MENU_SAVE_REPLAY, 1, false));
        want_to_overwrite_rpl = false;
        saved_replay = 50;
        out.push_back(Menu("save_done", MENU_SAVE_REPLAY, 0, false));
        saved_replay = 0;
        menulayer = MENU_MAIN;

        // Pause, with the swaying title at both ends of its sway.
        for (int t : {0, 86, 259}) {
            out.push_back(Capture("pause_" + std::to_string(t), [&](CaptureHost& host) {
                Pausegame = true;
                pausedtime = t;
                pausepointer = 2;
                inputDelay = 5;
                RunPauseFrame(host);
            }, t == 0));
        }
        Pausegame = false;

        // The HUD in each mode, with eight-digit scores, a full chain, bombs and lives; the replay label.
        for (int mode = 1; mode <= 3; ++mode) {
            out.push_back(Capture("hud_" + std::to_string(mode), [&](CaptureHost& host) {
                SetMode(mode);
                replaying = mode == 2;
                SCORE = 12345678;
                SCORE_CHART_SCORE[0] = SCORE_CHART_SCORE[10] = SCORE_CHART_SCORE[20] = 98765432;
                Framerate = 60;
                framerateStack = 0;
                allframes = 30;
                BOMB_FRAGMENTS[0] = 150;
                LIVES = 8;
                BONUS_X = 11;
                BONUS_TIMER = 60;
                BONUS_MAXIMUM_TIMER = 90;
                hpbarexists = true;
                hpbarappear = 255;
                hpbarlenght = 100;
                hpbarlenght2 = 60;
                bereadyscreen = mode == 3 ? 400 : 0;
                whitescreen = 0;
                Ending_ended = false;
                Player.sprite.SetPosition(400, 400);
                Player.inPlay = true;
                DrawHud(host.Target());
            }));
        }
        replaying = false;
        hpbarexists = false;
        hpbarappear = 0;
        bereadyscreen = 0;

        // The stage-clear banner, and the DEATH-mode tally with the largest values it shows.
        for (int mode : {1, 3}) {
            out.push_back(Capture("stage_clear_" + std::to_string(mode), [&](CaptureHost& host) {
                SetMode(mode);
                PRACTISE = 0;
                CURRENT_STAGE = 6;
                LIVES = 8;
                BOMB_FRAGMENTS[0] = 150;
                STAGE_VAR5 = 200;
                blackscreen = 255;
                HandleStageClear(host.Target());
                DrawHud(host.Target());
            }));
        }
        STAGE_VAR5 = 0;
        blackscreen = 0;
        SetMode(1);

        // Every page of every ending with all its lines (and the closing line on the last page).
        struct EndingCase {
            int mode, ship;
            bool tlb;
        };
        const EndingCase endings[] = {{1, 1, false}, {1, 1, true}, {1, 2, true}, {1, 3, true}, {1, 4, true}, {3, 1, false}};
        for (const EndingCase& e : endings) {
            SetMode(e.mode);
            Player.shipType = e.ship;
            tlbClear = e.tlb;
            const int number = ChooseEnding();
            for (int page = 1; page <= EndingStoryFor(number).pageCount; ++page) {
                const std::string name = "ending_" + std::to_string(number) + "_page" + std::to_string(page);
                out.push_back(Capture(name, [&](CaptureHost& host) {
                    Ending_playing = true;
                    Ending_ended = false;
                    Ending_frame = page;
                    Ending_time = 599;
                    Ending_total_time = 2000;
                    Ending_text_to_black = Ending_to_black = 0;
                    inputDelay = 5;
                    RunEndingPass(host);
                }, number == ENDING_DEFAULT && page == 3));
            }
        }
        Ending_playing = Ending_ended = false;
        tlbClear = false;
        Player.shipType = 1;
        SetMode(1);
        return out;
    }

    fs::path shots_;
    bool keepPictures_ = true;
};

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}
}  // namespace

TEST_F(Layout, EveryTextFitsItsPlaceInTheGameFont) {
    std::vector<std::string> problems;
    std::size_t texts = 0;
    for (const Screen& s : AllScreens()) {
        texts += s.texts.size();
        for (const std::string& p : Problems(s)) problems.push_back(p);
    }
    EXPECT_GT(texts, 300u) << "the screens drew too few texts to be the screens meant";
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// The check has teeth: a common wide face (DejaVu Sans) breaks the layout in the places players saw.
TEST_F(Layout, CatchesAWideFont) {
    const char* wide = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!fs::exists(wide)) GTEST_SKIP() << "DejaVu Sans is not installed";
    ASSERT_TRUE(MainFont.LoadFromFile(wide));
    keepPictures_ = false;
    std::vector<std::string> problems;
    for (const Screen& s : AllScreens())
        for (const std::string& p : Problems(s)) problems.push_back(p);
    {
        data_support::ScopedCwd cwd(tree_->Game());
        ASSERT_TRUE(MainFont.LoadFromFile(FONT_FILE));
    }
    const std::string all = Join(problems);
    for (const char* expected : {"\"DIFFICULTY-MODE\" (size 25 at 140,120", "\"HISCORE\"", "\"You\"",
                                 "\"NORMAL\" (size 32 at 600,370", "\"TYRN BOLVANE TYRN BOLVANE"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " not reported; found:\n" << all;
}

// The ship panel's lines are drawn before the pulsing panel box, which must leave them at full strength: the
// brightest pixel of each white line stays (nearly) white under the box.
TEST_F(Layout, ShipPanelLinesReadThroughThePanelBox) {
    TempWorkDir work;
    Restore guard;
    SetMode(1);
    Player.shipType = 1;
    for (float clock : {0.f, 80.f, 160.f}) {  // the box's tint pulses with the menu clock
        menuClock = clock;
        Image img;
        Menu("ship_panel", MENU_MAIN, MAIN_ITEM_PLAY, false, &img);
        for (const Text* line : {&PilotStr, &ModelStr, &PowerStr, &SpeedStr, &RangeStr}) {
            SCOPED_TRACE(line->GetText());
            const FloatRect ink = line->GetInkBounds();
            ASSERT_GT(ink.right - ink.left, 10.f);
            int brightest = 0;
            for (int y = int(ink.top); y < int(ink.bottom); ++y)
                for (int x = int(ink.left); x < int(ink.right); ++x) {
                    const Color p = img.GetPixel(x, y);
                    brightest = std::max(brightest, int(std::min({p.r, p.g, p.b})));
                }
            EXPECT_GE(brightest, 225) << "at menu clock " << clock;  // under the old even tint: about 130
        }
    }
}
