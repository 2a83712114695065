/*
 * Draws the attendance ladder and pays a day's reward when its slot is tapped. The state of each
 * day lives in a flag, so the slots store no state of their own beyond their day, the count and
 * the reward. UIAttReward reads the count and hands it to its slots through Init, which must run
 * before a slot can be drawn or tapped properly. A tap pays, rewrites the flag, redraws the slot
 * and then raises an event that UIRewardBadge listens to.
 */
#include "screens/rewards/UIAttReward.h"

#include <algorithm>

#include "club/career/GameCoreState.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "core/flags/Flag.h"
#include "core/local/Localization.h"
#include "economy/Wallet.h"
#include "engine/base/Format.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "town/SharedControl.h"
#include "ui/tabs/Tab.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIAttRewardSlot::Describe(TypeBuilder<UIAttRewardSlot>& type) {
  using T = UIAttRewardSlot;
  type.Base<Component>();
  type.Fields<&T::shadowAnchor, &T::iBg, &T::sBgState, &T::tDay, &T::tReward, &T::checkMark>();
  type.Methods<&T::OnButtonSelect>();
}

void UIAttRewardSlot::Init(int attID, int attCount) {
  const std::vector<Cost>& rewards = PrefSoftBall::Instance->attReward;
  _attID = attID;
  _attCount = attCount;
  // A day beyond the table gets the last reward: with 7 rewards, attID 9 is clamped to 6. The
  // table must hold at least one.
  _reward = rewards.at(std::clamp(attID, 0, static_cast<int>(rewards.size()) - 1));
  UpdateUI();
}

void UIAttRewardSlot::UpdateUI() {
  const int flag = Flag::Instance->GetFlag(Const::AttendanceFlag(_attID));
  const bool due = flag == Const::kAttendanceDue, taken = flag == Const::kAttendanceTaken;
  tDay->SetText(Format("{0} {1}", _attID + 1, Localization::Get("day")));
  tReward->SetText(_reward.ToString(true, true));
  // Due and taken days share the first sprite, but a taken one is drawn with alpha 0, which leaves
  // its check mark to show.
  iBg->SetSprite(sBgState[due || taken ? 0 : 1]);
  iBg->color = Color(1, 1, 1, taken ? 0 : 1);
  checkMark->SetActive(taken);
  tDay->GetNode()->Parent()->SetActive(!taken);
  shadowAnchor->Child(_attID)->SetActive(due);
}

void UIAttRewardSlot::OnButtonSelect() {
  const std::string flag = Const::AttendanceFlag(_attID);
  // The flag is read afresh rather than taken from the last drawing, so a second tap finds it
  // changed and pays nothing.
  if (Flag::Instance->GetFlag(flag) != Const::kAttendanceDue) return;
  Wallet::Instance->AddCredit({_reward});
  Toast(Format("{0} {1} ", Localization::Get("attReward"), _reward.ToString(false, true)), "notice");
  // A reward left over from the last cycle is still to come in this one.
  Flag::Instance->SetFlag(flag, _attID < _attCount ? Const::kAttendanceTaken : 0);
  SharedControl::Instance->SetDataModifiedFlag(true);
  UpdateUI();
  // Raised after the flag is written, because the badge reads the flags again in its listener.
  GameCoreState::OnAttRewardGet.Raise();
}

void UIAttReward::Describe(TypeBuilder<UIAttReward>& type) {
  type.Base<Component>();
  type.Fields<&UIAttReward::slots, &UIAttReward::posTab>();
}

void UIAttReward::UpdateUI() {
  const int count = Flag::Instance->GetFlag(Const::attCountFlag);
  posTab->Select(count - 1);
  for (int day = 0; Handle<UIAttRewardSlot> slot : slots) slot->Init(day++, count);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
