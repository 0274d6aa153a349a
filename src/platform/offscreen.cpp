/*
 * Draws into an SFML render texture. The batching flag decides, call by call, whether each draw is
 * recorded in a queue that Flush plays onto the texture or is sent to SFML at once. Capture plays
 * what is pending and reads the pixels back into an Image.
 */
#include "platform/image.h"
#include "platform/sfml_draw.h"
#include "platform/draw_queue.h"
#include "platform/target.h"

struct OffscreenTarget::Impl {
    sf::RenderTexture rt;
    platform_detail::DrawQueue queue;
    bool batching = true;
    void Flush() { queue.Play(rt); }
};

OffscreenTarget::OffscreenTarget(unsigned width, unsigned height) : impl_(std::make_unique<Impl>()) {
    impl_->rt.create(width, height);
    // Starts black, so a capture before any Clear reads black.
    impl_->rt.clear(sf::Color::Black);
}

OffscreenTarget::~OffscreenTarget() = default;

void OffscreenTarget::Draw(const Sprite& s) {
    if (impl_->batching)
        impl_->queue.Add(impl_->rt, s);
    else
        platform_detail::DrawSprite(impl_->rt, s);
}
void OffscreenTarget::Draw(const Text& t) {
    if (impl_->batching)
        impl_->queue.Add(t);
    else
        platform_detail::DrawText(impl_->rt, t);
}
void OffscreenTarget::Draw(const Shape& s) {
    if (impl_->batching)
        impl_->queue.Add(impl_->rt, s);
    else
        platform_detail::DrawShape(impl_->rt, s);
}
void OffscreenTarget::SetView(const View& v) {
    if (impl_->batching)
        impl_->queue.SetView(platform_detail::ToSfView(v));
    else
        impl_->rt.setView(platform_detail::ToSfView(v));
}
void OffscreenTarget::Clear(Color c) {
    if (impl_->batching)
        impl_->queue.Clear(platform_detail::ToSf(c));
    else
        impl_->rt.clear(platform_detail::ToSf(c));
}
void OffscreenTarget::SetSpriteBatching(bool on) {
    // Plays what was recorded before switching, so earlier drawing still lands before later direct
    // draws.
    impl_->Flush();
    impl_->batching = on;
}

void OffscreenTarget::Capture(Image& out) {
    impl_->Flush();
    // The texture's contents are only updated by display, so this must come before the copy.
    impl_->rt.display();
    sf::Image img = impl_->rt.getTexture().copyToImage();
    out.Create(img.getSize().x, img.getSize().y);
    for (unsigned y = 0; y < img.getSize().y; ++y)
        for (unsigned x = 0; x < img.getSize().x; ++x) {
            sf::Color c = img.getPixel(x, y);
            out.SetPixel(x, y, Color(c.r, c.g, c.b, c.a));
        }
}
