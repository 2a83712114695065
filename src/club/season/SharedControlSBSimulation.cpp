/*
 * Settles matches that are not played out on the field and books their results on the clubs.
 * CalcTeamMatchPoint measures one club's lead over another; the expert's rating puts that lead
 * into words, and SimulateMatchAndGetWinner turns it into a chance of winning. The league and
 * playoff methods build on that draw and add the points. MakeAutoPlayState stands apart: it fills
 * a scoreboard by chance alone, without regard to the clubs.
 */
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "club/season/MatchOffer.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Stage.h"
#include "core/local/Localization.h"
#include "core/utility/NumberExtensions.h"
#include "engine/base/numbers/Random.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Most innings bring no run.
int DrawInningRuns() { return std::max(Random::Range(-20, 10), 0); }

}  // namespace

int SharedControlSB::CalcTeamMatchPoint(const std::string& mainTeamID, const std::string& oppTeamID, int friendlyType) {
  const Ref<TeamVal> main = UserData::Instance->GetTeam(mainTeamID);
  const Ref<TeamVal> opponent = UserData::Instance->GetTeam(oppTeamID);
  // Each club is measured against the other's pitcher, so a lead above zero favours the main club.
  return main->GetSumStatsToOther(opponent->GetPitcher(), friendlyType) -
         opponent->GetSumStatsToOther(main->GetPitcher(), friendlyType);
}

std::string SharedControlSB::GetTeamMatchExpertRation(const std::string& mainTeamID, const std::string& oppTeamID,
                                                      int friendlyType) {
  // The bounds must fall from row to row, because the first one reached decides. A lead of 20
  // misses 31 but reaches 16 and gives expertRating2; -15 gives expertRating4, and -30 falls
  // through to expertRating5.
  constexpr std::pair<int, const char*> kLeastLead[] = {
      {31, "expertRating1"}, {16, "expertRating2"}, {-14, "expertRating3"}, {-29, "expertRating4"}};
  const int lead = CalcTeamMatchPoint(mainTeamID, oppTeamID, friendlyType);
  for (const auto& [least, key] : kLeastLead) {
    if (lead >= least) return Localization::Get(key);
  }
  return Localization::Get("expertRating5");
}

Ref<TeamVal> SharedControlSB::SimulateMatchAndGetWinner(Ref<TeamVal> team1, Ref<TeamVal> team2,
                                                        Ref<TeamVal>& loserTeam) {
  constexpr int kEvenPercent = 50;
  // Level clubs pass 50 to the coin, and a lead of 20 for team1 passes 70.
  const bool firstWins = IntExtension::ToCoinFlipping(CalcTeamMatchPoint(team1->id, team2->id, 0) + kEvenPercent);
  loserTeam = firstWins ? team2 : team1;
  return firstWins ? team1 : team2;
}

void SharedControlSB::SimulateOtherTeamLeaguePoint(GameType gameType) {
  const League& league = *UserData::Instance->league;
  const auto clubAt = [&](int place) { return UserData::Instance->GetTeam(league.leagueTeam.at(place)); };
  // The pairs follow currentGameNum as it stands, so it must still be that of the day being
  // settled.
  for (const auto& [x, y] : GetLeagueMatchTable(league.currentGameNum, league.CurrentStage()->teamSize)) {
    // The player's own match is left out: of 6 clubs, two matches remain.
    if (x == 0 || y == 0) continue;
    Ref<TeamVal> loser;
    const Ref<TeamVal> winner = SimulateMatchAndGetWinner(clubAt(x), clubAt(y), loser);
    ++winner->totalPlayCount;
    ++loser->totalPlayCount;
    // What the winner gains the loser gives up, so the sum of league points over the clubs stays
    // the same.
    ++winner->leaguePoint;
    --loser->leaguePoint;
    if (gameType == GameType::Final) ++winner->totalPlayoffWinCount;
    if (gameType == GameType::Regular) ++winner->totalRegularWinCount;
  }
  using enum MessageType;
  for (MessageType type : {FinalGameHour, SemifinalGameHour, RegularGameHour})
    TycoonStateSB::Instance->ClearMessage(type);
}

Ref<TeamVal> SharedControlSB::SimulateOtherBlockMatchAndGetWinner() {
  const UserData& career = *UserData::Instance;
  const std::vector<std::string>& seeds = career.league->playoffSemiFinalTeamID;
  const auto seed = [&](int index) { return career.GetTeam(seeds.at(index)); };
  // The first seed of the other pair, and whom it meets.
  const int other = career.league->GetSemiFinalBlock(career.MyTeam()->id) == 0 ? 1 : 0;
  // The other pair is told by the block that the player's club is not in, and its winner earns the
  // playoff points while its loser keeps what it had.
  return SimulateOtherBlockMatchAndGetWinner(seed(other),
                                             seed(PlayoffOpponentIndex(other, static_cast<int>(seeds.size()))));
}

Ref<TeamVal> SharedControlSB::SimulateOtherBlockMatchAndGetWinner(const Ref<TeamVal>& team1,
                                                                  const Ref<TeamVal>& team2) {
  Ref<TeamVal> loser;
  const Ref<TeamVal> winner = SimulateMatchAndGetWinner(team1, team2, loser);
  winner->leaguePoint += League::kPlayoffWinPoints;
  return winner;
}

void SharedControlSB::MakeAutoPlayState() {
  constexpr int kInnings = 7;
  PlayState& play = *PlayState::Instance;
  play.scoreboardHomeTeam.clear();
  play.scoreboardAwayTeam.clear();
  for (int inning = 0; inning < kInnings; ++inning) {
    play.scoreboardHomeTeam.push_back(DrawInningRuns());
    play.scoreboardAwayTeam.push_back(DrawInningRuns());
  }
  // A level game gets one more home run in the last inning, so 3 to 3 ends 4 to 3.
  if (play.CheckRelativeScore() == 0) ++play.scoreboardHomeTeam.back();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
