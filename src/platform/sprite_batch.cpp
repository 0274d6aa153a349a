/*
 * Gathers sprites as textured triangles in one vertex array. The array is drawn in a single call
 * whenever the texture or blend mode changes or the owner flushes.
 */
#include "platform/sprite_batch.h"

#include <cstdlib>

#include "platform/image.h"
#include "platform/sfml_draw.h"

namespace platform_detail {

void SpriteBatch::Add(sf::RenderTarget& rt, const Sprite& s) {
    const Image* img = s.GetImage();
    // Sprites with nothing to show add nothing and leave the pending batch alone.
    if (!img) return;
    const sf::Texture* tex = img->Texture();
    if (!tex) return;
    const sf::BlendMode blend = ToSfBlend(s.GetBlendMode());
    // A different texture or blend mode cannot share the pending draw call, so that batch goes out
    // first.
    if (!vertices_.empty() && (tex != texture_ || !(blend == blend_))) Flush(rt);
    texture_ = tex;
    blend_ = blend;

    // The same corners, texture coordinates and transform as a single sf::Sprite, so the pixels come out the same.
    const IntRect& r = s.GetSubRect();
    int l = r.left, t = r.top, w = r.Width(), h = r.Height();
    if (s.IsFlippedX()) { l += w; w = -w; }
    if (s.IsFlippedY()) { t += h; h = -h; }
    // The quad is built from 0 to the unsigned size, while flips swap the texture coordinates:
    // flipped X on 10..42 gives left 42, right 10.
    const float width = static_cast<float>(std::abs(w));
    const float height = static_cast<float>(std::abs(h));
    const float left = static_cast<float>(l), right = left + w;
    const float top = static_cast<float>(t), bottom = top + h;

    sf::Transformable place;
    PlaceTransformable(place, s);
    const sf::Transform& m = place.getTransform();
    const sf::Color c = ToSf(s.GetColor());
    const sf::Vertex v0(m.transformPoint(0, 0), c, sf::Vector2f(left, top));
    const sf::Vertex v1(m.transformPoint(0, height), c, sf::Vector2f(left, bottom));
    const sf::Vertex v2(m.transformPoint(width, 0), c, sf::Vector2f(right, top));
    const sf::Vertex v3(m.transformPoint(width, height), c, sf::Vector2f(right, bottom));
    // The two triangles of the sprite's strip, in the strip's order.
    vertices_.insert(vertices_.end(), {v0, v1, v2, v1, v2, v3});
}

void SpriteBatch::Flush(sf::RenderTarget& rt) {
    if (vertices_.empty()) return;
    sf::RenderStates states(blend_);
    states.texture = texture_;
    rt.draw(vertices_.data(), vertices_.size(), sf::Triangles, states);
    // Clearing keeps the vector's capacity, so later frames reuse the allocation.
    vertices_.clear();
}

}  // namespace platform_detail
