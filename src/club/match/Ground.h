#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/events/VellAction.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TeamVal;

// Who stands where in the current half inning, by uid. An empty place is 0 here, unlike in TeamVal.
class Ground : public Record {
 public:
  using Bases = std::array<int, 3>;

  Ground() = default;
  Ground(const TeamVal& def, const Ref<TeamVal>& att, int order) { ChangeGround(def, att, order); }

  void ChangeGround(const TeamVal& def, const Ref<TeamVal>& att, int order);
  void Reset();

  Bases& BaseRunnerPlayerUID() { return baseRunnerPlayerUID; }
  void SetBaseRunnerPlayerUID(Bases bases) { baseRunnerPlayerUID = bases; }
  int BatterBoxPlayerUID() const { return batterBoxPlayerUID; }
  void SetBatterBoxPlayerUID(int uid);
  // The uid at that place of the batting order, or 0.
  int BatterAt(int order) const;

  VellAction<> onBaseSetting;
  Bases baseRunnerPlayerUID{};
  int batterBoxPlayerUID = 0;
  SharedList<int> batterUIDSequence;      // The batting club's own order, not a copy.
  std::array<int, 7> defensePlayerUID{};  // Slot i is position i + 2: first base to right field.
  int pitcherPlayerUID = 0;
  int catcherPlayerUID = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
