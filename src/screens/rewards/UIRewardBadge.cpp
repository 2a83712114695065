/*
 * Switches a mark on while an advert step is ripe or an attendance reward is due, as the two bool
 * fields select. Events from both ladders and a delayed call lead to UpdateState, which works
 * everything out again from the saved values.
 */
#include "screens/rewards/UIRewardBadge.h"

#include "club/career/GameCoreState.h"
#include "club/tables/Const.h"
#include "core/flags/Flag.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/rewards/UIRewardAdTime.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIRewardBadge::Describe(TypeBuilder<UIRewardBadge>& type) {
  type.Base<Component>();
  type.Fields<&UIRewardBadge::rewardAd, &UIRewardBadge::attReward, &UIRewardBadge::markObj>();
}

void UIRewardBadge::OnEnabled() {
  GameCoreState::OnRewardAdTimeGet.AddListener(this, &UIRewardBadge::UpdateState);
  GameCoreState::OnAttRewardGet.AddListener(this, &UIRewardBadge::UpdateState);
  // Catches up with whatever changed while the badge was disabled and not listening.
  UpdateState();
}

void UIRewardBadge::OnDisabled() {
  GameCoreState::OnRewardAdTimeGet.RemoveListenersOf(this);
  GameCoreState::OnAttRewardGet.RemoveListenersOf(this);
}

void UIRewardBadge::UpdateState() {
  if (rewardAd) CheckAdvertLadder();
  if (attReward) CheckAttendance();
  markObj->SetActive((rewardAd && _rewardAdExist) || (attReward && _attRewardExist));
}

void UIRewardBadge::CheckAdvertLadder() {
  const std::vector<RewardAdTime>& steps = PrefSoftBall::Instance->rewardAdTime;
  const size_t step = UIRewardAdTime::CurrentStep();
  // Each update drops the pending call before it may set a new one, so repeated events don't pile
  // up timers.
  CancelDelayedCalls();
  _rewardAdExist = false;
  if (step >= steps.size()) return;
  const float remaining = steps[step].time - UIRewardAdTime::Elapsed();
  _rewardAdExist = remaining <= 0;
  // Time passing raises no event, so the badge wakes itself: a step of 300 seconds with 120 gone
  // is checked again after 180.
  if (!_rewardAdExist) CallAfter(remaining, [this] { UpdateState(); });
}

void UIRewardBadge::CheckAttendance() {
  // Starts from false and looks at every day, because a reward left over from an earlier day
  // counts as well.
  _attRewardExist = false;
  for (int day = 0; day < std::ssize(PrefSoftBall::Instance->attReward); ++day) {
    _attRewardExist |= Flag::Instance->GetFlag(Const::AttendanceFlag(day)) == Const::kAttendanceDue;
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
