#pragma once

#include "screens/comparison/ClubLabels.h"
#include "ui/menu/Menu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class League;
class TeamVal;
class UITeamRankSlot;

// The season so far: the table, the road to the title and the next opponent.
class MenuSeasonInfo : public MenuImmediatly<MenuSeasonInfo> {
 public:
  static void Describe(TypeBuilder<MenuSeasonInfo>& type);

  void Opening() override;
  // Sends "REGULAR_MATCH", "SEMI_FINAL_MATCH" or "FINAL_MATCH".
  void OnButtonRegularGame();
  void OnButtonShowNextMatch();
  void RegularMatch() {}

  std::vector<Handle<UITeamRankSlot>> rankSlots;
  Handle<Label> tLeagueName, stageNum, tRank, tRemainMatch, tFinalWinReward, tipMsg;
  Handle<Node> semiFinal, final;    // The play-off rounds,
  Handle<Node> pSemiFinal, pFinal;  // and their spots.
  Handle<Image> nextMatchTeamImg;
  Handle<Label> nextMatchTeamName;

 private:
  void ShowRounds(const League& league);

  Ref<TeamVal> nextMatchTeam;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
