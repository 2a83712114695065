#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Hears the finger anywhere over the stadium, for as long as it is enabled.
class TouchControl : public UpdatableBehaviour {
 protected:
  void DoOnEnable() override;
  void DoOnDisable() override;

  // Positions are in canvas units.
  virtual void OnTouchBegin(Vec2 position) = 0;
  virtual void OnTouchMove(Vec2 /*position*/) {}
  virtual void OnTouchEnd() {}

  static void AdvanceTutorial(const std::string& waitingState);
  static void SetScaleX(Handle<Node> node, float scale);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
