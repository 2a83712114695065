#pragma once

#include "engine/scene/Component.h"
#include "town/effects/EffectOptionTable.h"
#include "ui/tabs/TabKinds.h"

// A player's card with what a match or a course brought him.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Player;
class UIPlayerSlot;
class UIStatUpSlot;

// The fans that he won, or else lost.
class UIMatchPlayerRatingSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIMatchPlayerRatingSlot>& type);

  void Init(const Ref<Player>& player, int likes, int dislikes);

  Handle<UIPlayerSlot> slot;
  Handle<Label> likeText;
};

// The experience that he gained in a match.
class UIMatchPlayerStatUpSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIMatchPlayerStatUpSlot>& type);

  void Init(const Ref<Player>& player, const EffectOptionTable& table);

  Handle<UIPlayerSlot> slot;
  Handle<UIStatUpSlot> statSlot;
  Handle<Label> statUpText;  // Says so when he gained nothing.
};

// The abilities that a course changed.
class UIPlayerResultSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIPlayerResultSlot>& type);

  void Init(int uid, const EffectOptionTable& table);

  Handle<UIPlayerSlot> slot;
  std::vector<Handle<UIStatUpSlot>> statUpSlot;
};

// One of the places that a club must fill to play.
class UINotEnoughPlayerSlot : public Component {
 public:
  static void Describe(TypeBuilder<UINotEnoughPlayerSlot>& type);

  void Init(const Ref<Player>& player);

  Handle<UIPlayerSlot> slot;
  TabSelectValue stateTab;  // 0 a player, 1 an empty place.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
