/*
 * Switches SFML's error stream between its own buffer and one that drops every byte.
 */
#include "platform/library_messages.h"

#include <SFML/System/Err.hpp>
#include <streambuf>

namespace {
// Swallows everything written to it.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};
}  // namespace

void SetLibraryMessages(bool on) {
    // Captured on the first call, so later calls can put it back.
    static std::streambuf* const library = sf::err().rdbuf();
    static Discard discard;
    sf::err().rdbuf(on ? library : &discard);
}
