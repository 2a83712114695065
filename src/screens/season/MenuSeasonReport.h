#pragma once

#include <array>

#include "screens/comparison/ClubLabels.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class League;
class PlayState;
class Team;
class UIPlayerSlot;

// A row of a finished season's table.
class UIOldSeasonTeamRankSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIOldSeasonTeamRankSlot>& type);

  // Hidden without a club.
  void Init(const Team* team, int rank, int leagueScore, bool isMyTeam);

  Handle<Image> teamLogo;
  Handle<Label> rankText, nameText, scoreText;
  Handle<Node> myTeamMark;

  // What the row shows.
  const Team* team = nullptr;
  bool isMyTeam = false;
  int leaguePoint = 0;
  int rank = -1;
};

// The season that has just ended: its play-offs, its table, and the club's best players and takings.
class MenuSeasonReport : public MenuImmediatly<MenuSeasonReport> {
 public:
  static void Describe(TypeBuilder<MenuSeasonReport>& type);

  void Opening() override;

  TabSelectValue finalWinTab;  // 1 for the champion.
  Handle<Label> winRewardText, tRank, TseasonTotalRevenue;
  Handle<Node> infoAnchor;
  std::array<float, 2> infoAnchorPos{};  // Its y, by finalWinTab.
  TabSelectValue stateTab;               // 0 with semi-finals, 1 with only a final.
  std::vector<Handle<Image>> finalTeamLogo, onlyFinalTeamLogo, semiFinalTeamLogo;
  std::vector<Handle<Node>> eliminateMarks;  // Of the second, third and fourth club.
  Handle<Node> onlyFinalEliminateMark;
  std::vector<Handle<UIOldSeasonTeamRankSlot>> rankSlots;
  Handle<UIPlayerSlot> mvpPlayer, hitterPlayer, pitcherPlayer;

  // The season that ended, and the state of the match that ended it.
  Ref<League> league;
  Handle<PlayState> ps;

 private:
  void ShowPlace();
  void ShowPlayoffs();
  void ShowTable();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
