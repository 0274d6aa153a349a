#pragma once
// SFML's own error messages ("Failed to load image ...", audio errors): printed on stderr unless turned off.
// Tests and benchmarks turn them off so their output holds only their own lines.

// On by default.
void SetLibraryMessages(bool on);
