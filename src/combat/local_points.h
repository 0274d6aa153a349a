#pragma once
// Axes asked of the local-point helpers (`enemy::GP`, `enemy::GPp`, `Bpart::GP`).
inline constexpr int GP_X = 1;
inline constexpr int GP_Y = 2;
