#pragma once

#include "engine/base/clock/DateTime.h"

namespace engine {

// The date and time outside the game. It follows the system's clock until a test or the driver sets it.
class WallClock {
 public:
  // In the user's time zone.
  static DateTime Now();

  // The same moment in universal time.
  static DateTime ToUniversal(DateTime local);
  // Stops the clock at `now`; from then on only `Set` and `Advance` move it.
  static void Set(DateTime now);
  static void Advance(TimeSpan span);
};

}  // namespace engine
