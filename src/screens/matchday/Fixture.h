#pragma once

#include "club/match/GameType.h"
#include "club/season/MatchOffer.h"
#include "club/tables/GameCond.h"
#include "screens/comparison/ClubLabels.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TeamVal;

// A match that is on offer, from the opening of its information screen until the user is ready for it.
struct Fixture {
  // The season's next game day, as the kind of match that it is.
  static GameType NextSeasonType();
  static Fixture OfSeason(GameType type);
  // Draws the opponent and the stakes.
  static Fixture DrawSudden();
  // The user's place among the seeds of a play-off round (-1 when not there), and the place of the seed it meets:
  // the best meets the worst, and so on inwards.
  static int MyTeamIndex(const std::vector<std::string>& seeds);
  static int OpponentIndex(int myTeamIndex, int seedCount);

  Ref<TeamVal> HomeTeam() const;
  Ref<TeamVal> AwayTeam() const;
  std::string Forecast() const;
  // The win reward's first amount, and all of it.
  std::string CoinRewardText() const;
  std::string FullRewardText() const;
  // Scales three bars to the user's share of power, control and agility; each grows from the user's end.
  void ShowShares(Handle<Node> power, Handle<Node> control, Handle<Node> agility) const;

  void Compare() const;
  // Sets the match up and sends "READY".
  void Accept() const;

  GameType gameType = GameType::Regular;
  GameWithTeamCond gameCond;
  bool myteamIsHome = false;
  Ref<TeamVal> rivalTeam;

 private:
  static Fixture Against(MatchOffer offer);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
