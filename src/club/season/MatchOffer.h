#pragma once

#include "club/match/GameType.h"
#include "club/tables/GameCond.h"

// Whom the club meets, for what and on whose ground: the one set of rules behind the match screens, the driver and
// the benchmarks.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

struct MatchOffer {
  GameType gameType = GameType::Regular;
  GameWithTeamCond gameCond;
  bool myTeamIsHome = false;
  int friendlyType = 0;
};

// The seeds of a play-off round meet from the outside in: the first the last, the second the one before it. A club
// that is not among them (-1) looks at the first seed.
int PlayoffOpponentIndex(int seed, int seedCount);
// The better seed is at home.
bool IsPlayoffHome(int seed, int seedCount);
// The user's place among the seeds, or -1.
int MyPlayoffSeed(const std::vector<std::string>& seeds);

// Drawn anew each time, evenly from the table's stakes.
GameCond DrawSuddenStakes();

// The season's next game day of that kind (Regular, SemiFinal or Final), or a sudden match drawn now, which the club
// plays at home.
MatchOffer SeasonMatchOffer(GameType type);
// The day's friendly offer in that slot, which the club plays away; its grade is the slot counted from 1.
MatchOffer FriendlyMatchOffer(int slot);
// Fills the match state for it.
void SetUpMatch(const MatchOffer& offer);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
