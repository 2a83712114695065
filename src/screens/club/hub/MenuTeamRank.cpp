/*
 * Draws the league table, for the hub's page and for a tutorial panel alike. ShowLeague goes
 * through the slots, looks up the club at each place of the current league's ranking and hands it
 * to the slot, which draws itself or hides. A tap on a row opens the own club's page or a
 * comparison with the own club.
 */
#include "screens/club/hub/MenuTeamRank.h"

#include "club/career/UserData.h"
#include "core/utility/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/comparison/ClubLabels.h"
#include "screens/comparison/MenuTeamDiff.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UITeamRankSlot::Describe(TypeBuilder<UITeamRankSlot>& type) {
  using T = UITeamRankSlot;
  type.Base<Component>();
  type.Fields<&T::teamLogo, &T::rankText, &T::nameText, &T::scoreText, &T::myTeamMark>();
  type.Methods<&T::OnButtonSelect>();
}

void UITeamRankSlot::ShowLeague(const std::vector<Handle<UITeamRankSlot>>& slots) {
  const UserData& career = *UserData::Instance;
  const std::vector<std::string>& ranking = career.league->teamRank;
  for (int i = 0; i < std::ssize(slots); ++i) {
    // With 10 slots and 8 ranked clubs, the last two get null and are hidden. Clubs ranked beyond
    // the last slot are not shown.
    const Ref<TeamVal> club = i < std::ssize(ranking) ? career.GetTeam(ranking[i]) : nullptr;
    slots[i]->Init(club, i + 1, club == career.MyTeam());
  }
}

void UITeamRankSlot::Init(Ref<TeamVal> club, int place, bool isOwnClub) {
  val = std::move(club);
  rank = place;
  isMyTeam = isOwnClub;
  UpdateUI();
}

void UITeamRankSlot::UpdateUI() {
  // Set before the early return, so that a slot which held a club earlier disappears when it gets
  // none.
  SetActive(static_cast<bool>(val));
  if (!val) return;
  // The null stands where the short name's label would go, as a row shows only the full name.
  ShowClub(val->id, teamLogo, nullptr, nameText);
  rankText->SetText(IntExtension::ToOrdinal(rank));
  scoreText->SetText(Format("{0:n0}", val->leaguePoint));
  myTeamMark->SetActive(isMyTeam);
}

void UITeamRankSlot::OnButtonSelect() {
  // Taps do nothing during a tutorial, so a lesson cannot be left through the table.
  if (TutorialManager::Instance()->IsInTutorial()) return;
  const Ref<TeamVal> ownClub = UserData::Instance->MyTeam();
  if (val->id == ownClub->id) {
    MenuManager::Instance->OpenMenu("MenuTeamMy");
  } else {
    MenuTeamDiff::Show(ownClub, val, 0, 0);
  }
}

void MenuTeamRank::Describe(TypeBuilder<MenuTeamRank>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuTeamRank::slots>();
}

void MenuTeamRank::Opening() {
  MenuImmediatly::Opening();
  UITeamRankSlot::ShowLeague(slots);
}

void UITuRankSlot::Describe(TypeBuilder<UITuRankSlot>& type) {
  type.Base<Component>();
  type.Field<&UITuRankSlot::rankSlots>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
