/*
 * Lists the items of the shop or the inventory by tab and keeps the selection mark in step with
 * the shared selection. The base class filters, draws and marks, while the two subclasses say
 * where the stock, tab number and selection are kept. A pressed tab changes the observable tab
 * number, which leads back to `UpdateUI`. A changed selection comes back through its event to
 * `OnSelectedItemChange`.
 */
#include "screens/shop/UIItemList.h"

#include <algorithm>
#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/controls/Button.h"
#include "people/TycoonStateAD.h"
#include "people/shop/ItemUse.h"
#include "people/shop/UIItemSlot.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

// The values are the tab numbers that `UpdateUI` receives. Its range check relies on clothes
// staying first and the rest staying last.
enum ItemTab { kClothesTab, kGearTab, kFoodTab, kOtherTab };

std::optional<int> TabOf(ItemType kind) {
  using enum ItemType;
  switch (kind) {
    case Accessory:
    case Top:
    case Bottom: return kClothesTab;
    case Helmet:
    case Ball:
    case Bat:
    case Glove: return kGearTab;
    case Food: return kFoodTab;
    case Etc: return kOtherTab;
    // A type without a tab equals no tab number, so the filter in `UpdateUI` leaves its items out
    // of the grid.
    default: return std::nullopt;
  }
}

}  // namespace

void UIItemList::Describe(TypeBuilder<UIItemList>& type) {
  using T = UIItemList;
  type.Base<Component>();
  type.Fields<&T::stateTab, &T::itemPrefab, &T::itemList>();
  type.Methods<&T::OnButtonTab, &T::OnScrollUpdate>();
}

void UIItemList::OnEnabled() {
  itemValList.clear();
  OnSelect().AddListener(this, &UIItemList::OnSelectedItemChange);
  TycoonStateAD::OnEquipSlotSelected.AddListener(this, &UIItemList::OnEquipSlotSelected);
  CurrentTab().AddListener(this, &UIItemList::UpdateUI);
}

void UIItemList::OnDisabled() {
  OnSelect().RemoveListener(this, &UIItemList::OnSelectedItemChange);
  TycoonStateAD::OnEquipSlotSelected.RemoveListener(this, &UIItemList::OnEquipSlotSelected);
  CurrentTab().RemoveListener(this, &UIItemList::UpdateUI);
  // The selection is cleared after the listeners are removed, so this list is not called back
  // while it closes.
  Select(nullptr);
  // Closing the shop puts the preview back to what is selected in the inventory. For the inventory
  // itself, that selection has just been cleared.
  TryOn(TycoonStateAD::InventorySelectedItem());
}

void UIItemList::UpdateUI(int num) {
  // A number outside the four tabs keeps the items listed before, and the rest of the redraw still
  // runs.
  if (num >= kClothesTab && num <= kOtherTab) {
    // Filters a copy, so the stock itself stays whole.
    itemValList = Stock();
    std::erase_if(itemValList, [num](const Ref<ItemVal>& val) { return TabOf(val->Const()->type) != num; });
  }
  stateTab.Select(num);
  itemList.UpdateList(itemPrefab, std::ssize(itemValList),
                      [this](int i, Handle<UIItemSlot> slot) { slot->Init(itemValList[i]); });

  const Ref<ItemVal> selection = Selection();
  const auto isSelected = [&](const Ref<ItemVal>& val) { return ItemVal::IsSame(val, selection); };
  // The selection survives a redraw only if it is still valid and on this tab, so an item just
  // sold is dropped. This follows the refill because the mark goes by an item's position in the
  // new list.
  Select(ItemVal::IsValid(selection) && std::ranges::any_of(itemValList, isSelected) ? selection : nullptr);
}

void UIItemList::OnSelectedItemChange(Ref<ItemVal> val) {
  const auto found = ItemVal::IsValid(val) ? std::ranges::find(itemValList, val) : itemValList.end();
  // The third item gives index 2. An invalid item, or one from another tab, gives -1 for no slot.
  itemList.UpdateSelectMark<UIItemSlot>(found == itemValList.end() ? -1 : found - itemValList.begin());
}

void UIItemList::OnButtonTab(int num) {
  // Selection and preview are dropped before the tab changes, so the redraw finds nothing to carry
  // over.
  Select(nullptr);
  TryOn(nullptr);
  CurrentTab().SetValue(num);
}

Ref<ItemVal> UIShop::Selection() const { return TycoonStateAD::ShopSelectedItem(); }

void UIShop::Select(Ref<ItemVal> val) const { TycoonStateAD::SetShopSelectedItem(std::move(val)); }

VellAction<Ref<ItemVal>>& UIShop::OnSelect() const { return TycoonStateAD::OnShopItemSelect; }

void UIInventory::UpdateUI(int num) {
  // The base fills the grid first, because the slot registered below is the first of the new ones.
  UIItemList::UpdateUI(num);
  if (itemList.transList.empty()) return;
  const Handle<Node> first = itemList.transList.front();
  MenuManager::Instance->RegisterNamedUI("uInvenSlot", first->Parent(), first);
  // The equipment lesson has its first item pressed, as a button of its own.
  if (const Handle<Button> button = first->GetComponentInChildren<Button>())
    MenuManager::Instance->RegisterNamedButton("uInvenSlot", button);
}

Ref<ItemVal> UIInventory::Selection() const { return TycoonStateAD::InventorySelectedItem(); }

void UIInventory::Select(Ref<ItemVal> val) const { TycoonStateAD::SetInventorySelectedItem(std::move(val)); }

VellAction<Ref<ItemVal>>& UIInventory::OnSelect() const { return TycoonStateAD::OnInventoryItemSelect; }

}  // namespace VellPackage::Tycoon::Adoptor
