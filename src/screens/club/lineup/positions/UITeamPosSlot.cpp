/*
 * Handles drags of players between the field, its free places and the bench, and out of the
 * line-up. The widget that receives a drop finds the dragged card in the event, changes the club's
 * line-up and ends with FinishDrop; a place looks for a bench card first and then for a field
 * card. The dragged card itself only picks up, puts back and raises LineUpChanged.
 */
#include "screens/club/lineup/positions/UITeamPosSlot.h"

#include "club/SharedControlSB.h"
#include "club/roster/team/LineUp.h"
#include "core/audio/Audio.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/controls/ScrollView.h"
#include "screens/club/lineup/UITeamEntrySlot.h"
#include "screens/club/lineup/positions/MenuTeamPosition.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Closes a drop that has changed the line-up. It may hide the drop area a second time, as the
// dragged card's EndDrag does so too, which changes nothing.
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
  // Place indexes double as PlayerPositionType values, so the enum, the labels and the places must
  // keep one order. Place 2, labelled "1B", is compared with the player's own position as value 2.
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
  // A release close to the press counts as a tap and opens the summary. The reach is in canvas
  // units: at 2 pixels per unit, it must be under 40 pixels.
  if (glm::distance(event.position, event.pressPosition) < kTapReach * Canvas::PixelsPerUnit()) OnButtonSelect();
}

void UITeamPosSlot::OnUpdate(float, float, float, float) {
  if (IsDragLost()) EndDrag();
}

void UITeamPosSlot::EndDrag() {
  PutBack();
  menu->OnDragEnd();
  // Raised after every drag, including one that ended on nothing.
  LineUpChanged().Raise();
}

// A player from the bench takes the place of a fielder or a free one.
bool TakeFromBench(const PointerEvent& event, int place, MenuTeamPosition& menu) {
  const Handle<UITeamBenchSlot> card = DroppedCard<UITeamBenchSlot>(event);
  // False means the event carries no bench player, so the caller goes on to look for a field card.
  if (!card || !card->GetPlayer()) return false;
  Audio::PlayOneShot("notice");
  LineUp(OwnClub()).Substitute(card->GetPlayer(), place);
  FinishDrop(menu);
  return true;
}

void UITeamPosSlot::OnDrop(const PointerEvent& event) {
  if (TakeFromBench(event, posIndex, *menu)) return;
  const Handle<UITeamPosSlot> card = DroppedCard<UITeamPosSlot>(event);
  // A card dropped on its own place is no swap, so it makes no sound and commits nothing.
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
  if (TakeFromBench(event, positionIndex, *menu)) return;
  const Handle<UITeamPosSlot> card = DroppedCard<UITeamPosSlot>(event);
  if (!card || !card->player) return;
  Audio::PlayOneShot("equip");
  // Goes by player and not by a pair of indexes, since a free place has nobody to swap with.
  LineUp(OwnClub()).MoveToFreePlace(card->player, positionIndex);
  FinishDrop(*menu);
}

void UITeamBenchSlot::Describe(TypeBuilder<UITeamBenchSlot>& type) {
  using T = UITeamBenchSlot;
  type.Base<Component>();
  type.Fields<&T::menu, &T::card, &T::canvasGroup>();
}

Ref<Player> UITeamBenchSlot::GetPlayer() const { return card->GetPlayer(); }

void UITeamBenchSlot::OnBeginDrag(const PointerEvent& event) {
  const Vec2 moved = event.position - event.pressPosition;
  // A drag of 3 across and 10 down scrolls the list; one of 8 by 8 or flatter carries the card.
  // Without a scroll view above it, the card is carried in either case.
  if (std::abs(moved.y) > std::abs(moved.x)) {
    scroll = GetNode()->GetComponentInParent<ScrollView>();
    if (scroll) return scroll->OnBeginDrag(event);
  }
  // Parent and index must be read before SetParent changes them, as OnEndDrag needs both to
  // restore the card. A set `list` also marks that the card is being carried.
  list = GetNode()->Parent();
  place = GetNode()->SiblingIndex();
  PickUp();
  GetNode()->SetParent(menu->GetNode());
}

void UITeamBenchSlot::OnDrag(const PointerEvent& event) {
  if (scroll) return scroll->OnDrag(event);
  if (list) DraggedCard::OnDrag(event);
}

void UITeamBenchSlot::OnEndDrag(const PointerEvent& event) {
  // Cleared before the call is passed on: if `scroll` stayed set, the next sideways drag would
  // move the scroll view and not the card.
  if (const Handle<ScrollView> scrolled = std::exchange(scroll, nullptr)) return scrolled->OnEndDrag(event);
  if (!list) return;
  GetNode()->SetParent(std::exchange(list, nullptr), false);
  // The index counts the list's children, so the card has to be back under the list first.
  GetNode()->SetSiblingIndex(place);
  PutBack();
  LineUpChanged().Raise();
}

void UITeamDrop::Describe(TypeBuilder<UITeamDrop>& type) {
  type.Base<Component>();
  type.Field<&UITeamDrop::menu>();
}

void UITeamDrop::OnDrop(const PointerEvent& event) {
  const Handle<UITeamPosSlot> card = DroppedCard<UITeamPosSlot>(event);
  // Anything but a field card with a player only hides the area, with no commit.
  if (!card || !card->player) return menu->OnDragEnd();
  // He must leave both, or a player off the field would keep his turn at bat.
  SharedControlSB::RemovePlayerFromDefense(card->player);
  SharedControlSB::RemovePlayerFromOffense(card->player);
  FinishDrop(*menu);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
