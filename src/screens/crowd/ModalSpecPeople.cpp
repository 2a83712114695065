/*
 * Runs the dialog in which a player is picked to answer a visitor's request. Init takes the
 * visitor from the selected walker and keeps a callback; a tap on a row goes to
 * SetResSelectedPlayer, which rebuilds the scenes, recasts the response and re-marks the rows.
 * Posting and cancelling both clear the choice, hand the result to the callback and then send the
 * flow its next event, "NEXT" or "EXIT".
 */
#include "screens/crowd/ModalSpecPeople.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/sponsors/MediaTables.h"
#include "club/tables/PrefSoftBall.h"
#include "club/town/VisitorRequests.h"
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
void SharedControlSB::ModalEventReqPeople() {
  // The marker is copied into the callback now, so the answer reaches the one that was selected
  // when the dialog opened, even if selectedSlot has changed by then.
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
  // A tap on the selected row passes null and so takes the choice back. The row's own flag is not
  // flipped here; it returns through UpdateSelectedMark.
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
  // Comes last because it casts the responder in the timeline that UpdateAnimPD fetched, and
  // because UpdateUI may just have dropped the choice.
  UpdateSelectedFaceAndMedia();
}

void ModalSpecPeople::SetResSelectedPlayer(Ref<Player> player) {
  resSelectedPlayer = std::move(player);
  // Refilling the scene replaces `timeline`, so this must run before the responder is cast;
  // otherwise the figure would go into the scene being replaced.
  UpdateAnimPD();
  UpdateSelectedFaceAndMedia();
  UpdateSelectedMark();
}

void ModalSpecPeople::UpdateAnimPD() {
  // Request ids count from 1: a reqID of 3 reads entry 2. With 0, at() would throw.
  const PeopleWant& request = *PeopleWant::list.at(people->reqID - 1);
  reqIcon->SetSprite(request.icon);
  reqIcon->SetColor(request.iconColor);
  peopleText->SetText(Localization::Get(request.msgCode));
  TransformExtension::FillObject(eventAnchor, request.eventPrefab);
  timeline = TransformExtension::FillObject(eventResAnchor, request.eventResPrefab)->GetComponent<TimelineComp>();
}

void ModalSpecPeople::UpdateUI() {
  const PlayerList rested = SharedControlSB::MakeResponsePlayerList();
  // A choice kept from earlier may no longer be among the players on offer, and it would then be
  // selected without a row to show it.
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
  Audio::PlayOneShot(people->genderType == Appearance::kMale ? "hoorayM" : "hoorayF");
  const RequestAnswer answer = AnswerVisitorRequest(*people, responder);
  upCoin = static_cast<int>(answer.coins._cost);
  upFan = answer.fans;
  // The result fields must be filled before OnButtonConfirmed, which reads them for the callback.
  isResOk = true;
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
