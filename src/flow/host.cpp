/*
 * Implements the two hosts. The window host draws to and reads from a real window. The scripted
 * host draws headless or into an optional window, and takes its keys and events from queued frames
 * or a feeder. The shared Display presents the frame, then lets the pacer hold the loop only when
 * vertical sync is on; SetVerticalSync restarts the pacer before the setting reaches the window.
 */
#include "flow/host.h"

#include "core/globals.h"

namespace {
const char* const kTitle = "Tyrn Bolvane";
}

void Host::Display() {
    Present();
    if (vsync_) pacer_.AfterDisplay();
}

void Host::SetVerticalSync(bool on) {
    vsync_ = on;
    pacer_.Restart();
    ApplyVerticalSync(on);
}

WindowHost::WindowHost() : input_(&focus_) {}

bool WindowHost::PollEvent(WindowEvent& ev) {
    if (!window_.IsOpen()) return false;
    bool got = window_.PollEvent(ev);
    // Focus is re-read after every poll; the device input holds a pointer to this flag.
    focus_ = window_.HasFocus();
    return got;
}

bool WindowHost::CreateWindow(bool fullscreen) {
    window_.Create(unsigned(w_resolution_w), unsigned(w_resolution_h), kTitle, fullscreen, false);
    focus_ = true;
    return window_.IsFullscreen();
}

void ScriptedHost::UseWindow(bool on) {
    if (!on) {
        window_.reset();
        return;
    }
    window_ = std::make_unique<Window>();
    window_->Create(800, 600, "Tyrn Bolvane (scripted run)", false, false);
}

DrawTarget& ScriptedHost::Target() {
    if (window_) return *window_;
    return headless_;
}

void ScriptedHost::BeginFrame() {
    ++framesBegun_;
    // Keys are released first, so a frame holds only what its own queued frame or the feeder sets.
    // Queued frames take precedence over the feeder, and their events join any not yet polled.
    keys_.ReleaseAll();
    std::vector<WindowEvent> evs;
    if (!queued_.empty()) {
        ScriptedFrame f = std::move(queued_.front());
        queued_.pop_front();
        for (Key k : f.held) keys_.Set(k, true);
        evs = std::move(f.events);
    } else if (feeder_) {
        feeder_(keys_, evs);
    }
    for (const WindowEvent& e : evs) events_.push_back(e);
}

bool ScriptedHost::PollEvent(WindowEvent& ev) {
    if (window_) {
        // Keep the real window responsive; its own events play no part in a scripted run.
        WindowEvent ignored;
        while (window_->PollEvent(ignored)) {
        }
    }
    // Events come only from the script, in the order queued, one per call.
    if (events_.empty()) return false;
    ev = events_.front();
    events_.pop_front();
    return true;
}

void ScriptedHost::Present() {
    ++displays_;
    if (window_) window_->Display();
}
