/*
 * Decides which panels the item shop shows from two shared tab values, leftState and rightState,
 * where 0 stands for the inventory. There is a single inventory menu, moved to the side that needs
 * it, so the two sides must not both ask for it. Opening and both tab buttons end in UpdateUI,
 * which opens and closes the panels, and ItemInfoStateChange, which tells the item cards how to
 * act. The backdrop and the category tabs of the item panels are handled here as well.
 */
#include "screens/outfitting/MenuShopBottom.h"

#include "club/state/ShopState.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/TycoonStateAD.h"
#include "people/shop/ItemUse.h"
#include "screens/outfitting/MenuShopSelectedPlayer.h"
#include "screens/shop/UIItemList.h"
#include "town/camera/FieldCamControl.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The values of both sides: the other one is the players on the left, and the goods on the right.
constexpr int kInventory = 0, kOther = 1;

bool ShowsPlayers() { return ShopState::leftState.Value() != kInventory; }
bool ShowsGoods() { return ShopState::rightState.Value() != kInventory; }
// The detail state can still be set while the left side shows the inventory, so both are tested.
bool ShowsOnePlayer() { return ShowsPlayers() && ShopState::playerDetailState.Value() != 0; }

void OpenInventoryAt(const Node& place) {
  MenuManager::Instance->OpenMenu("MenuShopInventory")->GetNode()->SetAnchoredPosition(place.AnchoredPosition());
}

}  // namespace

void MenuShopBG::Opening() {
  MenuImmediatly::Opening();
  FieldCamControl::UpdateCoverBG(true);
}

void MenuShopBG::OnDisabled() { FieldCamControl::UpdateCoverBG(false); }

void MenuShopBottom::Describe(TypeBuilder<MenuShopBottom>& type) {
  using T = MenuShopBottom;
  type.Base<MenuImmediatly>();
  type.Fields<&T::leftTab, &T::rightTab, &T::playerSelectMenuTab, &T::leftInventoryPos, &T::rightInventoryPos>();
  type.Methods<&T::OnButtonLeftTab, &T::OnButtonRightTab>();
}

void MenuShopBottom::Opening() {
  MenuImmediatly::Opening();
  // The shared values may arrive with the inventory on both sides; the left one then gives way to
  // the players.
  if (!ShowsPlayers() && !ShowsGoods()) ShopState::leftState.SetValue(kOther);
  if (Roster().empty()) {
    TycoonStateAD::SetSelectedPlayer(nullptr);
    // The detail view needs a selected player, so an empty roster falls back to the list.
    ShopState::playerDetailState.SetValue(0);
  } else if (RosterIndexOf(SelectedPlayer()) < 0) {
    TycoonStateAD::SetSelectedPlayer(Roster().front());
  }
  UpdateUI();
  ItemInfoStateChange();
}

void MenuShopBottom::OnDisabled() { ShopState::shopPlayerListUpdated = false; }

void MenuShopBottom::UpdateUI() {
  leftTab->Select(ShopState::leftState.Value());
  rightTab->Select(ShopState::rightState.Value());

  if (!ShowsPlayers()) OpenInventoryAt(*leftInventoryPos);
  // The bool becomes the tab number, 0 for the list and 1 for the detail; -1 selects neither while
  // the inventory is on the left.
  playerSelectMenuTab.Select(ShowsPlayers() ? ShowsOnePlayer() : -1);

  MenuManager& menus = *MenuManager::Instance;
  if (ShowsGoods()) {
    menus.OpenMenu("MenuShopVender");
    // With goods on the right, the inventory stays open only if the left side has just claimed it.
    if (ShowsPlayers()) menus.CloseMenu("MenuShopInventory");
  } else {
    OpenInventoryAt(*rightInventoryPos);
    menus.CloseMenu("MenuShopVender");
  }
}

void MenuShopBottom::ItemInfoStateChange() {
  ObservableInt& goods = UIShopSelectedItem::shopActionState;
  ObservableInt& inventory = UIInventorySelectedItem::inventoryActionState;
  // With the players on the left, the right side holds the only list of items, so just that list's
  // card is set to act on the player. Without them, goods and inventory face each other and both
  // cards trade.
  if (ShowsPlayers()) return (ShowsGoods() ? goods : inventory).SetValue(UISelectedItem::kOnPlayer);
  goods.SetValue(UISelectedItem::kTrade);
  inventory.SetValue(UISelectedItem::kTrade);
}

void MenuShopBottom::OnButtonLeftTab(int num) { SwitchSide(ShopState::leftState, ShopState::rightState, num); }

void MenuShopBottom::OnButtonRightTab(int num) { SwitchSide(ShopState::rightState, ShopState::leftState, num); }

void MenuShopBottom::SwitchSide(ObservableInt& side, ObservableInt& otherSide, int num) {
  if (num != side.Value()) {
    side.SetValue(num);
    // From left 1 and right 0, pressing the left inventory tab would give 0 and 0, so the right
    // side moves to 1, the goods.
    if (num == kInventory && otherSide.Value() == kInventory) otherSide.SetValue(kOther);
  }
  UpdateUI();
  ItemInfoStateChange();
}

void MenuShopBottom::OnBackEvent() {
  // From one player in detail, back leads to the list first and leaves the shop only from there.
  ShowsOnePlayer() ? MenuShopPlayerDetail::Instance->OnButtonBack() : FsmEntity::SendEvent("EXIT");
}

void ShopPanel::Describe(TypeBuilder<ShopPanel>& type) {
  type.Base<ImmediateMenu>();
  type.Methods<&ShopPanel::OnButtonTabSelect>();
}

void ShopPanel::OnButtonTabSelect(int num) {
  // Both panels get the same number, whichever of them was pressed, which keeps their categories
  // equal.
  UIShop::shopStateNum.SetValue(num);
  UIInventory::InventoryStateNum.SetValue(num);
  // The lists have dropped a selection of another category, and the figure follows them.
  if (!TycoonStateAD::ShopSelectedItem() && !TycoonStateAD::InventorySelectedItem()) TryOn(nullptr);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
