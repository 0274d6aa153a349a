#pragma once
// The bomb and the beam lasers. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct LaserClass {
    bool alive = false;
};

struct cBOMB {
    bool alive = false;
};

