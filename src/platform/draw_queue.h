#pragma once
// Platform internals: a real target records what is drawn and plays it to SFML at a display or a capture, so
// that sprites which cannot show are never rasterised: those wholly under a later opaque sprite or box, those
// before a clear and those off the target. The rest is drawn in the order given, consecutive sprites sharing a
// texture and a blend mode as one vertex array. The pixels are those of drawing every sprite on its own.
#include <cstdint>
#include <vector>

#include <SFML/Graphics.hpp>

#include "platform/shape.h"
#include "platform/text.h"

class Sprite;

namespace platform_detail {

// Pixels of a target, by their edges.
struct DrawQueueBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return !(left < right && top < bottom); }
};

class DrawQueue {
public:
    void Add(sf::RenderTarget& rt, const Sprite& s);
    void Add(const Text& t);
    void Add(sf::RenderTarget& rt, const Shape& s);
    void SetView(const sf::View& v);
    void Clear(sf::Color c);
    // Draws everything recorded so far, then forgets it.
    void Play(sf::RenderTarget& rt);

private:
    using Box = DrawQueueBox;
    struct Quad {
        const sf::Texture* texture;
        sf::BlendMode blend;
        sf::Vertex corner[4];  // in the order of a triangle strip
        Box reach;             // every pixel it may touch (empty when it lies off the target)
        Box solid;             // pixels it certainly covers with opaque colour (empty when none)
        Box clip;              // when not empty, the only pixels of it that can show
    };
    struct ShapeStep {
        Shape shape;
        Box solid;
    };
    enum class Kind : std::uint8_t { Sprite, Text, Shape, View, Clear };
    struct Step {
        Kind kind;
        std::uint32_t index;
    };

    const sf::View& CurrentView(const sf::RenderTarget& rt) const { return hasView_ ? view_ : rt.getView(); }
    // The target pixels of the four corners of `box`, placed by `m` and seen through the current view.
    Box PixelBounds(const sf::RenderTarget& rt, const sf::Transform& m, float w, float h) const;
    static Box Uncovered(Box b, const std::vector<Box>& solids);
    static void DrawClipped(sf::RenderTarget& rt, const Quad& q);
    void FlushBatch(sf::RenderTarget& rt);

    std::vector<Step> steps_;
    std::vector<Quad> quads_;
    std::vector<Text> texts_;
    std::vector<ShapeStep> shapes_;
    std::vector<sf::View> views_;
    std::vector<sf::Color> clears_;
    sf::View view_;
    bool hasView_ = false;

    // The batch being built while playing.
    std::vector<sf::Vertex> vertices_;
    const sf::Texture* texture_ = nullptr;
    sf::BlendMode blend_;
};

}  // namespace platform_detail
