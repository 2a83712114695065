/*
 * Loads and shows the full-screen adverts and reports how they ended. Initialize attaches the
 * listeners, and AdvertiseUpdatable then calls the request methods at intervals. The listeners
 * keep the shared flags that those methods read, so each kind has at most one load under way and
 * none starts while an advert is open. The answer to a rewarded video travels from the rewarded
 * event to the closed event and on to RewardAction, which hands it to AdvertiseUpdatable for a
 * delayed call.
 */
#include "economy/ads/AdmobHandler.h"

#include "economy/ads/AdSettings.h"
#include "economy/ads/AdvertiseUpdatable.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {
namespace {

FullScreenAd& Video() { return Adverts::Get().RewardedVideo(); }

}  // namespace

void AdmobHandler::Describe(TypeBuilder<AdmobHandler>& type) { type.Methods<&AdmobHandler::Initialize>(); }

void AdmobHandler::Initialize() {
  InitAdmob();
  InitInterstitial();
  InitRewardVideo();
  // Comes last, so that the adverts and their listeners exist before the updates ask for loads.
  AdvertiseUpdatable::InstallAdvertise();
}

void AdmobHandler::InitAdmob() { Adverts::Get().Initialize(AdmobState::Instance->GetAppID()); }

void AdmobHandler::InitInterstitial() {
  if (interstitial) return;
  interstitial = Adverts::Get().MakeInterstitial();
  interstitial->onLoaded.AddListener(&HandleOnAdLoaded);
  interstitial->onFailedToLoad.AddListener(&HandleOnAdFailedToLoad);
  interstitial->onOpening.AddListener(&HandleOnAdOpened);
  interstitial->onClosed.AddListener(&HandleOnAdClosed);
  interstitial->onLeavingApplication.AddListener(&HandleOnAdLeavingApplication);
}

void AdmobHandler::InitRewardVideo() {
  FullScreenAd& video = Video();
  video.onLoaded.AddListener(&HandleRewardBasedVideoLoaded);
  video.onFailedToLoad.AddListener(&HandleRewardBasedVideoFailedToLoad);
  video.onOpening.AddListener(&HandleRewardBasedVideoOpened);
  video.onStarted.AddListener(&HandleRewardBasedVideoStarted);
  video.onRewarded.AddListener(&HandleRewardBasedVideoRewarded);
  video.onClosed.AddListener(&HandleRewardBasedVideoClosed);
  video.onLeavingApplication.AddListener(&HandleRewardBasedVideoLeftApplication);
}

void AdmobHandler::RequestInterstitial() {
  if (!interstitial || isFullAdOpen || interstitial->IsLoaded() || loadedInterstitial) return;
  // Set before Load, so that a listener that runs during the call can clear it without being
  // overwritten.
  loadedInterstitial = true;
  interstitial->Load(CreateAdRequest(), AdmobState::Instance->GetInterstitialID());
}

void AdmobHandler::RequestRewardVideo() {
  if (isFullAdOpen || IsReady() || loadedReward) return;
  loadedReward = true;
  Video().Load(CreateAdRequest(), AdmobState::Instance->GetRewardVideoID());
}

void AdmobHandler::ShowInterstitial() { ShowInterstitial(nullptr); }

void AdmobHandler::ShowInterstitial(const std::function<void(bool)>& callback) {
  const bool isLoaded = interstitial && interstitial->IsLoaded();
  if (isLoaded) interstitial->Show();
  if (callback) callback(isLoaded);
}

bool AdmobHandler::IsReady() { return Video().IsLoaded(); }

void AdmobHandler::ShowRewardVideo(RewardCallback handler) {
  rewardAction = std::move(handler);
  awaitsClose = IsReady();
  // A refusal takes the delayed path too, so the handler does not run inside this call. With
  // awaitsClose false, a stray close event cannot answer a second time.
  if (!awaitsClose) return RewardAction(false);
  // Cleared before the video shows, so a reward earned in an earlier one cannot count for this
  // one.
  isReward = false;
  Video().Show();
}

void AdmobHandler::RewardAction(bool b) {
  if (!rewardAction) return;
  // Creates the updater if there is none yet, so an answer can be delivered even before Initialize
  // has run.
  AdvertiseUpdatable::InstallAdvertise();
  // WaitCalBack takes the handler by value, so a new rewardAction set during the delay does not
  // change who gets this answer.
  AdvertiseUpdatable::Instance->WaitCalBack(b, rewardAction);
}

void AdmobHandler::HandleOnAdLoaded() {
  loadedInterstitial = false;
  LogPlatform("전면 광고 성공!");
}

void AdmobHandler::HandleOnAdFailedToLoad(const std::string& message) {
  // A failure must clear the flag as well, or RequestInterstitial would return early from then on
  // and never try again.
  loadedInterstitial = false;
  LogPlatform("전면 광고 실패 : " + message);
}

void AdmobHandler::HandleRewardBasedVideoLoaded() {
  loadedReward = false;
  LogPlatform("동영상 광고 성공!");
}

void AdmobHandler::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  loadedReward = false;
  LogPlatform("동영상 광고 실패 : " + message);
}

void AdmobHandler::HandleRewardBasedVideoRewarded(const AdReward& reward) {
  // Only noted here. The handler is answered at the close, so a video closed before this event
  // answers false.
  isReward = true;
  LogPlatform(Format("동영상 보기 완료 : {0} {1}", reward.amount, reward.type));
}

void AdmobHandler::HandleRewardBasedVideoClosed() {
  // isReward is read at this moment, so a rewarded event that arrived after the close would not
  // count.
  if (std::exchange(awaitsClose, false)) RewardAction(isReward);
  isFullAdOpen = false;
  LogPlatform("동영상 보상 주기!");
}

}  // namespace VellPackage
