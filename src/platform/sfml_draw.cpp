/*
 * Converts the game's sprites, text, shapes, views, colours and blend modes into SFML objects and
 * draws each with one SFML draw call. The sprite batch and Text::GetInkBounds reuse the same
 * placement and text building, so their results match.
 */
#include "platform/sfml_draw.h"

#include "platform/image.h"

namespace platform_detail {

sf::Color ToSf(Color c) { return sf::Color(c.r, c.g, c.b, c.a); }

sf::BlendMode ToSfBlend(Blend b) {
    switch (b) {
        case Blend::Add: return sf::BlendAdd;
        case Blend::Multiply: return sf::BlendMultiply;
        case Blend::None: return sf::BlendNone;
        // Alpha, and any value outside the enum, end up as standard alpha blending.
        case Blend::Alpha: break;
    }
    return sf::BlendAlpha;
}

namespace {

// SFML 2 rotates clockwise on screen; the game's angles turn the other way.
void Place(sf::Transformable& t, Vec2f pos, float rot, Vec2f scale, Vec2f center) {
    t.setOrigin(center.x, center.y);
    t.setPosition(pos.x, pos.y);
    // A game angle of 90 becomes -90 here.
    t.setRotation(-rot);
    t.setScale(scale.x, scale.y);
}
}  // namespace

void PlaceTransformable(sf::Transformable& t, const Sprite& s) {
    Place(t, s.GetPosition(), s.GetRotation(), s.GetScale(), s.GetCenter());
}

void DrawSprite(sf::RenderTarget& rt, const Sprite& s) {
    const Image* img = s.GetImage();
    // A sprite with no image, or an image without a texture, draws nothing.
    if (!img) return;
    const sf::Texture* tex = img->Texture();
    if (!tex) return;
    sf::Sprite spr(*tex);
    const IntRect& r = s.GetSubRect();
    int l = r.left, t = r.top, w = r.Width(), h = r.Height();
    // A negative width makes SFML read the texture right to left: sub-rect 10..42 flipped becomes
    // left 42, width -32.
    if (s.IsFlippedX()) { l += w; w = -w; }
    if (s.IsFlippedY()) { t += h; h = -h; }
    spr.setTextureRect(sf::IntRect(l, t, w, h));
    Place(spr, s.GetPosition(), s.GetRotation(), s.GetScale(), s.GetCenter());
    spr.setColor(ToSf(s.GetColor()));
    rt.draw(spr, sf::RenderStates(ToSfBlend(s.GetBlendMode())));
}

namespace {
// The text as SFML draws it; the font must be loaded.
sf::Text ToSfText(const Text& t) {
    sf::Text txt(sf::String::fromUtf8(t.GetText().begin(), t.GetText().end()), *t.GetFont()->Native(),
                 static_cast<unsigned>(t.GetSize() > 0 ? t.GetSize() : 1));
    Place(txt, t.GetPosition(), t.GetRotation(), t.GetScale(), t.GetCenter());
    return txt;
}
}  // namespace

void DrawText(sf::RenderTarget& rt, const Text& t) {
    const Font* f = t.GetFont();
    if (!f || f->Empty()) return;
    sf::Text txt = ToSfText(t);
    txt.setFillColor(ToSf(t.GetColor()));
    rt.draw(txt, sf::RenderStates(ToSfBlend(t.GetBlendMode())));
}

void DrawShape(sf::RenderTarget& rt, const Shape& s) {
    const FloatRect& r = s.GetRect();
    sf::RectangleShape rect(sf::Vector2f(r.Width(), r.Height()));
    // For example, rect left 100, top 50 with centre (0,0) gives origin (-100,-50), so the
    // rectangle's corner lands 100,50 from the position.
    Vec2f c = s.GetCenter();
    // The rectangle's corners are in local coordinates; fold its offset into the origin.
    Place(rect, s.GetPosition(), s.GetRotation(), s.GetScale(), Vec2f{c.x - r.left, c.y - r.top});
    const Color m = s.GetColor();
    auto tinted = [&m](Color f) {
        // Each channel is the product over 255: fill 200 with colour 128 gives 100; the default
        // white colour leaves the fill unchanged.
        return sf::Color(f.r * m.r / 255, f.g * m.g / 255, f.b * m.b / 255, f.a * m.a / 255);
    };
    rect.setFillColor(tinted(s.GetFill()));
    // An outline of 0 or less draws none.
    if (s.GetOutline() > 0.f) {
        // Inside the edges, so the shape covers exactly its rectangle.
        rect.setOutlineThickness(-s.GetOutline());
        rect.setOutlineColor(tinted(s.GetOutlineColor()));
    }
    rt.draw(rect, sf::RenderStates(ToSfBlend(s.GetBlendMode())));
}

sf::View ToSfView(const View& v) {
    const FloatRect& r = v.GetRect();
    return sf::View(sf::FloatRect(r.left, r.top, r.Width(), r.Height()));
}

}  // namespace platform_detail

FloatRect Text::GetInkBounds() const {
    if (!font_ || font_->Empty()) return GetRect();
    const sf::FloatRect b = platform_detail::ToSfText(*this).getGlobalBounds();
    // SFML gives left, top, width and height; the game's rect wants corners.
    return {b.left, b.top, b.left + b.width, b.top + b.height};
}
