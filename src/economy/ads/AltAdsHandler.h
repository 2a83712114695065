#pragma once

#include "economy/ads/RewardAds.h"

namespace VellPackage {

// The second provider of rewarded videos. It has no service behind it: it is always ready and rewards at once.
class AltAdsHandler {
 public:
  static inline RewardCallback rewardAction;

  static void Initialize() {}
  static bool IsReady() { return true; }
  static void ShowAd(const RewardCallback& handler) {
    if (handler) handler(true);
  }
};

}  // namespace VellPackage
