#pragma once

namespace drive {

// Reports a fault where an open lesson step's words cover what it points at (its spot or its finger), or where its
// words or its finger lie over the coins or the clock. Every script line ends with it.
void CheckLessonPanels();

}  // namespace drive
