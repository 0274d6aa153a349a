#pragma once
// The program's main routine: start-up, the outer loop and the exits.
int RunGame();
