#pragma once

#include "club/match/PlayState.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class League;
class UserData;

// The finished match from the user's side, and the steps that enter it into the career.
class MatchResult {
 public:
  MatchResult(const PlayState& play, UserData& career);

  void CountGame();
  void PayStakes();
  void KeepPlayerRecords();
  void GrowStarters();
  // League points, the game day's other matches and the play-offs. Answers whether the season is over.
  bool UpdateLeague();
  void PostNews() const;

  // The event with which the flow leaves the result screens. Ask before the game day is counted.
  std::string BranchEvent() const;

 private:
  void CountWin(TeamVal& winner) const;
  void RewardWin();
  bool IsLastLeagueGame() const;
  bool IsInPlayoff() const;
  bool EndLeagueGame();
  bool EndSemiFinal();
  void AwardPlayoffPoints();
  void RankClubs();

  const PlayState& play;
  UserData& career;
  League& league;
  const Ref<TeamVal> myTeam, opponent;
  const bool isForfeit;
  const int outcome;  // 1 won, 0 drawn, -1 lost.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
