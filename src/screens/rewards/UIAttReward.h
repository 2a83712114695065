#pragma once

#include "economy/Cost.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace VellPackage {
class Tab;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One day of the attendance ladder, which gives its reward when tapped.
class UIAttRewardSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIAttRewardSlot>& type);

  void Init(int attID, int attCount);
  void OnButtonSelect();

  Handle<Node> shadowAnchor;  // One highlight for each day.
  Handle<Image> iBg;
  std::array<const Sprite*, 2> sBgState{};  // Due, not yet due.
  Handle<Label> tDay, tReward;
  Handle<Node> checkMark;

 private:
  void UpdateUI();

  int _attID = 0;
  int _attCount = 0;
  Cost _reward;
};

// The attendance ladder: one reward for each real day on which the game was started.
class UIAttReward : public Component {
 public:
  static void Describe(TypeBuilder<UIAttReward>& type);

  void UpdateUI();

  std::vector<Handle<UIAttRewardSlot>> slots;
  Handle<Tab> posTab;  // Marks today.

 private:
  void OnEnabled() override { UpdateUI(); }
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
