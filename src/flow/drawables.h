#pragma once
// The main routine's fixed drawables: built once at start-up, drawn by the front end, the game frame
// and the HUD by these names.
#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/text.h"

class DrawTarget;

extern Sprite MenuBg1Spr[3], MenuBg2Spr[3];
extern Shape PanelBox, CursorBar, NameCursorBox, BlackScreen, SideMaskL, SideMaskR, WarningBand, WhiteFlash;
extern Sprite FrameLSpr, FrameRSpr, SubmenuSpr, SubmenuSettingsSpr, SubmenuRanksSpr, SubmenuNameEntrySpr;
extern Sprite EndingPicSpr, BulletGlowSpr, RankmeterSpr, StageselectSpr, StageselectShadeSpr, MedalIndicatorSpr;
extern Sprite BeReadySpr, Explosion3Spr, ShieldSpr, PauseTextSpr, GameOverSpr, HpBorderSpr, HpBarSpr;
extern Sprite TackSpr[3];
extern Sprite WarningSpr, RushIntoSpr, RushBarSpr1, RushBarSpr2, RushBgSpr;
extern Text FpsStr, ScoreStr, BonusStr, HudModeStr, WarningNameStr, DieStr;
extern Text MenuRowStr[11];
extern Text MenuModeStr, ShipTypeStr;
extern Text PilotStr, ModelStr, PowerStr, SpeedStr, RangeStr;
extern Text ClearText, ShipTypeText;

// HUD bomb icons: slots 0..4 are set up at game start and drawn by the HUD.
struct IconClass {
    Sprite sprite;
};
inline constexpr int ICONG_SLOTS = 60;
extern IconClass IconG[ICONG_SLOTS];

// The stage-6 descent pieces and their state (set up at game start, driven by the stage-6 script).
struct St6DescendClass {
    Sprite plates[10];
    Sprite bottomPlate;
    Sprite leftDoor, rightDoor;
    float endFrame = 0.0;
    float descentFrame = 0.0;
    float descentY = 0.0;
    float doorOffset = 0.0;
    float plateSpeed = 0.0;
    unsigned char active = 0;
    unsigned char moving = 0;
    unsigned char drawThisFrame = 0;
    int drawOrder[10] = {};
    float plateDepth[10] = {};
};
extern St6DescendClass st6Descend;

// Builds every fixed drawable with its set-up values (images and font must be loaded first).
void BuildFixedDrawables();

// The masks beside the 4:3 field and the frame pictures over them, as every screen draws them last.
void DrawSideMasksAndFrames(DrawTarget& target);
