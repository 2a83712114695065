#pragma once

#include "economy/Cost.h"
#include "town/field/HouseVal.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon {

// What the two overlays of the town share: selecting a house and expanding the ground.
class FieldOverlayMenu : public ImmediateMenu {
 protected:
  FieldOverlayMenu() = default;

  static bool CanSelect(const HouseVal& house);
  // Prepares the house's menu and has the flow show it.
  static void Select(const Ref<HouseVal>& house);

  // Asks whether to expand; false when the player cannot pay.
  bool OfferExpansion(int side, Action accept);
  // Answers whether it was paid for and done.
  bool Expand() const;

  int selectedSide = 0;
  Cost buildCost;
};

// The overlay of the town: it hears of taps on houses, builds on the chosen cell and expands the ground.
class MenuFieldHouseFollow : public MenuOf<MenuFieldHouseFollow, FieldOverlayMenu> {
 public:
  static void Describe(TypeBuilder<MenuFieldHouseFollow>& type);

  void Opening() override;
  using Menu::StateChange;
  void StateChange(const std::string& menuState) override;

  void OnHouseSelected(Ref<HouseVal> houseVal);
  void OnButtonSelectHousePos(HousePos pos);
  void OnButtonBuildHouse();
  void OnButtonExpand(int side);
  void ActionExpand();

  // Shown in the state "on" and hidden in "off".
  Handle<Node> houseDetail;

 protected:
  void OnDisabled() override;
};

// The same for markers that are buttons themselves, and name a house or a cell.
class MenuFieldHousePopup : public MenuOf<MenuFieldHousePopup, FieldOverlayMenu> {
 public:
  static void Describe(TypeBuilder<MenuFieldHousePopup>& type);

  void OnButtonSelectHouse(int uid);
  void OnButtonBuildHouse(HousePos pos);
  void OnButtonExpand(int side);
  void ActionExpand() { Expand(); }
};

// Moves the selected house to a cell that the player chooses.
class MenuFieldHouseMove : public MenuImmediatly<MenuFieldHouseMove> {
 public:
  static void Describe(TypeBuilder<MenuFieldHouseMove>& type);

  void Opening() override;
  void OnButtonSelectPos(HousePos pos);
  void OnButtonMove();

  // 0 until a cell is chosen, then 1.
  Handle<Tab> stateTab;
};

}  // namespace VellPackage::Tycoon
