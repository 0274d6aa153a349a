#pragma once
// Input devices: the real keyboard and joystick, or a scripted sequence for tests and replays.
#include <cstdint>
#include <vector>

enum class Key { Unknown, Up, Down, Left, Right, Z, X, P, Escape, LShift, LControl, Return, Space, Num1, Num2, Num3, Count };

enum class JoyAxis { X, Y, PovX, PovY };

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual bool IsKeyDown(Key k) const = 0;
    // Joysticks outside 0..7 and buttons outside 0..31 read as not pressed / centred.
    virtual bool IsJoystickButtonDown(int joystick, int button) const = 0;
    virtual float GetJoystickAxis(int joystick, JoyAxis axis) const = 0;
    virtual bool HasJoystickAxis(int joystick, JoyAxis axis) const = 0;
};

// Reads the real devices (needs a display). Keys count only while `focused` says so.
class DeviceInput final : public InputSource {
public:
    explicit DeviceInput(const bool* focused = nullptr) : focused_(focused) {}
    bool IsKeyDown(Key k) const override;
    bool IsJoystickButtonDown(int joystick, int button) const override;
    float GetJoystickAxis(int joystick, JoyAxis axis) const override;
    bool HasJoystickAxis(int joystick, JoyAxis axis) const override;
    static void Update();  // refreshes joystick state when no window polls events

private:
    const bool* focused_;
};

// Keys set by hand (tests, scripted runs); no joystick.
class ScriptedInput final : public InputSource {
public:
    void Set(Key k, bool down) { keys_[static_cast<int>(k)] = down; }
    void ReleaseAll() { for (bool& b : keys_) b = false; }
    bool IsKeyDown(Key k) const override { return keys_[static_cast<int>(k)]; }
    bool IsJoystickButtonDown(int, int) const override { return false; }
    float GetJoystickAxis(int, JoyAxis) const override { return 0.f; }
    bool HasJoystickAxis(int, JoyAxis) const override { return false; }

private:
    bool keys_[static_cast<int>(Key::Count)] = {};
};
