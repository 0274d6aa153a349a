#pragma once
// The program's main routine: start-up, the outer loop and the exits.
class Host;

// Runs the whole program on the real window and devices; returns 0 when the outer loop ends, 1 (after one
// line on stderr) when no display can be opened.
int RunGame();

// Start-up, in order, up to the seeding of the generator (the window is created on `host`).
void StartUp(Host& host);
// The resets at the head of every pass of the outer loop.
void ResetFrontEndVisit();
// The outer loop: menu frames while `onmenu`, then one game frame, while `Running`.
void RunOuterLoop(Host& host);
