#pragma once

#include "ui/buttons/OnButtonAction.h"
#include "ui/tabs/TabKinds.h"

// A tip is a dialog of the object dictionary that explains one thing.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Asks the game flow to open the tip.
void RequestTip(const std::string& name);

class OnButtonOpenTip : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonOpenTip>& type);

  void ButtonAct() override;

  std::string tipName;
  bool withFsmEvent = false;  // Else the button opens the tip itself.
};

// Hands the back key to the tutorial layer while its tip shows, and then marks the tip as seen.
class UITipMsg : public Component {
 public:
  static void Describe(TypeBuilder<UITipMsg>& type);

  std::string tipCode;  // A flag of the career.
  // Whether the back key was blocked before the tip opened; restored when it closes.
  bool tempMenuManagerBlock = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

// Turns its tip to the page that fits how the club stands.
class AlarmTip : public Component {
 public:
  static void Describe(TypeBuilder<AlarmTip>& type);

  TabSelectValue stateTab;

 private:
  virtual int PickPage() const = 0;
  void OnEnabled() override { stateTab.Select(PickPage()); }
};

// Pages: build a gift shop, sign a sponsor.
class TipAlarmCoin : public AlarmTip {
  int PickPage() const override;
};

// Pages: power, control, agility, charm, nothing missing.
class TipAlarmHouse : public AlarmTip {
  int PickPage() const override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
