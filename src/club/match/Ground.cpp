/*
 * Lays out the field for a half inning from the defending and the batting club, or empties it.
 * Both paths set the batter last, because that raises onBaseSetting and listeners should find the
 * other places already filled.
 */
#include "club/match/Ground.h"

#include "club/roster/team/TeamVal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void Ground::ChangeGround(const TeamVal& def, const Ref<TeamVal>& att, int order) {
  pitcherPlayerUID = def.pitcher;
  catcherPlayerUID = def.defense.at(0);
  // Entry 0 of the defense is the catcher, so slot 0 takes entry 1 and slot 6 takes entry 7.
  for (size_t slot = 0; slot < defensePlayerUID.size(); ++slot) defensePlayerUID[slot] = def.defense.at(slot + 1);
  // Points at the club's member and keeps the club alive.
  batterUIDSequence = SharedList<int>(std::shared_ptr<std::vector<int>>(att.Shared(), &att->batting));
  baseRunnerPlayerUID = {};
  SetBatterBoxPlayerUID(BatterAt(order));
}

void Ground::Reset() {
  pitcherPlayerUID = catcherPlayerUID = 0;
  defensePlayerUID = {};
  // A fresh list replaces the shared one, so the club's own batting order is not zeroed.
  batterUIDSequence = MakeRef<std::vector<int>>(TeamVal::kBatterCount, 0);
  baseRunnerPlayerUID = {};
  SetBatterBoxPlayerUID(0);
}

void Ground::SetBatterBoxPlayerUID(int uid) {
  batterBoxPlayerUID = uid;
  onBaseSetting.Raise();
}

int Ground::BatterAt(int order) const {
  return batterUIDSequence && order >= 0 && order < std::ssize(*batterUIDSequence) ? (*batterUIDSequence)[order] : 0;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
