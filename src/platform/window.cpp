/*
 * Wraps an SFML render window as the game's draw target. As in the off-screen target, the batching
 * flag decides whether each draw is recorded in a queue or sent straight to SFML. Recreating,
 * closing, displaying, capturing and switching the mode first play the queue, so nothing pending
 * is lost or reordered. PollEvent turns SFML events into WindowEvent, mapping keys with FromSfKey
 * and tracking focus for HasFocus.
 */
#include "platform/window.h"

#include "platform/image.h"
#include "platform/sfml_draw.h"
#include "platform/draw_queue.h"

struct Window::Impl {
    sf::RenderWindow win;
    platform_detail::DrawQueue queue;
    bool batching = true;
    void Flush() { queue.Play(win); }
};

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() = default;

// Defined next to the key table in the input code.
Key FromSfKey(sf::Keyboard::Key k);

void Window::Create(unsigned width, unsigned height, const std::string& title, bool fullscreen, bool vsync) {
    // Pending drawing goes to the current window before create replaces it.
    impl_->Flush();
    // 24 depth bits, 8 stencil bits, no antialiasing.
    sf::ContextSettings ctx(24, 8, 0);
    sf::VideoMode mode(width, height, 32);
    sf::Uint32 style = sf::Style::Resize | sf::Style::Close | sf::Style::Titlebar;
    // A fullscreen mode the display cannot give falls back to a window.
    if (fullscreen && mode.isValid()) style = sf::Style::Fullscreen;
    impl_->win.create(mode, title, style, ctx);
    // True only when the fullscreen window actually opened.
    fullscreen_ = style == sf::Style::Fullscreen && impl_->win.isOpen();
    if (!impl_->win.isOpen() && style == sf::Style::Fullscreen)
        impl_->win.create(mode, title, sf::Style::Resize | sf::Style::Close | sf::Style::Titlebar, ctx);
    impl_->win.setVerticalSyncEnabled(vsync);
    // Without repeat, holding a key gives one KeyPressed until it is released.
    impl_->win.setKeyRepeatEnabled(false);
    // A new window counts as focused until a LostFocus event arrives.
    focus_ = true;
}

bool Window::IsOpen() const { return impl_->win.isOpen(); }
void Window::Close() {
    impl_->Flush();
    impl_->win.close();
}

bool Window::PollEvent(WindowEvent& ev) {
    sf::Event e;
    if (!impl_->win.pollEvent(e)) return false;
    // Reset for each event, so non-key events carry Key::Unknown.
    ev = WindowEvent{};
    switch (e.type) {
        case sf::Event::Closed: ev.type = WindowEvent::Closed; break;
        case sf::Event::KeyPressed: ev.type = WindowEvent::KeyPressed; ev.key = FromSfKey(e.key.code); break;
        case sf::Event::KeyReleased: ev.type = WindowEvent::KeyReleased; ev.key = FromSfKey(e.key.code); break;
        case sf::Event::LostFocus: ev.type = WindowEvent::LostFocus; focus_ = false; break;
        case sf::Event::GainedFocus: ev.type = WindowEvent::GainedFocus; focus_ = true; break;
        // Every other SFML event, such as a resize, is reported as Other.
        default: ev.type = WindowEvent::Other; break;
    }
    return true;
}

void Window::Display() {
    impl_->Flush();
    impl_->win.display();
}
void Window::SetSpriteBatching(bool on) {
    impl_->Flush();
    impl_->batching = on;
}
// Takes effect without flushing; pending drawing is untouched.
void Window::SetVerticalSync(bool on) { impl_->win.setVerticalSyncEnabled(on); }
void Window::Draw(const Sprite& s) {
    if (impl_->batching)
        impl_->queue.Add(impl_->win, s);
    else
        platform_detail::DrawSprite(impl_->win, s);
}
void Window::Draw(const Text& t) {
    if (impl_->batching)
        impl_->queue.Add(t);
    else
        platform_detail::DrawText(impl_->win, t);
}
void Window::Draw(const Shape& s) {
    if (impl_->batching)
        impl_->queue.Add(impl_->win, s);
    else
        platform_detail::DrawShape(impl_->win, s);
}
void Window::SetView(const View& v) {
    if (impl_->batching)
        impl_->queue.SetView(platform_detail::ToSfView(v));
    else
        impl_->win.setView(platform_detail::ToSfView(v));
}
void Window::Clear(Color c) {
    if (impl_->batching)
        impl_->queue.Clear(platform_detail::ToSf(c));
    else
        impl_->win.clear(platform_detail::ToSf(c));
}

void Window::Capture(Image& out) {
    impl_->Flush();
    sf::Texture tex;
    sf::Vector2u sz = impl_->win.getSize();
    tex.create(sz.x, sz.y);
    // Copies what the window currently holds, without displaying it first.
    tex.update(impl_->win);
    sf::Image img = tex.copyToImage();
    out.Create(sz.x, sz.y);
    for (unsigned y = 0; y < sz.y; ++y)
        for (unsigned x = 0; x < sz.x; ++x) {
            sf::Color c = img.getPixel(x, y);
            out.SetPixel(x, y, Color(c.r, c.g, c.b, c.a));
        }
}
