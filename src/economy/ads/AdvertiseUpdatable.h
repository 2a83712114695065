#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "economy/ads/RewardAds.h"

namespace VellPackage {

// Keeps adverts loaded, and runs the delayed answers of rewarded videos.
class AdvertiseUpdatable : public UpdatableBehaviour {
 public:
  static inline Handle<AdvertiseUpdatable> Instance;

  static void InstallAdvertise();

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  // Answers after half a real second.
  Routine Perform(bool success, RewardCallback calback);
  void WaitCalBack(bool success, RewardCallback calback);

  // The real time after which adverts are next asked for.
  float timer = 0;
};

}  // namespace VellPackage
