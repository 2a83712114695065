#pragma once

#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The day and the hour of the game clock.
class UICalendar : public Component {
 public:
  static void Describe(TypeBuilder<UICalendar>& type);

  void OnTimePauseEvent(bool isPause) { stateTab.Select(isPause); }
  void UpdateCalendar(int num);
  void OnButtonSeasonInfo();

  Handle<Label> yearText;  // Shows the weekday.
  Handle<Label> dayText, timeMarkText, timeText;
  TabSelectValue stateTab;  // Running, paused.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
