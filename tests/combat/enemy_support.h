#pragma once
// A small playfield for the enemy tests: fresh pools and state, a ship, shots placed by hand.
#include <gtest/gtest.h>

#include <string>

#include "../support/draws.h"
#include "../support/shots.h"
#include "combat/bullet.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_spawn.h"
#include "combat/enemy_update.h"
#include "combat/ground.h"
#include "combat/item.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/reloads.h"

class EnemyField : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllPools();
        setrandoms();
        aENEMY = aITEM = aFLYTXT = aPARTICLE = aEMITTER = aBEMITTER = aSMOLDER = aAMMUS = fAMMUS = 0;
        SCORE = 0;
        RANK = 1;
        xRANK = 0;
        MULTIBULLET = 1;
        MULTIPLIER = 1;
        BONUS_X = 0;
        BONUS_TIMER = 0;
        MedalDropper = 0;
        BombTime = -1;
        CURRENT_STAGE = 2;
        STAGE_BIG_ENEMIES_SCREEN = 0;
        hitsoundreload1 = -1;
        Explosionsound1reload = Explosionsound2reload = Explosionsound3reload = -1;
        Stage.scrollSpeed = 0;
        Ship(400, 500);
    }
    void TearDown() override { ResetAllPools(); }

    static void Ship(float x, float y) {
        Player.sprite.SetPosition(x, y);
        Player.targetX = x;
        Player.targetY = y - 100;
        Player.targetDist = 1000;
    }

    // Spawns and returns the slot.
    static int Spawn(int type, int x, int y, int hp, int moveMode = 0, int variant = 0) {
        if (aENEMY < 0 || aENEMY > VIHU_LIMIT) aENEMY = 0;
        const int slot = aENEMY;
        SpawnEnemy(x, y, 0, 0, hp, type, moveMode, variant);
        return slot;
    }

    // An enemy of `type` already on the field at (x, y), as update_enemies hands it to its step; every
    // cooldown is loaded so nothing fires unless a test asks for it.
    static int Place(int type, float x, float y, int moveMode = 0, int variant = 0) {
        const int s = Spawn(type, static_cast<int>(x), static_cast<int>(y), 100, moveMode, variant);
        vihu[s].sprite.SetPosition(x, y);
        vihu[s].x = x;
        vihu[s].y = y;
        for (float& c : vihu[s].cooldown) c = 5;
        return s;
    }

    // A player shot placed directly in the pool.
    static int Shot(float x, float y, float damage = 1, int kind = SHOT_MAIN) {
        for (int k = 0; k <= FPATI_LIMIT; ++k) {
            if (fPati[k].alive) continue;
            PlaceShot(k, x, y, damage, kind);
            return k;
        }
        return -1;
    }

    // A running bomb blast that covers the whole field.
    static void Bomb(float damage, int bonus = 0, int time = 5) {
        BombTime = time;
        P_Bomb.left = -2000;
        P_Bomb.top = -2000;
        P_Bomb.right = 2000;
        P_Bomb.bottom = 2000;
        P_Bomb.radius = 0;
        P_Bomb.damage = damage;
        P_Bomb.bonus = bonus;
    }

    static int LiveItems(int type) {
        int n = 0;
        for (const ItemClass& it : Item) n += it.alive && it.type == type;
        return n;
    }
    static int LiveBullets() {
        int n = 0;
        for (const bullet& b_ : Pati) n += b_.alive != 0;
        return n;
    }
    static std::string LastText() {
        for (int k = FLYTXT_SLOTS - 1; k >= 0; --k)
            if (F_text[k].alive) return F_text[k].text.GetText();
        return "";
    }
};
