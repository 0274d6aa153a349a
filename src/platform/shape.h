/*
 * Holds a rectangle by its corners with fill and outline colours, plus the colour, position,
 * rotation, scale, centre and blend mode. DrawShape reads all of these back through the getters to
 * place and tint the rectangle.
 */
#pragma once
// A filled rectangle, optionally with an outline drawn just inside its edges; its colour modulates the fill and
// the outline colours.
#include "platform/types.h"

class Shape {
public:
    Shape() = default;
    static Shape Rectangle(float left, float top, float right, float bottom, Color fill, float outline = 0.f,
                           Color outlineColor = Color::Black());

    void SetPosition(float x, float y) { pos_ = {x, y}; }
    void Move(float dx, float dy) { pos_.x += dx; pos_.y += dy; }
    Vec2f GetPosition() const { return pos_; }
    void SetRotation(float deg);
    float GetRotation() const { return rot_; }
    void SetScale(float sx, float sy) { scale_ = {sx, sy}; }
    Vec2f GetScale() const { return scale_; }
    void SetCenter(float cx, float cy) { center_ = {cx, cy}; }
    Vec2f GetCenter() const { return center_; }
    void SetColor(Color c) { color_ = c; }
    Color GetColor() const { return color_; }
    void SetBlendMode(Blend b) { blend_ = b; }
    Blend GetBlendMode() const { return blend_; }
    const FloatRect& GetRect() const { return rect_; }
    Color GetFill() const { return fill_; }
    float GetOutline() const { return outline_; }
    Color GetOutlineColor() const { return outlineColor_; }

private:
    FloatRect rect_{};
    Color fill_{};
    // 0 means no outline is drawn.
    float outline_ = 0.f;
    Color outlineColor_{};
    // White by default, which leaves the fill and outline colours unchanged when multiplied in.
    Color color_{};
    Vec2f pos_{};
    float rot_ = 0.f;
    Vec2f scale_{1.f, 1.f};
    // Origin of the transform; drawing subtracts the rectangle's top-left corner from it.
    Vec2f center_{};
    Blend blend_ = Blend::Alpha;
};
