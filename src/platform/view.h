/*
 * Stores the view as corner coordinates. Move shifts all four, and the centre and half-size are
 * derived from them.
 */
#pragma once
// A view given by the rectangle of the world it shows.
#include "platform/types.h"

class View {
public:
    View() = default;
    explicit View(const FloatRect& r) { SetFromRect(r); }
    void SetFromRect(const FloatRect& r) { rect_ = r; }
    const FloatRect& GetRect() const { return rect_; }
    void Move(float dx, float dy) { rect_.left += dx; rect_.right += dx; rect_.top += dy; rect_.bottom += dy; }
    void SetCenter(float x, float y);
    Vec2f GetCenter() const { return {(rect_.left + rect_.right) / 2.f, (rect_.top + rect_.bottom) / 2.f}; }
    void SetHalfSize(float hw, float hh);
    Vec2f GetHalfSize() const { return {rect_.Width() / 2.f, rect_.Height() / 2.f}; }

private:
    // By default shows 0..800 by 0..600: centre (400,300), half-size (400,300).
    FloatRect rect_{0.f, 0.f, 800.f, 600.f};
};
