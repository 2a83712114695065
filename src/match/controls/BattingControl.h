#pragma once

#include "match/controls/TouchControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The user's bat: a touch calls for the pitch, a drag moves the bat's marker over the zone, and letting go swings.
class BattingControl : public TouchControl {
 public:
  static void Describe(TypeBuilder<BattingControl>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Node> topOjb;
  Handle<Node> batObj;
  Handle<Node> tipObj;
  float moveSpeed = 1;

 private:
  void DoOnEnable() override;
  void OnTouchBegin(Vec2 position) override;
  void OnTouchMove(Vec2 position) override { dragPos = position; }
  void OnTouchEnd() override;

  bool isDrag = false;
  Vec2 startPos{0}, dragPos{0}, dragRange{0};
  Vec2 batStartPos{0};
  Vec2 screenArea{0};
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
