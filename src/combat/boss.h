#pragma once
// Bosses and their parts. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct Bpart {
    bool alive = false;
    Sprite sprite;
};

struct boss {
    bool alive = false;
};

