// Every enemy type of the spawn table on one field, run with the game frame's own per-frame passes until
// each enemy has died or left: every behaviour, death sequence and effect runs against the real pools.
#include "enemy_support.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "combat/effects.h"
#include "combat/player.h"
#include "core/texts.h"
#include "flow/game/game_frame.h"
#include "platform/target.h"

namespace {

struct Entry {
    int type;
    int moveMode, variant;
    float angle, speed;
};

// Each type once, with a path and fire pattern its spawners use.
const Entry kAllTypes[] = {
    {ENEMY_SATELLITE, 0, 1, 0, 0}, {ENEMY_BIG_TANK, 0, 0, 0, 0}, {ENEMY4, 0, 0, 0, 0},
    {ENEMY5, 0, 0, 0, 0},          {ENEMY_TANK, 0, 1, 0, 0},     {ENEMY_COPTER, 0, 1, 0, 5},
    {ENEMY_MIDSHIP, 0, 0, 0, 1},   {ENEMY9, 0, 0, 0, 3},         {ENEMY10, 2, 1, 0, 0},
    {ENEMY11, 0, 0, 0, 0},         {ENEMY12, 0, 0, 0, 0},        {ENEMY13, 0, 0, 0, 0},
    {ENEMY14, 0, 0, 0, 0},         {ENEMY15, 0, 0, 0, 0},        {ENEMY16, 0, 1, 0, 6},
    {ENEMY17, 1, 5, 0, 0},         {ENEMY18, 0, 2, 0, 2},        {ENEMY19, 0, 2, 0, 0},
    {ENEMY20, 0, 2, 0, 0},         {ENEMY21, 0, 1, 0, 3},        {ENEMY22, 0, 0, 0, 0},
    {ENEMY23, 1, 0, 0, 0},         {ENEMY24, 0, 0, 0, 0},        {ENEMY25, 0, 0, 0, 1},
    {ENEMY26, 0, 0, 0, 2},         {ENEMY27, 0, 0, 0, 0},        {ENEMY_PSHIP1, 0, 0, 0, 0},
    {ENEMY_PSHIP2, 0, 0, 0, 0},    {ENEMY30, 0, 0, 0, 0},        {ENEMY31, 0, 0, 0, 0},
    {ENEMY32, 0, 0, 0, 0},         {ENEMY_BH_BOMB, 2, 0, 0, 0},  {ENEMY_MISSILE, 0, 0, 3, -7},
    {ENEMY_BLADE, 0, 0, 0, 0},     {ENEMY_BUILDING, 0, 0, 0, 0}, {ENEMY_BARREL, 0, 0, 0, 0},
    {ENEMY_BOSS5_ADD2, 1, 0, 0, 0}, {ENEMY_BOSS5_ADD, 1, 0, 0, 0}, {ENEMY_ORB, 0, 0, 0, 0},
};

class AllEnemyTypes : public EnemyField {
protected:
    void SetUp() override {
        EnemyField::SetUp();
        Stage.scrollSpeed = 1.5f;
        yleinenPHASE[0] = 2;
        clearingbullets = 0;
        boss5addsAway = false;
        Player.shipType = 1;
        Player.inPlay = true;
        Player.entering = false;
        Player.dying = false;
        Player.invulnTimer = 1000000;  // the ship survives everything: this run is about the enemies
        Ship(400, 560);
        Shooting = true;
    }
    void TearDown() override {
        Shooting = false;
        yleinenPHASE[0] = 0;
        clearingbullets = 0;
        Player = PlayerClass{};
        EnemyField::TearDown();
    }

    // The world passes of one game frame, in the frame's order.
    static void Frame(DrawTarget& target) {
        clearingbullets = 0;
        UpdateRankDerived();
        Player.targetDist = 1000;
        Player.targetX = Player.sprite.GetPosition().x;
        Player.targetY = Player.sprite.GetPosition().y - 100;
        aika += 1;
        Stage.clock += 1;
        RunPerFrameUpdates(target);
        DrawPlayfield(target);
        ManageReloads();
    }

    static int LiveEnemies() {
        int n = 0;
        for (int k = 0; k <= VIHU_WALK; ++k) n += vihu[k].alive == 1;
        return n;
    }
};

TEST_F(AllEnemyTypes, EveryTypeRunsUntilItHasDiedOrLeft) {
    HeadlessTarget target;
    const int count = static_cast<int>(std::size(kAllTypes));
    std::vector<int> slotType(count);
    for (int k = 0; k < count; ++k) {
        const Entry& e = kAllTypes[k];
        const int x = 40 + 18 * k;  // spread over the width, in two bands
        const int y = k % 2 == 0 ? 60 : 140;
        slotType[k] = e.type;
        SpawnEnemy(x, y, e.angle, e.speed, 300, e.type, e.moveMode, e.variant);
    }

    std::vector<bool> stepped(count, false), died(count, false);
    constexpr int kShotsFrom = 30, kDirectDamageFrom = 1200, kFrameCap = 3000;
    int frame = 0;
    for (; frame < kFrameCap && LiveEnemies() > 0; ++frame) {
        // Aimed player shots at everything on screen, then plain damage for whatever is still standing.
        for (int k = 0; k <= VIHU_WALK; ++k) {
            enemy& e = vihu[k];
            if (e.alive != 1 || e.dying) continue;
            if (frame >= kShotsFrom && frame % 3 == 0 && e.x > 0 && e.x < 800 && e.y > 0 && e.y < 600)
                Shot(e.x, e.y, 15);
            if (frame >= kDirectDamageFrom) e.hp -= 200;
        }
        Frame(target);
        for (int k = 0; k < count; ++k) {
            ASSERT_EQ(vihu[k].type, slotType[k]) << "slot " << k << " was taken by another enemy";
            if (vihu[k].timer > 0) stepped[k] = true;
            if (vihu[k].dying) died[k] = true;
        }
    }

    EXPECT_EQ(LiveEnemies(), 0) << "still alive after " << frame << " frames";
    // Five leave instead of dying: ENEMY13 weaves down out of the field at 4 px a step before the shots wear it
    // down, ENEMY14 rises out of it shielded, ENEMY16 flies down out of it at speed 6, the boss's bomb falls out
    // untouchable for its first 30 steps, and the rotor drone is shielded for its whole life.
    const int kLeavers[] = {ENEMY13, ENEMY14, ENEMY16, ENEMY_BH_BOMB, ENEMY_BOSS5_ADD};
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(slotType[k]);
        EXPECT_TRUE(stepped[k]);
        const bool leaves = std::find(std::begin(kLeavers), std::end(kLeavers), slotType[k]) != std::end(kLeavers);
        EXPECT_EQ(died[k], !leaves);
    }
}

}  // namespace
