#pragma once

namespace drive::Career {

inline constexpr int kWalkers = 40;

// A career at the fifth stage in a town built up, with its traffic and its HUD. The clock stands, so that the day never
// ends.
void LoadFullTown();
// Visitors take the places of those who have gone indoors or away.
void TopUp();

}  // namespace drive::Career
