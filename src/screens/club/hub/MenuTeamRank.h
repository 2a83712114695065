#pragma once

#include "club/roster/team/TeamVal.h"
#include "ui/menu/Menu.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One line of the league table.
class UITeamRankSlot : public Component {
 public:
  static void Describe(TypeBuilder<UITeamRankSlot>& type);
  // The current league, first place first. Spare slots are hidden.
  static void ShowLeague(const std::vector<Handle<UITeamRankSlot>>& slots);

  // Without a club the slot is hidden. First place is 1.
  void Init(Ref<TeamVal> club, int place, bool isOwnClub);
  void UpdateUI();
  void OnButtonSelect();

  Handle<Image> teamLogo;
  Handle<Label> rankText, nameText, scoreText;
  Handle<Node> myTeamMark;

 private:
  Ref<TeamVal> val;
  bool isMyTeam = false;
  int rank = 0;
};

// The hub's page with the league table.
class MenuTeamRank : public MenuImmediatly<MenuTeamRank> {
 public:
  static void Describe(TypeBuilder<MenuTeamRank>& type);

  void Opening() override;

  std::vector<Handle<UITeamRankSlot>> slots;
};

// The league table as a panel of a tutorial.
class UITuRankSlot : public Component {
 public:
  static void Describe(TypeBuilder<UITuRankSlot>& type);

  std::vector<Handle<UITeamRankSlot>> rankSlots;

 protected:
  void OnEnabled() override { UITeamRankSlot::ShowLeague(rankSlots); }
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
