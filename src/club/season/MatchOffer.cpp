/*
 * Decides the opponent, the stakes and the ground for a match, and hands them to PlayState.
 * Play-offs are read from the league's seed lists, sudden and friendly matches from their drawn or
 * stored conditions, and league games from the week's schedule. SetUpMatch is the step that
 * changes the match state.
 */
#include "club/season/MatchOffer.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "club/season/League.h"
#include "club/tables/PrefSoftBall.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

MatchOffer OfPlayoff(GameType type, const std::vector<std::string>& seeds, const GameCond& stakes) {
  // A club that is not seeded gets -1, which leads to the first seed as opponent and an away game.
  const int seed = MyPlayoffSeed(seeds);
  const int count = static_cast<int>(seeds.size());
  return {type, {seeds.at(PlayoffOpponentIndex(seed, count)), stakes}, IsPlayoffHome(seed, count)};
}

}  // namespace

// With four seeds, 0 meets 3 and 1 meets 2; with two, 0 meets 1. Applying it twice returns the
// same seed.
int PlayoffOpponentIndex(int seed, int seedCount) { return seed < 0 ? 0 : seedCount - 1 - seed; }

bool IsPlayoffHome(int seed, int seedCount) { return seed >= 0 && seed < PlayoffOpponentIndex(seed, seedCount); }

int MyPlayoffSeed(const std::vector<std::string>& seeds) { return IndexIn(seeds, UserData::Instance->MyTeam()->id); }

GameCond DrawSuddenStakes() { return DrawFrom(PrefSoftBall::Instance->suddenGameCond); }

MatchOffer SeasonMatchOffer(GameType type) {
  const League& league = *UserData::Instance->league;
  const PrefSoftBall& pref = *PrefSoftBall::Instance;
  switch (type) {
    case GameType::SemiFinal: return OfPlayoff(type, league.playoffSemiFinalTeamID, pref.playoffGameCond);
    case GameType::Final: return OfPlayoff(type, league.playoffFinalTeamID, pref.finalGameCond);
    case GameType::Sudden:
      return {type, SharedControlSB::MakeGameWithTeamCond(SharedControlSB::GetSuddenFriendlyGame(), type, 0), true};
    case GameType::Friendly: return FriendlyMatchOffer(0);
    case GameType::Regular: break;
  }
  // The schedule call fills in both names and answers whether the user is at home; the opponent is
  // the other one.
  std::string home, away;
  const bool isHome = SharedControlSB::GetCurrentWeekRegularGame(league.currentGameNum, home, away);
  return {type, SharedControlSB::MakeGameWithTeamCond(isHome ? away : home, type, 0), isHome};
}

MatchOffer FriendlyMatchOffer(int slot) {
  // Slot 0 becomes friendlyType 1, so that 0 stays the mark of a match that is not friendly.
  return {GameType::Friendly, UserData::Instance->friendlyGameCond.at(slot), false, slot + 1};
}

void SetUpMatch(const MatchOffer& offer) {
  PlayState::Instance->InitState(offer.gameCond, offer.gameType, offer.myTeamIsHome, offer.friendlyType);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
