#pragma once
// The list of the twenty replay slots, shared by the replays screen and the replay-save dialog.

// Reads the header of a slot whose file exists into MReplayNames .. MReplayStages (else leaves them).
void ReadReplaySlotHeader(int slot);
// Reads the headers of every slot whose file exists.
void ReadReplaySlotHeaders();
// Queues the twenty slot lines: number, name, score, mode, ship and stage of each saved replay, the
// number alone for an empty slot, swaying sideways in a slow wave.
void WriteReplaySlotLines();
