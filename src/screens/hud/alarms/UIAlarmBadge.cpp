/*
 * Drives the alarm bell and its list from flags of the career. Enabling the badge and each new
 * alarm event run the same check: one flag decides whether the bell shows at all, and one flag for
 * each row decides what the list holds. Closing the bell clears the first flag but leaves the
 * rows' flags alone. A single table ties flag, row and tip together for both listing and opening.
 */
#include "screens/hud/alarms/UIAlarmBadge.h"

#include "club/state/TycoonStateSB.h"
#include "club/tables/Const.h"
#include "core/flags/Flag.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/hud/alarms/Tips.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The order matters twice: it is the order of the rows on screen, and the buttons pass an index
// into it.
constexpr struct {
  const char* flag;
  Handle<Node> UIAlarmBadge::*row;
  const char* tip;
} kAlarms[] = {
    {Const::alarmCond, &UIAlarmBadge::alarmCond, "tipCondition"},
    {Const::alarmCoin, &UIAlarmBadge::alarmCoin, "tipCoin"},
    {Const::alarmHouse, &UIAlarmBadge::alarmHouse, "tipHouse"},
    {Const::alarmTeamPos, &UIAlarmBadge::alarmTeamPos, "tipTeamPos"},
    {Const::alarmRetirement, &UIAlarmBadge::alarmRetirement, "tipRetirement"},
};

}  // namespace

void UIAlarmBadge::Describe(TypeBuilder<UIAlarmBadge>& type) {
  using T = UIAlarmBadge;
  type.Base<BarPopup>();
  type.Fields<&T::alarmMarkObj, &T::buttonObj, &T::alarmCond, &T::alarmCoin, &T::alarmHouse, &T::alarmTeamPos,
              &T::alarmRetirement, &T::countText>();
  type.Methods<&T::OnButtonClose, &T::OnButtonOpenTip>();
}

void UIAlarmBadge::OnEnabled() {
  HidePopup();
  TycoonStateSB::Instance->OnNewAlarmOccur.AddListener(this, &UIAlarmBadge::OnNewAlarmOccur);
  // A slide cut short here leaves the button left of 0, which the check below takes as a reason to
  // slide in again.
  tween.Kill();
  OnNewAlarmOccur();
}

void UIAlarmBadge::OnDisabled() {
  if (!TycoonStateSB::Instance) return;
  TycoonStateSB::Instance->OnNewAlarmOccur.RemoveListener(this, &UIAlarmBadge::OnNewAlarmOccur);
}

void UIAlarmBadge::OnNewAlarmOccur() {
  if (Flag::Instance->GetFlag(Const::newAlarmFlag) <= 0) {
    // An open list keeps its bell, so that it does not vanish while the player is reading.
    if (!IsPopupOpen()) alarmMarkObj->SetActive(false);
    return;
  }
  if (!alarmMarkObj->IsActiveSelf() || buttonObj->AnchoredPosition().x < 0) SlideIn();
  ListAlarms();
}

void UIAlarmBadge::SlideIn() {
  constexpr float kOffScreenX = -300, kSeconds = 0.5f;
  HidePopup();
  alarmMarkObj->SetActive(true);
  tween.Kill();
  buttonObj->SetAnchoredPosition({kOffScreenX, buttonObj->AnchoredPosition().y});
  tween = Tween::AnchoredMoveX(buttonObj, 0, kSeconds).SetEase(Ease::OutSine);
}

void UIAlarmBadge::ListAlarms() {
  constexpr float kFirstRowY = -60, kRowStep = 100, kHeightPerRow = 105, kFrameHeight = 115;
  int count = 0;
  for (const auto& alarm : kAlarms) {
    Node& row = *(this->*alarm.row);
    row.SetActive(Flag::Instance->GetFlag(alarm.flag) > 0);
    // The counter rises for raised alarms alone, so hidden rows leave no gap. With just the
    // condition and house alarms raised, their rows stand at -60 and -160.
    if (row.IsActiveSelf()) row.SetAnchoredPosition({row.AnchoredPosition().x, kFirstRowY - kRowStep * count++});
  }
  countText->SetText(std::to_string(count));
  // The frame grows with the list: two rows give 2 * 105 + 115 = 325.
  popupObj->SetSizeDelta({popupObj->SizeDelta().x, count * kHeightPerRow + kFrameHeight});
}

void UIAlarmBadge::OnButtonClose() {
  // With the flag at 0, later checks keep the bell hidden until something sets it again.
  Flag::Instance->SetFlag(Const::newAlarmFlag, 0);
  alarmMarkObj->SetActive(false);
  HidePopup();
}

void UIAlarmBadge::OnButtonOpenTip(int num) {
  OnButtonTogglePopup();
  // A number outside the table still toggles the list but opens no tip.
  if (num >= 0 && num < std::ssize(kAlarms)) RequestTip(kAlarms[num].tip);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
