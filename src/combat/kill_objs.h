#pragma once
// Clears the alive flag of every pooled entity but the lasers and the menu texts; no cursor moves.
void KILL_OBJS();
