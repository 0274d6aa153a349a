#pragma once
// Whether a display can be opened. SFML ends the process with an abort the moment it needs a display and
// none is there, so the program asks first.
bool DisplayAvailable();
