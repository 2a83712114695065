#pragma once

#include "screens/building/UIBuildingSelectSlot.h"
#include "town/field/HouseVal.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace engine {
class Button;
}

namespace VellPackage::Tycoon {

// The building catalogue; its cards are in its template.
class MenuBuildingSelect : public MenuWithTween<MenuBuildingSelect> {
 public:
  void Opening() override;
};

// What can be done with the selected house.
class MenuBuildingSub : public MenuWithTween<MenuBuildingSub>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuBuildingSub>& type);

  void Init(Ref<HouseVal> houseData);
  void UpdateUI();
  void OnButtonDetail();
  void OnButtonRemove();
  void ActionHouseRemove();
  void OnButtonUpgrade();
  void OnButtonMove();
  void OnButtonCloseSubMenu();
  void OnBackEvent() override { OnButtonCloseSubMenu(); }

  Handle<Label> houseNameText, houseEffectText, entryLimitText;
  Handle<Button> removeBtn, upgradeBtn, moveBtn, detailBtn;

 private:
  Ref<HouseVal> houseVal;
  const House* house = nullptr;
};

// Shows the selected house beside its next grade, and sells that.
class MenuBuildingUpgrade : public MenuWithTween<MenuBuildingUpgrade> {
 public:
  static void Describe(TypeBuilder<MenuBuildingUpgrade>& type);

  void Opening() override;
  void UpdateUI();
  void OnButtonUpgrade();
  void OnButtonLocked();

  Handle<UIBuildingUpgradeSlot> slotSrc, slotTgt;

 private:
  const House& NextGrade() const;
};

// The way out of a room.
class MenuExitInterior : public MenuWithTween<MenuExitInterior> {};

}  // namespace VellPackage::Tycoon
