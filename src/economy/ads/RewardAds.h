#pragma once

#include <functional>

#include "core/Prelude.h"

namespace VellPackage {

// Told whether the player watched far enough to earn the reward.
using RewardCallback = std::function<void(bool)>;

// What the game sees of adverts.
class RewardAds {
 public:
  // Who showed the last rewarded video: 1 the advert service, 0 the second provider.
  static inline int crossCount = 0;

  static void Describe(TypeBuilder<RewardAds>& type);

  // Answers half a real second after the video closes, or false at once when none is loaded.
  static void ViewRewardAd(RewardCallback callback);
  // Always true, since the second provider always is; ViewRewardAd can still refuse.
  static bool IsReady();
  // Does nothing when none is loaded.
  static void ShowInterstitial();

  static void ShowAdmobVideo(RewardCallback callback);
  static void ShowAltVideo(RewardCallback callback);
  static void ShowAltPriorityVideo(RewardCallback callback);
  static void ShowAdmobPriorityVideo(RewardCallback callback);
  // Takes turns between the two providers.
  static void ShowCrossRewardVideo(RewardCallback callback);

  static void ShowBanner();
  static void HideBanner();
};

}  // namespace VellPackage
