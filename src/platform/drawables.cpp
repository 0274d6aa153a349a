// Plain state of the drawables: the rotation rule and sizes, with no SFML involved.
#include <cmath>

#include "platform/image.h"
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/view.h"

namespace {
// Rotations are kept in [0, 360): fmod, plus a turn when negative.
float WrapRotation(float deg) {
    // Already in range is the common case, and fmod would return it unchanged.
    if (deg >= 0.f && deg < 360.f) return deg;
    // Within one turn either side fmod is exact too: the result is deg itself, or deg - 360 exactly.
    if (deg < 0.f && deg > -360.f) return deg + 360.f;
    if (deg >= 360.f && deg < 720.f) return deg - 360.f;
    float r = static_cast<float>(std::fmod(deg, 360.f));
    if (r < 0) r += 360.f;
    return r;
}
}  // namespace

void Sprite::SetImage(const Image& img) {
    image_ = &img;
    sub_ = IntRect{0, 0, int(img.GetWidth()), int(img.GetHeight())};
}

float Sprite::WrappedRotation(float deg) { return WrapRotation(deg); }

void Text::SetRotation(float deg) { rot_ = WrapRotation(deg); }

FloatRect Text::GetRect() const {
    float w = 0.55f * size_ * static_cast<float>(text_.size()) * scale_.x;
    float h = size_ * scale_.y;
    float l = pos_.x - center_.x * scale_.x, t = pos_.y - center_.y * scale_.y;
    return {l, t, l + w, t + h};
}

Shape Shape::Rectangle(float left, float top, float right, float bottom, Color fill, float outline,
                       Color outlineColor) {
    Shape s;
    s.rect_ = {left, top, right, bottom};
    s.fill_ = fill;
    s.outline_ = outline;
    s.outlineColor_ = outlineColor;
    return s;
}

void Shape::SetRotation(float deg) { rot_ = WrapRotation(deg); }

void View::SetCenter(float x, float y) {
    Vec2f h = GetHalfSize();
    rect_ = {x - h.x, y - h.y, x + h.x, y + h.y};
}

void View::SetHalfSize(float hw, float hh) {
    Vec2f c = GetCenter();
    rect_ = {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}
