#include "screens/crowd/ModalSpecPeople.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/sponsors/MediaTables.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/TycoonStateAD.h"
#include "people/crowd/PeopleEntityControl.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/crowd/FollowSlots.h"
#include "screens/cutscene/TimelineComp.h"
#include "town/PrefTycoon.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

int RollFans(int grade) {
  constexpr float kLeastLuck = 0.8f, kMostLuck = 1.2f, kBonusPerGrade = 0.5f;
  return CeilToInt(Random::Range(kLeastLuck, kMostLuck) * (grade * kBonusPerGrade + 1) *
                   PrefSoftBall::Instance->peopleReqResUpFan);
}

}  // namespace

void SharedControlSB::ModalEventReqPeople() {
  MenuManager::Instance->OpenMenu<ModalSpecPeople>("ModalSpecPeople")
      ->Init(
          [mark = UISpecFollowSlot::selectedSlot](bool ok, int fan, Cost reward) { mark->ActionRes(ok, fan, reward); });
}

void UIResPlayerSlot::Describe(TypeBuilder<UIResPlayerSlot>& type) {
  using T = UIResPlayerSlot;
  type.Base<Component>();
  type.Fields<&T::slot, &T::stateTab>();
  type.Methods<&T::OnButtonSelect>();
}

void UIResPlayerSlot::Init(Ref<Player> shown, bool selected) {
  player = std::move(shown);
  slot->Init(player, false);
  UpdateSelectState(selected);
}

void UIResPlayerSlot::UpdateSelectState(bool selected) {
  isSelected = selected;
  stateTab.Select(selected ? 1 : 0);
}

void UIResPlayerSlot::OnButtonSelect() {
  ModalSpecPeople::Instance->SetResSelectedPlayer(isSelected ? nullptr : player);
}

void ModalSpecPeople::Describe(TypeBuilder<ModalSpecPeople>& type) {
  using T = ModalSpecPeople;
  type.Base<MenuImmediatly>();
  type.Fields<&T::peopleText, &T::reqIcon, &T::eventAnchor, &T::eventResAnchor, &T::slotPrafab, &T::playerList,
              &T::stateTab>();
  type.Methods<&T::OnButtonPost, &T::OnButtonCancel, &T::OnScrollUpdate>();
}

void ModalSpecPeople::Init(Callback onAnswer) {
  people = TycoonStateAD::selectedPeople->people;
  isResOk = false;
  callback = std::move(onAnswer);
  const PlayerList rested = SharedControlSB::MakeResponsePlayerList();
  if (!resSelectedPlayer && !rested.empty()) resSelectedPlayer = rested.front();
  UpdateAnimPD();
  UpdateUI();
  UpdateSelectedFaceAndMedia();
}

void ModalSpecPeople::SetResSelectedPlayer(Ref<Player> player) {
  resSelectedPlayer = std::move(player);
  UpdateAnimPD();
  UpdateSelectedFaceAndMedia();
  UpdateSelectedMark();
}

void ModalSpecPeople::UpdateAnimPD() {
  const PeopleWant& request = *PeopleWant::list.at(people->reqID - 1);
  reqIcon->SetSprite(request.icon);
  reqIcon->SetColor(request.iconColor);
  peopleText->SetText(Localization::Get(request.msgCode));
  TransformExtension::FillObject(eventAnchor, request.eventPrefab);
  timeline = TransformExtension::FillObject(eventResAnchor, request.eventResPrefab)->GetComponent<TimelineComp>();
}

void ModalSpecPeople::UpdateUI() {
  const PlayerList rested = SharedControlSB::MakeResponsePlayerList();
  if (!Holds(rested, resSelectedPlayer)) resSelectedPlayer = nullptr;
  playerList.UpdateList(slotPrafab, static_cast<int>(rested.size()), [&](int index, Handle<UIResPlayerSlot> slot) {
    slot->Init(rested[index], rested[index] == resSelectedPlayer);
  });
}

void ModalSpecPeople::UpdateSelectedFaceAndMedia() {
  stateTab.Select(resSelectedPlayer ? 1 : 0);
  if (resSelectedPlayer) timeline->Init({resSelectedPlayer});
}

void ModalSpecPeople::UpdateSelectedMark() {
  for (const Handle<Node> node : playerList.transList) {
    UIResPlayerSlot& slot = *node->GetComponent<UIResPlayerSlot>();
    slot.UpdateSelectState(slot.player == resSelectedPlayer);
  }
}

void ModalSpecPeople::OnButtonPost() {
  const Ref<Player> responder = resSelectedPlayer;
  if (!responder) return;
  responder->stats->AddCurrentCondition(-PrefSoftBall::Instance->peopleReqResConsumeCond);
  Audio::PlayOneShot(people->genderType == Appearance::kMale ? "hoorayM" : "hoorayF");
  upCoin = PrefTycoon::Instance->specResReward.PickRandInt();
  upFan = RollFans(SharedControlSB::GetResEffectGrade(responder));
  isResOk = true;
  SharedControlSB::Instance->SetDataModifiedFlag(true);
  TycoonStateAD::OnStatUpdate.Raise(responder);
  Audio::PlayOneShot("notice");
  OnButtonConfirmed();
}

void ModalSpecPeople::OnButtonConfirmed() {
  SetResSelectedPlayer(nullptr);
  callback(isResOk, upFan, Cost(CostType::Point, upCoin));
  FsmEntity::SendEvent("NEXT");
}

void ModalSpecPeople::OnButtonCancel() {
  SetResSelectedPlayer(nullptr);
  callback(isResOk, 0, Cost::Free);
  FsmEntity::SendEvent("EXIT");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
