#pragma once

#include "engine/scene/Component.h"
#include "screens/comparison/ClubLabels.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Shows its badge until a friendly has been played today.
class UIFriendlyMatchBadge : public Component {
 public:
  static void Describe(TypeBuilder<UIFriendlyMatchBadge>& type);

  void UpdateUI();

  Handle<Node> badge;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

// A frame for the coming match. Matches are played whenever the user likes, so there is nothing to count down.
class UINextMatchDay : public Component {
 public:
  static void Describe(TypeBuilder<UINextMatchDay>& type);

  Handle<Node> gaugeTrans;
  Handle<Label> nextDayText;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTickChange(int /*tick*/) {}
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
