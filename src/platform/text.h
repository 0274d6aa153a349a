#pragma once
// Bitmap text with a font, a size, a colour, a position, a rotation and a scale.
#include <memory>
#include <string>
#include "platform/types.h"

namespace sf { class Font; }

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    // Returns false and leaves the font empty when the file is missing or unreadable.
    bool LoadFromFile(const std::string& path);
    bool Empty() const { return !font_; }
    const sf::Font* Native() const { return font_.get(); }

private:
    std::unique_ptr<sf::Font> font_;
};

class Text {
public:
    Text() = default;
    explicit Text(std::string s) : text_(std::move(s)) {}

    void SetText(const std::string& s) { text_ = s; }
    const std::string& GetText() const { return text_; }
    void SetFont(const Font& f) { font_ = &f; }
    const Font* GetFont() const { return font_; }
    void SetSize(float s) { size_ = s; }
    float GetSize() const { return size_; }
    void SetColor(Color c) { color_ = c; }
    Color GetColor() const { return color_; }
    void SetPosition(float x, float y) { pos_ = {x, y}; }
    void Move(float dx, float dy) { pos_.x += dx; pos_.y += dy; }
    Vec2f GetPosition() const { return pos_; }
    void SetRotation(float deg);
    float GetRotation() const { return rot_; }
    void SetScale(float sx, float sy) { scale_ = {sx, sy}; }
    Vec2f GetScale() const { return scale_; }
    void SetCenter(float cx, float cy) { center_ = {cx, cy}; }
    Vec2f GetCenter() const { return center_; }
    void SetBlendMode(Blend b) { blend_ = b; }
    Blend GetBlendMode() const { return blend_; }
    // Bounds on screen; an estimate from the character count (the game's state never depends on it).
    FloatRect GetRect() const;
    // Bounds of the drawn glyphs on screen, from the font's own metrics; the estimate above when no font is
    // loaded. Loading glyphs makes textures, so with a font this needs a display.
    FloatRect GetInkBounds() const;

private:
    std::string text_;
    const Font* font_ = nullptr;
    float size_ = 30.f;
    Color color_{};
    Vec2f pos_{};
    float rot_ = 0.f;
    Vec2f scale_{1.f, 1.f};
    Vec2f center_{};
    Blend blend_ = Blend::Alpha;
};
