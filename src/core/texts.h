#pragma once
// Menu texts and rising flying texts. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct FlyTextClass {
    bool alive = false;
    Shape shape;
    Text text;
};

struct MenuTextClass {
    bool alive = false;
    Text text;
};

