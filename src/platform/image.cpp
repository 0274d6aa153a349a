/*
 * Holds an image as RGBA bytes on the CPU, four per pixel, row after row. Two caches are derived
 * from those bytes: a GPU texture rebuilt lazily by Texture(), and a short list of per-rectangle
 * opacity answers for OpaqueIn. Each method that changes pixels calls PixelsChanged, which marks
 * the texture stale and empties that list.
 */
#include "platform/image.h"

#include <SFML/Graphics.hpp>
#include <algorithm>
#include <cstring>

Image::Image() = default;
Image::~Image() = default;

bool Image::LoadFromFile(const std::string& path) {
    sf::Image img;
    if (!img.loadFromFile(path)) {
        pixels_.clear();
        width_ = height_ = 0;
        // A failed load still counts as a change, so an old texture and old opacity answers are
        // not reused for the now empty image.
        PixelsChanged();
        return false;
    }
    width_ = img.getSize().x;
    height_ = img.getSize().y;
    // Copies width × height × 4 bytes: a 64×32 image gives 8192.
    pixels_.assign(img.getPixelsPtr(), img.getPixelsPtr() + std::size_t(width_) * height_ * 4);
    PixelsChanged();
    return true;
}

void Image::Create(unsigned width, unsigned height, Color fill) {
    width_ = width;
    height_ = height;
    pixels_.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
    PixelsChanged();
}

void Image::CreateMaskFromColor(Color key, std::uint8_t alpha) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        // All four channels must match the key, alpha included.
        if (pixels_[i] == key.r && pixels_[i + 1] == key.g && pixels_[i + 2] == key.b && pixels_[i + 3] == key.a)
            pixels_[i + 3] = alpha;
    }
    PixelsChanged();
}

void Image::SetSmooth(bool smooth) {
    // Smoothing widens the pixels OpaqueIn reads by one, so remembered answers no longer hold. The
    // texture only changes its filter.
    if (smooth != smooth_) opaque_.clear();
    smooth_ = smooth;
    if (texture_) texture_->setSmooth(smooth);
}

void Image::SetPixel(unsigned x, unsigned y, Color c) {
    // Writes outside the image are ignored; reads there give transparent black.
    if (x >= width_ || y >= height_) return;
    std::size_t i = (std::size_t(y) * width_ + x) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
    PixelsChanged();
}

Color Image::GetPixel(unsigned x, unsigned y) const {
    if (x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    std::size_t i = (std::size_t(y) * width_ + x) * 4;
    return Color(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

bool Image::SaveToFile(const std::string& path) const {
    if (Empty()) return false;
    sf::Image img;
    img.create(width_, height_, pixels_.data());
    return img.saveToFile(path);
}

const sf::Texture* Image::Texture() const {
    // An empty image gives null, and no texture object is made.
    if (Empty()) return nullptr;
    if (!texture_) texture_ = std::make_unique<sf::Texture>();
    // Uploads only after a pixel change. textureDirty_ starts true, so the first call always
    // uploads.
    if (textureDirty_) {
        sf::Image img;
        img.create(width_, height_, pixels_.data());
        texture_->loadFromImage(img);
        texture_->setSmooth(smooth_);
        textureDirty_ = false;
    }
    return texture_.get();
}

bool Image::OpaqueIn(const IntRect& r) const {
    for (const auto& [rect, answer] : opaque_)
        if (rect == r) return answer;
    // A smoothed sample at the edge blends in the neighbouring pixel; the edge of the image repeats itself.
    const int grow = smooth_ ? 1 : 0;
    // The min and max calls let a flipped rectangle read the same pixels. With smoothing, r = {10,
    // 0, 2, 4} reads columns 1 to 10, clamped to the image.
    const int l = std::max(0, std::min(r.left, r.right) - grow);
    const int t = std::max(0, std::min(r.top, r.bottom) - grow);
    const int rr = std::min(int(width_), std::max(r.left, r.right) + grow);
    const int b = std::min(int(height_), std::max(r.top, r.bottom) + grow);
    // An empty or wholly off-image rectangle counts as not opaque.
    bool opaque = l < rr && t < b;
    for (int y = t; y < b && opaque; ++y)
        for (int x = l; x < rr; ++x)
            if (pixels_[(std::size_t(y) * width_ + x) * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    // A handful of rectangles per image are drawn over and over; keep the list short.
    if (opaque_.size() >= 16) opaque_.erase(opaque_.begin());
    opaque_.push_back({r, opaque});
    return opaque;
}
