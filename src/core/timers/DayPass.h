#pragma once

#include "core/events/Observable.h"

namespace VellPackage {

// Whatever keeps the last date that was counted, as an OLE date. An implementer is also an Object.
class IDayPass {
 public:
  virtual ObservableDouble& RecentDate() = 0;

 protected:
  virtual ~IDayPass() = default;
};

// Counts the real calendar days since the game was last played.
class DayPass {
 public:
  // With the number of days.
  static inline VellAction<int> OnDayPass;

  static void Init(Handle<IDayPass> store) { _dayPass = store; }
  // True when a day has passed; the store then holds the present.
  static bool CheckAndUpdateDayPass();

 private:
  static inline Handle<IDayPass> _dayPass;
};

}  // namespace VellPackage
