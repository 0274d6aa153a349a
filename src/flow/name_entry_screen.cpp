// The name entry: until it is built, it leads back to the main menu.
#include "flow/front_end.h"
#include "flow/screens.h"

void RunNameEntryScreen(Host&) { BackToMainMenu(MAIN_ITEM_PLAY); }
