#pragma once

#include "club/roster/Player.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace VellPackage {
class UILineImg;
class UIPolygon;
}  // namespace VellPackage

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A player's career as a hill: up to his peak and down to his retirement, filled as far as today.
class UIPlayerPeakTimeSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIPlayerPeakTimeSlot>& type);

  void Init(Ref<Player> player);
  void UpdataUI();

  Handle<UILineImg> lineImg;
  Handle<UIPolygon> polyImg;
  Handle<Node> polyTarget;
  Handle<Node> currentPos;
  Handle<Label> stateString, totalTimeString;

 private:
  void DrawLine(Vec2 peak, Vec2 today);
  void FillUpTo(Vec2 peak, Vec2 today, bool isRising);

  Ref<Player> _player;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
