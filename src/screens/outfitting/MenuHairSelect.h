#pragma once

#include "core/events/Observable.h"
#include "people/Character.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"

namespace VellPackage {
class Tab;
}  // namespace VellPackage

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIHairSelectPlayerSlot;
class UIHairSelectSlot;
class UIPlayerSlot;

// The salon: the players on one side, the styles that the selected house offers on the other.
class MenuHairSelect : public MenuImmediatly<MenuHairSelect>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuHairSelect>& type);

  void Opening() override;
  void UpdateHairList();
  void UpdatePlayerList();
  void OnHairSelectChange(Ref<ItemVal> val);
  void OnPlayerSelectChange(Ref<Character> selected);
  void OnPlayerViewModechange(bool detail);
  void OnButtonPlayerDetailModeOff() { playerViewMode.SetValue(false); }
  void OnBackEvent() override;
  void OnScrollUpdateHair() { hairList.HideOffScreenUI(); }
  void OnScrollUpdatePlayer() { playerList.HideOffScreenUI(); }

  // Recolours the style that is being tried on, or else the player's own hair.
  void OnButtonColorChange();
  void ActionColorChange(Color color);
  void ActionColorConfirm(bool confirmed);

  Handle<UIHairSelectSlot> hairSlotPrefab;
  UIElementList hairList;
  Handle<UIHairSelectPlayerSlot> playerSlotPrefab;
  UIElementList playerList;
  Handle<UIPlayerSlot> playerDetailSlot;
  Handle<Tab> playerViewState;
  ObservableBool playerViewMode;  // One player in detail, in place of the list.
  VellAction<> OnHairListChange;

 protected:
  void OnDisabled() override;

 private:
  ItemList hairs;
  Color prevColor;
  Ref<ItemVal> hairVal;
  Ref<Character> cha;
};

// The bar of the salon's room.
class MenuHairBottom : public MenuImmediatly<MenuHairBottom> {};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
