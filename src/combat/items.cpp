/*
 * Creates items in pool slots from a static look table and steps their animation. CreateItem
 * resets layer, radius and vx, then takes the picture, pick-up radius, value and layer from the
 * table. Every item starts rising with vy -4, under a gravity that grows with xRANK.
 */
#include "combat/item.h"

#include "combat/pools.h"
#include "core/assets.h"
#include "core/globals.h"
#include "platform/image.h"

namespace {
// Ordinary medals and ground medals share a picture and differ only in layer: 1 for the former, 0
// for the latter.
struct ItemLook {
    int type;
    const Image* image;
    int frameW, frameH;
    float centreX, centreY;
    float radius;
    int layer;
};

// Value is by type: medals carry the current medal level.
int ItemValue(int type) {
    switch (type) {
        case ITEM_MEDAL:
        // MEDALVALUE is read when the item is created, so a later change leaves medals already on
        // the field at their old value.
        case ITEM_GROUND_MEDAL: return MEDALVALUE;
        case ITEM_BOMB_FRAGMENT: return 10;
        case ITEM_EXTEND: return 1000;
    }
    return 0;
}

const ItemLook* FindLook(int type) {
    static const ItemLook kLooks[] = {
        {ITEM_MEDAL, &MedalIMG, 64, 64, 36, 36, 60, 1},
        {ITEM_BOMB_FRAGMENT, &Bomb_FRAG_MAPIMG, 36, 36, 18, 18, 60, 0},
        {ITEM_EXTEND, &extenditemIMG, 92, 58, 46, 29, 65, 1},
        {ITEM_GROUND_MEDAL, &MedalIMG, 64, 64, 36, 36, 60, 0},
    };
    for (const ItemLook& l : kLooks)
        if (l.type == type) return &l;
    return nullptr;
}
}  // namespace

void CreateItem(int x, int y, int type) {
    ItemClass& it = Item[PoolTake(aITEM, ITEM_LIMIT)];
    it.layer = 0;
    it.radius = 30.0;
    it.vx = 0;
    if (const ItemLook* look = FindLook(type)) {
        it.sprite.SetImage(*look->image);
        it.sprite.SetSubRect({0, 0, look->frameW, look->frameH});
        it.frameW = look->frameW;
        it.frameH = look->frameH;
        it.radius = look->radius;
        it.value = ItemValue(type);
        it.sprite.SetCenter(look->centreX, look->centreY);
        it.sprite.SetScale(1, 1);
        it.layer = look->layer;
    }
    it.alive = true;
    it.sprite.SetPosition(float(x), float(y));
    it.type = type;
    it.frame = 1;
    it.vy = -4.0;
    it.gravity = static_cast<float>(xRANK / 10 + 0.1);
}

// frame runs from first to last - 1 and then wraps: from frame 1, Animate(1, 5) shows 2, 3, 4, 1.
// Cell n spans x from n * frameW to (n + 1) * frameW.
void ItemClass::Animate(int first, int last) {
    frame += 1;
    if (frame >= last || frame < first) frame = first;
    sprite.SetSubRect({frame * frameW, 0, (frame + 1) * frameW, frameH});
}
