#pragma once
// Particles and emitters. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct ParticleClass {
    bool alive = false;
    Sprite sprite;
};

struct EmitterClass {
    bool alive = false;
};

