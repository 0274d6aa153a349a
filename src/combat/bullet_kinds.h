#pragma once
// The per-frame rule of each bullet kind, applied right after an active bullet has moved.

// Applies the rule of the bullet in slot `n` of Pati (which may fire further bullets).
void ApplyBulletKind(int n);
