// The replays screen: until it is built, it leads back to the main menu.
#include "flow/front_end.h"
#include "flow/screens.h"

void RunReplaysScreen(Host&) { BackToMainMenu(MAIN_ITEM_REPLAYS); }
