#pragma once

#include "screens/building/WorldOverlay.h"
#include "town/interior/Interior.h"
#include "ui/menu/Menu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The button over a placed piece.
class UIFurnitureDetailSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIFurnitureDetailSlot>& type);

  void Init(Ref<InteriorItemVal> item) { itemVal = std::move(item); }
  void OnButtonSelect();

 private:
  Ref<InteriorItemVal> itemVal;
};

// Keeps one such button over each piece of the room.
class UILivingRoomFollow : public WorldOverlay {
 public:
  static void Describe(TypeBuilder<UILivingRoomFollow>& type);

  void Init();

  Handle<UIFurnitureDetailSlot> fnDetailSlot;
  Handle<Node> fnPopupAnchor;

 protected:
  void DoOnEnable() override;
  void DoOnDisable() override;
  void PlaceMarkers() override;

 private:
  Ref<Interior> interior;
  bool isInited = false;
  // In the order of the room's pieces.
  std::vector<Vec3> fnPos;
  std::vector<Handle<Node>> fnUIRect;
};

class MenuLivingRoomFollow : public MenuImmediatly<MenuLivingRoomFollow> {};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
