/*
 * Declares the catalogue of furniture and its slots: the menu fills one slot per row, and a slot
 * turns a tap into a preview of its piece.
 */
#pragma once

#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"

namespace engine {
class Image;
}

namespace VellPackage::Tycoon {
class InteriorItem;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One piece of the furniture catalogue; a locked one is a silhouette.
class UIInteriorItemSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIInteriorItemSlot>& type);

  void Init(const InteriorItem* row);
  void UpdateUI();
  void OnButtonBuy();

  Handle<Image> itemImage, slotImage;
  Handle<Node> lockedMark;

 private:
  // Null until Init, which must run before UpdateUI or OnButtonBuy.
  const InteriorItem* item = nullptr;
  // Set by Init alone, so an unlock shows only after the next Init.
  bool isLocked = false;
};

// The furniture catalogue.
class MenuInstallFurniture : public MenuImmediatly<MenuInstallFurniture>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuInstallFurniture>& type);

  void Opening() override;
  void UpdateUI();
  void ScrollUpdate() { interiorList.HideOffScreenUI(); }
  void OnBackEvent() override;

  Handle<UIInteriorItemSlot> slotItem;
  UIElementList interiorList;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
