#pragma once
// The stage background record. (record fields are completed by the code that owns them)
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

struct Map {
    int clock = 0;
};

