#pragma once
// Where drawing goes: a real window, an off-screen texture, or nothing at all (headless).
#include <memory>
#include "platform/types.h"

class Sprite;
class Text;
class Shape;
class View;
class Image;

class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual void Draw(const Sprite& s) = 0;
    virtual void Draw(const Text& t) = 0;
    virtual void Draw(const Shape& s) = 0;
    virtual void SetView(const View& v) = 0;
    virtual void Clear(Color c = Color(0, 0, 0, 255)) = 0;
    virtual bool IsReal() const { return false; }
    // True when every draw is thrown away: passes that only build pictures may skip the work.
    virtual bool DiscardsDraws() const { return false; }
};

// Discards every draw; used for runs without a display.
class HeadlessTarget final : public DrawTarget {
public:
    void Draw(const Sprite&) override {}
    void Draw(const Text&) override {}
    void Draw(const Shape&) override {}
    void SetView(const View&) override {}
    void Clear(Color) override {}
    bool DiscardsDraws() const override { return true; }
};

// Draws into an off-screen texture (needs a display); the result can be read back as an image.
class OffscreenTarget final : public DrawTarget {
public:
    OffscreenTarget(unsigned width, unsigned height);
    ~OffscreenTarget() override;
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
    // Copies what was drawn so far into `out`.
    void Capture(Image& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
