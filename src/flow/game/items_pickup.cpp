// The item loop of the game frame: items fall, are lost off the bottom or are collected by the ship.
#include "combat/item.h"
#include "combat/pools.h"
#include "combat/scoring.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/reloads.h"
#include "core/texts.h"
#include "flow/game/game_frame.h"

namespace {
bool IsMedal(int type) { return type == ITEM_MEDAL || type == ITEM_GROUND_MEDAL; }

void PushOffEdges(ItemClass& it) {
    if (it.sprite.GetPosition().x > 790) it.sprite.Move(-3, 0);
    if (it.sprite.GetPosition().x < 10) it.sprite.Move(3, 0);
}

void MoveItem(ItemClass& it) {
    switch (it.type) {
        case ITEM_MEDAL:
            it.sprite.Move(0, it.vy);
            PushOffEdges(it);
            break;
        case ITEM_GROUND_MEDAL:
            it.sprite.Move(0, Stage.scrollSpeed);
            PushOffEdges(it);
            break;
        case ITEM_BOMB_FRAGMENT: it.sprite.Move(0, Stage.scrollSpeed); break;
        case ITEM_EXTEND: it.sprite.Move(0, 0.5); break;
    }
}

// A medal pays by its own level; the chain grows to one above it, but a chain at its top falls back to the
// medal's level unless the medal is of the top level too.
void CollectMedal(const ItemClass& it, int rankPerLevel) {
    PlaySound(ScoreItemGet_SFX);
    int bonus = GetMedalBonus(it.value);
    SCORE += bonus;
    Vec2f p = it.sprite.GetPosition();
    CreateText(int(p.x), int(p.y), itos(bonus) + " pts.", 45, FLYTEXT_YELLOW);
    RankAdd(MEDALVALUE * rankPerLevel);
    if (MEDALVALUE <= 8) MEDALVALUE = it.value + 1;
    if (MEDALVALUE == 9) MEDALVALUE = it.value;
    if (MEDALVALUE > 9) MEDALVALUE = 9;
}

void Collect(ItemClass& it) {
    it.alive = false;
    switch (it.type) {
        case ITEM_MEDAL: CollectMedal(it, 1000); break;
        case ITEM_GROUND_MEDAL: CollectMedal(it, 400); break;
        case ITEM_BOMB_FRAGMENT:
            PlaySound(ScoreItemGet_SFX);
            SCORE += 10;
            RankAdd(25);
            BOMB_FRAGMENTS[0] += 1;
            break;
        case ITEM_EXTEND:
            SCORE += 5000;
            if (LIVES <= 4) {
                PlaySound(ExtendGet_SFX);
                Vec2f p = it.sprite.GetPosition();
                CreateText(int(p.x), int(p.y), "E X T E N D !", 140, FLYTEXT_YELLOW);
            }
            LIVES += 1;
            if (LIVES > 5) LIVES = 5;
            break;
    }
}
}  // namespace

void UpdateItems() {
    for (int k = 0; k <= ITEM_LIMIT; ++k) {
        ItemClass& it = Item[k];
        if (!it.alive) continue;
        Vec2f p = it.sprite.GetPosition();
        if (p.y > 620) {
            it.alive = false;
            // A medal lost over the playfield breaks the chain.
            if (IsMedal(it.type) && p.x > 0 && p.x < 800) MEDALVALUE = 0;
            continue;
        }
        MoveItem(it);
        Vec2f ship = Player.sprite.GetPosition();
        Vec2f q = it.sprite.GetPosition();
        if (Distance2(ship.x, ship.y, q.x, q.y) < it.radius) Collect(it);
        if (IsMedal(it.type)) it.Animate(it.value, it.value);
        it.vy += it.gravity;
        if (it.vy > 6 + xRANK) it.vy = 6 + xRANK;
    }
}
