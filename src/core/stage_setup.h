#pragma once
// Loading a stage's background pictures and starting the first stage of a game.
#include <string>
#include <vector>

// Loads the backdrop pictures of stage 1..6, or the practice backdrop for any stage above 6.
void LOAD_STAGE(int stage);
// LOAD_STAGE, then Stage.init and Stage.init_down for the stage.
void Start_up_Stage(int stage);

// Every backdrop file any stage loads (paths as the game opens them).
std::vector<std::string> StageBackdropFiles();
