/*
 * Drives the advert requests from the frame update and delivers delayed answers, both on one
 * lasting object. InstallAdvertise can be called repeatedly, since it creates that object only
 * when there is none.
 */
#include "economy/ads/AdvertiseUpdatable.h"

#include "core/frame/YieldInstructionCache.h"
#include "economy/ads/AdmobHandler.h"
#include "engine/scene/Lasting.h"
#include "engine/services/Device.h"

namespace VellPackage {
namespace {

// Real seconds.
constexpr float kFirstRequest = 5;
constexpr float kRequestInterval = 10;
constexpr float kAnswerDelay = 0.5f;

}  // namespace

void AdvertiseUpdatable::InstallAdvertise() {
  if (Instance) return;
  Instance = Lasting<AdvertiseUpdatable>("[AdvertiseUpdatable]");
  Instance->timer = kFirstRequest;
}

void AdvertiseUpdatable::OnUpdate(float, float, float, float currentRealTime) {
  // While offline or behind an open advert the deadline stays put, so the request goes out on the
  // first update after that ends.
  if (currentRealTime <= timer || AdmobHandler::isFullAdOpen || !Device::IsOnline()) return;
  // A request at 5.2 seconds allows the next one after 15.2.
  timer = currentRealTime + kRequestInterval;
  AdmobHandler::RequestRewardVideo();
  AdmobHandler::RequestInterstitial();
}

// Both parameters are values, so the coroutine owns the callback throughout the wait.
Routine AdvertiseUpdatable::Perform(bool success, RewardCallback calback) {
  co_await YieldInstructionCache::WaitForRealSeconds(kAnswerDelay);
  if (calback) calback(success);
}

void AdvertiseUpdatable::WaitCalBack(bool success, RewardCallback calback) {
  StartRoutine(Perform(success, std::move(calback)));
}

}  // namespace VellPackage
