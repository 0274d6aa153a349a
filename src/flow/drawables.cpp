/*
 * Defines the storage for every fixed sprite, shape and text that the header declares, and builds
 * them all in BuildFixedDrawables through three local helpers that give each an image or size, a
 * centre, a position and a white colour. The front end, game frame and HUD later only move,
 * recolour, rescale or retext these objects; they never rebuild them. DrawSideMasksAndFrames puts
 * the black side masks and the frame pictures over whatever a screen drew before it.
 */
#include "flow/drawables.h"

#include "core/assets.h"
#include "platform/target.h"

// Three copies of each menu backdrop, stacked 600 apart so that together they make one tall column
// that the menu frame scrolls.
Sprite MenuBg1Spr[3], MenuBg2Spr[3];
Shape PanelBox, CursorBar, NameCursorBox, BlackScreen, SideMaskL, SideMaskR, WarningBand, WhiteFlash;
Sprite FrameLSpr, FrameRSpr, SubmenuSpr, SubmenuSettingsSpr, SubmenuRanksSpr, SubmenuNameEntrySpr;
Sprite EndingPicSpr, BulletGlowSpr, RankmeterSpr, StageselectSpr, StageselectShadeSpr, MedalIndicatorSpr;
Sprite BeReadySpr, Explosion3Spr, ShieldSpr, PauseTextSpr, GameOverSpr, HpBorderSpr, HpBarSpr;
Sprite TackSpr[3];
Sprite WarningSpr, RushIntoSpr, RushBarSpr1, RushBarSpr2, RushBgSpr;
Text FpsStr, ScoreStr, BonusStr, HudModeStr, WarningNameStr, DieStr;
Text MenuRowStr[11];
Text MenuModeStr, ShipTypeStr;
Text PilotStr, ModelStr, PowerStr, SpeedStr, RangeStr;
Text ClearText, ShipTypeText;

IconClass IconG[ICONG_SLOTS];
St6DescendClass st6Descend;

// The masks go first and the frames second, so the frame pictures sit over the masks.
void DrawSideMasksAndFrames(DrawTarget& target) {
    target.Draw(SideMaskL);
    target.Draw(SideMaskR);
    target.Draw(FrameLSpr);
    target.Draw(FrameRSpr);
}

namespace {
// The centre is the point that the position places, so the default centre (0, 0) puts the image's
// top-left corner at the position.
Sprite MakeSprite(const Image& img, float cx = 0, float cy = 0, float x = 0, float y = 0) {
    Sprite s;
    s.SetImage(img);
    s.SetCenter(cx, cy);
    s.SetPosition(x, y);
    s.SetColor(Color::White());
    return s;
}

// The rectangle spans 0..w by 0..h from its own origin, so the centre is given in those same
// units.
Shape MakeBox(float w, float h, Color fill, float cx = 0, float cy = 0, float x = 0, float y = 0) {
    Shape r = Shape::Rectangle(0, 0, w, h, fill);
    r.SetCenter(cx, cy);
    r.SetPosition(x, y);
    return r;
}

// Strings start in the game font at size 30 and then take their own size.
Text MakeString(const std::string& s, float size) {
    Text t(s);
    t.SetFont(MainFont);
    t.SetSize(30);
    t.SetSize(size);
    t.SetColor(Color::White());
    return t;
}
}  // namespace

void BuildFixedDrawables() {
    for (int k = 0; k < 3; ++k) {
        // k = 0, 1, 2 gives y = 0, -600 and -1200: one copy on screen and two waiting above it.
        // Centre x 300 placed at x 400 lines the copies up on the middle of the 800-wide view.
        MenuBg1Spr[k] = MakeSprite(Menubg1IMG, 300, 0, 400, -600.0 * k);
        MenuBg2Spr[k] = MakeSprite(Menubg2IMG, 300, 0, 400, -600.0 * k);
    }
    const Color panel(105, 105, 210, 255);
    // The ship panel's lines are drawn before the box: a frame around them with a faint inside lets them read
    // at full strength while the box still pulses over them.
    PanelBox = Shape::Rectangle(0, 0, 600, 256, Color(panel.r, panel.g, panel.b, 40), 3, panel);
    CursorBar = MakeBox(600, 20, panel);
    NameCursorBox = MakeBox(30, 40, panel, 15, 20);
    // 600 x 600, centred at (400, 300), so it covers x 100..700 and y 0..600.
    BlackScreen = MakeBox(600, 600, Color::Black(), 300, 300, 400, 300);
    // Centre x 400 placed at x 5 makes the left mask span x -395..5. The right mask, from its left
    // edge at 795, spans 795..1195, so both reach far past a widened view.
    SideMaskL = MakeBox(400, 600, Color::Black(), 400, 0, 5, 0);
    SideMaskR = MakeBox(400, 600, Color::Black(), 0, 0, 795, 0);
    WarningBand = MakeBox(600, 600, Color::White(), 300, 300, 400, 300);
    WhiteFlash = MakeBox(600, 600, Color::White(), 300, 300, 400, 300);

    FrameLSpr = MakeSprite(Frame_l_IMG, 0, 0, 0, 0);
    // The right frame starts at x 699, one pixel inside the right mask's edge at 795 less the
    // frame's own width.
    FrameRSpr = MakeSprite(Frame_r_IMG, 0, 0, 699, 0);
    SubmenuSpr = MakeSprite(Submenu_IMG, 300, 200, 400, 300);
    SubmenuSettingsSpr = MakeSprite(Submenu_settings_IMG, 300, 250, 400, 300);
    SubmenuRanksSpr = MakeSprite(Submenu_ranks_IMG, 300, 250, 400, 300);
    SubmenuNameEntrySpr = MakeSprite(Submenu_name_entry_IMG, 300, 200, 400, 300);
    EndingPicSpr = MakeSprite(Ending_d_IMG, 75, 200, 200, 300);
    BulletGlowSpr = MakeSprite(BulletGlowIMG, 32, 32);
    // With additive blending and an alpha of 70, the glow lightens whatever lies under it instead
    // of covering it.
    BulletGlowSpr.SetBlendMode(Blend::Add);
    BulletGlowSpr.SetColor(Color(255, 255, 255, 70));
    RankmeterSpr = MakeSprite(Rankmeter_IMG, 200, 5, 500, 200);
    // The full 400 x 10 strip for now; the practice screen cuts the width down to 400 times the
    // rank fraction.
    RankmeterSpr.SetSubRect(IntRect{0, 0, 400, 10});
    StageselectSpr = MakeSprite(Stageselect_IMG);
    StageselectShadeSpr = MakeSprite(Stageselect_shade_IMG);
    MedalIndicatorSpr = MakeSprite(Medal_IndicatorIMG, 36, 36);
    // Only the first 72 x 72 cell is shown, and centre (36, 36) is the middle of that cell.
    MedalIndicatorSpr.SetSubRect(IntRect{0, 0, 72, 72});
    BeReadySpr = MakeSprite(BeReadyIMG, 300, 300);
    // The 600 x 600 cell, centred on its own middle; the game-start fade places it at (400, 300)
    // and stretches it sideways.
    BeReadySpr.SetSubRect(IntRect{0, 0, 600, 600});
    Explosion3Spr = MakeSprite(Explosion3, 64, 64, 400, 300);
    ShieldSpr = MakeSprite(ShieldIMG1, 64, 64);
    ShieldSpr.SetColor(Color(255, 255, 255, 165));
    PauseTextSpr = MakeSprite(PausetextIMG, 32, 32, 400, 300);
    GameOverSpr = MakeSprite(GameOver_IMG, 128, 64, 400, 300);
    HpBorderSpr = MakeSprite(HPBORDERIMG);
    HpBarSpr = MakeSprite(HPBARIMG);
    for (Sprite& t : TackSpr) t = MakeSprite(TackIMG);
    WarningSpr = MakeSprite(WarningImage);
    // Scale 0 keeps the warning picture invisible until something scales it up.
    WarningSpr.SetScale(0, 0);
    RushIntoSpr = MakeSprite(RushIntoIMG, 300, 65);
    RushIntoSpr.SetScale(1, 1);
    RushBarSpr1 = MakeSprite(RushBarIMG, 306, 15);
    RushBarSpr2 = MakeSprite(RushBarIMG, 306, 15);
    RushBgSpr = MakeSprite(RushBgIMG, 300, 300);

    // The score-line strings start empty and are filled in while playing; each of the three is
    // drawn at three-quarter scale.
    FpsStr = MakeString("", 30);
    FpsStr.SetScale(0.75, 0.75);
    ScoreStr = MakeString("", 30);
    ScoreStr.SetScale(0.75, 0.75);
    BonusStr = MakeString("", 30);
    BonusStr.SetScale(0.75, 0.75);
    HudModeStr = MakeString("REPLAY", 32);
    HudModeStr.SetScale(0.75, 0.75);
    WarningNameStr = MakeString("...", 20);
    DieStr = MakeString("You will", 20);
    // Eleven menu-row slots with blank text; the menu frame parks them all off screen at the start
    // of each frame.
    for (Text& t : MenuRowStr) t = MakeString("     ", 18);
    MenuModeStr = MakeString("NORMAL", 32);
    ShipTypeStr = MakeString("SHIPTYPE", 30);
    PilotStr = MakeString("PILOT:", 20);
    ModelStr = MakeString("MODEL:", 20);
    PowerStr = MakeString("POWER ", 20);
    SpeedStr = MakeString("SPEED", 20);
    RangeStr = MakeString("RANGE", 20);
    ClearText = MakeString("STAGE COMPLETE!", 32);
    ShipTypeText = MakeString("SHIP TYPE", 30);

    // Each of the eight extend images gets the life icon.
    for (int k = 0; k < 8; ++k) Extend_image[k].SetImage(LifeIconIMG);
}
