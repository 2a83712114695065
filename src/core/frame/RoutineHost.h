#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Runs routines for code that has no component of its own. It is made on first use and outlives scene loads.
class RoutineHost : public Component {
 public:
  static Handle<RoutineHost> Instance();

  RoutineHandle StartExtraRoutine(Routine routine);
  void StopExtraRoutine(const RoutineHandle& routine);

  // The display names of the routines started and not yet stopped, for inspection.
  std::vector<std::string> routineList;

 private:
  static inline Handle<RoutineHost> _instance;
};

}  // namespace VellPackage
