#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Keeps only those cards of a horizontal strip under the drawn parent that reach between its two marks.
class UIBuildingSlotClipTest : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<UIBuildingSlotClipTest>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Node> mainAnchor, noVisibleAnchor;
  std::vector<Handle<Node>> testRect;
  Handle<Node> pLeft, pRight;

 private:
  void OnCreated() override { scale = mainAnchor->WorldScale().x; }

  float scale = 1;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
