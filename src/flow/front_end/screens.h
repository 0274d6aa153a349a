#pragma once
// The front-end screens, one per value of `menulayer`, each run inside the menu frame.
class Host;

void RunMainMenu(Host& host);
void RunPracticeScreen(Host& host);
void RunRankingScreen(Host& host);
void RunReplaysScreen(Host& host);
void RunSettingsScreen(Host& host);
void RunNameEntryScreen(Host& host);
void RunSaveReplayScreen(Host& host);

// Leaves a screen back to the main menu with the item that opened it under the cursor.
void BackToMainMenu(int item);
