#include "core/map.h"

#include "core/assets.h"
#include "core/globals.h"

Map Stage;

namespace {
// Main-layer set-up of one stage row: which BG_IMG entry each tile shows, which tiles are drawn, and the scroll.
struct MainLayerRow {
    int pictures[MAP_TILES];  // BG_IMG index per tile; -1 ends the list
    int firstVisible;         // tiles firstVisible .. (count - 1) are drawn
    float scrollSpeed;
    bool loop;
    float scroll;
};

// Rows for stages 1..6, then the practice backdrop for every stage above 6.
const MainLayerRow kMainLayers[7] = {
    {{0, 1, 2, 3, 4, 5, 6, 6, 6, -1}, 0, 10.0f, false, 1024},
    {{0, 1, 2, 4, 5, -1}, 0, 1.0f, false, 600},  // entry 3 is loaded but not shown
    {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11, -1}, 0, 1.5f, true, 600},
    {{0, 0, 0, 0, -1}, 4, 30.0f, true, 600},  // only the parallax layers show
    {{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12, -1}, 1, 5.0f, false, 600},
    {{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}, 1, 1.0f, false, 600},
    {{0, 0, 0, 0, -1}, 0, 3.0f, true, 600},
};

// Row of a stage number: exact matches of 1.0 .. 6.0, everything above 6 the practice row.
const MainLayerRow* RowOf(float stage) {
    for (int k = 1; k <= 6; ++k)
        if (stage == float(k)) return &kMainLayers[k - 1];
    if (stage > 6.0f) return &kMainLayers[6];
    return nullptr;
}

// Stacks tiles upward: each tile's y is minus the running total of heights, truncated after each addition.
int Stack(TileClass* tiles, int count, bool onlyUsed) {
    int s = 0;
    for (int k = 0; k < count; ++k) {
        if (!onlyUsed || tiles[k].used) s = int(float(s) + tiles[k].sprite.GetSize().y);
        tiles[k].y = -float(s);
    }
    return s;
}
}  // namespace

void Map::init(float stage) {
    loop = true;
    CURRENT_STAGE = int(stage);
    STAGE_BOSS_KILLED = 0;
    STAGE_VAR1 = 0;
    STAGE_VAR4 = 0;
    STAGE_VAR5 = 0;
    STAGE_BIG_ENEMIES_SCREEN = 0;
    loopLength = 1024;
    for (TileClass& t : tiles) t.visible = t.used = false;

    // A stage number below 1 (never passed) keeps the cleared layer.
    if (const MainLayerRow* row = RowOf(stage)) {
        for (int k = 0; k < MAP_TILES && row->pictures[k] >= 0; ++k) {
            tiles[k].sprite.SetImage(BG_IMG[row->pictures[k]]);
            tiles[k].used = true;
            tiles[k].visible = k >= row->firstVisible;
        }
        scrollSpeed = row->scrollSpeed;
        loop = row->loop;
        scroll = row->scroll;
    }
    height = float(Stack(tiles, MAP_TILES, true));
}

void Map::init_down(float) {
    for (int k = 0; k < 3; ++k) {
        midTiles[k].sprite.SetImage(TestBg);
        farTiles[k].sprite.SetImage(TestBg2);
    }
    Stack(midTiles, MAP_LAYER_TILES, false);
    Stack(farTiles, MAP_LAYER_TILES, false);
    midScroll = 1024;
    farScroll = 1024;
}
