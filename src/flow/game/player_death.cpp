// The ship's death, fly-in and invulnerability, the boss WARNING banner, game over and the hand-over to the
// front end at the end of a run.
#include <algorithm>
#include <cmath>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/game/game_frame.h"
#include "persistence/scores.h"
#include "platform/target.h"

namespace {

// While invulnerable, the ship is drawn slightly transparent.
const Color kShipFaded(255, 255, 255, 230);
const Color kShipSolid(255, 255, 255, 255);

// NOVICE mode spends a bomb's worth of fragments instead of a life.
void Autobomb() {
    // The death is cancelled: the ship stays where it is, with five frames of invulnerability.
    // Death only calls this with at least 30 fragments, so the fragment count cannot go below
    // zero.
    Player.deathPending = 0;
    Player.inPlay = true;
    Player.dying = false;
    Player.invulnTimer = 5;
    PlaySound(AutobomberSFX);
    Vec2f s = Player.sprite.GetPosition();
    CreateParticle(static_cast<int>(s.x), static_cast<int>(s.y), 0, 0, 30, PARTICLE_RING, 1.0);
    CreateText(static_cast<int>(s.x), static_cast<int>(s.y), "Autobomb!", 140, FLYTEXT_YELLOW);
    FireBombs(BOMBFIRE_AUTO);
    BOMB_FRAGMENTS[0] -= 30;
}

// The explosion at the ship: one long burst, then a five-armed star whose rings start two frames apart.
void DeathExplosion() {
    Vec2f s = Player.sprite.GetPosition();
    CreateEmitter(static_cast<int>(s.x), static_cast<int>(s.y), 20, 8, PARTICLE_BASE_EXPLOSION, EMIT_BURST, 10, 0, 64,
                  64, 0);
    // Ring k lies 100·k pixels out and starts 2·k frames late, with its five arms 1.256 radians
    // apart. The integer k/7 turns the star by one radian for rings 7 to 13 and by two for rings
    // 14 to 19.
    for (int k = 0; k < 20; ++k) {
        int q = k / 7;
        for (int j = 1; j <= 5; ++j) {
            double a = q + 1.256 * j;
            int x = static_cast<int>(s.x + 100 * k * std::sin(a));
            int y = static_cast<int>(s.y + 100 * k * std::cos(a));
            CreateEmitter(x, y, 2, 0, PARTICLE_BASE_EXPLOSION, EMIT_BURST, 10, 2 * k, 64, 64, 0);
        }
    }
}

void Death() {
    // Player.dying is set outside this file. The death runs only on frames where it is true.
    if (!Player.dying) return;
    Player.deathPending += 10;
    Player.inPlay = false;
    Player.entering = false;
    Player.dying = true;

    if (Novicemode && BOMB_FRAGMENTS[0] > 29) {
        Autobomb();
        return;
    }

    if (Player.deathPending > 0) {
        LIVES -= 1;
        // With lives left, the ship starts its fly-in at once. At -1 no fly-in starts, and
        // GameOver takes over.
        if (LIVES != -1) Player.entering = true;
        Player.inPlay = false;
        Player.dying = false;
        Player.invulnTimer = 120;
        Player.deathPending = 0;
    }

    // The HUD later clamps the added fragments to 150.
    if (SHINUGAYOI)
        BOMB_FRAGMENTS[0] = 60;
    else
        BOMB_FRAGMENTS[0] += 60;

    PlaySound(PlayerDeathSFX);
    DeathExplosion();
    // With lives left, FlyIn runs in the same frame and moves the ship to y 698. At game over it
    // stays parked below the screen.
    Player.sprite.SetPosition(Player.sprite.GetPosition().x, 5000);
}

// Returns true on the frame the fly-in ends (the invulnerability count skips that frame).
bool FlyIn() {
    if (!Player.entering) return false;
    // The ship rises 2 pixels per frame from y 700, and bullets are cleared on every frame of the
    // rise. On the frame entryRise reaches 202, the fly-in ends with the ship at y 498.
    Player.entryRise += 2;
    Player.sprite.SetPosition(Player.sprite.GetPosition().x, static_cast<float>(700 - Player.entryRise));
    BulletClear(BULLETCLEAR_ALL, 0, 0, 0, 0);
    if (Player.entryRise <= 200) return false;
    PlaySound(Jetsound_SFX);
    Player.entering = false;
    Player.inPlay = true;
    Player.dying = false;
    Player.entryRise = 0;
    // The timer starts at 119 because CountInvulnerability is skipped on this frame.
    Player.invulnTimer = 119;
    Player.sprite.SetColor(kShipFaded);
    return true;
}

void CountInvulnerability() {
    // The timer keeps counting below zero. The solid colour is set only on the frame it hits 0,
    // and the laser kill check waits until it is negative.
    Player.invulnTimer -= 1;
    if (Player.invulnTimer > 0) Player.sprite.SetColor(kShipFaded);
    if (Player.invulnTimer == 0) Player.sprite.SetColor(kShipSolid);
}

void DrawWarningBanner(DrawTarget& target) {
    float wobble = Random(0, 0.02);
    WarningBand.SetScale(1, static_cast<float>(0.4 * WARNING_OPENER + wobble));
    WarningBand.SetBlendMode(Blend::Add);
    WarningBand.SetColor(Color(100, 205, 235, 105));

    WarningNameStr.SetText(PomoNimi);
    WarningNameStr.SetScale(1, WARNING_OPENER);
    // The centre offset is estimated as text size times character count, divided by 5.
    int centre = static_cast<int>(WarningNameStr.GetSize() * PomoNimi.length()) / 5;
    WarningNameStr.SetCenter(static_cast<float>(centre), 0);
    WarningNameStr.SetColor(Color(255, 255, 255, static_cast<std::uint8_t>(static_cast<int>(200 * WARNING_OPENER))));
    WarningNameStr.SetPosition(400, 380);

    WarningSpr.SetColor(Color(255, 255, 255, 215));
    WarningSpr.SetScale(1, WARNING_OPENER);
    WarningSpr.SetCenter(300, 64);
    // The four animation frames are stacked 128 pixels apart in the texture.
    WarningSpr.SetSubRect({0, 128 * WARNING_FRAME, 602, 128 * (WARNING_FRAME + 1)});
    WarningSpr.SetPosition(400, 300);

    target.Draw(WarningBand);
    target.Draw(WarningNameStr);
    target.Draw(WarningSpr);
}

void WarningBanner(DrawTarget& target) {
    warning_s_time -= 1;
    if (warning_s_time < -5) warning_s_time = -5;
    WARNING_ON = warning_s_time > 0;

    // The reload goes 2, 1, 0, -1, so the animation frame advances every third frame and wraps
    // after frame 3.
    if (WARNING_ANI_RELOAD < 0) {
        WARNING_FRAME += 1;
        WARNING_ANI_RELOAD = 2;
    }
    WARNING_ANI_RELOAD -= 1;
    if (WARNING_FRAME > 3) WARNING_FRAME = 0;

    // After the warning ends, the banner keeps closing until WARNING_OPENER falls to the 0.02
    // floor, below the 0.05 draw limit.
    if (WARNING_ON || WARNING_OPENER > 0.05) DrawWarningBanner(target);

    if (WARNING_ON) {
        // The siren repeats every 61 frames while the warning lasts. The banner opens fully in 10
        // frames.
        if (WARNING_SOUND_RELOAD < 0) {
            PlaySound(WarningSFX);
            WARNING_SOUND_RELOAD = 60;
        }
        WARNING_SOUND_RELOAD -= 1;
        WARNING_OPENER += 0.1;
        if (WARNING_OPENER > 1.0) WARNING_OPENER = 1.0;
    } else {
        WARNING_OPENER -= 0.1;
    }
    WARNING_OPENER = std::clamp<double>(WARNING_OPENER, 0.02, 1.0);
}

// Returns true once the game-over sequence has run its course.
bool GameOver(DrawTarget& target) {
    // The timer restarts at 0 on any frame with lives remaining.
    if (LIVES != -1) {
        GAMEOVER_TIMER = 0;
        return false;
    }
    GAMEOVER_TIMER += 1;
    if (GAMEOVER_TIMER >= 61) {
        // The alpha is 0 up to frame 60 and reaches 255 by frame 111. At frame 80, for example, it
        // is 100.
        auto alpha = static_cast<std::uint8_t>(std::clamp(5 * GAMEOVER_TIMER - 300, 0, 255));
        BlackScreen.SetColor(Color(255, 255, 255, alpha));
        target.Draw(BlackScreen);
        GameOverSpr.SetColor(Color(255, 255, 255, alpha));
        target.Draw(GameOverSpr);
    }
    return GAMEOVER_TIMER > 240;
}

// Back to the front end: the practice or replay screen it came from, or the name entry for a new high score.
void EndRun() {
    onmenu = true;
    if (PRACTISE != 0) menulayer = MENU_PRACTICE;
    // A replay takes precedence over practice because it is checked second.
    if (replaying) menulayer = MENU_REPLAYS;

    // Only a live run outside practice that reaches the chart for its mode goes to name entry. The
    // saved stage becomes a clear marker if the game, or the extra loop, was cleared.
    if (PRACTISE == 0 && Is_high_score(SCORE, ChartModeFromFlags()) && !replaying) {
        INPUTTING_HIGHSCORE = true;
        nm_hs_mode = ChartModeFromFlags();
        nm_hs_score = SCORE;
        nm_hs_stage = CURRENT_STAGE;
        nm_hs_ship = Player.shipType;
        menulayer = MENU_NAME_ENTRY;
        if (gameClear) nm_hs_stage = CHART_STAGE_ALL;
        if (tlbClear) nm_hs_stage = CHART_STAGE_ALL_PLUS;
        if (stored_default_names && using_default_name) {
            nm_order = 3;
            nm_text_cursor = 44;
            for (int k = 0; k < 3; ++k) nm_chosen[k] = saved_name_slots[k];
        }
    }
    StopMusic();
}

}  // namespace

void HandlePlayerDeath(DrawTarget& target) {
    Death();
    // Death runs first, so a death this frame sets up the fly-in that FlyIn starts on the same
    // frame.
    if (!FlyIn()) CountInvulnerability();

    ClampAspect();
    SetViewByAspect(target);

    WarningBanner(target);

    bool runOver = GameOver(target);
    // EndRun runs on each frame where GameOver returns true or Ending_ended is set.
    if (runOver || Ending_ended) EndRun();
}
