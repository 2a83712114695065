#pragma once

#include "screens/cards/UIPlayerSlot.h"
#include "screens/jobs/JobView.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class MenuArbeitDetail;
class UIArbeitPlayerPicker;

// One of a house's places for a worker.
class UIArbeitPlayerSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIArbeitPlayerSlot>& type);

  void Init(Ref<Player> player, bool isActive);
  void OnButtonAddArbeit();
  void OnButtonRemoveArbeit();
  // For developers: halves the worker's career.
  void OnButtonDownRetire();

  int slotNumber = 0;
  Handle<MenuArbeitDetail> detail;
  Handle<UIPlayerSlot> slot;
  Handle<TabSelect> activePlayer;  // Free, taken.
  Handle<Node> removeBtn, playerListObj;

 private:
  Ref<Player> _player;
};

// A player in the picker.
class UIArbeitListSelect : public Component {
 public:
  static void Describe(TypeBuilder<UIArbeitListSelect>& type);

  void Init(Ref<Player> player, Handle<UIArbeitPlayerPicker> menu);
  void OnButtonSelect();

  Handle<UIPlayerSlot> slot;

 private:
  Ref<Player> _player;
  Handle<UIArbeitPlayerPicker> parentMenu;
};

// Lists the players without a job, until the house's workers change.
class UIArbeitPlayerPicker : public Component {
 public:
  static void Describe(TypeBuilder<UIArbeitPlayerPicker>& type);

  void UpdateUI();
  void OnButtonBack();
  void OnScrollUpdate() { playerList.HideOffScreenUI(); }

  Handle<UIArbeitListSelect> slotPrafab;
  UIElementList playerList;
  Handle<TabSelect> noExistObj;  // Nobody is free, the list.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

// The job of MenuArbeit::currentSelectHouse, and its workers.
class MenuArbeitDetail : public MenuImmediatly<MenuArbeitDetail>, public JobView, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuArbeitDetail>& type);

  void Opening() override;
  void OnBackEvent() override;
  void UpdateUI();
  void UpdateUIActive(int tick);
  void UpdateSlot();
  void OnButtonStart() { Run(&HouseVal::ArbeitStart); }
  void OnButtonCancel() { Run(&HouseVal::ArbeitStop); }
  void OnButtonGet() { Run(&HouseVal::ArbeitGet); }

  Handle<Label> gradeText, totalPay, fanBonusText;
  Handle<TabSelect> currentStatus;  // Idle, running.
  Handle<TabSelect> buttonStatus;   // Start, working, collect.
  std::vector<Handle<UIArbeitPlayerSlot>> slot;
  Handle<Node> playerPicker;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Run(bool (HouseVal::*step)());
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
