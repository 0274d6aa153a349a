#pragma once
// Ground structures and ruins. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct BombableClass {
    bool alive = false;
    Sprite sprite;
};

struct SmolderClass {
    bool alive = false;
    Sprite sprite;
};

