#pragma once

#include "economy/CostText.h"
#include "screens/media/MediaMenu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Up to three players meet the press, for a price each. The media centre's grade multiplies the effect.
class MenuMediaPR : public MenuOf<MenuMediaPR, MediaCastMenu> {
 public:
  static void Describe(TypeBuilder<MenuMediaPR>& type);

  void Opening() override;
  void OnButtonPost();
  void OnButtonRemoveAt(int slotNum);
  void OnButtonCancel();

  Handle<Image> teamImg;
  CostTextMesh cost;

 private:
  void OnDisabled() override;
  void UpdateList();
  void UpdateSelection();
  Cost Price() const;

  const MediaPR* mediaPr = nullptr;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
