#pragma once

#include "engine/tween/Tween.h"
#include "screens/hud/BarPopups.h"

namespace engine {
class Label;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The bell that slides in when the day's check raised alarms, and their list. Each row opens a tip.
class UIAlarmBadge : public BarPopup {
 public:
  static void Describe(TypeBuilder<UIAlarmBadge>& type);

  void OnNewAlarmOccur();
  // Puts the bell away until the next check.
  void OnButtonClose();
  // `num` counts the rows in the order of their fields.
  void OnButtonOpenTip(int num);

  Handle<Node> alarmMarkObj;
  Handle<Node> buttonObj;
  Handle<Node> alarmCond, alarmCoin, alarmHouse, alarmTeamPos, alarmRetirement;
  Handle<Label> countText;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void SlideIn();
  void ListAlarms();

  Tween tween;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
