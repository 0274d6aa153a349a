#pragma once
// Platform internals: turns the game's drawables into SFML 2.5 drawables (only platform .cpp files include this).
#include <SFML/Graphics.hpp>
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/view.h"

namespace platform_detail {
void DrawSprite(sf::RenderTarget& rt, const Sprite& s);
void DrawText(sf::RenderTarget& rt, const Text& t);
void DrawShape(sf::RenderTarget& rt, const Shape& s);
sf::View ToSfView(const View& v);
sf::Color ToSf(Color c);
sf::BlendMode ToSfBlend(Blend b);
// Gives `t` the sprite's centre, position, rotation (turned to SFML's direction) and scale.
void PlaceTransformable(sf::Transformable& t, const Sprite& s);
}  // namespace platform_detail
