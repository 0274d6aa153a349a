/*
 * Gives every shared global declared in core/globals.h its storage and starting value. These cover
 * options, score and rank, lives and bombs, per-frame input, stage and screen state, cooldowns,
 * frame timing, menus, replays, endings, name entry and score charts, file streams, generator
 * state, scratch variables and the camera. Only initializers run here, so each value holds until
 * some subsystem first writes it. The strings, streams, clock and view are built in the order they
 * are declared in this file.
 */
#include "core/globals.h"

int gamemode = 1;
bool Novicemode = false;
bool SHINUGAYOI = false;
int PRACTISE = 0;
double PRACTISE_RANK = 0;
bool bossPractise = false;
int bulletcolor = 1;
bool BULLET_GLOW_ON = true;
bool opt_savereplays = false;
bool opt_fullscreen = false;
bool opt_fullscreen_old = false;
int widescreen = 0;
bool vsync_opt = false;
// 100 makes setVolumes apply each table weight unchanged.
float musicVolume = 100.0f;
float soundVolume = 100.0f;
bool PadEnabled = false;
int PadNumber = 0;
int PadPrecision = 30;
int PadButton1 = 0, PadButton2 = 1, PadButton3 = 2, PadButton4 = 3;
bool POVenabled = false;
float POVdir = -1.0f;
bool using_default_name = false;
bool stored_default_names = false;
int saved_name_slots[5] = {};
// Matches the 800 by 600 area the Camera starts with.
int w_resolution_w = 800, w_resolution_h = 600;

int SCORE = 0;
// ManageReloads raises any RANK below 1 to 1, so this 0 lasts only until its first call.
double RANK = 0;
float xRANK = 0;
// 1 is what UpdateRankDerived gives for any RANK below 6000000.
int MULTIBULLET = 1;
int MULTIPLIER = 1;
int BONUS_TIMER = 0;
int BONUS_X = 0;
int BONUS_MAXIMUM_TIMER = 90;
int MEDALVALUE = 0;
int MedalDropper = 0;
int extend_index = 1;
int extend_value = 1000000;
int stageclearbonus = 100000;
int CURRENT_STAGE = 1;
int gameProgress = 0;
bool tlbEnabled = false;
bool secretBossEnabled = false, noviceClear = false, demoClear = false, gameClear = false, tlbClear = false;

int LIVES = 5;
int BOMB_FRAGMENTS[3] = {60, 0, 0};
// ManageReloads decrements it only while it is at least -4, so once expired it settles at -5.
int BombTime = 0;
bool bomb_button_helf = false, BOMBAAAAAH = false;
int bombpart_big = 0, bombpart_small = 0, bombennen = 0;

bool Goingup = false, Goingdown = false, Goingleft = false, Goingright = false, Shooting = false, Focus = false;
bool Pausegame = false;

float aika = 0;
int STAGE_VAR1 = 0, STAGE_VAR4 = 0, STAGE_VAR5 = 0;
int STAGE_BOSS_KILLED = 0;
int STAGE_BIG_ENEMIES_SCREEN = 0;
int stage4_bosscooldown = 0;
bool boss5addsAway = false;
int yleinenPHASE[5] = {};
bool hpbarexists = false;
float hpbarappear = 0, hpbarlenght = 0, hpbarlenght2 = 0;
float HP_TACKPOS1 = 0, HP_TACKPOS2 = 0, HP_TACKPOS3 = 0;
int warning_s_time = 0;
bool WARNING_ON = false;
int WARNING_ANI_RELOAD = 0, WARNING_FRAME = 0, WARNING_SOUND_RELOAD = 0;
float WARNING_OPENER = 0;
std::string PomoNimi = "...";
int clearingbullets = 0;
int whitescreen = 0, blackscreen = 0, menublacker = 0, bereadyscreen = 0;
float CameraShakeIntensity[3] = {};
int ViewOffSetX = 0;
int playeranimating = 0;
int targeted_enemy = 0, targeted_enemy2 = 0;
int PlayerBullets = 0;
int vihupateja = 0;
int emittereita = 0;
float reaim_circle = 0;
int GAMEOVER_TIMER = 0, RushIntoFrame = 0, rushinto_frame = 0;

// These float timers are decremented only while above -10000, so they settle at -10000.
float reload2 = 0, reload6 = 0, reload7 = 0, reload8 = 0, reload9 = 0, hitsoundreload1 = 0;
int playerreload = 0;
// Like BombTime, these settle at -5 once expired.
int Explosionsound1reload = 0, Explosionsound2reload = 0, Explosionsound3reload = 0;

// LimitFrameRate overwrites this every frame; 60 is the value read before the first measured
// frame.
float Framerate = 60.0f;
Clock frameClock;
bool fps_Unlimit = false;
float framerateStack = 0;
float allframes = 0;
int pausedtime = 0;

bool Running = true;
bool onmenu = true;
int menulayer = 0;
// replaychosen starts at -1, unlike the other menu values here, which start at 0 or 1.
int menu_input = 0, menudelay = 0, playmenu = 1, menu_bg_v = 1, ranking_mode = 0, pausepointer = 0, replaychosen = -1;
bool restarting_game = false;
std::string Settings_help_text = "Bad programming erryday!";

bool replaying = false;
int readingreplay = 0;
int rpl_point = 0;
int frame_point[3] = {};
std::string replay_name = "AAA";
int replay_score = 0, replay_mode = 0, replay_ship = 1, replay_stage = 1;
bool replays_read = false;
std::string MReplayNames[22];
int MReplayScores[24] = {}, MReplayStages[24] = {}, MReplayShips[24] = {}, MReplayModes[24] = {};
std::string rplvaik = "normal";
bool choosing_rpl_slot = false, want_to_overwrite_rpl = false;
int valittu_rpl_slot = 0, saved_replay = 0;

bool Ending_playing = false, Ending_ended = false, Ending_beginning = false, Ending_death_bonus_given = false;
int Ending_darkness = 0, Ending_time = 0, Ending_frame = 0, Ending_number = 0, Ending_total_time = 0,
    Ending_text_to_black = 0, Ending_to_black = 0, satunnaisflifcker = 0;

std::string nm_player_name = "AAA";
int nm_player_type = 1, nm_player_score = 0, nm_hs_score = 0, nm_hs_stage = 0, nm_hs_ship = 0, nm_text_cursor = 0,
    nm_order = 0;
int nm_chosen[5] = {};
bool INPUTTING_HIGHSCORE = false;
int nm_hs_mode = 0;
std::string end_stage_bonus;
int SCORE_CHART_SCORE[40] = {}, SCORE_CHART_SHIPS[40] = {}, SCORE_CHART_STAGE[40] = {};
std::string SCORE_CHART_NAME[35];

// Default-constructed, so no file is open until a persistence routine opens one.
std::ofstream settingfile, scorefile, namefile, myfile;

// Until the first reset these make the generator return its lower bound.
std::uint32_t random_state = 1, random_modulo = 1, random_mterm = 1, random_aterm = 1;

// Being shared, a value left in one of these is what the next reader sees, so a caller cannot
// count on it surviving a call into other code.
int i = 0, i2 = 0, i3 = 0, i4 = 0;
float a = 0, a2 = 0, a3 = 0, b = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, b7 = 0;

// Covers x 0..800 and y 0..600, the same size as the default window resolution.
View Camera(FloatRect{0.f, 0.f, 800.f, 600.f});
