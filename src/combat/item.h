#pragma once
// Items: medals, bomb fragments and the like. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct ItemClass {
    bool alive = false;
    Sprite sprite;
};

