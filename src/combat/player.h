#pragma once
// The player's ship and its shots. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct fbullet {
    bool alive = false;
    Sprite sprite;
};

struct PlayerClass {
    bool alive = false;
    Sprite sprite;
};

