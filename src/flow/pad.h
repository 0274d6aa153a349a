#pragma once
// The joystick as the game reads it: directions from the axes or the hat, by the pad options.
#include "platform/input.h"

struct PadDirections {
    bool up = false, down = false, left = false, right = false;
};

// The hat's angle in degrees, clockwise from up, or -1 when it is centred.
float PadHatAngle(const InputSource& in, int joystick);
// Directions of joystick `PadNumber`: from the hat when `POVenabled`, else from the axes (strict thresholds).
PadDirections ReadPadDirections(const InputSource& in);
