#pragma once
// An image held as CPU pixels; its GPU texture is made the first time it is drawn to a real target.
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "platform/types.h"

namespace sf { class Texture; class Image; }

class Image {
public:
    Image();
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Returns false and leaves the image empty when the file is missing or unreadable.
    bool LoadFromFile(const std::string& path);
    void Create(unsigned width, unsigned height, Color fill = Color(0, 0, 0, 255));
    // Every pixel exactly equal to `key` (RGBA) gets alpha `alpha`.
    void CreateMaskFromColor(Color key, std::uint8_t alpha = 0);
    void SetSmooth(bool smooth);
    bool IsSmooth() const { return smooth_; }
    void SetPixel(unsigned x, unsigned y, Color c);
    Color GetPixel(unsigned x, unsigned y) const;
    unsigned GetWidth() const { return width_; }
    unsigned GetHeight() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    bool SaveToFile(const std::string& path) const;

    // Platform internals: the texture for a real draw target (null when empty).
    const sf::Texture* Texture() const;
    // Platform internals: true when the next Texture() call puts new pixels into a texture already in use.
    bool TextureStale() const { return texture_ && textureDirty_; }
    // Platform internals: true when every pixel that drawing the sub-rectangle `r` can read is fully opaque
    // (with smoothing, the ring of pixels round it too). Remembered per rectangle until the pixels change.
    bool OpaqueIn(const IntRect& r) const;

private:
    std::vector<std::uint8_t> pixels_;  // RGBA
    unsigned width_ = 0, height_ = 0;
    bool smooth_ = true;
    mutable std::unique_ptr<sf::Texture> texture_;
    mutable bool textureDirty_ = true;
    mutable std::vector<std::pair<IntRect, bool>> opaque_;  // answers of OpaqueIn for these pixels
    void PixelsChanged() {
        textureDirty_ = true;
        opaque_.clear();
    }
};
