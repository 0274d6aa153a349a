#pragma once
// The enemy record. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct enemy {
    bool alive = false;
    Sprite sprite;
    Sprite sprite2;
};

