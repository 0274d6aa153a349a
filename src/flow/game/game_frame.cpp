/*
 * Runs one frame of play in a fixed order: extra lives from the previous frame's score, input, the
 * bomb, the pause loop, scrolling and ship movement, the stage script, bosses and world passes,
 * drawing, then death, ending, stage clear, HUD, bookkeeping and display. Input travels as shared
 * flags that are cleared, set, acted on and cleared again within the frame. The pause and the
 * ending each run their own loop from inside this frame, so it returns only after they finish.
 */
#include "flow/game/game_frame.h"

#include <cstdint>

#include "combat/bullet.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/ground.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/reloads.h"
#include "core/texts.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/game/flow_state.h"
#include "flow/game/pause_menu.h"
#include "flow/host.h"
#include "flow/pad.h"
#include "flow/replay_io.h"

// Redrawn each frame in RunGameFrame from the range plus or minus CameraShakeIntensity[0].
float shakeOffset = 0;
int bombnyt = 0;

namespace {

// Revives a ship that was out of lives: it flies in again.
void ReviveIfGameOver() {
    // LIVES of -1 means no lives are left. This runs just before CheckExtraLives adds one, so the
    // ship returns with 0 lives, flying in with 120 frames of invulnerability; a ship already
    // entering is left alone.
    if (LIVES == -1 && !Player.entering) {
        Player.entering = true;
        Player.invulnTimer = 120;
    }
}

// RunGameFrame clears these before reading input, and ReadGameInput only ever sets them true, so
// they hold just what is down this frame.
void ClearMoveFlags() {
    Goingleft = Goingright = Goingup = Goingdown = false;
    Shooting = Focus = false;
}

void ReadWindowEvents(Host& host) {
    WindowEvent ev;
    while (host.PollEvent(ev)) {
        if (ev.type == WindowEvent::Closed) {
            QuitAfterFrame();
        } else if (ev.type == WindowEvent::KeyPressed && (ev.key == Key::Escape || ev.key == Key::P)) {
            Pausegame = true;
        }
    }
}

// Keyboard and pad combine by OR: either can set a flag, and neither can clear one.
void ReadGameInput(const InputSource& in) {
    if (in.IsKeyDown(Key::Left)) Goingleft = true;
    if (in.IsKeyDown(Key::Right)) Goingright = true;
    if (in.IsKeyDown(Key::Up)) Goingup = true;
    if (in.IsKeyDown(Key::Down)) Goingdown = true;
    if (in.IsKeyDown(Key::Z)) Shooting = true;
    if (in.IsKeyDown(Key::LShift)) Focus = true;

    if (PadEnabled) {
        PadDirections d = ReadPadDirections(in);
        if (d.left) Goingleft = true;
        if (d.right) Goingright = true;
        if (d.up) Goingup = true;
        if (d.down) Goingdown = true;
        if (in.IsJoystickButtonDown(PadNumber, PadButton1)) Shooting = true;
        if (in.IsJoystickButtonDown(PadNumber, PadButton3)) Focus = true;
        if (in.IsJoystickButtonDown(PadNumber, PadButton4)) Pausegame = true;
    }

    // One press of a bomb control asks for one bomb, however long it is held.
    if (!replaying) {
        bool held = in.IsKeyDown(Key::X) || (PadEnabled && in.IsJoystickButtonDown(PadNumber, PadButton2));
        // bomb_button_helf remembers the held state, so only the frame a press starts sets
        // BOMBAAAAAH; releasing clears it for the next press.
        if (held && !bomb_button_helf) {
            bomb_button_helf = true;
            BOMBAAAAAH = true;
        }
        if (!held) bomb_button_helf = false;
    }

    // Overrides all input read above while blackscreen is past 59, the ending has ended or a menu
    // is up.
    if (blackscreen > 59 || Ending_ended || onmenu) {
        ClearMoveFlags();
        BOMBAAAAAH = false;
    }

    fps_Unlimit = false;
    if (replaying) PlayBackInput(in);
}

void FireBombIfAsked() {
    // With 60 fragments, rank gains 9000 and 30 remain; the next bomb leaves 0, so a fresh game
    // holds two bombs.
    if (BOMBAAAAAH && Player.inPlay && BombTime < 0 && BOMB_FRAGMENTS[0] > 0) {
        RankAdd(150 * BOMB_FRAGMENTS[0]);
        FireBombs(BOMBFIRE_NORMAL);
        BOMB_FRAGMENTS[0] -= 30;
    }
}

// The far layer scrolls at a quarter and the middle at half the stage speed, each also shifted
// sideways by that fraction of ViewOffSetX.
void ScrollBackground(DrawTarget& target) {
    Map& m = Stage;
    m.scroll += m.scrollSpeed;
    m.midScroll += 0.5 * m.scrollSpeed;
    m.farScroll += 0.25 * m.scrollSpeed;

    for (TileClass& t : m.farTiles) {
        // Back layers wrap by 1024 once within one step of 2048, keeping their scroll below 2048.
        if (m.farScroll >= 2048 - 0.25 * m.scrollSpeed) m.farScroll -= 1024;
        float y = m.farScroll + t.y;
        t.sprite.SetPosition(float(-(ViewOffSetX / 4)), y);
        if (y > -1024 && y < 1024) target.Draw(t.sprite);
    }
    for (TileClass& t : m.midTiles) {
        if (m.midScroll >= 2048 - 0.5 * m.scrollSpeed) m.midScroll -= 1024;
        float y = m.midScroll + t.y;
        t.sprite.SetPosition(float(-(ViewOffSetX / 2)), y);
        if (y > -1024 && y < 1024) target.Draw(t.sprite);
    }
    for (TileClass& t : m.tiles) {
        // The main layer wraps only on looping maps, back by loopLength; stage 1 jumps to 7000
        // instead.
        if (m.scroll >= m.height - 1024 - m.scrollSpeed && m.loop) {
            m.scroll -= m.loopLength;
            if (CURRENT_STAGE == 1) m.scroll = 7000;
        }
        float y = m.scroll + t.y;
        t.sprite.SetPosition(float(1 - ViewOffSetX), y);
        if (y > -2048 && y < 2048 && t.visible) target.Draw(t.sprite);
    }
}

void MoveGroundDecals() {
    for (int k = 0; k <= SMOLDER_LIMIT; ++k) {
        SmolderClass& s = Smolder[k];
        if (!s.alive) continue;
        // A decal dies past y 1200 or at 801 frames old; otherwise it follows the view sideways
        // and sinks with the scroll.
        if (s.sprite.GetPosition().y > 1200) s.alive = 0;
        if (!s.alive) continue;
        s.sprite.SetX(s.x - ViewOffSetX);
        s.sprite.Move(0, Stage.scrollSpeed);
        s.age += 1;
        if (s.age > 800) s.alive = 0;
    }
}

void DrawGroundDecals(DrawTarget& target) {
    for (int k = 0; k <= SMOLDER_LIMIT; ++k)
        if (Smolder[k].alive) target.Draw(Smolder[k].sprite);
}

}  // namespace

void UpdateLastBossFlag() {
    if (Novicemode)
        tlbEnabled = false;
    else if (SCORE > 9999999)
        tlbEnabled = true;
    // Checked last, so SHINUGAYOI enables the boss even in novice mode.
    if (SHINUGAYOI) tlbEnabled = true;
}

void RunPerFrameUpdates(DrawTarget& target) {
    // vihupateja is zeroed later than these, after the bomb and just before update_bullets.
    emittereita = 0;
    PlayerBullets = 0;
    STAGE_BIG_ENEMIES_SCREEN = 0;
    update_enemies();
    update_buildings();
    update_bullet_emitters();
    update_emitters();
    update_particles();
    update_ftexts();
    player_shooting();
    update_player_bullets();
    UpdateItems();
    P_Bomb.Update();
    vihupateja = 0;
    update_bullets();
    DrawGroundDecals(target);
}

namespace {

void UpdateViewOffset() {
    // The view is a quarter of the ship's x less 100, clamped to plus or minus 100: x 400 gives 0,
    // x 800 gives 100. It holds still while left and right are both held or the ship is out of
    // play.
    if (!(Goingleft && Goingright) && Player.inPlay)
        ViewOffSetX = static_cast<int>(0.25 * Player.sprite.GetPosition().x - 100);
    if (ViewOffSetX < -100) ViewOffSetX = -100;
    if (ViewOffSetX > 100) ViewOffSetX = 100;
}

}  // namespace

// Normal play gives a life at each multiple of extend_value, at most one per frame. At 5 lives
// extend_index still advances without sound. Rank then gains 90000 per life held: going from 2 to
// 3 lives adds 270000.
void CheckExtraLives() {
    if (!SHINUGAYOI) {
        // 64-bit: the threshold keeps growing with the score and must not wrap.
        if (std::int64_t(SCORE) >= std::int64_t(extend_value) * extend_index) {
            ReviveIfGameOver();
            if (LIVES <= 4) PlaySound(ExtendGet_SFX);
            LIVES += 1;
            extend_index += 1;
            if (LIVES > 5) LIVES = 5;
            RankAdd(90000 * LIVES);
        }
    } else {
        // DEATH mode has only two extends. Both checks run in turn, so a score past 5,999,999
        // while extend_index is 1 grants both in one frame.
        if (extend_index == 1 && SCORE > 1999999) {
            ReviveIfGameOver();
            PlaySound(ExtendGet_SFX);
            LIVES += 1;
            extend_index += 1;
        }
        if (extend_index == 2 && SCORE > 5999999) {
            ReviveIfGameOver();
            PlaySound(ExtendGet_SFX);
            LIVES += 1;
            extend_index += 1;
        }
    }
    if (LIVES < -1) LIVES = -1;
    if (LIVES > 5) LIVES = 5;
}

void MoveShip() {
    // playeranimating moves 2 per frame toward the held side within -25..25 and back toward 0 when
    // neither is held. Values between the banking bands keep the frame already shown.
    if (playeranimating >= -3 && playeranimating <= 3) Player.Animate(0, 0, 0, 0);
    if (Goingleft) {
        playeranimating -= 2;
        if (playeranimating < -25) playeranimating = -25;
    }
    if (!Goingleft && !Goingright) {
        if (playeranimating > 0) playeranimating -= 2;
        if (playeranimating < 0) playeranimating += 2;
    }
    if (Goingright) {
        playeranimating += 2;
        if (playeranimating > 25) playeranimating = 25;
    }
    if (Player.inPlay) {
        if (playeranimating >= -14 && playeranimating <= -6) Player.Animate(1, 1, 0, 0);
        if (playeranimating < -14) Player.Animate(2, 2, 0, 0);
        if (playeranimating >= 6 && playeranimating <= 14) Player.Animate(3, 3, 0, 0);
        if (playeranimating > 14) Player.Animate(4, 4, 0, 0);
    }

    float step = Player.speed;
    // Diagonals move at 0.8 of the speed, so 9 becomes 7.2.
    if ((Goingup || Goingdown) && (Goingleft || Goingright)) step = Player.speed * 0.8;
    if (Player.inPlay && !Player.entering) {
        Sprite& s = Player.sprite;
        if (Goingdown && s.GetPosition().y < 560) s.Move(0, step);
        if (Goingup && s.GetPosition().y > 30) s.Move(0, -step);
        if (Goingleft && s.GetPosition().x > ViewOffSetX + 130) s.Move(-step, 0);
        if (Goingright && s.GetPosition().x < ViewOffSetX + 670) s.Move(step, 0);
    }
    // The speed chosen now takes effect in the next frame.
    Player.speed = float(Focus ? Player.focusSpeed : Player.normalSpeed);
}

void RunGameFrame(Host& host) {
    DrawTarget& target = host.Target();
    host.BeginFrame();

    CheckExtraLives();
    ClearMoveFlags();
    ReadWindowEvents(host);
    ReadGameInput(host.Input());
    FireBombIfAsked();

    pausepointer = 0;
    while (Pausegame) RunPauseFrame(host);

    target.Clear(Color(0, 0, 0, 255));

    shakeOffset = Random(-CameraShakeIntensity[0], CameraShakeIntensity[0]);
    if (CameraShakeIntensity[0] > 0) Camera.Move(0, shakeOffset);

    UpdateRankDerived();
    ScrollBackground(target);
    clearingbullets = 0;
    MoveGroundDecals();
    UpdateLastBossFlag();
    hpbarlenght = 1.0;
    hpbarlenght2 = 0;
    MoveShip();

    // Targeting falls back to a point 100 above the ship at distance 1000 before the passes below
    // run.
    Player.targetDist = 1000;
    Player.targetX = Player.sprite.GetPosition().x;
    Player.targetY = Player.sprite.GetPosition().y - 100;
    targeted_enemy2 = targeted_enemy;

    aika += 1;
    Stage.clock += 1;
    st6Descend.drawThisFrame = 0;

    RunStageScript();
    RunBossLoop();
    RunPerFrameUpdates(target);
    DrawPlayfield(target);

    RankAdd(14);
    UpdateViewOffset();

    HandlePlayerDeath(target);
    // While the ending plays, HandleEnding runs its whole loop inside this call.
    HandleEnding(host);
    DrawWhiteFlash(target);
    HandleStageClear(target);
    DrawHud(target);

    ManageReloads();
    RecordInput();
    allframes += 1;
    if (allframes > 8000000) allframes = 0;
    frame_point[0] += 1;
    // A bomb request lasts only this frame.
    BOMBAAAAAH = false;

    LimitFrameRate();
    if (!Ending_ended && !onmenu) host.Display();
}
