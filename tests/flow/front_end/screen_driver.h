#pragma once
// Drives front-end screens through whole menu frames on a host that records what each frame draws.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/menu_frame.h"
#include "flow/host.h"
#include "flow/recording_target.h"
#include "platform/clock.h"

// Keys come from the test; the window calls are counted. A display that cannot go fullscreen gives a window.
class RecordingHost final : public Host {
public:
    RecordingTarget target;
    ScriptedInput keys;
    int windowsCreated = 0;
    bool lastFullscreen = false;
    bool fullscreenFails = false;
    std::optional<bool> vsync;

    DrawTarget& Target() override { return target; }
    const InputSource& Input() const override { return keys; }
    bool PollEvent(WindowEvent&) override { return false; }
    void Present() override {}
    void Close() override {}
    bool CreateWindow(bool fullscreen) override {
        ++windowsCreated;
        lastFullscreen = fullscreen;
        return fullscreen && !fullscreenFails;
    }
    void ApplyVerticalSync(bool on) override { vsync = on; }
};

class ScreenDriver : public ::testing::Test {
protected:
    TempWorkDir dir;
    RecordingHost host;

    void SetUp() override {
        SetSleeper([](int) {});
        Running = true;
        quitAtOnce = false;
        onmenu = true;
        menudelay = 0;
        restarting_game = false;
        inputDelay = -2;
        gamemode = 1;
        Player.shipType = 1;
        menulayer = MENU_MAIN;
        menuCursor = MAIN_ITEM_PLAY;
        PRACTISE = 0;
        replaying = false;
    }
    void TearDown() override {
        SetSleeper(nullptr);
        Running = true;
        onmenu = true;
        menulayer = MENU_MAIN;
        gamemode = 1;
        PRACTISE = 0;
        replaying = false;
    }

    // One menu frame with these keys held.
    void Frame(std::initializer_list<Key> held = {}) {
        host.keys.ReleaseAll();
        for (Key k : held) host.keys.Set(k, true);
        RunMenuFrame(host);
    }
    // One frame with the keys held once the input delay has run out.
    void Press(std::initializer_list<Key> held) {
        inputDelay = -2;
        Frame(held);
    }
    void Press(Key k) { Press({k}); }
    void PressTimes(Key k, int n) {
        for (int j = 0; j < n; ++j) Press(k);
    }

    // The texts of the last frame drawn at this height (and at this x, when given).
    std::vector<std::string> TextsAt(float y, std::optional<float> x = std::nullopt) const {
        std::vector<std::string> out;
        for (const RecordingTarget::Entry& e : host.target.entries) {
            if (e.kind != RecordingTarget::Entry::TextDraw) continue;
            if (e.text.GetPosition().y != y) continue;
            if (x && e.text.GetPosition().x != *x) continue;
            out.push_back(e.text.GetText());
        }
        return out;
    }
    // The text of the last frame at this height whose x lies within [left, right].
    std::string TextIn(float y, float left, float right) const {
        for (const RecordingTarget::Entry& e : host.target.entries)
            if (e.kind == RecordingTarget::Entry::TextDraw && e.text.GetPosition().y == y &&
                e.text.GetPosition().x >= left && e.text.GetPosition().x <= right)
                return e.text.GetText();
        return std::string();
    }
    std::string TextAt(float x, float y) const {
        std::vector<std::string> t = TextsAt(y, x);
        return t.empty() ? std::string() : t.front();
    }
    std::optional<Color> ColourAt(float x, float y) const {
        for (const RecordingTarget::Entry& e : host.target.entries)
            if (e.kind == RecordingTarget::Entry::TextDraw && e.text.GetPosition().x == x &&
                e.text.GetPosition().y == y)
                return e.text.GetColor();
        return std::nullopt;
    }
    bool Shows(const std::string& text) const {
        for (const std::string& t : host.target.Texts())
            if (t == text) return true;
        return false;
    }
};
