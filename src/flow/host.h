#pragma once
// What the main routine runs on: a draw target, held keys and pads, an event queue and a display.
// The real game uses a window and the devices; tests and benchmarks use a scripted host that draws
// headless (or into a window) and takes its keys and events from a script, frame by frame.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/target.h"
#include "platform/vsync_pacer.h"
#include "platform/window.h"

class Host {
public:
    virtual ~Host() = default;
    virtual DrawTarget& Target() = 0;
    virtual const InputSource& Input() const = 0;
    // Called at the head of every menu, game, pause and ending frame.
    virtual void BeginFrame() {}
    virtual bool PollEvent(WindowEvent& ev) = 0;
    // Shows the frame. With vertical sync on, the loop is then held to 60 frames a second should the
    // display return sooner (see VsyncPacer); without it the frame limiter alone paces the loop.
    void Display();
    virtual void Close() = 0;
    // Opens the window (again) in the given style and tells whether it is fullscreen: a fullscreen window
    // that cannot be had falls back to a window. Vertical sync is applied separately.
    virtual bool CreateWindow(bool fullscreen) { return fullscreen; }
    // Vertical sync on the window, and the pacing that goes with it.
    void SetVerticalSync(bool on);

protected:
    virtual void Present() = 0;
    virtual void ApplyVerticalSync(bool on) { (void)on; }

private:
    VsyncPacer pacer_;
    bool vsync_ = false;
};

// The real game: one window, the keyboard (while the window has focus) and the joysticks.
class WindowHost final : public Host {
public:
    WindowHost();
    DrawTarget& Target() override { return window_; }
    const InputSource& Input() const override { return input_; }
    bool PollEvent(WindowEvent& ev) override;
    void Close() override { window_.Close(); }
    bool CreateWindow(bool fullscreen) override;
    Window& GetWindow() { return window_; }

protected:
    void Present() override { window_.Display(); }
    void ApplyVerticalSync(bool on) override { window_.SetVerticalSync(on); }

private:
    Window window_;
    bool focus_ = true;
    DeviceInput input_;
};

// A scripted frame: the keys held during it and the events it delivers.
struct ScriptedFrame {
    std::vector<Key> held;
    std::vector<WindowEvent> events;
};

// Draws headless, or into a window when one is given; input comes from a feeder called once per frame,
// or from queued frames. A frame with nothing queued holds no key and delivers no event.
class ScriptedHost final : public Host {
public:
    using Feeder = std::function<void(ScriptedInput& keys, std::vector<WindowEvent>& events)>;

    ScriptedHost() = default;
    // Draws into a real window (needs a display); its own events are drained and ignored.
    void UseWindow(bool on);
    void SetFeeder(Feeder f) { feeder_ = std::move(f); }
    void Queue(ScriptedFrame f) { queued_.push_back(std::move(f)); }
    size_t QueuedFrames() const { return queued_.size(); }
    void ClearQueue() { queued_.clear(); }
    int FramesBegun() const { return framesBegun_; }
    int Displays() const { return displays_; }

    DrawTarget& Target() override;
    const InputSource& Input() const override { return keys_; }
    void BeginFrame() override;
    bool PollEvent(WindowEvent& ev) override;
    void Close() override { closed_ = true; }
    bool Closed() const { return closed_; }

protected:
    void Present() override;

private:
    HeadlessTarget headless_;
    std::unique_ptr<Window> window_;
    ScriptedInput keys_;
    std::deque<WindowEvent> events_;
    std::deque<ScriptedFrame> queued_;
    Feeder feeder_;
    int framesBegun_ = 0, displays_ = 0;
    bool closed_ = false;
};
