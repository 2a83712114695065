/*
 * Bundles a match offer with its rival club and answers what the information screens ask about it.
 * The factories go through Against, which looks the rival up by the offer's team id; the user's
 * own club is not stored but read from UserData at each use. Accept hands the same terms on to the
 * match set-up, so what was shown is what is played.
 */
#include "screens/matchday/Fixture.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/season/GameDays.h"
#include "club/season/MatchOffer.h"
#include "club/tables/Stage.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "screens/comparison/MenuTeamDiff.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

const Ref<TeamVal>& MyTeam() { return UserData::Instance->MyTeam(); }

// Power, control and agility. A league game weighs them against the other club's pitcher.
Vec3 StrengthOf(const TeamVal& club, const TeamVal& other, GameType type) {
  // A play-off compares plain averages and ignores the other club. In the league, power and
  // control depend on the other side's pitcher, while agility is asked for without one.
  if (IsPlayoff(type)) return {club.GetAveragePow(0), club.GetAverageCtr(0), club.GetAverageAgi(0)};
  return Vec3(club.GetSumPowToOther(other.GetPitcher()), club.GetSumCtrToOther(other.GetPitcher()),
              club.GetSumAgiToOther(nullptr));
}

}  // namespace

GameType Fixture::NextSeasonType() {
  return GameTypeOfDay(*UserData::Instance->league, UserData::Instance->league->currentGameNum);
}

int Fixture::MyTeamIndex(const std::vector<std::string>& seeds) { return MyPlayoffSeed(seeds); }

int Fixture::OpponentIndex(int myTeamIndex, int seedCount) { return PlayoffOpponentIndex(myTeamIndex, seedCount); }

Fixture Fixture::Against(MatchOffer offer) {
  // The rival is looked up first, because the next line moves gameCond, and the team id with it,
  // out of the offer.
  Ref<TeamVal> rival = UserData::Instance->GetTeam(offer.gameCond.teamID);
  return {offer.gameType, std::move(offer.gameCond), offer.myTeamIsHome, std::move(rival)};
}

Fixture Fixture::OfSeason(GameType type) { return Against(SeasonMatchOffer(type)); }

Fixture Fixture::DrawSudden() { return Against(SeasonMatchOffer(GameType::Sudden)); }

Ref<TeamVal> Fixture::HomeTeam() const { return myteamIsHome ? MyTeam() : rivalTeam; }

Ref<TeamVal> Fixture::AwayTeam() const { return myteamIsHome ? rivalTeam : MyTeam(); }

std::string Fixture::Forecast() const {
  return SharedControlSB::GetTeamMatchExpertRation(MyTeam()->id, gameCond.teamID, 0);
}

std::string Fixture::CoinRewardText() const {
  return Format("{0} <sprite=\"points\" name=coins>{1:n0}", Localization::Get("winReward"),
                gameCond.cond.winReward->rewardCredit01._cost);
}

std::string Fixture::FullRewardText() const { return gameCond.cond.winReward->ToString(1, false, true); }

void Fixture::ShowShares(Handle<Node> power, Handle<Node> control, Handle<Node> agility) const {
  const Vec3 own = StrengthOf(*MyTeam(), *rivalTeam, gameType), other = StrengthOf(*rivalTeam, *MyTeam(), gameType);
  // Indexes the vectors from StrengthOf, so the bars must be listed in the same order: 0 power, 1
  // control, 2 agility.
  int ability = 0;
  for (const Handle<Node> bar : {power, control, agility}) {
    ShowShare(bar, own[ability], other[ability]);
    // When the user is away, the bar's parent is mirrored with an x scale of -1, so the share
    // grows from the opposite end.
    bar->Parent()->SetLocalScale({myteamIsHome ? 1 : -1, 1, 1});
    ++ability;
  }
}

void Fixture::Compare() const { MenuTeamDiff::ShowFixture(rivalTeam, myteamIsHome); }

void Fixture::Accept() const {
  // The match is set up before the event goes out, so it is in place when the flow reacts to
  // READY.
  SetUpMatch({gameType, gameCond, myteamIsHome});
  FsmEntity::SendEvent("READY");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
