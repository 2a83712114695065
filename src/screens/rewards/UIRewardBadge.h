#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Shows a mark while one of the ladders that it watches has something to take.
class UIRewardBadge : public Component {
 public:
  static void Describe(TypeBuilder<UIRewardBadge>& type);

  void UpdateState();

  bool rewardAd = false;
  bool attReward = false;
  Handle<Node> markObj;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void CheckAdvertLadder();
  void CheckAttendance();

  bool _rewardAdExist = false;
  bool _attRewardExist = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
