#include "platform/image.h"
#include "platform/sfml_draw.h"
#include "platform/sprite_batch.h"
#include "platform/target.h"

struct OffscreenTarget::Impl {
    sf::RenderTexture rt;
    platform_detail::SpriteBatch batch;
    bool batching = true;
    void Flush() { batch.Flush(rt); }
};

OffscreenTarget::OffscreenTarget(unsigned width, unsigned height) : impl_(std::make_unique<Impl>()) {
    impl_->rt.create(width, height);
    impl_->rt.clear(sf::Color::Black);
}

OffscreenTarget::~OffscreenTarget() = default;

void OffscreenTarget::Draw(const Sprite& s) {
    if (impl_->batching)
        impl_->batch.Add(impl_->rt, s);
    else
        platform_detail::DrawSprite(impl_->rt, s);
}
void OffscreenTarget::Draw(const Text& t) {
    impl_->Flush();
    platform_detail::DrawText(impl_->rt, t);
}
void OffscreenTarget::Draw(const Shape& s) {
    impl_->Flush();
    platform_detail::DrawShape(impl_->rt, s);
}
void OffscreenTarget::SetView(const View& v) {
    impl_->Flush();
    impl_->rt.setView(platform_detail::ToSfView(v));
}
void OffscreenTarget::Clear(Color c) {
    impl_->Flush();
    impl_->rt.clear(platform_detail::ToSf(c));
}
void OffscreenTarget::SetSpriteBatching(bool on) {
    impl_->Flush();
    impl_->batching = on;
}

void OffscreenTarget::Capture(Image& out) {
    impl_->Flush();
    impl_->rt.display();
    sf::Image img = impl_->rt.getTexture().copyToImage();
    out.Create(img.getSize().x, img.getSize().y);
    for (unsigned y = 0; y < img.getSize().y; ++y)
        for (unsigned x = 0; x < img.getSize().x; ++x) {
            sf::Color c = img.getPixel(x, y);
            out.SetPixel(x, y, Color(c.r, c.g, c.b, c.a));
        }
}
