#pragma once

#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class BarPopup;
class UIAlarmBadge;
class UIHouseBadgeTabSelect;
class UITrainingTabSelect;

// The town's bar: the ways to the other screens, three pop-ups of which one is open at a time, and in build mode the
// buttons that confirm and cancel.
class MenuBottom : public MenuWithTween<MenuBottom>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuBottom>& type);
  // Sends the event to the game flow, unless a tutorial has switched the bar off.
  static void SendUnlessDisabled(const std::string& eventName);

  void Opening() override;
  void Closing() override;
  void OnBackEvent() override;

  void UpdateBuildModeState(bool isBuildModed) { stateTab.Select(isBuildModed); }
  void UpdateBuildPosSelect() { posSelectTab.Select(1); }

  void OnButtonBuildMode();
  void OnButtonArbeit();
  void OnButtonBuild();
  void OnButtonBuildCancel();
  void OnButtonMatch() { OnButtonSeasonInfo(); }
  void OnButtonSeasonInfo() { SendUnlessDisabled("SEASON_INFO"); }
  void OnButtonReward();
  void OnButtonAtt();
  // These close the other two pop-ups; each button also toggles its own.
  void OnButtonOpenHouseBadge();
  void OnButtonOpenTrainingSelect();
  void OnButtonOpenAlarmSelect();
  void OnButtonSelect();

  TabSelectValue stateTab;      // Normal, build mode.
  TabSelectValue posSelectTab;  // No cell chosen, a cell chosen.
  Handle<UIHouseBadgeTabSelect> houseBadge;
  Handle<UITrainingTabSelect> trainingSelect;
  Handle<UIAlarmBadge> alarmBadge;

 private:
  void OnDisabled() override;
  std::vector<Handle<BarPopup>> Popups() const;
  void HidePopupsExcept(Handle<BarPopup> kept);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
