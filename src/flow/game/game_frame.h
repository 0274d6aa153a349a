#pragma once
// One game frame, and the steps of it that live in their own files.
class Host;
class DrawTarget;

// One fixed step of play: input, world update, drawing, end of frame, display.
void RunGameFrame(Host& host);

// Extra lives from the score (step 1 of the frame).
void CheckExtraLives();
// Whether the hidden last boss may come: never in novice mode, otherwise from a score of 10,000,000 on (it
// stays so once set), and always in SHINUGAYOI mode.
void UpdateLastBossFlag();
// Ship banking and movement (steps 16 and 17).
void MoveShip();
// The item pick-up loop: motion, loss, collection, medal chain (inside the per-frame updates).
void UpdateItems();
// The world passes of the frame, in order: enemies, ground objects, emitters, particles, flying texts, the
// ship's fire, items, the bomb, enemy bullets, then the ground decals.
void RunPerFrameUpdates(DrawTarget& target);

// Steps owned by other parts of the game flow, called in their place in the frame:
void RunStageScript();                // the spawn script of the current stage, or the practice script
void RunBossLoop();                   // every live boss slot: damage, HP bar, behaviour, death
void DrawPlayfield(DrawTarget& t);    // camera, the playfield passes and the lasers
void HandlePlayerDeath(DrawTarget& t);  // death, fly-in, invulnerability, warning banner, game over
void HandleEnding(Host& host);        // ending start, and the ending loop while it plays
void DrawWhiteFlash(DrawTarget& t);   // the overlays over the playfield before the stage-clear banner
void HandleStageClear(DrawTarget& t);  // the stage-clear banner, tally and "STAGE COMPLETE!"
void DrawHud(DrawTarget& t);          // the HUD and the bomb gauge
