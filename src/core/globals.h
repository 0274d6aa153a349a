#pragma once
// The game's scalar state: plain globals that every subsystem reads and writes by name.
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/view.h"

// Game mode and options.
extern int gamemode;
extern bool Novicemode;
extern bool SHINUGAYOI;
extern int PRACTISE;
extern double PRACTISE_RANK;
extern bool bossPractise;
extern int bulletcolor;
extern bool BULLET_GLOW_ON;
extern bool opt_savereplays;
extern bool opt_fullscreen;
extern bool opt_fullscreen_old;
extern int widescreen;
extern bool vsync_opt;
extern float musicVolume;
extern float soundVolume;
extern bool PadEnabled;
extern int PadNumber;
extern int PadPrecision;
extern int PadButton1, PadButton2, PadButton3, PadButton4;
extern bool POVenabled;
extern float POVdir;
extern bool using_default_name;
extern bool stored_default_names;
extern int saved_name_slots[5];
extern int w_resolution_w, w_resolution_h;

// Score, rank and progress.
extern int SCORE;
extern double RANK;
extern float xRANK;
extern int MULTIBULLET;
extern int MULTIPLIER;
extern int BONUS_TIMER;
extern int BONUS_X;
extern int BONUS_MAXIMUM_TIMER;
extern int MEDALVALUE;
extern int MedalDropper;
extern int extend_index;
extern int extend_value;
extern int stageclearbonus;
extern int CURRENT_STAGE;
extern int gameProgress;
extern bool tlbEnabled;
extern bool secretBossEnabled, noviceClear, demoClear, gameClear, tlbClear;

// Lives and bombs.
extern int LIVES;
extern int BOMB_FRAGMENTS[3];
extern int BombTime;
extern bool bomb_button_helf, BOMBAAAAAH;
extern int bombpart_big, bombpart_small, bombennen;

// Input of the current game frame.
extern bool Goingup, Goingdown, Goingleft, Goingright, Shooting, Focus;
extern bool Pausegame;

// Stage, boss and screen state.
extern float aika;
extern int STAGE_VAR1, STAGE_VAR4, STAGE_VAR5;
extern int STAGE_BOSS_KILLED;
extern int STAGE_BIG_ENEMIES_SCREEN;
extern int stage4_bosscooldown;
extern bool boss5addsAway;
extern int yleinenPHASE[5];
extern bool hpbarexists;
extern float hpbarappear, hpbarlenght, hpbarlenght2;
extern float HP_TACKPOS1, HP_TACKPOS2, HP_TACKPOS3;
extern int warning_s_time;
extern bool WARNING_ON;
extern int WARNING_ANI_RELOAD, WARNING_FRAME, WARNING_SOUND_RELOAD;
extern float WARNING_OPENER;
extern std::string PomoNimi;
extern int clearingbullets;
extern int whitescreen, blackscreen, menublacker, bereadyscreen;
extern float CameraShakeIntensity[3];
extern int ViewOffSetX;
extern int playeranimating;
extern int targeted_enemy, targeted_enemy2;
extern int PlayerBullets;  // live player shots, counted by update_player_bullets
extern int vihupateja;    // live enemy bullets, counted by update_bullets
extern int emittereita;   // live particle emitters, counted by update_emitters
extern float reaim_circle;
extern int GAMEOVER_TIMER, RushIntoFrame, rushinto_frame;

// Timers counted down once per game frame.
extern float reload2, reload6, reload7, reload8, reload9, hitsoundreload1;
extern int playerreload;
extern int Explosionsound1reload, Explosionsound2reload, Explosionsound3reload;

// Frame timing.
extern float Framerate;
extern Clock frameClock;
extern bool fps_Unlimit;
extern float framerateStack;
extern float allframes;
extern int pausedtime;

// Program and front-end control.
extern bool Running;
extern bool onmenu;
extern int menulayer;
extern int menu_input, menudelay, playmenu, menu_bg_v, ranking_mode, pausepointer, replaychosen;
extern bool restarting_game;
extern std::string Settings_help_text;

// Replays.
extern bool replaying;
extern int readingreplay;
extern int rpl_point;
extern int frame_point[3];
extern std::string replay_name;
extern int replay_score, replay_mode, replay_ship, replay_stage;
extern bool replays_read;
extern std::string MReplayNames[22];
extern int MReplayScores[24], MReplayStages[24], MReplayShips[24], MReplayModes[24];
extern std::string rplvaik;
extern bool choosing_rpl_slot, want_to_overwrite_rpl;
extern int valittu_rpl_slot, saved_replay;

// Endings.
extern bool Ending_playing, Ending_ended, Ending_beginning, Ending_death_bonus_given;
extern int Ending_darkness, Ending_time, Ending_frame, Ending_number, Ending_total_time, Ending_text_to_black,
    Ending_to_black, satunnaisflifcker;

// Name entry and score tables (entry = mode * 10 + place).
extern std::string nm_player_name;
extern int nm_player_type, nm_player_score, nm_hs_score, nm_hs_stage, nm_hs_ship, nm_text_cursor, nm_order;
extern int nm_chosen[5];
extern bool INPUTTING_HIGHSCORE;
// The chart mode of the run waiting in the name entry, captured when the run ended.
extern int nm_hs_mode;
extern std::string end_stage_bonus;
extern int SCORE_CHART_SCORE[40], SCORE_CHART_SHIPS[40], SCORE_CHART_STAGE[40];
extern std::string SCORE_CHART_NAME[35];
extern const std::string big_key;

// Files used by the persistence routines.
extern std::ofstream settingfile, scorefile, namefile, myfile;

// Random generator state.
extern std::uint32_t random_state, random_modulo, random_mterm, random_aterm;

// Shared scratch variables; the boss loop keeps its current slot in `i`.
extern int i, i2, i3, i4;
extern float a, a2, a3, b, b2, b3, b4, b5, b6, b7;

// The game view.
extern View Camera;
