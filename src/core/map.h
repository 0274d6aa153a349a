#pragma once
// The stage background: a scrolling stack of picture tiles with two slower parallax layers behind it.
#include "platform/sprite.h"

struct TileClass {
    Sprite sprite;
    bool visible = false;  // main layer only: drawn by the game frame
    bool used = false;     // main layer only: counts in the stack
    float y = 0.f;         // top edge relative to the layer's scroll position
};

inline constexpr int MAP_TILES = 18;
inline constexpr int MAP_LAYER_TILES = 5;

struct Map {
    TileClass tiles[MAP_TILES];            // main layer, tile 0 lowest
    TileClass midTiles[MAP_LAYER_TILES];   // middle layer: tiles 0..2 show TestBg
    TileClass farTiles[MAP_LAYER_TILES];   // far layer: tiles 0..2 show TestBg2
    float height = 0.f;                    // summed heights of the used main-layer tiles
    float scroll = 0.f;
    bool loop = false;
    float midScroll = 0.f;
    float farScroll = 0.f;
    float loopLength = 0.f;
    float scrollSpeed = 0.f;  // ground things drift down by it
    int clock = 0;            // stage clock: frames since the stage started

    // Chooses and stacks the main-layer tiles for a stage (numbers above 6 take the practice backdrop) and
    // clears the per-stage state. LOAD_STAGE of the same stage must have run.
    void init(float stage);
    // Gives the parallax layers their pictures and stacks them.
    void init_down(float unused);
};

// The running stage's background.
extern Map Stage;
