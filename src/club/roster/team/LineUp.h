#pragma once

#include "club/roster/team/TeamVal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A club's ten places and its batting order, as the user arranges them by hand. A place is a PlayerPositionType.
class LineUp {
 public:
  static constexpr int kPitcher = static_cast<int>(PlayerPositionType::P);
  static constexpr int kDesignatedHitter = static_cast<int>(PlayerPositionType::DH);

  explicit LineUp(TeamVal& team) : team_(team) {}

  // Empty for a free place. A pitcher who bats is also the designated hitter.
  Ref<Player> At(int place) const;

  void Swap(int place, int otherPlace);
  // Only the designated hitter's place brings a player into the batting order.
  void MoveToFreePlace(const Ref<Player>& player, int place);
  // The batters in between move up or down by one.
  void MoveBatter(int from, int to);
  // A player from the bench takes the place, and the batting turn, of whoever had it, who goes to the bench. A place
  // that was free brings him into the batting order, as a move from the bench does.
  void Substitute(const Ref<Player>& substitute, int place);

 private:
  static bool IsFielder(int place) { return place > kPitcher && place < kDesignatedHitter; }
  int UidAt(int place) const;
  void Put(int uid, int place);
  void AddBatter(int uid);

  TeamVal& team_;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
