#pragma once

#include "core/events/VellAction.h"
#include "core/model/ModelList.h"
#include "economy/Reward.h"

namespace VellPackage {

enum class MissionType { Daily, Once };

void Describe(EnumBuilder<MissionType>& type);

// A counted goal.
class MissionEntity : public ModelList<MissionEntity> {
 public:
  static void Describe(TypeBuilder<MissionEntity>& type);

  int missionId = 0;  // The key of its counter in the career.
  MissionType type = MissionType::Daily;
  int completeStep = 0;
  std::string descID;
  Handle<Object> descObject;
  RewardPack reward;
};

// Whatever keeps the steps by `missionId`; the map may be absent. An implementer is also an Object.
class IMission {
 public:
  virtual Ref<OrderedMap<int, int>>& MissionDict() = 0;

 protected:
  virtual ~IMission() = default;
};

// Counts the steps of missions, by row id. Without a store, or for an unknown id, nothing is counted.
class Mission {
 public:
  static inline VellAction<const MissionEntity*> OnComplete;

  static void Describe(TypeBuilder<Mission>& type);
  static void Init(Handle<IMission> mission) { _mission = mission; }

  // True only for the call that completes the mission.
  static bool IncreaseStep(const std::string& id, int num);
  static void ResetStep(const std::string& id);
  static bool IsCompleted(const std::string& id);
  static int GetCurrentStep(const std::string& id);

 private:
  static OrderedMap<int, int>& Counters();
  static int* FindCounter(const std::string& id);

  static inline Handle<IMission> _mission;
};

}  // namespace VellPackage
