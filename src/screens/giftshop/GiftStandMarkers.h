#pragma once

#include "club/houses/HouseGiftShopInfo.h"
#include "screens/building/WorldOverlay.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace engine {
class Animator;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Carries the stands' markers.
class MenuGiftStandFollow : public MenuImmediatly<MenuGiftStandFollow> {};

// Floats over a stand with the gift that is on sale there, and lets the price of each purchase rise.
class UIGiftShopStandSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIGiftShopStandSlot>& type);

  // Empty for an empty stand.
  const Ref<GiftItemVal>& ItemVal() const { return _itemVal; }

  void Init(int slotIndex);
  void UpdateUI();
  void OnButtonSelect();

  TabSelectValue _stateTab;  // 1 with a gift.
  Handle<Image> _iItem;
  Handle<Label> _tBuyPrice;
  Handle<Animator> _animator;  // On a node of its own, which is moved above all markers.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowPurchase(int standIndex, int price);

  int _slotIndex = 0;
  Ref<GiftItemVal> _itemVal;
};

// Keeps a marker over each stand. They show the stands as they were when it was enabled.
class UIGiftStandFollow : public WorldOverlay {
 public:
  static void Describe(TypeBuilder<UIGiftStandFollow>& type);

  void Init();

  Handle<UIGiftShopStandSlot> giftPopupPrefab;
  Handle<Node> giftPopupAnchor, giftCoinPopupAnchor;
  Vec2 coinOffset{0};

 private:
  void DoOnEnable() override;
  void PlaceMarkers() override;

  // The two anchors as objects.
  Handle<Node> giftPopupAnchorObj, giftCoinPopupAnchorObj;
  // All by stand.
  std::vector<Vec3> giftPosition;
  std::vector<Handle<Node>> giftUIRect, giftCoinUIRect;
  bool isInited = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
