#pragma once
// A sprite with the classic conventions: counter-clockwise rotation in degrees kept in 0..360,
// sub-rectangles by corners, a centre (origin) in sub-rectangle pixels, scale, colour and blend mode.
#include "platform/types.h"

class Image;

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Image& img) { SetImage(img); }

    void SetImage(const Image& img);  // the sub-rectangle becomes the whole image
    const Image* GetImage() const { return image_; }

    void SetPosition(float x, float y) { pos_ = {x, y}; }
    void SetX(float x) { pos_.x = x; }
    void SetY(float y) { pos_.y = y; }
    void Move(float dx, float dy) { pos_.x += dx; pos_.y += dy; }
    Vec2f GetPosition() const { return pos_; }

    // Angles already in range (the common case) are kept as they are without a call.
    void SetRotation(float deg) { rot_ = deg >= 0.f && deg < 360.f ? deg : WrappedRotation(deg); }
    void Rotate(float deg) { SetRotation(rot_ + deg); }
    float GetRotation() const { return rot_; }

    void SetScale(float sx, float sy) { scale_ = {sx, sy}; }
    void SetScaleX(float sx) { scale_.x = sx; }
    void SetScaleY(float sy) { scale_.y = sy; }
    void Scale(float fx, float fy) { scale_.x *= fx; scale_.y *= fy; }
    Vec2f GetScale() const { return scale_; }

    void SetCenter(float cx, float cy) { center_ = {cx, cy}; }
    Vec2f GetCenter() const { return center_; }

    void SetSubRect(const IntRect& r) { sub_ = r; }
    const IntRect& GetSubRect() const { return sub_; }

    void SetColor(Color c) { color_ = c; }
    Color GetColor() const { return color_; }

    void SetBlendMode(Blend b) { blend_ = b; }
    Blend GetBlendMode() const { return blend_; }

    void FlipX(bool f) { flipX_ = f; }
    void FlipY(bool f) { flipY_ = f; }
    bool IsFlippedX() const { return flipX_; }
    bool IsFlippedY() const { return flipY_; }

    // Size on screen: the sub-rectangle's size times the scale.
    Vec2f GetSize() const {
        return {static_cast<float>(sub_.Width()) * scale_.x, static_cast<float>(sub_.Height()) * scale_.y};
    }

private:
    static float WrappedRotation(float deg);

    const Image* image_ = nullptr;
    Vec2f pos_{};
    float rot_ = 0.f;
    Vec2f scale_{1.f, 1.f};
    Vec2f center_{};
    IntRect sub_{};
    Color color_{};
    Blend blend_ = Blend::Alpha;
    bool flipX_ = false, flipY_ = false;
};
