/*
 * Fills the cards that offer machine grades, and carries out building, upgrading and removal at
 * TrainingMachManager::selectedPos. A card's button sends the card itself to its activator; the
 * menu's OnButtonBuild takes the payment and hands the card to Build. Building and upgrading share
 * that path and differ in the grade the card was given: 0 for a new machine, the present grade
 * plus one for an upgrade. Each completed change ends in FinishChange.
 */
#include "screens/training/MachineMenus.h"

#include "club/houses/TrainingMachManager.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/Paying.h"
#include "screens/club/ClubScreens.h"
#include "screens/training/CardRow.h"
#include "town/TycoonState.h"
#include "town/effects/EffectOptionTable.h"
#include "town/field/House.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Called after the machines have changed, so that the career is marked as modified before the
// state machine is told to go back.
void FinishChange() {
  MarkCareerModified();
  FsmEntity::SendEvent("BACK");
}

void Build(const UITrainingBuildSlot& card) {
  TrainingMachManager::Instance->BuildNewMachine(TrainingMachManager::selectedPos, card.GetTrainingMachine()->id,
                                                 card.Grade());
  FinishChange();
}

}  // namespace

void UITrainingBuildSlot::Describe(TypeBuilder<UITrainingBuildSlot>& type) {
  using T = UITrainingBuildSlot;
  type.Base<Component>();
  type.OptionalFields<&T::activator>();
  type.Fields<&T::machineImg, &T::gradeText, &T::nameText, &T::descText, &T::effectText, &T::costText, &T::stateTab>();
  type.Methods<&T::OnButtonSelect, &T::OnButtonUnlock>();
}

void UITrainingBuildSlot::Init(const TrainingMachine* machine, int grade) {
  tm = machine;
  _grade = grade;
  // Read once per Init; UpdateUI compares against this copy, so a card must be initialised again
  // to notice a new house grade.
  _houseGrade = TycoonState::Instance->selectedHouse->Const()->grade;
  UpdateUI();
  // The id registered here is the one OnDisabled takes out again, so tm must be set by then.
  MenuManager::Instance->RegisterNamedUI(tm->id, GetNode()->Parent(), GetNode());
}

void UITrainingBuildSlot::OnDisabled() {
  // A card disabled before its first Init has no machine and so no name to take out, and the menu
  // manager may no longer exist.
  if (tm && MenuManager::Instance) MenuManager::Instance->DeregisterNamedUI(tm->id);
}

void UITrainingBuildSlot::UpdateUI() {
  // A grade past the last shows the last one's data, which keeps the lookups below in range. With
  // 3 grades, _grade 3 gives shown 2.
  const int shown = std::min<int>(_grade, std::ssize(tm->effectOption) - 1);
  // The top-grade test comes first, so a finished machine is not reported as waiting for a better
  // house. With 3 grades and house grade 1: _grade 3 is kTopGradeReached, 2 is kHouseTooLow, 1 is
  // kCanBuy.
  stateTab.Select(_grade > shown ? kTopGradeReached : shown > _houseGrade ? kHouseTooLow : kCanBuy);
  machineImg->SetSprite(tm->showcaseSpr.at(shown));
  gradeText->SetText(Format("Lv {0}", shown + 1));
  nameText->SetText(Localization::Get(tm->nameCode));
  descText->SetText(Localization::Get(tm->descCode));
  const EffectOptionTable effect = EffectOptionTable() + tm->effectOption.at(shown);
  effectText->SetText(effect.ToString(EffectOption::kIconNameAmount, " ", EffectOption::kOwnMagnitude, 1));
  costText.SetCost(tm->buildCost.at(shown));
}

void UITrainingBuildSlot::OnButtonSelect() {
  if (activator) activator->SendMessage("OnButtonBuild", Handle<Object>(this));
}

// Grades count from 0 but are shown from 1: a card of grade 2 asks for house level 3.
void UITrainingBuildSlot::OnButtonUnlock() { Toast(Format(Localization::Get("unLockCondHouseGrade"), _grade + 1)); }

void MenuTrainingMachineBuild::Describe(TypeBuilder<MenuTrainingMachineBuild>& type) {
  using T = MenuTrainingMachineBuild;
  type.Base<MenuImmediatly>();
  type.Fields<&T::slotPrefab, &T::contentsAnchor, &T::startX, &T::interval>();
  type.Methods<&T::OnButtonBuild>();
}

void MenuTrainingMachineBuild::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuTrainingMachineBuild::UpdateUI() {
  FillCardRow(contentsAnchor, slotPrefab->GetNode(), std::ssize(TrainingMachine::list), startX, interval,
              [](int i, Node& card) { card.GetComponent<UITrainingBuildSlot>()->Init(TrainingMachine::list[i], 0); });
}

void MenuTrainingMachineBuild::OnButtonBuild(Handle<UITrainingBuildSlot> slot) {
  // Nothing is built unless the payment call succeeds; this one, unlike the upgrade's, can waive
  // the price in a tutorial.
  if (PayOrWaiveInTutorial(slot->Price())) Build(*slot);
}

void MenuTrainingMachineManage::Describe(TypeBuilder<MenuTrainingMachineManage>& type) {
  using T = MenuTrainingMachineManage;
  type.Base<MenuImmediatly>();
  type.Field<&T::slot>();
  type.Methods<&T::OnButtonBuild, &T::OnButtonRemove>();
}

void MenuTrainingMachineManage::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuTrainingMachineManage::UpdateUI() {
  const HouseTrainingInfo& layout = *TrainingMachManager::Instance->info;
  const int place = TrainingMachManager::selectedPos;
  const std::string& machineId = layout.machines.at(place);
  // An empty id marks a place without a machine; the card then keeps what it had. The +1 can lead
  // one past the last grade, which the card shows as kTopGradeReached.
  if (!machineId.empty()) slot->Init(TrainingMachine::dict.at(machineId), layout.machineGrade.at(place) + 1);
}

void MenuTrainingMachineManage::OnButtonBuild(Handle<UITrainingBuildSlot> card) {
  if (Pay(card->Price())) Build(*card);
}

// Removes nothing itself: ActionRemove runs from the modal's yes button, and works on whatever
// selectedPos is at that moment.
void MenuTrainingMachineManage::OnButtonRemove() {
  OpenModal("modal", {.title = Localization::Get("removeMachine"),
                      .message = Localization::Get("removeMachineDesc"),
                      .yesCaption = Localization::Get("yes"),
                      .noCaption = Localization::Get("no"),
                      .yesCallback = Bind(this, &MenuTrainingMachineManage::ActionRemove)});
}

void MenuTrainingMachineManage::ActionRemove() {
  TrainingMachManager::Instance->RemoveMachine(TrainingMachManager::selectedPos);
  FinishChange();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
