#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/club/lineup/DraggedCard.h"
#include "ui/widgets/ImageSelect.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class MenuTeamPosition;
class UITeamEntrySlot;

// A player's card on his place of the field. Dropping another on it swaps the two.
class UITeamPosSlot : public UpdatableBehaviour, public DraggedCard, public IDropHandler {
 public:
  static void Describe(TypeBuilder<UITeamPosSlot>& type);
  // "P", "C", "1B" and so on; empty for no place.
  static std::string PosIndexToString(int index);

  // Without a player the card is hidden.
  void Init(Ref<Player> shown, int index);
  void UpdateUI();
  void OnButtonSelect();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override;
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<MenuTeamPosition> menu;
  Handle<UIPlayerSlot> slot;
  ImageSelect stateSelect;  // How well he suits the place.
  Handle<Node> posAnchor;
  bool displayPos = true;
  Handle<Node> posIndexAnchor;  // Shown when the place is not his own position.
  Handle<Label> posIndexText;
  Ref<Player> player;
  int posIndex = 0;

 protected:
  void DoOnDisable() override { PutBack(); }

 private:
  void EndDrag();
};

// A place of the field. It lies below the place's card, so only a free one gets drops.
class UITeamPosDropSlot : public Component, public IDropHandler {
 public:
  static void Describe(TypeBuilder<UITeamPosDropSlot>& type);

  void OnDrop(const PointerEvent& event) override;

  Handle<MenuTeamPosition> menu;
  int positionIndex = 0;
  Handle<Node> emptyMark;
};

// Lets a card of the bench beside the field be dragged. Dropped on a place, its player takes it, and the batting turn
// of whoever had it, who goes to the bench. While it is dragged it lies above the screen, out of its list.
class UITeamBenchSlot : public Component, public DraggedCard {
 public:
  static void Describe(TypeBuilder<UITeamBenchSlot>& type);

  Ref<Player> GetPlayer() const;

  // A drag along the list scrolls it; any other carries the card.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Handle<MenuTeamPosition> menu;
  Handle<UITeamEntrySlot> card;

 private:
  Handle<ScrollView> scroll;  // Set while the drag scrolls the list.
  Handle<Node> list;          // Where the card lies while it is not dragged.
  int place = 0;              // Its place among the list's children.
};

// The area that takes a player off the field and out of the batting order.
class UITeamDrop : public Component, public IDropHandler {
 public:
  static void Describe(TypeBuilder<UITeamDrop>& type);

  void OnDrop(const PointerEvent& event) override;

  Handle<MenuTeamPosition> menu;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
