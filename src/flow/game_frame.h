#pragma once
// One game frame, and the steps of it that live in their own files.
class Host;
class DrawTarget;

// One fixed step of play: input, world update, drawing, end of frame, display.
void RunGameFrame(Host& host);

// Extra lives from the score (step 1 of the frame).
void CheckExtraLives();
// Ship banking and movement (steps 16 and 17).
void MoveShip();
// The item pick-up loop: motion, loss, collection, medal chain (inside the per-frame updates).
void UpdateItems();

// Steps owned by other parts of the game flow, called in their place in the frame:
void RunStageScript();                // the spawn script of the current stage, or the practice script
void RunBossLoop();                   // every live boss slot: damage, HP bar, behaviour, death
void DrawPlayfield(DrawTarget& t);    // camera, the playfield passes and the lasers
void HandlePlayerDeath(DrawTarget& t);  // death, fly-in, invulnerability, warning banner, game over
void HandleEnding(Host& host);        // ending start, and the ending loop while it plays
void DrawWhiteFlash(DrawTarget& t);   // the overlays over the playfield before the stage-clear banner
void HandleStageClear(DrawTarget& t);  // the stage-clear banner, tally and "STAGE COMPLETE!"
void DrawHud(DrawTarget& t);          // the HUD and the bomb gauge
