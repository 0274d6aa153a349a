// Pictures of play for a reviewer, kept in the build folder (screenshots/): stage 1 with enemies and their
// bullets, a boss with its HP bar, and stage 6. Each is one real game frame drawn into an off-screen target
// after a headless run has brought the game there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "combat/pools.h"
#include "core/globals.h"
#include "flow/front_end/screen_support.h"
#include "flow/game/game_frame.h"
#include "flow/host.h"
#include "flow/session.h"

namespace fs = std::filesystem;

namespace {
class PictureHost final : public Host {
public:
    PictureHost() : target(800, 600) {}
    DrawTarget& Target() override { return target; }
    const InputSource& Input() const override { return keys; }
    bool PollEvent(WindowEvent&) override { return false; }
    void Present() override {}
    void Close() override {}

    OffscreenTarget target;
    ScriptedInput keys;
};

int Live(const auto& pool) {
    int n = 0;
    for (const auto& slot : pool) n += slot.alive ? 1 : 0;
    return n;
}

class PlayPictures : public ScreenTest {
protected:
    // Starts a practice run, plays `frames` frames firing (sweeping side to side), then draws one more frame
    // into a picture named `name`.
    void Shoot(const std::string& name, int practice, int frames, const std::function<bool()>& ready) {
        data_support::ScopedCwd cwd(tree_->Game());
        HeadlessSession session;
        session.Start({1, 2, practice});
        for (int f = 0; f < frames && session.InGame() && !ready(); f += 30) {
            SessionInput in;
            in.shoot = true;
            in.left = (f / 120) % 2 == 0;
            in.right = !in.left;
            session.Step(in, 30);
        }
        ASSERT_TRUE(session.InGame()) << name << ": the run ended early";
        EXPECT_TRUE(ready()) << name << ": the scene was not reached";
        PictureHost host;
        host.keys.Set(Key::Z, true);
        RunGameFrame(host);
        Image img;
        host.target.Capture(img);
        const fs::path dir = fs::path(TYRN_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        EXPECT_TRUE(img.SaveToFile((dir / (name + ".png")).string()));
    }
};
}  // namespace

TEST_F(PlayPictures, StageOneBossAndStageSix) {
    Shoot("play_stage1", 1, 1500, [] { return Live(vihu) >= 3 && Live(Pati) >= 10; });
    Shoot("play_boss1", 11, 3000, [] { return hpbarappear >= 255 && Live(Pati) >= 10; });
    Shoot("play_stage6", 6, 1500, [] { return Live(vihu) >= 2; });
}
