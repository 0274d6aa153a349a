#pragma once
// Game-flow values shared between the game frame and the parts drawn or run inside it.

// The view shake of this frame: drawn once per frame, used by the frame and by the camera.
extern float shakeOffset;
// Whole bombs shown by the HUD gauge.
extern int bombnyt;
