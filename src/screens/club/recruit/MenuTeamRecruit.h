#pragma once

#include "club/roster/team/TeamVal.h"
#include "economy/CostText.h"
#include "screens/cards/UIPlayerSlot.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A candidate in the list. A free agent's abilities are hidden.
class UITeamRecruitSlot : public Component {
 public:
  static void Describe(TypeBuilder<UITeamRecruitSlot>& type);

  void Init(Ref<Player> candidate);
  void OnButtonSelect();

  Handle<Node> activator;  // Gets the message "SelectSlot".
  Handle<UIHiddenPlayerSlot> slot;
  Ref<Player> player;
  bool isHiddenStat = false;
};

// The tabs above the two lists of candidates.
class MenuTeamRecruitTop : public MenuImmediatly<MenuTeamRecruitTop> {
 public:
  static void Describe(TypeBuilder<MenuTeamRecruitTop>& type);

  void Opening() override;
  void UpdateUI();
  void OnButtonTab(int num);

  TabGroupValue stateTab;
};

// The hub's page on which new players and free agents are hired.
class MenuTeamRecruit : public MenuImmediatly<MenuTeamRecruit> {
 public:
  static void Describe(TypeBuilder<MenuTeamRecruit>& type);

  using Menu::StateChange;
  void Opening() override;
  void StateChange(int menuState) override;
  void UpdateUI();
  void SelectSlot(Handle<UITeamRecruitSlot> slot);
  void OnButtonRemove();
  void OnButtonHire();
  void OnScrollUpdate() { charList.HideOffScreenUI(); }

  Handle<UITeamRecruitSlot> recruitPrefab;
  UIElementList charList;
  TabSelectValue detailStateTab;  // Nobody, a new player or a free agent is selected.
  Handle<UIHiddenPlayerSlot> detailSlot;
  CostTextMesh hireCost, hiddenHireCost;

 private:
  void UpdateDetail();
  // The selected candidate leaves the list.
  Ref<Player> TakeSelected();

  Ref<Player> currentSelected;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
