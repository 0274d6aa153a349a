// The playfield drawing: the camera, then every entity pass in a fixed order. The passes also change state
// (hit flashes, the reticle, the shield, bullets cleared around a shielded ship, the lasers), so they run the
// same way whether the target keeps the pictures or not.
#include "flow/game/playfield.h"

#include <algorithm>
#include <cmath>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/game/flow_state.h"
#include "flow/game/game_frame.h"
#include "platform/target.h"

namespace {

// The stage-6 shaft: its floor, the plates once the descent is under way, then the doors.
void DrawDescentPieces(DrawTarget& target) {
    St6DescendClass& d = st6Descend;
    target.Draw(d.bottomPlate);
    if (d.descentFrame > 180) {
        for (int k = 0; k < 10; ++k) {
            int n = std::clamp(d.drawOrder[k], 0, 9);
            target.Draw(d.plates[n]);
        }
    }
    target.Draw(d.leftDoor);
    target.Draw(d.rightDoor);
}

void DrawItemsOfLayer0(DrawTarget& target) {
    for (int n = 0; n <= ITEM_LIMIT; ++n)
        if (Item[n].alive && Item[n].layer == 0) target.Draw(Item[n].sprite);
}

void DrawEnemies(DrawTarget& target, int layer) {
    for (int n = 0; n <= VIHU_WALK; ++n) {
        enemy& e = vihu[n];
        if (!e.alive || e.layer != layer) continue;
        if (layer == LAYER_AIR) e.sprite.SetColor(Color(e.tintR, e.tintG, e.tintB, static_cast<int>(e.alpha)));
        target.Draw(e.sprite);
        if (e.turretMode != TURRET_NONE) target.Draw(e.turret);
    }
}

void DrawBosses(DrawTarget& target, int layer) {
    for (int s = 0; s <= POMO_WALK; ++s) {
        boss& B = Pomo[s];
        if (!B.alive || B.layer != layer) continue;
        if (B.core.type != 0) target.Draw(B.core.sprite);
        for (int k = 0; k < BOSS_PARTS_USED; ++k) {
            Bpart& p = B.part[k];
            if (!p.alive) continue;
            if ((p.hitFlash > 0 || B.hitFlash > 0) && !p.noFlash) p.sprite.SetColor(Color(77, 77, 255, 255));
            if (p.type != 0) target.Draw(p.sprite);
        }
        if (!(B.hitBox.type == 0 && B.hitBox.hidden)) target.Draw(B.hitBox.sprite);
    }
}

void DrawGroundStructures(DrawTarget& target) {
    for (int n = 0; n <= BOMBABLE_LIMIT; ++n)
        if (Bomb_target[n].alive) target.Draw(Bomb_target[n].sprite);
}

// Erebus's lock-on: the reticle snaps large on a new target and tightens over ten frames.
void DrawLockOnReticle(DrawTarget& target) {
    if (Focus && Player.inPlay && Player.shipType == SHIP_EREBUS) {
        if (targeted_enemy != targeted_enemy2) {
            reaim_circle = 1;
        } else {
            reaim_circle += 1;
            if (reaim_circle > 10) reaim_circle = 10;
        }
        double scale = 0.03 * std::sin(double(allframes / 15)) + 10 / reaim_circle;
        Explosion3Spr.SetScale(scale, scale);
        Explosion3Spr.SetPosition(Player.targetX, Player.targetY);
        Explosion3Spr.SetRotation(3 * allframes);
        Explosion3Spr.SetColor(Color(255, 255, 255, static_cast<int>(std::min<double>(30 * reaim_circle, 200.0))));
        target.Draw(Explosion3Spr);
    }
    if (Player.shipType == SHIP_EREBUS && !Focus) reaim_circle = 0;
}

// Items drawn over the shots, and an arrow at the screen edge for every medal lying beside the view.
void DrawItemsOfLayer1AndMedalArrows(DrawTarget& target) {
    for (int n = 0; n <= ITEM_LIMIT; ++n) {
        ItemClass& it = Item[n];
        if (!it.alive) continue;
        if (it.layer == 1) target.Draw(it.sprite);
        if (it.type != ITEM_MEDAL && it.type != ITEM_GROUND_MEDAL) continue;
        Vec2f p = it.sprite.GetPosition();
        if (p.x > ViewOffSetX + 700) {
            MedalIndicatorSpr.SetSubRect(IntRect{0, 0, 72, 72});
            MedalIndicatorSpr.SetPosition(float(ViewOffSetX + 660), p.y);
            target.Draw(MedalIndicatorSpr);
        }
        if (p.x < ViewOffSetX + 100) {
            MedalIndicatorSpr.SetSubRect(IntRect{72, 0, 144, 72});
            MedalIndicatorSpr.SetPosition(float(ViewOffSetX + 140), p.y);
            target.Draw(MedalIndicatorSpr);
        }
    }
}

// The ship, and while it is invulnerable its shield, which also wipes the bullets right around it.
void DrawShipAndShield(DrawTarget& target) {
    PlayerClass& P = Player;
    target.Draw(P.sprite);
    if (P.shieldTimer < 0) {
        P.shieldFrame += 1;
        if (P.shieldFrame > 5) P.shieldFrame = 0;
        P.shieldTimer = 1;
    }
    P.shieldTimer -= 1;
    if (P.invulnTimer > 0) {
        Vec2f pos = P.sprite.GetPosition();
        BulletClear(BULLETCLEAR_CIRCLE, static_cast<int>(pos.x), static_cast<int>(pos.y), 64, 64);
        ShieldSpr.SetSubRect(IntRect{128 * P.shieldFrame, 0, 128 * (P.shieldFrame + 1), 128});
        ShieldSpr.SetColor(Color(255, 255, 255, std::clamp(10 * P.invulnTimer, 0, 165)));
        ShieldSpr.SetPosition(pos.x, pos.y);
        target.Draw(ShieldSpr);
    }
}

}  // namespace

void SetPlayfieldCamera(DrawTarget& target) {
    const FloatRect screen = ScreenRectByAspect();
    const float v = float(ViewOffSetX);
    Camera.SetFromRect(FloatRect{screen.left + v, screen.top, screen.right + v, screen.bottom});
    if (CameraShakeIntensity[0] > 0) Camera.Move(0, shakeOffset);
    target.SetView(Camera);
    CameraShakeIntensity[0] *= 0.95;
    if (CameraShakeIntensity[0] > -1 && CameraShakeIntensity[0] < 1) CameraShakeIntensity[0] = 0;
}

void DrawPlayfield(DrawTarget& target) {
    if (st6Descend.drawThisFrame) DrawDescentPieces(target);
    SetPlayfieldCamera(target);

    DrawItemsOfLayer0(target);
    DrawEnemies(target, LAYER_GROUND);
    DrawBosses(target, 0);
    DrawGroundStructures(target);
    DrawBosses(target, 1);
    DrawParticles(target, 1);
    DrawEnemies(target, LAYER_AIR);
    DrawParticles(target, 2);
    draw_player_bullets(target);
    DrawLockOnReticle(target);
    DrawItemsOfLayer1AndMedalArrows(target);
    DrawFlyTexts(target);
    DrawShipAndShield(target);
    RunLasers(target);
    DrawBullets(target, BulletGlowSpr);
}
