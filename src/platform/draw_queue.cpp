#include "platform/draw_queue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SFML/OpenGL.hpp>

#include "platform/image.h"
#include "platform/sfml_draw.h"
#include "platform/sprite.h"

namespace platform_detail {

namespace {
// Rasterisation decides pixel by pixel centre: a margin of one pixel keeps the bounds on the safe side.
constexpr float kMargin = 1;
// Small opaque pieces hide little; the list of hiding boxes stays short.
constexpr float kMinSolidArea = 1024;
constexpr std::size_t kMaxSolids = 32;
// Below this many pixels a partly hidden sprite is drawn whole, in its batch.
constexpr float kMinClipArea = 4096;

float Area(const DrawQueueBox& b) { return (b.right - b.left) * (b.bottom - b.top); }

bool Replaces(const sf::BlendMode& b) { return b == sf::BlendAlpha || b == sf::BlendNone; }
}  // namespace

DrawQueue::Box DrawQueue::PixelBounds(const sf::RenderTarget& rt, const sf::Transform& m, float w, float h) const {
    const sf::View& view = CurrentView(rt);
    const sf::Transform& toClip = view.getTransform();
    const sf::IntRect port = rt.getViewport(view);
    const sf::Vector2f local[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (const sf::Vector2f& p : local) {
        const sf::Vector2f c = toClip.transformPoint(m.transformPoint(p));
        const float x = (c.x + 1) / 2 * float(port.width) + float(port.left);
        const float y = (1 - c.y) / 2 * float(port.height) + float(port.top);
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
    }
    return b;
}

void DrawQueue::Add(sf::RenderTarget& rt, const Sprite& s) {
    const Image* img = s.GetImage();
    if (!img) return;
    // New pixels for a texture that recorded sprites still use: those must be drawn with the old ones.
    if (img->TextureStale()) Play(rt);
    const sf::Texture* tex = img->Texture();
    if (!tex) return;

    // The same corners, texture coordinates and transform as a single sf::Sprite, so the pixels come out the same.
    const IntRect& r = s.GetSubRect();
    int l = r.left, t = r.top, w = r.Width(), h = r.Height();
    if (s.IsFlippedX()) { l += w; w = -w; }
    if (s.IsFlippedY()) { t += h; h = -h; }
    const float width = static_cast<float>(std::abs(w));
    const float height = static_cast<float>(std::abs(h));
    const float left = static_cast<float>(l), right = left + w;
    const float top = static_cast<float>(t), bottom = top + h;

    sf::Transformable place;
    PlaceTransformable(place, s);
    const sf::Transform& m = place.getTransform();
    const sf::Color c = ToSf(s.GetColor());
    Quad q{tex,
           ToSfBlend(s.GetBlendMode()),
           {sf::Vertex(m.transformPoint(0, 0), c, sf::Vector2f(left, top)),
            sf::Vertex(m.transformPoint(0, height), c, sf::Vector2f(left, bottom)),
            sf::Vertex(m.transformPoint(width, 0), c, sf::Vector2f(right, top)),
            sf::Vertex(m.transformPoint(width, height), c, sf::Vector2f(right, bottom))},
           {},
           {},
           {}};

    const Box px = PixelBounds(rt, m, width, height);
    const sf::Vector2u size = rt.getSize();
    q.reach = {std::max(0.f, px.left - kMargin), std::max(0.f, px.top - kMargin),
               std::min(float(size.x), px.right + kMargin), std::min(float(size.y), px.bottom + kMargin)};
    // Unturned, fully opaque and replacing what is under it: nothing drawn before shows through.
    const bool opaque = s.GetRotation() == 0.f && c.a == 255 && Replaces(q.blend) &&
                        (q.blend == sf::BlendNone || img->OpaqueIn(r));
    if (opaque) q.solid = {px.left + kMargin, px.top + kMargin, px.right - kMargin, px.bottom - kMargin};

    steps_.push_back({Kind::Sprite, std::uint32_t(quads_.size())});
    quads_.push_back(q);
}

void DrawQueue::Add(const Text& t) {
    steps_.push_back({Kind::Text, std::uint32_t(texts_.size())});
    texts_.push_back(t);
}

void DrawQueue::Add(sf::RenderTarget& rt, const Shape& s) {
    ShapeStep step{s, {}};
    const Color f = s.GetFill(), m = s.GetColor();
    const bool opaqueEdge = s.GetOutline() <= 0.f || s.GetOutlineColor().a == 255;
    if (s.GetRotation() == 0.f && f.a == 255 && m.a == 255 && opaqueEdge && Replaces(ToSfBlend(s.GetBlendMode()))) {
        // The rectangle as DrawShape places it.
        const FloatRect& r = s.GetRect();
        const Vec2f c = s.GetCenter();
        sf::Transformable place;
        place.setOrigin(c.x - r.left, c.y - r.top);
        place.setPosition(s.GetPosition().x, s.GetPosition().y);
        place.setScale(s.GetScale().x, s.GetScale().y);
        const Box px = PixelBounds(rt, place.getTransform(), r.Width(), r.Height());
        step.solid = {px.left + kMargin, px.top + kMargin, px.right - kMargin, px.bottom - kMargin};
    }
    steps_.push_back({Kind::Shape, std::uint32_t(shapes_.size())});
    shapes_.push_back(step);
}

void DrawQueue::SetView(const sf::View& v) {
    steps_.push_back({Kind::View, std::uint32_t(views_.size())});
    views_.push_back(v);
    view_ = v;
    hasView_ = true;
}

void DrawQueue::Clear(sf::Color c) {
    steps_.push_back({Kind::Clear, std::uint32_t(clears_.size())});
    clears_.push_back(c);
}

// The part of `b` outside every one of `solids`, as the box round what is left: empty when all of it is
// hidden; `b` itself when too ragged to follow.
DrawQueue::Box DrawQueue::Uncovered(Box b, const std::vector<Box>& solids) {
    std::vector<Box> left{b}, next;
    for (const Box& s : solids) {
        next.clear();
        for (const Box& p : left) {
            if (p.right <= s.left || s.right <= p.left || p.bottom <= s.top || s.bottom <= p.top) {
                next.push_back(p);
                continue;
            }
            // The parts of p outside s: above, below, then left and right of it in the band between.
            if (p.top < s.top) next.push_back({p.left, p.top, p.right, s.top});
            if (s.bottom < p.bottom) next.push_back({p.left, s.bottom, p.right, p.bottom});
            const float top = std::max(p.top, s.top), bottom = std::min(p.bottom, s.bottom);
            if (p.left < s.left) next.push_back({p.left, top, s.left, bottom});
            if (s.right < p.right) next.push_back({s.right, top, p.right, bottom});
        }
        left.swap(next);
        if (left.empty()) return {};
        if (left.size() > 64) return b;
    }
    Box round{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Box& p : left) {
        round.left = std::min(round.left, p.left);
        round.top = std::min(round.top, p.top);
        round.right = std::max(round.right, p.right);
        round.bottom = std::max(round.bottom, p.bottom);
    }
    return round;
}

void DrawQueue::FlushBatch(sf::RenderTarget& rt) {
    if (vertices_.empty()) return;
    sf::RenderStates states(blend_);
    states.texture = texture_;
    rt.draw(vertices_.data(), vertices_.size(), sf::Triangles, states);
    vertices_.clear();
}

// The quad with the pixels outside its clip box left alone: every one of them is hidden by what comes later.
void DrawQueue::DrawClipped(sf::RenderTarget& rt, const Quad& q) {
    const sf::Vector2u size = rt.getSize();
    const GLint x = GLint(std::floor(q.clip.left)), right = GLint(std::ceil(q.clip.right));
    const GLint top = GLint(std::floor(q.clip.top)), bottom = GLint(std::ceil(q.clip.bottom));
    const sf::Vertex strip[6] = {q.corner[0], q.corner[1], q.corner[2], q.corner[1], q.corner[2], q.corner[3]};
    sf::RenderStates states(q.blend);
    states.texture = q.texture;
    if (!rt.setActive(true)) return;
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom.
    glScissor(x, GLint(size.y) - bottom, right - x, bottom - top);
    rt.draw(strip, 6, sf::Triangles, states);
    glDisable(GL_SCISSOR_TEST);
}

void DrawQueue::Play(sf::RenderTarget& rt) {
    // Back to front: which sprites are hidden by what is drawn after them.
    std::vector<Box> solids;
    std::vector<char> shown(quads_.size(), 0);
    bool cleared = false;
    auto addSolid = [&solids](const Box& b) {
        if (b.Empty() || (b.right - b.left) * (b.bottom - b.top) < kMinSolidArea) return;
        if (solids.size() < kMaxSolids) solids.push_back(b);
    };
    for (std::size_t k = steps_.size(); k-- > 0;) {
        const Step& st = steps_[k];
        if (st.kind == Kind::Clear) cleared = true;
        if (cleared) continue;
        if (st.kind == Kind::Shape) addSolid(shapes_[st.index].solid);
        if (st.kind != Kind::Sprite) continue;
        Quad& q = quads_[st.index];
        if (q.reach.Empty()) continue;
        const Box open = Uncovered(q.reach, solids);
        if (open.Empty()) continue;
        shown[st.index] = 1;
        // A big picture mostly hidden (a backdrop under another) is cut to what can still show.
        if (Area(q.reach) >= kMinClipArea && Area(open) <= Area(q.reach) / 2) q.clip = open;
        addSolid(q.solid);
    }

    // Front to back: the drawing itself.
    for (const Step& st : steps_) {
        switch (st.kind) {
            case Kind::Sprite: {
                if (!shown[st.index]) break;
                const Quad& q = quads_[st.index];
                if (!q.clip.Empty()) {
                    FlushBatch(rt);
                    DrawClipped(rt, q);
                    break;
                }
                if (!vertices_.empty() && (q.texture != texture_ || !(q.blend == blend_))) FlushBatch(rt);
                texture_ = q.texture;
                blend_ = q.blend;
                // The two triangles of the sprite's strip, in the strip's order.
                vertices_.insert(vertices_.end(),
                                 {q.corner[0], q.corner[1], q.corner[2], q.corner[1], q.corner[2], q.corner[3]});
                break;
            }
            case Kind::Text:
                FlushBatch(rt);
                DrawText(rt, texts_[st.index]);
                break;
            case Kind::Shape:
                FlushBatch(rt);
                DrawShape(rt, shapes_[st.index].shape);
                break;
            case Kind::View:
                FlushBatch(rt);
                rt.setView(views_[st.index]);
                break;
            case Kind::Clear:
                FlushBatch(rt);
                rt.clear(clears_[st.index]);
                break;
        }
    }
    FlushBatch(rt);
    steps_.clear();
    quads_.clear();
    texts_.clear();
    shapes_.clear();
    views_.clear();
    clears_.clear();
    hasView_ = false;
}

}  // namespace platform_detail
