/*
 * Enters a finished match into the career, step by step. The outcome is fixed on construction, and
 * the steps then write to the shared clubs, the league and the wallet. UpdateLeague turns it into
 * points, ranks and play-off seeds, and BranchEvent reads those seeds afterwards. Both compare
 * currentGameNum with the season's length, so they must run while it still names the day just
 * played.
 */
#include "club/season/MatchResult.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/Milestones.h"
#include "club/career/UserData.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

int MatchScoreOf(GameType type) {
  switch (type) {
    case GameType::Regular: return Const::matchScoreRegular;
    case GameType::SemiFinal: return Const::matchScorePlayOff;
    case GameType::Final: return Const::matchScoreFinalWin;
    default: return Const::matchScoreFriendly;
  }
}

void CheckWinAchievements(const TeamVal& team, GameType type) {
  constexpr int kFriendlyWins = 200, kRegularWins = 100, kPlayoffWins = 10;
  // Whatever is neither a league nor a play-off win counts as friendly: 250 wins with 40 league
  // and 10 play-off wins leave 200. The totals must already include the win being checked.
  const int friendlyWins = team.totalWinCount - team.totalRegularWinCount - team.totalPlayoffWinCount;
  const auto unlockIf = [](bool isEarned, Achievement achievement) {
    if (isEarned) Milestones::OnAchievement.Raise(achievement);
  };
  unlockIf(type == GameType::Friendly && friendlyWins >= kFriendlyWins, Achievement::FriendlyWins);
  unlockIf(type == GameType::Regular && team.totalRegularWinCount >= kRegularWins, Achievement::RegularWins);
  unlockIf(IsPlayoff(type) && team.totalPlayoffWinCount >= kPlayoffWins, Achievement::PlayoffWins);
}

}  // namespace

// A forfeit is a loss whatever the score says. Members are set in the order of their declaration,
// so isForfeit has to stay declared before outcome.
MatchResult::MatchResult(const PlayState& play, UserData& career)
    : play(play),
      career(career),
      league(*career.league),
      myTeam(play.MyTeam()),
      opponent(play.OppTeam()),
      isForfeit(play.myTeamIsNotEnoughPlayerLose),
      outcome(isForfeit ? -1 : Clamp(play.CheckRelativeScore(), -1, 1)) {}

void MatchResult::CountGame() {
  ++myTeam->totalPlayCount;
  ++opponent->totalPlayCount;
  // The entry is 0, 1 or 2 for an outcome of -1, 0 or 1, which matches kLost, kDrawn and kWon.
  if (!IsEventMatch(play.gameType)) league.winLoseList.push_back(League::kDrawn + outcome);
  if (play.gameType == GameType::Friendly)
    career.lastFriendlyGameDay = TimeTick::Tick() / PrefTycoon::Instance->tickPerDay;
  // The opponent's win is kept in its own totals; the score, leaderboard and achievements below
  // are for the user's wins alone.
  if (outcome < 0) CountWin(*opponent);
  if (outcome <= 0) return;
  CountWin(*myTeam);
  ++SaveSlotData::Instance->totalWinCount;
  career.matchScore += MatchScoreOf(play.gameType);
  Milestones::OnScore.Raise(Leaderboard::MatchScore, career.matchScore);
  CheckWinAchievements(*myTeam, play.gameType);
}

void MatchResult::CountWin(TeamVal& winner) const {
  ++winner.totalWinCount;
  if (play.gameType == GameType::Regular) ++winner.totalRegularWinCount;
  if (IsPlayoff(play.gameType)) ++winner.totalPlayoffWinCount;
}

void MatchResult::PayStakes() {
  const int likes = play.TeamLikeCount();
  // Fans change before the reward is paid, because the win bonus is worked out from the new
  // number. A draw changes the fans but moves no stakes.
  career.SetFan(career.Fan() + likes - play.TeamDislikeCount());
  if (outcome > 0) RewardWin();
  if (outcome < 0) play.currentGameCond.cond.losePanalty->SubFromUser();
}

// The fans add a bonus, of at most the reward's first amount.
void MatchResult::RewardWin() {
  const Reward& reward = *play.currentGameCond.cond.winReward;
  for (const Cost& credit : {reward.rewardCredit01, reward.rewardCredit02, reward.rewardCredit03}) {
    // Only Point credits count as the season's revenue; the fan bonus below is paid but not added
    // to it.
    if (credit._type == CostType::Point) league.seasonTotalRevenue += credit._cost;
  }
  reward.AddToUser();
  const float bonus = Clamp<float>(career.Fan() * Const::fanToCoinBonusRatio, 0, reward.rewardCredit01._cost);
  career.wallet->AddCredit(CostType::Point, TruncateToInt(bonus));
}

void MatchResult::KeepPlayerRecords() {
  if (isForfeit) return;
  for (const auto& [uid, record] : play.playerRecord) {
    // A uid that the user's club does not know is skipped, so the records may hold others too.
    if (const Ref<Player> player = myTeam->GetPlayerFromUID(uid)) player->AppendRecord(*record);
  }
}

void MatchResult::GrowStarters() {
  constexpr float kStarterCount = 10;
  auto& gains = TycoonStateSB::Instance->matchEndStatUpResult;
  // Cleared before the early return, so a match without growth does not show the gains of the one
  // before.
  gains.clear();
  if (isForfeit || IsEventMatch(play.gameType)) return;
  float total = 0;
  for (int uid : myTeam->MakeEntryList()) {
    const Ref<Player> player = myTeam->GetPlayerFromUID(uid);
    // The list names a batting pitcher twice, and a missing one as -1.
    if (!player || gains.contains(uid)) continue;
    const EffectOption gain = play.GetPlayerStatup(uid);
    gains.Set(uid, SharedControlSB::Instance->AdjustEffect(player, EffectOptionTable() + gain, false));
    player->stats->AddCurrentCondition(-PrefSoftBall::Instance->gamePerDecreasesCond);
    // Sums the gain as the match gave it, not as AdjustEffect returned it. The average divides by
    // ten however many starters were found and rounds up: a total of 12 gives 2.
    total += gain.magnitude;
  }
  TycoonStateSB::Instance->averageStatUp = CeilToInt(total / kStarterCount);
}

// Play-off points go in before the final ranking, which would otherwise miss them. Friendly and
// sudden matches change no points here and only have the table made again.
bool MatchResult::UpdateLeague() {
  bool isSeasonOver = play.gameType == GameType::Final;
  if (IsPlayoff(play.gameType)) AwardPlayoffPoints();
  if (play.gameType == GameType::Regular) isSeasonOver = EndLeagueGame();
  if (play.gameType == GameType::SemiFinal) isSeasonOver = EndSemiFinal();
  RankClubs();
  return isSeasonOver;
}

bool MatchResult::EndLeagueGame() {
  // A win is worth 1 to the winner and takes 1 from the loser; a draw moves nothing.
  myTeam->leaguePoint += outcome;
  opponent->leaguePoint -= outcome;
  SharedControlSB::SimulateOtherTeamLeaguePoint(GameType::Regular);
  // The seeds below are taken from the table, so it must include this game and the simulated ones.
  RankClubs();
  if (!IsLastLeagueGame()) return false;

  const std::string first = league.teamRank.at(0), second = league.teamRank.at(1);
  if (league.HasSemiFinal()) {
    league.RankerToPlayoffSemiFinal();
  } else {
    league.MakePlayOffFinal(first, second);
  }
  // With the user among the seeds, the season goes on to the matches he plays himself.
  if (IsInPlayoff()) return false;

  // Without the user, the play-offs go by the table.
  career.GetTeam(first)->leaguePoint += League::kPlayoffWinPoints;
  // Where there is a semi-final, both finalists gain another 100: the first club ends with 200
  // extra and the second with 100, which keeps them on top in that order.
  if (league.HasSemiFinal()) {
    league.MakePlayOffFinal(first, second);
    for (const std::string& finalist : league.playoffFinalTeamID) {
      career.GetTeam(finalist)->leaguePoint += League::kPlayoffWinPoints;
    }
  }
  return true;
}

bool MatchResult::EndSemiFinal() {
  const Ref<TeamVal> otherWinner = SharedControlSB::SimulateOtherBlockMatchAndGetWinner();
  // A forfeit loses whatever the runs say.
  const Ref<TeamVal> winner = outcome < 0 ? opponent : play.GetWinnerTeam();
  const bool isFirstBlock = league.GetSemiFinalBlock(myTeam->id) == 0;
  // The winner of the first block is listed first and so is the better seed of the final, with the
  // home ground.
  const Ref<TeamVal> first = isFirstBlock ? winner : otherWinner, second = isFirstBlock ? otherWinner : winner;
  league.MakePlayOffFinal(first->id, second->id);
  // With the user out there is no final for him to play, so the two finalists go straight to the
  // simulation and the season ends.
  if (outcome < 0) SharedControlSB::SimulateOtherBlockMatchAndGetWinner(first, second);
  return outcome < 0;
}

void MatchResult::AwardPlayoffPoints() {
  if (outcome != 0) (outcome > 0 ? myTeam : opponent)->leaguePoint += League::kPlayoffWinPoints;
}

void MatchResult::RankClubs() { league.teamRank = SharedControlSB::MakeTeamRank(); }

// Days count from 0, so with 10 league games the last is day 9. Once the day has been counted,
// this no longer holds for it.
bool MatchResult::IsLastLeagueGame() const { return league.currentGameNum == league.LeagueGameCount() - 1; }

bool MatchResult::IsInPlayoff() const {
  // At stage 0 the league leads directly to the final, so its list is the one to ask.
  return Holds(league.HasSemiFinal() ? league.playoffSemiFinalTeamID : league.playoffFinalTeamID, myTeam->id);
}

void MatchResult::PostNews() const {
  const MessageType type = outcome > 0 ? MessageType::Win : outcome < 0 ? MessageType::Lose : MessageType::Draw;
  const char* kind = IsEventMatch(play.gameType) ? "friendlyGame"
                     : IsPlayoff(play.gameType)  ? "playoffGame"
                                                 : "regularGame";
  TycoonStateSB::Instance->NewMessage({type, kind});
}

std::string MatchResult::BranchEvent() const {
  if (play.gameType == GameType::Final) return outcome > 0 ? "SUCCESS_PLAYOFF_WIN" : "FAILED_PLAYOFF_WIN";
  if (play.gameType == GameType::SemiFinal) {
    // Goes by the list that EndSemiFinal made and not by the outcome, so UpdateLeague must have
    // run.
    return Holds(league.playoffFinalTeamID, myTeam->id) ? "SUCCESS_PLAYOFF_FINAL" : "FAILED_PLAYOFF_FINAL";
  }
  if (play.gameType == GameType::Regular && IsLastLeagueGame()) {
    if (!IsInPlayoff()) return "FAILED_PLAYOFF";
    return league.HasSemiFinal() ? "SUCCESS_PLAYOFF" : "SUCCESS_PLAYOFF_FINAL";
  }
  return TycoonState::Instance->isInInterior ? "EXIT_GAME" : "EXIT";
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
