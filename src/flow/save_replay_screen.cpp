// The replay-save dialog: until it is built, it leads back to the main menu.
#include "flow/front_end.h"
#include "flow/screens.h"

void RunSaveReplayScreen(Host&) { BackToMainMenu(MAIN_ITEM_PLAY); }
