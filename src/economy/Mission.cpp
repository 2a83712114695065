/*
 * Counts steps towards missions in a map that the store given to Init keeps. A text id first finds
 * its table row, then the row's missionId finds the counter, so rows with the same missionId would
 * share one count. Reads go through FindCounter, which gives null when the store, the row or the
 * entry is absent. Only IncreaseStep adds an entry.
 */
#include "economy/Mission.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void Describe(EnumBuilder<MissionType>& type) { type.Values<MissionType::Daily, MissionType::Once>(); }

void MissionEntity::Describe(TypeBuilder<MissionEntity>& type) {
  using T = MissionEntity;
  type.Base<ModelListBase>();
  type.Fields<&T::missionId, &T::type, &T::completeStep>();
  type.Field<&T::descID>().Names("text");
  type.Field<&T::descObject>().Optional();
  type.Field<&T::reward>();
}

void Mission::Describe(TypeBuilder<Mission>& type) {
  using T = Mission;
  type.Methods<&T::IncreaseStep, &T::ResetStep, &T::IsCompleted, &T::GetCurrentStep>();
}

bool Mission::IncreaseStep(const std::string& id, int num) {
  const MissionEntity* row = MissionEntity::Find(id);
  // A completed mission takes no more steps, so OnComplete is not raised again until ResetStep has
  // brought the count down.
  if (!_mission || !row || IsCompleted(id)) return false;
  // The new count is stored before the test. With completeStep 3 and a count of 1, adding 1 stores
  // 2 and returns false; adding 1 more stores 3 and raises the event.
  if (Counters().Set(row->missionId, GetCurrentStep(id) + num) < row->completeStep) return false;
  OnComplete.Raise(row);
  return true;
}

void Mission::ResetStep(const std::string& id) {
  if (int* counter = FindCounter(id)) *counter = 0;
}

bool Mission::IsCompleted(const std::string& id) {
  const int* counter = FindCounter(id);
  // Without a counter the mission is not complete, even when completeStep is 0.
  return counter && *counter >= MissionEntity::dict.at(id)->completeStep;
}

int Mission::GetCurrentStep(const std::string& id) {
  const int* counter = FindCounter(id);
  return counter ? *counter : 0;
}

OrderedMap<int, int>& Mission::Counters() {
  // Taken by reference, so that a map made on the next line stays in the store. A copy would lose
  // the counts. The caller must have checked _mission.
  Ref<OrderedMap<int, int>>& counters = _mission->MissionDict();
  if (!counters) counters = MakeRef<OrderedMap<int, int>>();
  return *counters;
}

int* Mission::FindCounter(const std::string& id) {
  const MissionEntity* row = MissionEntity::Find(id);
  return _mission && row ? Counters().Find(row->missionId) : nullptr;
}

}  // namespace VellPackage
