#pragma once

#include "screens/players/MenuCharInfo.h"
#include "ui/lists/UIElementList.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class MenuShopSelectedPlayer;

// A player in the item shop's list. The row unfolds to show what he wears.
class UISelectPlayerInfoSlot : public Component {
 public:
  static void Describe(TypeBuilder<UISelectPlayerInfoSlot>& type);

  void Init(Ref<Player> shown);
  void UpdateMode();
  void OnButtonModeChange();
  void OnButtonSelect();
  void OnButtonDetail();
  float GetHeigh() const { return IsExpanded() ? fullSize : simpleSize; }

  Handle<MenuShopSelectedPlayer> menu;
  Handle<UIPlayerSlot> slot;
  Handle<Node> rect, detailObj;
  Handle<Tab> modeStatTab;
  float simpleSize = 0, fullSize = 0;

 private:
  bool IsExpanded() const;

  Ref<Player> player;
};

// Chooses the player for whom the shop buys.
class MenuShopSelectedPlayer : public MenuImmediatly<MenuShopSelectedPlayer> {
 public:
  static void Describe(TypeBuilder<MenuShopSelectedPlayer>& type);

  void Opening() override;
  void UpdateUI();
  void UpdateSelectMark();
  void OnScrollUpdate() { charList.HideOffScreenUI(); }

  // By uid, whether the row is unfolded. It outlasts the scene.
  static inline OrderedMap<int, bool> detailMode;

  Handle<UISelectPlayerInfoSlot> slotPrefab;
  UIElementList charList;

 protected:
  void OnDisabled() override;

 private:
  void OnPlayerChange(Ref<Character>) { UpdateSelectMark(); }
};

// The selected player's figure, trying things on.
class MenuShopPlayerDetail : public MenuOf<MenuShopPlayerDetail, PlayerView> {
 public:
  static void Describe(TypeBuilder<MenuShopPlayerDetail>& type);

  void Opening() override;
  void OnButtonBack();

 protected:
  void OnDisabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
