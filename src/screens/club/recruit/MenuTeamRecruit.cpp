/*
 * Lists the candidates of the chosen tab, shows the selected one in detail, and hires or removes
 * him. The tab lives in the static MenuTeamInfo::recruitState, which Candidates turns into one of
 * the career's two lists. A pressed slot comes back to the menu as a "SelectSlot" message.
 * Selecting, hiring and removing all pass through UpdateUI, which rebuilds the cards, drops a
 * selection that has left the list and redraws the detail.
 */
#include "screens/club/recruit/MenuTeamRecruit.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/GameCoreState.h"
#include "club/career/UserData.h"
#include "club/roster/ShortOfPlayers.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/Paying.h"
#include "screens/club/ClubScreens.h"
#include "screens/club/MenuTeamInfo.h"
#include "screens/club/recruit/Hiring.h"
#include "screens/club/recruit/RecruitReports.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The values go straight to detailStateTab.Select, so their order must match the tab's states: 0
// for nobody, 1 for a new player, 2 for a free agent.
enum DetailState { kNobody, kNewPlayer, kFreeAgent };

// Returns the career's own list by reference, as TakeSelected erases from it. Any state other than
// kFreeAgents gives the entry candidates.
PlayerList& Candidates() {
  UserData& career = *UserData::Instance;
  return MenuTeamInfo::recruitState == MenuTeamInfo::kFreeAgents ? career.faPlayer : career.entryPlayer;
}

// Judges by the list he is in, so the answer turns to false once he is taken off it.
bool IsFreeAgent(const Ref<Player>& player) { return Holds(UserData::Instance->faPlayer, player); }

}  // namespace

void UITeamRecruitSlot::Describe(TypeBuilder<UITeamRecruitSlot>& type) {
  type.Base<Component>();
  type.Field<&UITeamRecruitSlot::activator>().Optional();
  type.Field<&UITeamRecruitSlot::slot>();
  type.Methods<&UITeamRecruitSlot::OnButtonSelect>();
}

void UITeamRecruitSlot::Init(Ref<Player> candidate) {
  player = std::move(candidate);
  isHiddenStat = IsFreeAgent(player);
  slot->InitSlot(player, isHiddenStat, false);
}

void UITeamRecruitSlot::OnButtonSelect() {
  // The activator is optional, and a slot without one ignores the press.
  if (activator) activator->SendMessage("SelectSlot", Handle<Object>(this));
}

void MenuTeamRecruitTop::Describe(TypeBuilder<MenuTeamRecruitTop>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuTeamRecruitTop::stateTab>();
  type.Methods<&MenuTeamRecruitTop::OnButtonTab>();
}

void MenuTeamRecruitTop::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuTeamRecruitTop::UpdateUI() { stateTab.Select(MenuTeamInfo::recruitState); }

void MenuTeamRecruitTop::OnButtonTab(int num) {
  // Stored before the event goes out, because Candidates reads it when the list is rebuilt.
  MenuTeamInfo::recruitState = num;
  UpdateUI();
  FsmEntity::SendEvent("SELECT_MODE");
}

void MenuTeamRecruit::Describe(TypeBuilder<MenuTeamRecruit>& type) {
  using T = MenuTeamRecruit;
  type.Base<MenuImmediatly>();
  type.Fields<&T::recruitPrefab, &T::charList, &T::detailStateTab, &T::detailSlot, &T::hireCost, &T::hiddenHireCost>();
  type.Methods<&T::SelectSlot, &T::OnButtonRemove, &T::OnButtonHire, &T::OnScrollUpdate>();
}

void MenuTeamRecruit::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuTeamRecruit::StateChange(int menuState) {
  MenuImmediatly::StateChange(menuState);
  UpdateUI();
}

void MenuTeamRecruit::UpdateUI() {
  const PlayerList& candidates = Candidates();
  charList.UpdateList(recruitPrefab, std::ssize(candidates),
                      [&](int i, Handle<UITeamRecruitSlot> slot) { slot->Init(candidates[i]); });
  // Negative when the selected player is not in this list, as after a change of tab or a removal.
  // The selection is then dropped before the detail is drawn, so the detail and the buttons cannot
  // act on someone who is not listed.
  const int selected = IndexIn(candidates, currentSelected);
  charList.UpdateSelectMark<UITeamRecruitSlot>(selected);
  if (selected < 0) currentSelected = nullptr;
  UpdateDetail();
}

void MenuTeamRecruit::UpdateDetail() {
  detailSlot->SetActive(static_cast<bool>(currentSelected));
  if (!currentSelected) return detailStateTab.Select(kNobody);
  const bool isFreeAgent = IsFreeAgent(currentSelected);
  detailStateTab.Select(isFreeAgent ? kFreeAgent : kNewPlayer);
  hireCost.SetCost(SharedControlSB::GetRecruitCost(currentSelected));
  // Both costs are filled in for either kind of candidate. OnButtonHire charges this one for a
  // free agent and the other for a new player.
  hiddenHireCost.SetCost(PrefSoftBall::Instance->hiddenPlayerHireCost);
  detailSlot->InitSlot(currentSelected, isFreeAgent, true);
}

void MenuTeamRecruit::SelectSlot(Handle<UITeamRecruitSlot> slot) {
  currentSelected = slot->player;
  UpdateUI();
}

Ref<Player> MenuTeamRecruit::TakeSelected() {
  // The copy is needed because UpdateUI, finding him gone from the list, clears `currentSelected`.
  const Ref<Player> player = currentSelected;
  std::erase(Candidates(), player);
  UpdateUI();
  return player;
}

void MenuTeamRecruit::OnButtonRemove() {
  // Nobody can be removed during the recruiting lesson, so its candidates stay available for hire.
  if (!currentSelected || TutorialManager::Instance()->IsInTutorialState("tutoRecruit")) return;
  TakeSelected();
  MarkCareerModified();
}

void MenuTeamRecruit::OnButtonHire() {
  if (!currentSelected || !Hiring::CheckRoom()) return;
  // Must be read before TakeSelected, after which he is no longer among the free agents. The price
  // here and the save at the end both depend on it.
  const bool isFreeAgent = IsFreeAgent(currentSelected);
  const Cost price =
      isFreeAgent ? PrefSoftBall::Instance->hiddenPlayerHireCost : SharedControlSB::GetRecruitCost(currentSelected);
  // A lesson's own waiver costs nothing.
  const bool isBooked = !TutorialManager::Instance()->IsInTutorial() && BookWaivedHire(price);
  // Outside the tutorial a waiver is tried first, and booking it replaces the payment. In the
  // tutorial that step is skipped and this call alone settles the price. A refusal returns with
  // the candidate still listed and selected.
  if (!isBooked && !PayOrWaiveInTutorial(price)) return;

  // Taken off the list only once the price is settled; the steps below use this reference, as the
  // selection is now empty.
  const Ref<Player> player = TakeSelected();
  SharedControlSB::HireNewPlayer(player);
  Audio::PlayOneShot(player->appearance->genderType == Appearance::kMale ? "hoorayM" : "hoorayF");
  MenuManager::Instance->OpenObject<ModalRecruitReport>("modalRecruitReport")->Init(player);
  Hiring::Announce(*player);
  // Quitting must not take back a hire whose abilities have just been revealed.
  if (isFreeAgent) GameCoreState::SaveDataWithModifiedFlag();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
