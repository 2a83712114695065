/*
 * Runs a ladder of rewards that open one after another, each after a wait in real time and a
 * video. Two saved values drive it: a flag that counts the steps taken, and the time at which the
 * last one was taken. Each slot compares its own number with that count to find its state, and the
 * waiting slot follows the clock in OnUpdate. A watched video pays, moves both values on and
 * redraws the whole ladder.
 */
#include "screens/rewards/UIRewardAdTime.h"

#include "club/career/GameCoreState.h"
#include "club/career/UserData.h"
#include "club/tables/Const.h"
#include "core/local/Localization.h"
#include "core/utility/NumberExtensions.h"
#include "economy/ads/RewardAds.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "town/SharedControl.h"
#include "ui/tabs/Tab.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIRewardAdTimeSlot::Describe(TypeBuilder<UIRewardAdTimeSlot>& type) {
  using T = UIRewardAdTimeSlot;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::rTime, &T::shadowAnchor, &T::stateTab, &T::bgImg, &T::bgSprite, &T::rewardText, &T::remainTimeText,
              &T::remainTimeGauge>();
  type.Methods<&T::OnButtonSelect>();
}

void UIRewardAdTimeSlot::Init(int rewardID, int rewardCount) {
  _rewardID = rewardID;
  _rewardCount = rewardCount;
  _reward = PrefSoftBall::Instance->rewardAdTime.at(rewardID);
  UpdateUI();
  // Set last, so that OnUpdate does nothing until the slot has its reward and state.
  isInited = true;
}

void UIRewardAdTimeSlot::UpdateUI() {
  // With two steps taken, slots 0 and 1 are taken, slot 2 waits or is ready, and slot 3 onwards
  // comes later.
  if (_rewardID == _rewardCount) {
    _currentState = UIRewardAdTime::Elapsed() > _reward.time ? kReady : kWaiting;
  } else {
    _currentState = _rewardID < _rewardCount ? kTaken : kLater;
  }
  rewardText->SetText(_reward.cost.ToString(false, true));
  bgImg->SetSprite(bgSprite[_currentState == kLater ? 1 : 0]);
  bgImg->color = Color(1, 1, 1, _currentState == kTaken ? 0 : 1);
  // A later step shows an empty gauge and its full wait. The waiting one is left to OnUpdate,
  // which refreshes it each frame.
  if (_currentState == kLater) ShowWait(0);
  shadowAnchor->Child(_rewardID)->SetActive(_currentState == kReady);
  // Waiting and later steps share one tab page. The waiting state is kept apart so that OnUpdate
  // knows which slot to count down.
  stateTab->Select(_currentState == kWaiting ? kLater : _currentState);
}

void UIRewardAdTimeSlot::OnUpdate(float, float, float, float) {
  if (!isInited || _currentState != kWaiting) return;
  const float elapsed = UIRewardAdTime::Elapsed();
  ShowWait(elapsed);
  if (elapsed >= _reward.time) UpdateUI();
}

void UIRewardAdTimeSlot::ShowWait(float elapsed) {
  // For a wait of 300 seconds with 75 gone, the gauge stands at 0.25 and the text is made from the
  // remaining 225.
  remainTimeGauge->SetLocalScale({Clamp01(elapsed / _reward.time), 1, 1});
  remainTimeText->SetText(FloatExtension::ToTimeFormatted(_reward.time - elapsed, 0));
}

void UIRewardAdTimeSlot::OnButtonSelect() {
  // The answer may come when this slot no longer exists, so the callback carries the step and a
  // ladder handle instead of the slot itself.
  RewardAds::ViewRewardAd([step = _rewardID, ladder = rTime](bool watched) { ActionRewardGet(watched, step, ladder); });
}

void UIRewardAdTimeSlot::ActionRewardGet(bool isSuccess, int rewardID, Handle<UIRewardAdTime> ladder) {
  if (!isSuccess) return ToastRefusal("noAd");
  // The button can be pressed again in the moment between a video and its answer.
  if (rewardID != UIRewardAdTime::CurrentStep()) return;
  const Cost reward = PrefSoftBall::Instance->rewardAdTime.at(rewardID).cost;
  Toast(Localization::Get("rewardAd") + reward.ToString(false, true), "notice");
  Wallet::Instance->AddCredit({reward});
  UIRewardAdTime::RewardGet(rewardID, ladder);
  // The step and its reward go to the disk together, at once.
  SharedControl::Instance->SaveTycoonGame();
}

void UIRewardAdTime::Describe(TypeBuilder<UIRewardAdTime>& type) {
  type.Base<Component>();
  type.Field<&UIRewardAdTime::slots>();
}

// The number of steps taken is also the index of the current step. Once it equals the number of
// steps, none is left.
int UIRewardAdTime::CurrentStep() { return Flag::Instance->GetFlag(Const::rewardAdTimeFlag); }

float UIRewardAdTime::Elapsed() { return Time::RealNow() - UserData::Instance->lastRewardAdGetRealTime; }

void UIRewardAdTime::RewardGet(int rewardID, Handle<UIRewardAdTime> ladder) {
  // Both values change before the redraw and the event, since the slots and the badge work out
  // their state from them.
  Flag::Instance->SetFlag(Const::rewardAdTimeFlag, rewardID + 1);
  UserData::Instance->lastRewardAdGetRealTime = Time::RealNow();
  if (ladder) ladder->UpdateUI();
  GameCoreState::OnRewardAdTimeGet.Raise();
}

void UIRewardAdTime::UpdateUI() {
  // There must be no more slots than entries in the reward table, as Init looks its entry up with
  // at().
  for (int step = 0; Handle<UIRewardAdTimeSlot> slot : slots) slot->Init(step++, CurrentStep());
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
