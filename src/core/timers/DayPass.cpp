/*
 * Compares the stored date with the present and announces the days passed; Init must supply the
 * store first.
 */
#include "core/timers/DayPass.h"

#include "core/utility/Utility.h"
#include "engine/base/clock/WallClock.h"

namespace VellPackage {

bool DayPass::CheckAndUpdateDayPass() {
  const double now = WallClock::Now().ToOleDate();
  const int days = Utility::GetDayDifferent(_dayPass->RecentDate().Value(), now);
  if (days <= 0) return false;
  // Stored before the event, so a listener that checks again does not count the same days twice.
  _dayPass->RecentDate().SetValue(now);
  OnDayPass.Raise(days);
  return true;
}

}  // namespace VellPackage
