#include "core/frame/RoutineHost.h"

#include <algorithm>

namespace VellPackage {

Handle<RoutineHost> RoutineHost::Instance() {
  if (!_instance) {
    const Handle<Node> holder = Node::Create("[RoutineHost]");
    holder->KeepAcrossScenes();
    _instance = holder->AddComponent<RoutineHost>();
  }
  return _instance;
}

RoutineHandle RoutineHost::StartExtraRoutine(Routine routine) {
  routineList.push_back(routine.Name());
  return StartRoutine(std::move(routine));
}

void RoutineHost::StopExtraRoutine(const RoutineHandle& routine) {
  const auto name = std::ranges::find(routineList, routine.Name());
  if (name != routineList.end()) routineList.erase(name);
  routine.Stop();
}

}  // namespace VellPackage
