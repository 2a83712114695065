#include "screens/club/lineup/positions/UITeamPosSlot.h"

#include "club/SharedControlSB.h"
#include "club/roster/team/LineUp.h"
#include "core/audio/Audio.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/canvas/Canvas.h"
#include "screens/club/lineup/positions/MenuTeamPosition.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void FinishDrop(MenuTeamPosition& menu) {
  CommitLineUp();
  menu.OnDragEnd();
  AdvanceTutorialIn("tutoPosition.positionDefChange");
}

}  // namespace

void UITeamPosSlot::Describe(TypeBuilder<UITeamPosSlot>& type) {
  using T = UITeamPosSlot;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::menu, &T::slot, &T::stateSelect, &T::posAnchor, &T::displayPos, &T::canvasGroup, &T::posIndexAnchor,
              &T::posIndexText>();
  type.Methods<&T::OnButtonSelect>();
}

std::string UITeamPosSlot::PosIndexToString(int index) {
  constexpr const char* kLabels[kPositionCount] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  return index >= 0 && index < kPositionCount ? kLabels[index] : "";
}

void UITeamPosSlot::Init(Ref<Player> shown, int index) {
  player = std::move(shown);
  posIndex = index;
  UpdateUI();
}

void UITeamPosSlot::UpdateUI() {
  SetActive(static_cast<bool>(player));
  if (!player) return;
  const auto place = static_cast<PlayerPositionType>(posIndex);
  slot->Init(player, false);
  stateSelect.Select(SharedControlSB::GetPosMatchGrade(player, place));
  posAnchor->SetActive(displayPos);
  posIndexText->SetText(PosIndexToString(posIndex));
  posIndexAnchor->SetActive(place != player->stats->position);
}

void UITeamPosSlot::OnButtonSelect() { OpenPlayerSummary(player); }

void UITeamPosSlot::OnBeginDrag(const PointerEvent&) {
  PickUp();
  menu->OnDragStart(posIndex);
}

void UITeamPosSlot::OnEndDrag(const PointerEvent& event) {
  constexpr float kTapReach = 20;
  EndDrag();
  if (glm::distance(event.position, event.pressPosition) < kTapReach * Canvas::PixelsPerUnit()) OnButtonSelect();
}

void UITeamPosSlot::OnUpdate(float, float, float, float) {
  if (IsDragLost()) EndDrag();
}

void UITeamPosSlot::EndDrag() {
  PutBack();
  menu->OnDragEnd();
  LineUpChanged().Raise();
}

void UITeamPosSlot::OnDrop(const PointerEvent& event) {
  const Handle<UITeamPosSlot> card = DroppedCard<UITeamPosSlot>(event);
  if (!card || !card->player || card->posIndex == posIndex) return;
  Audio::PlayOneShot("notice");
  LineUp(OwnClub()).Swap(card->posIndex, posIndex);
  FinishDrop(*menu);
}

void UITeamPosDropSlot::Describe(TypeBuilder<UITeamPosDropSlot>& type) {
  using T = UITeamPosDropSlot;
  type.Base<Component>();
  type.Fields<&T::menu, &T::positionIndex, &T::emptyMark>();
}

void UITeamPosDropSlot::OnDrop(const PointerEvent& event) {
  const Handle<UITeamPosSlot> card = DroppedCard<UITeamPosSlot>(event);
  if (!card || !card->player) return;
  Audio::PlayOneShot("equip");
  LineUp(OwnClub()).MoveToFreePlace(card->player, positionIndex);
  FinishDrop(*menu);
}

void UITeamDrop::Describe(TypeBuilder<UITeamDrop>& type) {
  type.Base<Component>();
  type.Field<&UITeamDrop::menu>();
}

void UITeamDrop::OnDrop(const PointerEvent& event) {
  const Handle<UITeamPosSlot> card = DroppedCard<UITeamPosSlot>(event);
  if (!card || !card->player) return menu->OnDragEnd();
  SharedControlSB::RemovePlayerFromDefense(card->player);
  SharedControlSB::RemovePlayerFromOffense(card->player);
  FinishDrop(*menu);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
