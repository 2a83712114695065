#pragma once

#include "screens/players/PlayerSheets.h"
#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor {
class PeopleEntityControl;
}  // namespace VellPackage::Tycoon::Adoptor

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIPlayerSlot;

// A dialog about one player, with the detail views as its tabs.
class PlayerPopup : public TweenedMenu, public RecordSheet {
 public:
  static constexpr int kRecordTab = 2;

  static void Describe(TypeBuilder<PlayerPopup>& type);

  void Init(Ref<Player> player, bool enableMoveBtn);
  void OnButtonTab(int num);
  void OnSliderCond() { StoreWeight(_player->statWeight->cond, condSlider); }
  void OnSliderPow() { StoreWeight(_player->statWeight->pow, powSlider); }
  void OnSliderCtr() { StoreWeight(_player->statWeight->ctr, ctrSlider); }
  void OnSliderAgi() { StoreWeight(_player->statWeight->agi, agiSlider); }
  void OnSliderChm() { StoreWeight(_player->statWeight->chm, chmSlider); }
  virtual void OnButtonClose() = 0;
  void OnButtonPlayerMove();

  TabGroupValue stateTab;
  Handle<UIPlayerSlot> slot;
  std::vector<Handle<UIPlayerSlot>> playerSlot;  // One for each tab.
  Handle<Slider> condSlider, powSlider, ctrSlider, agiSlider, chmSlider;
  Handle<Node> moveBtn;

 private:
  int currentState = 0;
  Ref<Player> _player;
  bool isRecordUpdated = false;
};

// For the selected player, over the line-up screens.
class MenuPlayerSimpleInfo : public MenuOf<MenuPlayerSimpleInfo, PlayerPopup> {
 public:
  void Opening() override;
  void OnButtonClose() override { CloseMenu(); }
};

// For the player who was tapped in town.
class MenuPlayerSimpleReport : public MenuOf<MenuPlayerSimpleReport, PlayerPopup> {
 public:
  void Opening() override;
  void Init(Ref<Player> player, Handle<PeopleEntityControl> walker, bool enableMoveBtn);
  void OnButtonClose() override;

 private:
  Handle<PeopleEntityControl> peopleEntityControl;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
