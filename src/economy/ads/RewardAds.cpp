/*
 * Chooses between the two providers of rewarded videos and passes the interstitial and banner
 * calls on to AdmobHandler. Each show records its provider in crossCount, which
 * ShowCrossRewardVideo reads to try the other one first.
 */
#include "economy/ads/RewardAds.h"

#include "economy/ads/AdmobHandler.h"
#include "economy/ads/AltAdsHandler.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RewardAds::Describe(TypeBuilder<RewardAds>& type) {
  using T = RewardAds;
  type.Methods<&T::IsReady, &T::ShowInterstitial, &T::ShowBanner, &T::HideBanner>();
}

void RewardAds::ViewRewardAd(RewardCallback callback) {
  if (AdmobHandler::IsReady()) return ShowAdmobVideo(std::move(callback));
  if (callback) callback(false);
}

bool RewardAds::IsReady() { return AltAdsHandler::IsReady() || AdmobHandler::IsReady(); }

void RewardAds::ShowInterstitial() { AdmobHandler::ShowInterstitial(); }

void RewardAds::ShowAdmobVideo(RewardCallback callback) {
  crossCount = 1;
  AdmobHandler::ShowRewardVideo(std::move(callback));
}

void RewardAds::ShowAltVideo(RewardCallback callback) {
  crossCount = 0;
  AltAdsHandler::ShowAd(callback);
}

void RewardAds::ShowAltPriorityVideo(RewardCallback callback) {
  if (AltAdsHandler::IsReady()) return ShowAltVideo(std::move(callback));
  // ViewRewardAd does not turn back to the second provider, so the chain of fallbacks ends there,
  // with false if nothing is loaded.
  ViewRewardAd(std::move(callback));
}

void RewardAds::ShowAdmobPriorityVideo(RewardCallback callback) {
  if (AdmobHandler::IsReady()) return ShowAdmobVideo(std::move(callback));
  ShowAltPriorityVideo(std::move(callback));
}

void RewardAds::ShowCrossRewardVideo(RewardCallback callback) {
  // From 0 the advert service goes first and sets 1, so the next call goes to the second provider
  // and sets 0. If the service has nothing loaded, the second provider steps in, the count stays 0
  // and the next call tries the service again.
  if (crossCount == 1) return ShowAltPriorityVideo(std::move(callback));
  ShowAdmobPriorityVideo(std::move(callback));
}

void RewardAds::ShowBanner() { AdmobHandler::ShowBanner(); }

void RewardAds::HideBanner() { AdmobHandler::HideBanner(); }

}  // namespace VellPackage
