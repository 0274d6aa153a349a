#pragma once
// Ground structures (set on fire only by the bomb) and ground decals (ruins, craters, tracks).
#include <cstdint>

#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

inline constexpr int BOMBABLE_TESTBUILDING = 1;
inline constexpr int BOMBABLE_HANGAR = 2;
inline constexpr int BOMBABLE_BUILDING3 = 3;
inline constexpr int BOMBABLE_BUILDING4 = 4;
inline constexpr int BOMBABLE_PIPE = 5;
inline constexpr int BOMBABLE_STAGE6_PIPE = 7;

inline constexpr int SMOLDER_TESTBUILDING_RUINED = 3;
inline constexpr int SMOLDER_BUILDING4_DEST = 4;
inline constexpr int SMOLDER_CRATER6 = 6;
inline constexpr int SMOLDER_CRATER8 = 8;
inline constexpr int SMOLDER_BUILDING3_DEST = 12;
inline constexpr int SMOLDER_TANK_TRACKS = 14;

struct BombableClass {
    std::uint8_t destructible = 0;  // 0: the bomb's fire does nothing to it
    Sprite sprite;                  // its position is the structure's position
    float x = 0.0;
    int alive = 0;
    int type = 0;
    int burning = 0;
    std::uint8_t boxTest = 0;  // the bomb test also checks the whole box
    int frameW = 0, frameH = 0;
    int burnTime = 0;  // frames a burning structure lasts
};

struct SmolderClass {
    Sprite sprite;  // stands at x - ViewOffSetX: decals are drawn with the unshifted background
    float x = 0.0;  // ground x
    int alive = 0;
    float age = 0.0;
    int type = 0;
};

// Places a structure of `type` centred on (x, y) in the next Bomb_target slot.
void CreateBombable(int x, int y, int type);
// Scrolls the structures, lets the running bomb set them on fire, burns and destroys them.
void update_buildings();
// Leaves a decal of `type` centred on (x, y) in the next Smolder slot.
void CreateSmolder(int x, int y, int type);
