#pragma once

#include "economy/CostText.h"
#include "town/interior/Interior.h"
#include "ui/menu/Menu.h"

namespace engine {
class Button;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A screen that turns and recolours the selected piece.
class FurnitureMenu : public ImmediateMenu, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<FurnitureMenu>& type);

  void Opening() override;
  // What hangs on a wall cannot be turned.
  void Init(Ref<InteriorItemVal> item);
  virtual void OnButtonRotate();
  void OnButtonColorChange();

  Handle<Button> rotButton;
  Color prevColor;  // Put back when the colour picker is cancelled.
};

// Places a new piece, which costs a ticket.
class MenuLivingRoomPreview : public MenuOf<MenuLivingRoomPreview, FurnitureMenu> {
 public:
  static void Describe(TypeBuilder<MenuLivingRoomPreview>& type);

  void Opening() override;
  void OnButtonBuy();
  void ActionInstallItem();
  void InstallInterior();
  void OnButtonCancel();
  void OnBackEvent() override { OnButtonCancel(); }

  CostTextMesh interiorCost;  // Shown, never paid.
};

// Edits a piece that stands in the room.
class MenuLivingRoomMove : public MenuOf<MenuLivingRoomMove, FurnitureMenu> {
 public:
  static void Describe(TypeBuilder<MenuLivingRoomMove>& type);

  void Opening() override;
  void OnButtonRotate() override;
  void OnButtonClose();
  void OnButtonRemove();
  void OnBackEvent() override { OnButtonClose(); }

 protected:
  void OnDisabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
