#pragma once

#include "club/roster/Player.h"
#include "core/events/VellAction.h"
#include "economy/Cost.h"
#include "people/crowd/People.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TimelineComp;
class UIPlayerSlot;

// A player who could answer the request.
class UIResPlayerSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIResPlayerSlot>& type);

  void Init(Ref<Player> shown, bool selected);
  void UpdateSelectState(bool selected);
  void OnButtonSelect();

  Handle<UIPlayerSlot> slot;
  TabSelectValue stateTab;  // Plain, selected.
  Ref<Player> player;

 private:
  bool isSelected = false;
};

// The dialog in which a player is chosen to answer the selected visitor's request, for fans and coins.
class ModalSpecPeople : public MenuImmediatly<ModalSpecPeople>, public IMenuManagerEventHandler {
 public:
  using Callback = std::function<void(bool ok, int fan, Cost reward)>;

  static void Describe(TypeBuilder<ModalSpecPeople>& type);

  void Init(Callback onAnswer);
  const Ref<Player>& ResSelectedPlayer() const { return resSelectedPlayer; }
  void SetResSelectedPlayer(Ref<Player> player);

  void UpdateAnimPD();
  void UpdateUI();
  void UpdateSelectedFaceAndMedia();
  void UpdateSelectedMark();

  void OnButtonPost();
  void OnButtonConfirmed();
  void OnButtonCancel();
  void OnBackEvent() override { OnButtonCancel(); }
  void OnScrollUpdate() { playerList.HideOffScreenUI(); }

  VellAction<> OnResSelectedChange;  // Never raised.
  Handle<Label> peopleText;
  Handle<Image> reqIcon;
  Handle<Node> eventAnchor, eventResAnchor;
  Handle<UIResPlayerSlot> slotPrafab;
  UIElementList playerList;
  TabGroupValue stateTab;  // Without a responder, with one.

 private:
  Ref<Player> resSelectedPlayer;
  Handle<TimelineComp> timeline;
  Ref<People> people;
  Callback callback;
  bool isResOk = false;
  int upFan = 0, upCoin = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
