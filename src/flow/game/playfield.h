#pragma once
// Pieces of the playfield drawing that tests and benchmarks reach on their own.
class DrawTarget;

// Sets the game view for the playfield: the screen rectangle shifted by ViewOffSetX, shaken, then decays the shake.
void SetPlayfieldCamera(DrawTarget& target);
// Advances every laser slot by one frame, kills the ship on a firing beam, and draws the beams.
void RunLasers(DrawTarget& target);
