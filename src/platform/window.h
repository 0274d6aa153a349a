#pragma once
// The game window: a draw target with an event queue.
#include <memory>
#include <string>
#include "platform/input.h"
#include "platform/target.h"

struct WindowEvent {
    enum Type { Closed, KeyPressed, KeyReleased, LostFocus, GainedFocus, Other } type = Other;
    Key key = Key::Unknown;
};

class Window final : public DrawTarget {
public:
    Window();
    ~Window() override;
    // Opens (or reopens) the window; a fullscreen mode that cannot be had falls back to a window.
    void Create(unsigned width, unsigned height, const std::string& title, bool fullscreen, bool vsync);
    bool IsOpen() const;
    // Whether the window as last created is fullscreen (false after a fallback to a window).
    bool IsFullscreen() const { return fullscreen_; }
    void Close();
    bool PollEvent(WindowEvent& ev);
    bool HasFocus() const { return focus_; }
    void Display();
    void SetVerticalSync(bool on);
    void Draw(const Sprite& s) override;
    void Draw(const Text& t) override;
    void Draw(const Shape& s) override;
    void SetView(const View& v) override;
    void Clear(Color c) override;
    bool IsReal() const override { return true; }
    // On by default: the drawing is recorded and played at the display (or capture), sprites that cannot
    // show (hidden under later opaque ones, before a clear, off the target) skipped and consecutive sprites
    // sharing a texture and blend mode drawn as one batch. Off, each draw goes to SFML at once; the pixels are
    // the same either way.
    void SetSpriteBatching(bool on);
    void Capture(Image& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool focus_ = true;
    bool fullscreen_ = false;
};
