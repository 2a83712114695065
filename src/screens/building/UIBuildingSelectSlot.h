#pragma once

#include "economy/CostText.h"
#include "town/field/House.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon {

// What a house gives, with each amount as the word for its grade.
std::string EffectsText(const House& house);

// The card of one row of the building catalogue.
class UIBuildingSelectSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIBuildingSelectSlot>& type);

  void Init();
  void Init(const std::string& id);
  void UpdateUI();
  void OnButtonUnlock();
  void OnButtonBuild();

  std::string houseID;
  bool enableAndInit = false;
  // Only such a card minds how many of its kind may stand.
  bool isNewBuildSlot = false;
  Handle<Image> bgImg, houseImg;
  // The grade's label lies in a node that is hidden for the top grade.
  Handle<Label> gradeText, houseNameText, houseDescText, effectText, houseLimitText;
  Handle<Tab> stateTab;
  Handle<Node> buildCountLimits;
  Handle<Label> limitsizeText;
  CostTextMesh buildCost;
  Handle<Node> arbeitBadgeObj;

 protected:
  void OnEnabled() override;

 private:
  enum State { kAvailable, kLocked, kAtLimit };

  // Answers whether the limit is reached.
  bool ShowBuildLimit();

  const House* house = nullptr;
  bool isLocked = false;
};

// The card of a grade on the upgrade screen.
class UIBuildingUpgradeSlot : public UIBuildingSelectSlot {};

}  // namespace VellPackage::Tycoon
