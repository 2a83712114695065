/*
 * Shows the season stored in TycoonStateSB::oldSeasonData, not the one being played. Opening takes
 * the league from it first, because the three Show methods read that member. They fill the
 * player's place, the play-off clubs with marks on the losers, and the table. Logos, clubs, scores
 * and rows are matched by index throughout, so the order of those lists matters.
 */
#include "screens/season/MenuSeasonReport.h"

#include "club/Lists.h"
#include "club/match/PlayState.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Team.h"
#include "core/audio/Audio.h"
#include "core/utility/NumberExtensions.h"
#include "core/utility/TransformExtension.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/cards/UIPlayerSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The clubs of one play-off round with their logos.
struct Round {
  // These are references, so a Round must not outlive the lists it was built from. It is used as a
  // short-lived local.
  const std::vector<Handle<Image>>& logos;
  const std::vector<std::string>& clubs;

  void Show() const {
    // Logo i belongs to club i, and at() demands at least as many clubs as logos.
    for (size_t i = 0; i < logos.size(); ++i) ShowClubLogo(logos[i], clubs.at(i));
  }
  void Eliminate(const std::string& id, Handle<Node> mark) const {
    // A club that is not in the round gives a negative index and hides the mark. For clubs {A, B}
    // and the loser B the index is 1, so the mark is centred on the second logo.
    const int index = IndexIn(clubs, id);
    mark->SetActive(index >= 0);
    if (index >= 0) TransformExtension::SetParentAndAnchoredPos(mark, logos.at(index)->GetNode(), Vec2(0));
  }
};

}  // namespace

void UIOldSeasonTeamRankSlot::Describe(TypeBuilder<UIOldSeasonTeamRankSlot>& type) {
  using T = UIOldSeasonTeamRankSlot;
  type.Base<Component>();
  type.Fields<&T::teamLogo, &T::rankText, &T::nameText, &T::scoreText>();
  type.OptionalFields<&T::myTeamMark>();
}

void UIOldSeasonTeamRankSlot::Init(const Team* team, int rank, int leagueScore, bool isMyTeam) {
  this->team = team;
  this->rank = rank;
  this->leaguePoint = leagueScore;
  this->isMyTeam = isMyTeam;
  SetActive(team != nullptr);
  // The row is already hidden and there is no club to read, so its labels keep their old contents.
  if (!team) return;
  ShowClub(team->id, teamLogo, nullptr, nameText);
  rankText->SetText(IntExtension::ToOrdinal(rank));
  scoreText->SetText(FormatNumber(leaguePoint, "n0"));
  ShowIfPresent(myTeamMark, isMyTeam);
}

void MenuSeasonReport::Describe(TypeBuilder<MenuSeasonReport>& type) {
  using T = MenuSeasonReport;
  type.Base<MenuImmediatly>();
  type.Fields<&T::finalWinTab, &T::winRewardText, &T::tRank, &T::TseasonTotalRevenue, &T::infoAnchor, &T::infoAnchorPos,
              &T::stateTab, &T::onlyFinalEliminateMark, &T::rankSlots, &T::mvpPlayer, &T::hitterPlayer,
              &T::pitcherPlayer>();
  type.Field<&T::finalTeamLogo>().Size(2);
  type.Field<&T::onlyFinalTeamLogo>().Size(2);
  type.Field<&T::semiFinalTeamLogo>().Size(4);
  // ShowPlayoffs reads marks 0 to 2 by plain index, so three are needed.
  type.Field<&T::eliminateMarks>().Size(3);
}

void MenuSeasonReport::Opening() {
  MenuImmediatly::Opening();
  const TycoonStateSB::OldSeasonData& season = TycoonStateSB::oldSeasonData;
  // Must come before the Show methods, which dereference it.
  league = season.league;
  ps = PlayState::Instance;
  ShowPlace();
  ShowPlayoffs();
  ShowTable();
  for (const auto& [card, player] :
       {std::pair(mvpPlayer, season.mvp), {hitterPlayer, season.bestHitter}, {pitcherPlayer, season.bestPitcher}}) {
    // An award without a player hides its card, and Init is called only with a real one.
    card->SetActive(static_cast<bool>(player));
    if (player) card->Init(player, false);
  }
  TseasonTotalRevenue->SetText(FormatNumber(league->seasonTotalRevenue, "N0"));
  Audio::PlayOneShot("clap");
}

void MenuSeasonReport::ShowPlace() {
  // The answer serves as an index too: rank 0 selects tab 1 and the second anchor height, while
  // any other rank selects 0 for both. The label adds one to the rank before making the ordinal.
  const bool isChampion = league->GetPlayerRank() == 0;
  finalWinTab.Select(isChampion);
  winRewardText->SetText(std::to_string(TycoonStateSB::oldSeasonData.winReward));
  infoAnchor->SetAnchoredPosition({0, infoAnchorPos[isChampion]});
  tRank->SetText(IntExtension::ToOrdinal(league->GetPlayerRank() + 1));
}

void MenuSeasonReport::ShowPlayoffs() {
  const League& league = *this->league;
  const bool hasSemiFinal = league.HasSemiFinal();
  stateTab.Select(hasSemiFinal ? 0 : 1);
  // Both choices are members of the same type, so the expression yields the member itself and the
  // reference in Round stays valid after this line.
  const Round final{hasSemiFinal ? finalTeamLogo : onlyFinalTeamLogo, league.playoffFinalTeamID};
  final.Show();
  // The rank list serves as the play-off result: index 1 is the loser of the final, and indexes 2
  // and 3 are the clubs that lost in the semi-finals.
  final.Eliminate(league.teamRank.at(1), hasSemiFinal ? eliminateMarks[0] : onlyFinalEliminateMark);
  if (!hasSemiFinal) return;
  const Round semiFinal{semiFinalTeamLogo, league.playoffSemiFinalTeamID};
  semiFinal.Show();
  semiFinal.Eliminate(league.teamRank.at(2), eliminateMarks[1]);
  semiFinal.Eliminate(league.teamRank.at(3), eliminateMarks[2]);
}

void MenuSeasonReport::ShowTable() {
  const League& league = *this->league;
  for (int place = 0; place < std::ssize(rankSlots); ++place) {
    // Rows beyond the last club are hidden: with 10 rows and 8 clubs, rows 8 and 9 get no club.
    // Hiding them explicitly also clears the values they held before.
    if (place >= std::ssize(league.teamRank)) {
      rankSlots[place]->Init(nullptr, -1, 0, false);
      continue;
    }
    const std::string& id = league.teamRank[place];
    // The score is found by place, not by club, so teamLeagueScore must be in the same order as
    // teamRank.
    rankSlots[place]->Init(Team::dict.at(id), place + 1, TycoonStateSB::oldSeasonData.teamLeagueScore.at(place),
                           IsMyClub(id));
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
