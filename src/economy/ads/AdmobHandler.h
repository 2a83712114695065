#pragma once

#include "economy/ads/RewardAds.h"
#include "engine/services/Adverts.h"

namespace VellPackage {

// The game's side of the advert service. Nothing loads until the start-up graph has called Initialize.
class AdmobHandler {
 public:
  static inline bool isFullAdOpen = false;

  static void Describe(TypeBuilder<AdmobHandler>& type);

  // A second call changes nothing.
  static void Initialize();
  static void InitAdmob();
  static void InitInterstitial();
  static void InitRewardVideo();

  static AdRequest CreateAdRequest() { return {}; }
  static void RequestInterstitial();
  static void RequestRewardVideo();

  static void ShowInterstitial();
  // The callback is told at once whether one is shown.
  static void ShowInterstitial(const std::function<void(bool)>& callback);
  // Whether a rewarded video is loaded.
  static bool IsReady();
  // The handler replaces any that waits.
  static void ShowRewardVideo(RewardCallback handler);
  static void RewardAction(bool b);

  // The banner, which pushes the main menu panel down.
  static float GetScaleFactor();
  static void InitScreenSize();
  static void InitBanner(bool isShow);
  static void ShowBanner();
  static void HideBanner();
  static void SetTopOffset();
  static void BaseOffSet();

 private:
  static void HandleOnAdLoaded();
  static void HandleOnAdFailedToLoad(const std::string& message);
  static void HandleOnAdOpened() { isFullAdOpen = true; }
  static void HandleOnAdClosed() { isFullAdOpen = false; }
  static void HandleOnAdLeavingApplication() {}

  static void HandleRewardBasedVideoLoaded();
  static void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  static void HandleRewardBasedVideoOpened() { isFullAdOpen = true; }
  static void HandleRewardBasedVideoStarted() {}
  static void HandleRewardBasedVideoRewarded(const AdReward& reward);
  static void HandleRewardBasedVideoClosed();
  static void HandleRewardBasedVideoLeftApplication() {}

  static inline Ref<BannerAd> bannerView;
  static inline Ref<FullScreenAd> interstitial;
  static inline RewardCallback rewardAction;
  // True while a load is under way.
  static inline bool loadedInterstitial = false;
  static inline bool loadedReward = false;
  static inline bool isReward = false;
  // From showing a video to its first close event, so that a repeated one pays nothing.
  static inline bool awaitsClose = false;

  // The screen's insets, in pixels.
  static inline float iosXT = 120;
  static inline float iosXB = 30;
  // In canvas units.
  static inline float bannerHeight = 0;
  static inline float bannerBottom = 0;
  static inline float realHeightScale = 0;
};

}  // namespace VellPackage
