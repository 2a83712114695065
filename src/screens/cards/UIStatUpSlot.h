#pragma once

#include "club/roster/Player.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One ability with its gain and its experience bar, for the result screens.
class UIStatUpSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIStatUpSlot>& type);

  // For an effect that raises no ability these answer -1, -1 and the empty text.
  static int GetLevel(const Ref<Player>& player, EffectOption option);
  static float GetExp(const Ref<Player>& player, EffectOption option);
  static std::string ToEmoticonAndStat(const Ref<Player>& player, EffectType type);

  void Init(const Ref<Player>& player, EffectOption option);

  Handle<Label> tStatUp;
  Handle<Node> expAnchor, expGauge;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
