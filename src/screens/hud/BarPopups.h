#pragma once

#include "engine/scene/Component.h"
#include "ui/tabs/Tab.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A button of the town's bar that folds a small panel in and out.
class BarPopup : public Component {
 public:
  static void Describe(TypeBuilder<BarPopup>& type);

  void OnButtonTogglePopup() { popupObj->SetActive(!IsPopupOpen()); }
  bool IsPopupOpen() const { return popupObj->IsActiveSelf(); }
  void HidePopup() { popupObj->SetActive(false); }

  Handle<Node> popupObj;

 protected:
  BarPopup() = default;
};

// A pop-up that picks one of a few settings, and shows the chosen one's sprite on its button.
class BarSelector : public BarPopup {
 public:
  static void Describe(TypeBuilder<BarSelector>& type);

  void UpdateUI();

  Handle<Image> markImg;
  std::vector<const Sprite*> markSprite;
  TabGroupValue stateTab;

 protected:
  virtual int Choice() const = 0;
  void ShowChoice();

 private:
  void OnEnabled() override { ShowChoice(); }
};

// Picks what the markers over the houses show.
class UIHouseBadgeTabSelect : public BarSelector {
 public:
  static void Describe(TypeBuilder<UIHouseBadgeTabSelect>& type);

  void OnButtonHouseMarkType(int num);

 private:
  int Choice() const override;
};

// Picks how tired the players may get before they stop using the town's houses.
class UITrainingTabSelect : public BarSelector {
 public:
  static void Describe(TypeBuilder<UITrainingTabSelect>& type);

  void OnButtonTrainingType(int num);

 private:
  int Choice() const override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
