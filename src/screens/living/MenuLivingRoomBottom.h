#pragma once

#include "engine/scene/Layers.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The living room's bar: it switches furnishing on and off, and recolours the floor and the walls.
class MenuLivingRoomBottom : public MenuImmediatly<MenuLivingRoomBottom>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuLivingRoomBottom>& type);

  void Opening() override;
  void UpdateUI(bool isBuildMode);
  void OnButtonBuildMode();
  void OnButtonColorFloor();
  void OnButtonColorWall();
  void OnBackEvent() override;

  TabSelectValue stateTab;  // Looking, furnishing.
  LayerMask interiorLayerMask;
  Color prevColor;  // Put back when the colour picker is cancelled.

 protected:
  void OnDisabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
