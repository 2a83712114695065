#pragma once

#include "screens/players/PlayerSheets.h"
#include "ui/menu/Menu.h"

namespace VellPackage {
class Tab;
}  // namespace VellPackage
// The detail views of the selected player, and the bar that switches between them.

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIPlayerSlot;

// A view with the selected player's card.
class PlayerView : public ImmediateMenu {
 public:
  static void Describe(TypeBuilder<PlayerView>& type);

  void Opening() override;
  virtual void UpdateUI();

  Handle<UIPlayerSlot> slot;

 protected:
  PlayerView() = default;
};

// The same with arrows that step through the roster.
class RosterView : public PlayerView {
 public:
  static void Describe(TypeBuilder<RosterView>& type);

  void UpdateUI() override;
  void OnButtonNext() { Step(1); }
  void OnButtonPrev() { Step(-1); }

  Handle<Node> nextBtn, prevBtn;

 protected:
  RosterView() = default;

  Ref<Player> player;

 private:
  void Step(int direction);
};

// The player's profile. The static part is what the squad's screens keep between visits.
class MenuCharInfo : public MenuOf<MenuCharInfo, RosterView> {
 public:
  static constexpr int kCarousel = 0, kTable = 1;
  static constexpr int kAscending = 0, kDescending = 1;

  static inline int listState = kCarousel;
  static inline int detailState = 0;  // Profile, weights, records, equipment, shop.
  static inline int sortState = 0;    // A MenuSelectCharList::Column.
  static inline int sortDir = kAscending;
  static inline int selectedPlayerIndex = 0;

  static void Describe(TypeBuilder<MenuCharInfo>& type);

  // Both answer the game flow with the screen to show.
  static void BranchListMode();
  static void BranchDetailMode();
  static void SwitchList(int form);

  // For a template that wants them; the card writes these texts.
  Handle<Label> hobbyText, specialListText, playtimeText;
};

// The page around the views, with their tabs.
class MenuCharInfoBottom : public MenuImmediatly<MenuCharInfoBottom> {
 public:
  static void Describe(TypeBuilder<MenuCharInfoBottom>& type);

  void Opening() override;
  void UpdateUI();
  void OnButtonTab(int num);

  Handle<Tab> stateTab;
};

// Sets how strongly each kind of house draws the player.
class MenuCharPlane : public MenuOf<MenuCharPlane, RosterView> {
 public:
  static void Describe(TypeBuilder<MenuCharPlane>& type);

  void UpdateUI() override;
  void UpdateSlierCond() { StoreWeight(player->statWeight->cond, statCondSlider); }
  void UpdateSlierPow() { StoreWeight(player->statWeight->pow, statPowSlider); }
  void UpdateSlierAgi() { StoreWeight(player->statWeight->agi, statAgiSlider); }
  void UpdateSlierCtr() { StoreWeight(player->statWeight->ctr, statCtrSlider); }
  void UpdateSlierChm() { StoreWeight(player->statWeight->chm, statChmdSlider); }
  void OnButtonStatReset();

  Handle<Slider> statCondSlider, statPowSlider, statAgiSlider, statCtrSlider, statChmdSlider;
};

// The player's records, and the two ways out of the club.
class MenuCharRecord : public MenuOf<MenuCharRecord, RosterView>, public RecordSheet {
 public:
  static void Describe(TypeBuilder<MenuCharRecord>& type);

  void Init();
  void UpdateUI() override;
  void OnButtonFirePlayer();
  void ActionFirePlayer();

  Handle<Node> retireButton;

 private:
  Ref<PlayerRecord> record;
};

// The player beside the inventory.
class MenuCharEquip : public MenuOf<MenuCharEquip, PlayerView> {
 public:
  void Opening() override;
};

// The player beside the shop's goods.
class MenuCharShop : public MenuOf<MenuCharShop, PlayerView> {
 public:
  void Opening() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
