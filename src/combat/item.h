#pragma once
// Items: medals, bomb fragments and the extra life.
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

inline constexpr int ITEM_MEDAL = 1;
inline constexpr int ITEM_BOMB_FRAGMENT = 2;
inline constexpr int ITEM_EXTEND = 6;
inline constexpr int ITEM_GROUND_MEDAL = 11;

struct ItemClass {
    Sprite sprite;  // its position is the item's position
    int type = 0;
    float vy = 0.0;
    float vx = 0.0;
    float radius = 0.0;  // pick-up radius
    int frameW = 0, frameH = 0;
    int frame = 0;
    int value = 0;  // medal level 0..9, 10 for a fragment, 1000 for the extra life
    int layer = 0;  // 0: drawn under the enemies; 1: drawn after the player's shots
    bool alive = false;
    float gravity = 0.0;

    // One animation step among cells first..last of the top row.
    void Animate(int first, int last);
};

// Creates one item of `type` at (x, y) in the next Item slot.
void CreateItem(int x, int y, int type);
