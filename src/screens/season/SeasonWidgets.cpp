/*
 * Drives two small season widgets from the town clock. The friendly badge compares today's day
 * number with the day of the last friendly, while the next match frame follows the tick event.
 * Both attach their listener when enabled and detach it when disabled, so the clock does not call
 * a disabled widget.
 */
#include "screens/season/SeasonWidgets.h"

#include "club/career/UserData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTickControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIFriendlyMatchBadge::Describe(TypeBuilder<UIFriendlyMatchBadge>& type) {
  type.Base<Component>();
  type.Field<&UIFriendlyMatchBadge::badge>();
}

void UIFriendlyMatchBadge::UpdateUI() {
  // Turns ticks into a day number: with 100 ticks to a day, tick 250 falls on day 2. The badge
  // then shows if the last friendly was on day 1 and hides if it was on day 2.
  const int today = TimeTick::Quotient(TimeTick::Tick(), PrefTycoon::Instance->tickPerDay);
  badge->SetActive(today > UserData::Instance->lastFriendlyGameDay);
}

void UIFriendlyMatchBadge::OnEnabled() {
  TimeTickControl::OnDayStart.AddListener(this, &UIFriendlyMatchBadge::UpdateUI);
  // Days may have begun while the widget was disabled, so it refreshes now instead of waiting for
  // the next one.
  UpdateUI();
}

void UIFriendlyMatchBadge::OnDisabled() {
  TimeTickControl::OnDayStart.RemoveListener(this, &UIFriendlyMatchBadge::UpdateUI);
}

void UINextMatchDay::Describe(TypeBuilder<UINextMatchDay>& type) {
  type.Base<Component>();
  type.OptionalFields<&UINextMatchDay::gaugeTrans, &UINextMatchDay::nextDayText>();
}

void UINextMatchDay::OnEnabled() { TimeTickControl::OnTickChange.AddListener(this, &UINextMatchDay::OnTickChange); }

void UINextMatchDay::OnDisabled() { TimeTickControl::OnTickChange.RemoveListener(this, &UINextMatchDay::OnTickChange); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
