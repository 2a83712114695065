/*
 * Works out a game day's kind and gem reward from its number and the league's stage.
 */
#include "club/season/GameDays.h"

#include "club/season/League.h"
#include "club/tables/Const.h"
#include "club/tables/Stage.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

GameType GameTypeOfDay(const League& league, int day) {
  if (day < league.LeagueGameCount()) return GameType::Regular;
  // With a regularGameSize of 12 and a semi-final, days 0 to 9 are Regular, 10 is SemiFinal and 11
  // Final.
  return day < league.CurrentStage()->regularGameSize - 1 ? GameType::SemiFinal : GameType::Final;
}

bool PaysGemsOnDay(const League& league, int day) {
  return day < league.LeagueGameCount() && (day + 1) % Const::regularMatchGetRewardInterval == 0;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
