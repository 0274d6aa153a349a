/*
 * Turns joystick input into the four direction flags. They come from the hat when POVenabled is
 * set, and from the main stick otherwise. The last reading is kept in POVdir.
 */
#include "flow/pad.h"

#include <cmath>

#include "core/globals.h"

float PadHatAngle(const InputSource& in, int joystick) {
    float x = in.GetJoystickAxis(joystick, JoyAxis::PovX);
    float y = in.GetJoystickAxis(joystick, JoyAxis::PovY);
    // The hat counts as centred when both axes are below 50 in size.
    if (std::fabs(x) < 50 && std::fabs(y) < 50) return -1;
    // Up is negative on the vertical hat axis, as on the stick.
    float deg = float(std::atan2(double(x), double(-y)) * 180.0 / 3.14159265358979);
    if (deg < 0) deg += 360;
    // Rounded to the nearest degree; 359.6 rounds to 360 and wraps to 0.
    return float(int(deg + 0.5) % 360);
}

PadDirections ReadPadDirections(const InputSource& in) {
    PadDirections d;
    if (POVenabled) {
        POVdir = PadHatAngle(in, PadNumber);
        if (POVdir != -1) {
            // Each direction covers a 120-degree arc, so a diagonal such as 45 sets both up and
            // right.
            if (POVdir >= 30 && POVdir <= 150) d.right = true;
            if (POVdir >= 210 && POVdir <= 330) d.left = true;
            if (POVdir <= 60 || POVdir >= 300) d.up = true;
            if (POVdir >= 120 && POVdir <= 240) d.down = true;
        }
    } else {
        float x = in.GetJoystickAxis(PadNumber, JoyAxis::X);
        float y = in.GetJoystickAxis(PadNumber, JoyAxis::Y);
        // In this branch POVdir holds the raw X axis, not an angle.
        POVdir = x;
        if (x < -PadPrecision) d.left = true;
        if (x > PadPrecision) d.right = true;
        if (y < -PadPrecision) d.up = true;
        if (y > PadPrecision) d.down = true;
    }
    return d;
}
