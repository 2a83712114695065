/*
 * Shows the game clock as weekday, date and twelve-hour time. While enabled it listens to the
 * career's time tick, which rewrites the texts, and to the pause event, which switches the tab.
 * Its button goes through the bottom bar's sender, so a tutorial that disables the bar silences it
 * too.
 */
#include "screens/hud/UICalendar.h"

#include "club/career/UserData.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/hud/MenuBottom.h"
#include "town/clock/TimeTickControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UICalendar::Describe(TypeBuilder<UICalendar>& type) {
  using T = UICalendar;
  type.Base<Component>();
  type.Fields<&T::yearText, &T::dayText, &T::timeMarkText, &T::timeText, &T::stateTab>();
  type.Methods<&T::OnButtonSeasonInfo>();
}

void UICalendar::OnEnabled() {
  UserData::Instance->timeTick.AddListener(this, &UICalendar::UpdateCalendar);
  TimeTickControl::OnTimePauseEvent.AddListener(this, &UICalendar::OnTimePauseEvent);
  // Sets the tab from the clock's present state, without waiting for an event. A missing clock
  // counts as paused.
  OnTimePauseEvent(!TimeTickControl::Instance || TimeTickControl::Instance->IsPaused());
}

void UICalendar::OnDisabled() {
  UserData::Instance->timeTick.RemoveListener(this, &UICalendar::UpdateCalendar);
  TimeTickControl::OnTimePauseEvent.RemoveListener(this, &UICalendar::OnTimePauseEvent);
}

void UICalendar::UpdateCalendar(int) {
  constexpr int kNoon = 12;
  const UserData& career = *UserData::Instance;
  const int hour = career.GetElapseHour();
  yearText->SetText(career.GetWeekName());
  dayText->SetText(Format("{0}/{1}", career.GetElapsedMonth() + 1, career.GetElapsedDay() + 1));
  timeMarkText->SetText(hour < kNoon ? "AM" : "PM");
  // Hour 13 shows as 01 with PM and hour 12 stays 12, but midnight shows as 00 with AM.
  timeText->SetText(Format("{0:00} {1:00}", hour > kNoon ? hour - kNoon : hour, career.GetElapseMin()));
}

void UICalendar::OnButtonSeasonInfo() { MenuBottom::SendUnlessDisabled("SEASON_INFO"); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
