/*
 * Runs routines on one lasting component and keeps their names in a list beside them.
 */
#include "core/frame/RoutineHost.h"

#include <algorithm>

#include "engine/scene/Lasting.h"

namespace VellPackage {

Handle<RoutineHost> RoutineHost::Instance() {
  if (!_instance) _instance = Lasting<RoutineHost>("[RoutineHost]");
  return _instance;
}

RoutineHandle RoutineHost::StartExtraRoutine(Routine routine) {
  // The name is read first, because the next line moves the routine away.
  routineList.push_back(routine.Name());
  return StartRoutine(std::move(routine));
}

void RoutineHost::StopExtraRoutine(const RoutineHandle& routine) {
  // Several routines may share a name, so one stop removes one entry.
  const auto name = std::ranges::find(routineList, routine.Name());
  if (name != routineList.end()) routineList.erase(name);
  routine.Stop();
}

}  // namespace VellPackage
