/*
 * Reads the real keyboard and joysticks through SFML. kSfKeys maps each Key, by its position in
 * the enum, to an SFML key, and FromSfKey reads the same table the other way for window events.
 * Key reads are gated by an optional focus flag. Joystick reads check the indices first and answer
 * not pressed, 0 or false outside the range.
 */
#include "platform/input.h"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace {
constexpr sf::Keyboard::Key kSfKeys[] = {
    sf::Keyboard::Unknown, sf::Keyboard::Up,    sf::Keyboard::Down,   sf::Keyboard::Left,
    sf::Keyboard::Right,   sf::Keyboard::Z,     sf::Keyboard::X,      sf::Keyboard::P,
    sf::Keyboard::Escape,  sf::Keyboard::LShift, sf::Keyboard::LControl, sf::Keyboard::Enter,
    sf::Keyboard::Space,   sf::Keyboard::Num1,  sf::Keyboard::Num2,   sf::Keyboard::Num3,
};
// Keeps the table in step with Key: a new enumerator without an entry stops the build.
static_assert(sizeof(kSfKeys) / sizeof(kSfKeys[0]) == static_cast<int>(Key::Count));

bool ValidJoystick(int j) { return j >= 0 && j < 8 && j < int(sf::Joystick::Count); }
}  // namespace

// Starts at 1 so the Unknown entry is never matched; any SFML key not in the table, such as A,
// gives Key::Unknown.
Key FromSfKey(sf::Keyboard::Key k) {
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (kSfKeys[i] == k) return static_cast<Key>(i);
    return Key::Unknown;
}

bool DeviceInput::IsKeyDown(Key k) const {
    // A null flag means keys are read whatever the focus.
    if (focused_ && !*focused_) return false;
    if (k == Key::Unknown || k == Key::Count) return false;
    return sf::Keyboard::isKeyPressed(kSfKeys[static_cast<int>(k)]);
}

bool DeviceInput::IsJoystickButtonDown(int joystick, int button) const {
    if (!ValidJoystick(joystick) || button < 0 || button > 31 || button >= int(sf::Joystick::ButtonCount)) return false;
    return sf::Joystick::isButtonPressed(unsigned(joystick), unsigned(button));
}

namespace {
sf::Joystick::Axis ToSf(JoyAxis a) {
    switch (a) {
        case JoyAxis::X: return sf::Joystick::X;
        case JoyAxis::Y: return sf::Joystick::Y;
        case JoyAxis::PovX: return sf::Joystick::PovX;
        case JoyAxis::PovY: return sf::Joystick::PovY;
    }
    // A JoyAxis value outside the four enumerators reads the X axis.
    return sf::Joystick::X;
}
}  // namespace

float DeviceInput::GetJoystickAxis(int joystick, JoyAxis axis) const {
    if (!ValidJoystick(joystick)) return 0.f;
    return sf::Joystick::getAxisPosition(unsigned(joystick), ToSf(axis));
}

bool DeviceInput::HasJoystickAxis(int joystick, JoyAxis axis) const {
    if (!ValidJoystick(joystick)) return false;
    return sf::Joystick::hasAxis(unsigned(joystick), ToSf(axis));
}

void DeviceInput::Update() { sf::Joystick::update(); }
