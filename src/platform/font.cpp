/*
 * Loads into a new font object. Success replaces the held font; failure leaves none held.
 */
#include <SFML/Graphics/Font.hpp>

#include "platform/text.h"

Font::Font() = default;
Font::~Font() = default;

bool Font::LoadFromFile(const std::string& path) {
    auto f = std::make_unique<sf::Font>();
    if (!f->loadFromFile(path)) {
        font_.reset();
        return false;
    }
    font_ = std::move(f);
    return true;
}
