#pragma once
// Enemy bullets and bullet emitters. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct bullet {
    bool alive = false;
    Sprite sprite;
};

struct BulletEmitterClass {
    bool alive = false;
};

