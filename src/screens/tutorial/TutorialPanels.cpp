/*
 * Fills the tutorial's panels with the player's real career data, so that they match the screens
 * they explain. Most panels do their work once in OnEnabled, some also granting lesson coins for
 * the purchase being taught; UITuRecruitAll and UITuCardsOverPage instead follow the live menus
 * frame by frame. The recruit panels read one list through Candidates, which UITuRecruitCandidates
 * fills when it is empty, so it has to be enabled before the cards that show the first candidate.
 * UITuTrainingPlayerSelect shares its selection with MenuTraining and sends the tutorial on.
 */
#include "screens/tutorial/TutorialPanels.h"

#include <algorithm>

#include "club/SharedControlSB.h"
#include "club/career/LessonCoins.h"
#include "club/career/UserData.h"
#include "club/houses/Training.h"
#include "club/season/League.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Stage.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/club/MenuTeamInfo.h"
#include "screens/club/recruit/MenuTeamRecruit.h"
#include "screens/club/recruit/RecruitReports.h"
#include "screens/training/MachineMenus.h"
#include "screens/training/MenuInTrainingSelect.h"
#include "screens/training/MenuTraining.h"
#include "town/field/House.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/menus/TuFsmEntity.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The list that the recruit screen shows.
bool ShowsFreeAgents() { return MenuTeamInfo::recruitState != 0; }

// Returns a reference into UserData, so an assignment through it changes the career's own list.
// Which list that is depends on recruitState at the moment of the call.
PlayerList& Candidates() {
  UserData& career = *UserData::Instance;
  return ShowsFreeAgents() ? career.faPlayer : career.entryPlayer;
}

// Gives each card the place and the size of the page's first card that shows what it shows.
template <class Slot, class Shown>
void LayOverPage(const std::vector<Handle<Slot>>& cards, const Handle<Menu>& page, const Shown& shown) {
  if (!page) return;
  const std::vector<Handle<Slot>> onPage = page->GetNode()->template GetComponentsInChildren<Slot>();
  for (const Handle<Slot>& card : cards) {
    // A card that shows nothing is skipped, as it would otherwise match an empty card on the page.
    // The parent is needed for its scale below.
    if (!card || !shown(*card) || !card->GetNode()->Parent()) continue;
    const auto same = std::ranges::find_if(onPage, [&](const Handle<Slot>& of) { return shown(*of) == shown(*card); });
    // A card whose subject is not on the page keeps its former place and size.
    if (same == onPage.end()) continue;
    const Handle<Node> source = (*same)->GetNode();
    const Handle<Node> target = card->GetNode();
    // The two may hang under parents of different scale, so the size is converted: a source 100
    // wide at world scale 2, laid under a parent of scale 1, gives a width of 200.
    target->SetSize(source->Size() * (Vec2(source->WorldScale()) / Vec2(target->Parent()->WorldScale())));
    target->SetWorldPosition(source->WorldPosition());
  }
}

}  // namespace

void UITuBuild::Describe(TypeBuilder<UITuBuild>& type) { type.Base<Component>(); }

void UITuBuild::OnEnabled() { GiveLessonCoinsToBuild(*House::Find("hTraining01")); }

void UITuRecruit::Describe(TypeBuilder<UITuRecruit>& type) {
  type.Base<Component>();
  type.Field<&UITuRecruit::slot>();
}

void UITuRecruit::OnEnabled() {
  const PlayerList& candidates = Candidates();
  if (!candidates.empty()) slot->Init(candidates.front());
}

void UITuRecruitCandidates::Describe(TypeBuilder<UITuRecruitCandidates>& type) { type.Base<Component>(); }

void UITuRecruitCandidates::OnEnabled() {
  PlayerList& candidates = Candidates();
  // A list that already has candidates is kept, so enabling the panel again does not replace the
  // players on offer.
  if (!candidates.empty()) return;
  candidates =
      ShowsFreeAgents() ? SharedControlSB::Instance->MakeFAPlayer() : SharedControlSB::Instance->MakeEntryPlayer();
}

void UITuRecruitAll::Describe(TypeBuilder<UITuRecruitAll>& type) {
  type.Base<UpdatableBehaviour>();
  type.Field<&UITuRecruitAll::cover>();
}

void UITuRecruitAll::OnUpdate(float, float, float, float) {
  const Handle<ModalRecruitReport> report = MenuManager::Instance->FindMenuFromPool<ModalRecruitReport>();
  // A report found in the pool may already have been closed, so its life step is checked too. The
  // cover is off only while a report is there and not Dead.
  cover->SetActive(!report || report->LifeStep() == MenuLifeStep::Dead);
}

void UITuRecruitDetail::Describe(TypeBuilder<UITuRecruitDetail>& type) {
  type.Base<Component>();
  type.Fields<&UITuRecruitDetail::slot, &UITuRecruitDetail::hireCost>();
}

void UITuRecruitDetail::OnEnabled() {
  const PlayerList& candidates = Candidates();
  // Without candidates the panel is left untouched and no coins are given.
  if (candidates.empty()) return;
  hireCost.SetCost(SharedControlSB::GetRecruitCost(candidates.front()));
  GiveLessonCoinsToHire(candidates);
  slot->InitSlot(candidates.front(), ShowsFreeAgents(), false);
}

void UITuSeasonInfo::Describe(TypeBuilder<UITuSeasonInfo>& type) {
  using T = UITuSeasonInfo;
  type.Base<Component>();
  type.Fields<&T::tLeagueName, &T::tRank, &T::tipMsg>();
  type.OptionalFields<&T::stageNum, &T::tNextMatchDay, &T::tRemainMatch, &T::tSemiFinalDay, &T::tFinalDay,
                      &T::semiFinal, &T::final, &T::pSemiFinal, &T::pFinal>();
}

void UITuSeasonInfo::OnEnabled() {
  const League& league = *UserData::Instance->league;
  tLeagueName->SetText(Stage::GetLeagueName(league.stageNum));
  // The rank counts from zero, so the leader's 0 is shown as 1.
  tRank->SetText(std::to_string(league.GetPlayerRank() + 1));
  tipMsg->SetText(Localization::Get(league.stageNum != 0 ? "tip_playoff" : "tip_playoff2"));
}

void UITuSelectBlock::Describe(TypeBuilder<UITuSelectBlock>& type) {
  using T = UITuSelectBlock;
  type.Base<Component>();
  type.Fields<&T::blockPeople, &T::blockHouse, &T::blockBuildPos, &T::blockSubMenu, &T::blockHouseSubMenuExceptDetail,
              &T::blockHouseExcept>();
}

void UITuSelectBlock::OnDisabled() {
  // The blocks live in TycoonStateSB and would outlast the panel, so they are lifted as it goes.
  // The state itself may already be gone by then.
  if (TycoonStateSB::Instance) Apply(false);
}

void UITuSelectBlock::Apply(bool isBlocked) {
  TycoonStateSB& state = *TycoonStateSB::Instance;
  // Touches only the flags that this panel has chosen. With blockPeople and blockHouse set,
  // Apply(true) raises those two, Apply(false) lowers the same two, and the others keep what they
  // had.
  const auto set = [&](bool chosen, bool& flag) {
    if (chosen) flag = isBlocked;
  };
  set(blockPeople, state.blockPeopleSelect);
  set(blockHouse, state.blockHouseSelect);
  set(blockBuildPos, state.blockBuildPosSelect);
  set(blockSubMenu, state.blockSubMenuSelect);
  set(blockHouseSubMenuExceptDetail, state.blockHouseSubMenuExceptDetailSelect);
  // A panel that names no exception leaves the state's blockHouseExcept alone, both when blocking
  // and when lifting.
  if (!blockHouseExcept.empty()) state.blockHouseExcept = isBlocked ? blockHouseExcept : "";
}

void UITuTrainMachine::Describe(TypeBuilder<UITuTrainMachine>& type) {
  using T = UITuTrainMachine;
  type.Base<Component>();
  type.Fields<&T::machineId, &T::slot, &T::addTrainingCost>();
}

void UITuTrainMachine::OnEnabled() {
  const TrainingMachine* machine = TrainingMachine::list.at(machineId);
  // The coins are granted before the slot is set up, so anything that Init reads of the balance
  // already includes them.
  if (addTrainingCost) GiveLessonCoinsToBuild(*machine);
  slot->Init(machine, 0);
}

void UITuTrainingPlayerSelect::Describe(TypeBuilder<UITuTrainingPlayerSelect>& type) {
  type.Base<Component>();
  type.Fields<&UITuTrainingPlayerSelect::slots, &UITuTrainingPlayerSelect::selectedFace>();
}

void UITuTrainingPlayerSelect::OnEnabled() {
  const PlayerList candidates = SharedControlSB::MakeTrainingPlayerList();
  // Comes before the loop, so the marks given to the rows reflect the selection as it stands after
  // this check.
  MenuTraining::CheckTrList(candidates);
  // Stops at the shorter of the two lists: with five rows and three candidates, the last two rows
  // are not initialised here.
  for (size_t i = 0; i < slots.size() && i < candidates.size(); ++i) {
    slots[i]->Init(candidates[i], MenuTraining::IsTrSelected(candidates[i]));
  }
  MenuTraining::OnTrSelectedChange.AddListener(this, &UITuTrainingPlayerSelect::RefreshFaces);
  MenuTraining::OnTrSelectedChange.AddListener(this, &UITuTrainingPlayerSelect::RefreshMarks);
  // Only the faces need a first refresh, since Init has just given each filled row its mark.
  // CONTINUE is therefore not sent on enabling, but at the first change that finds enough players
  // selected.
  RefreshFaces();
}

void UITuTrainingPlayerSelect::OnDisabled() {
  MenuTraining::OnTrSelectedChange.RemoveListener(this, &UITuTrainingPlayerSelect::RefreshFaces);
  MenuTraining::OnTrSelectedChange.RemoveListener(this, &UITuTrainingPlayerSelect::RefreshMarks);
}

void UITuTrainingPlayerSelect::RefreshFaces() { MenuInTrainingSelect::ShowTrainees(selectedFace); }

void UITuTrainingPlayerSelect::RefreshMarks() {
  constexpr int kEnoughToGoOn = 3;
  int selected = 0;
  for (const Handle<UITrainingPlayerSelectSlot> row : slots) {
    // Rows left without a player have nothing to mark and do not count.
    if (!row->GetPlayer()) continue;
    const bool isSelected = MenuTraining::IsTrSelected(row->GetPlayer());
    row->UpdateSelectState(isSelected);
    selected += isSelected ? 1 : 0;
  }
  // Counts only the players in this panel's rows. The event goes out at every change that leaves
  // three or more selected, so a fourth choice sends it again.
  if (selected >= kEnoughToGoOn) TuFsmEntity::SendEvent("CONTINUE");
}

void UITuCardsOverPage::Describe(TypeBuilder<UITuCardsOverPage>& type) {
  type.Base<Component>();
  type.Fields<&UITuCardsOverPage::players, &UITuCardsOverPage::machines>();
}

// Repeated every frame, and late in it, so the cards follow the page when it scrolls or is laid
// out anew. While a page is not active, the lookup gives nothing and its cards stay where they
// are.
void UITuCardsOverPage::LateUpdate() {
  const Handle<MenuManager> menus = MenuManager::Instance;
  if (!menus) return;
  // Players are matched by identity, as the raw pointers are compared, so two players with equal
  // data are not mistaken for each other.
  LayOverPage(players, menus->FindMenuFromActived<MenuInTrainingSelect>(),
              [](const UITrainingPlayerSelectSlot& slot) { return slot.GetPlayer().Get(); });
  LayOverPage(machines, menus->FindMenuFromActived<MenuTrainingMachineBuild>(),
              [](const UITrainingBuildSlot& slot) { return slot.GetTrainingMachine(); });
}

void UITuTrainingSlot::Describe(TypeBuilder<UITuTrainingSlot>& type) {
  type.Base<Component>();
  type.Fields<&UITuTrainingSlot::slot, &UITuTrainingSlot::addTrainingCost>();
}

void UITuTrainingSlot::OnEnabled() {
  constexpr int kPlayersShown = 3;
  const Training* first = Training::list.at(0);
  // Granted for three trainees, the same number at which UITuTrainingPlayerSelect lets the
  // tutorial go on.
  if (addTrainingCost) GiveLessonCoinsToTrain(*first, kPlayersShown);
  slot->Init(first);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
