#pragma once
// Platform internals: collects consecutive sprites that share a texture and a blend mode into one vertex
// array, so a frame of thousands of sprites costs a few hundred draw calls. The draw order is kept exactly:
// anything else drawn (text, shapes), a view change, a clear or a display first flushes what is pending.
#include <vector>

#include <SFML/Graphics.hpp>

class Sprite;

namespace platform_detail {

class SpriteBatch {
public:
    // Queues the sprite, flushing first when it cannot join the pending batch.
    void Add(sf::RenderTarget& rt, const Sprite& s);
    // Draws whatever is pending.
    void Flush(sf::RenderTarget& rt);

private:
    std::vector<sf::Vertex> vertices_;
    const sf::Texture* texture_ = nullptr;
    sf::BlendMode blend_;
};

}  // namespace platform_detail
