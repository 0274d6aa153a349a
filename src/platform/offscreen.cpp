#include "platform/image.h"
#include "platform/sfml_draw.h"
#include "platform/target.h"

struct OffscreenTarget::Impl {
    sf::RenderTexture rt;
};

OffscreenTarget::OffscreenTarget(unsigned width, unsigned height) : impl_(std::make_unique<Impl>()) {
    impl_->rt.create(width, height);
    impl_->rt.clear(sf::Color::Black);
}

OffscreenTarget::~OffscreenTarget() = default;

void OffscreenTarget::Draw(const Sprite& s) { platform_detail::DrawSprite(impl_->rt, s); }
void OffscreenTarget::Draw(const Text& t) { platform_detail::DrawText(impl_->rt, t); }
void OffscreenTarget::Draw(const Shape& s) { platform_detail::DrawShape(impl_->rt, s); }
void OffscreenTarget::SetView(const View& v) { impl_->rt.setView(platform_detail::ToSfView(v)); }
void OffscreenTarget::Clear(Color c) { impl_->rt.clear(platform_detail::ToSf(c)); }

void OffscreenTarget::Capture(Image& out) {
    impl_->rt.display();
    sf::Image img = impl_->rt.getTexture().copyToImage();
    out.Create(img.getSize().x, img.getSize().y);
    for (unsigned y = 0; y < img.getSize().y; ++y)
        for (unsigned x = 0; x < img.getSize().x; ++x) {
            sf::Color c = img.getPixel(x, y);
            out.SetPixel(x, y, Color(c.r, c.g, c.b, c.a));
        }
}
