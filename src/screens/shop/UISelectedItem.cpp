/*
 * Shows the item selected in the shop or the inventory and carries out its button: buy, use or
 * sell. The panels keep no selection of their own but read it from the shared state, and redraw
 * when it or the action state changes. An action checks its conditions, takes payment where one is
 * due, applies the change through `SharedControlAD` and then raises the tab numbers so that the
 * lists redraw. An advert purchase is kept as an order and later runs through the same methods
 * with the payment left out.
 */
#include "screens/shop/UISelectedItem.h"

#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "economy/Wallet.h"
#include "economy/ads/RewardAds.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "people/SharedControlAD.h"
#include "people/TycoonStateAD.h"
#include "people/shop/ItemUse.h"
#include "screens/shop/UIItemList.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

using State = TycoonStateAD;

Cost SellPriceOf(const ItemVal& item) {
  // An item priced at 100 sells for 50.
  constexpr float kResaleShare = 0.5f;
  return PriceOf(item) * kResaleShare;
}

bool PayFor(const ItemVal& item) {
  // On true the price has already been taken, so the caller must go on to hand over the item. On
  // false the player is sent to the credit shop for the same price, and the caller must stop.
  if (Wallet::Instance->ConsumeCredit({PriceOf(item)})) return true;
  Wallet::Instance->PopCreditShopModal({PriceOf(item)});
  return false;
}

void RedrawBothLists() {
  // Raising without setting keeps both tabs where they are and has the listening lists filter
  // their stock again.
  UIShop::shopStateNum.Raise();
  UIInventory::InventoryStateNum.Raise();
}

void AnnounceUse() {
  Audio::PlayOneShot("equip");
  OnItemUsed.Raise();
}

void AnnounceCondition(int condition) {
  const std::string face = SharedControlAD::Instance->GetConditionEmoticon(condition);
  // The condition is kept in tenths of a percent and rounded up, so 755 shows as 76%. Dividing by
  // 10.0 keeps the fraction that an integer division would lose before the rounding.
  const std::string line = Format("\n{0} {1} {2}%", Localization::Get("cnd2"), face, CeilToInt(condition / 10.0));
  Toast(Localization::Get("buyItem") + line);
}

}  // namespace

void UISelectedItem::Describe(TypeBuilder<UISelectedItem>& type) {
  using T = UISelectedItem;
  type.Base<Component>();
  type.Fields<&T::descText, &T::useText, &T::stateTab>();
}

bool UISelectedItem::ShowDescription(const Ref<ItemVal>& val) {
  // Tab 0 holds the description and tab 1 stands for no selection. The result tells the caller
  // whether there is an item to go on with.
  stateTab.Select(val ? 0 : 1);
  if (val) descText->SetText(DescribeItem(*val));
  return static_cast<bool>(val);
}

void UIShopSelectedItem::Describe(TypeBuilder<UIShopSelectedItem>& type) {
  using T = UIShopSelectedItem;
  type.Base<UISelectedItem>();
  type.Field<&T::adButton>();
  type.Methods<&T::OnButtonBuy, &T::OnButtonBuyByAD>();
}

void UIShopSelectedItem::OnEnabled() {
  State::OnShopItemSelect.AddListener(this, &UIShopSelectedItem::UpdateUI);
  shopActionState.AddListener(this, &UIShopSelectedItem::OnActionStateChange);
}

void UIShopSelectedItem::OnDisabled() {
  State::OnShopItemSelect.RemoveListener(this, &UIShopSelectedItem::UpdateUI);
  shopActionState.RemoveListener(this, &UIShopSelectedItem::OnActionStateChange);
}

// The redraw asks the shared state for what it needs, so the number passed in is ignored.
void UIShopSelectedItem::OnActionStateChange(int) { UpdateUI(State::ShopSelectedItem()); }

void UIShopSelectedItem::UpdateUI(Ref<ItemVal> val) {
  constexpr float kWidthBesideAdvert = 250, kFullWidth = 340;
  if (!ShowDescription(val)) return;
  const ItemPurchasable& row = *Item::Get<ItemPurchasable>(val->itemID);
  Node& description = *descText->GetNode();
  // The text gives up 90 of its width to make room for the advert button, and gets it back for an
  // item without one. The height stays as it is.
  description.SetSize({row.useRewardAd ? kWidthBesideAdvert : kFullWidth, description.Size().y});
  adButton->SetActive(row.useRewardAd);
  const std::string caption = IsForPlayer() ? UseCaption(row.type) : Localization::Get("purchase");
  useText->SetText(Format("{0}\n{1}", caption, PriceOf(*val).ToString(true, true)));
}

void UIShopSelectedItem::OnButtonBuy() {
  // With nothing selected, this leaves before the data is marked as modified.
  if (!State::ShopSelectedItem()) return;
  SharedControl::Instance->SetDataModifiedFlag(true);
  // Without a player to serve, the item is simply bought. Otherwise it is used on the selected
  // player at once, and nothing is bought if none is selected.
  if (!IsForPlayer()) {
    BuyItem(false);
  } else if (State::SelectedPlayer()) {
    UseItem(false);
  }
}

void UIShopSelectedItem::OnButtonBuyByAD() {
  if (!State::ShopSelectedItem()) return;
  // Clothing that does not fit or is already worn is refused here, before the player has spent
  // time on a video.
  if (IsForPlayer() && (!State::SelectedPlayer() || RefuseUnwearable())) return;
  // An empty player marks the order as a plain purchase, which `ActionBuy` tells apart later.
  advertOrder_ = {State::ShopSelectedItem(), IsForPlayer() ? State::SelectedPlayer() : nullptr};
  RewardAds::ViewRewardAd(Bind(this, &UIShopSelectedItem::ActionBuy));
}

bool UIShopSelectedItem::RefuseUnwearable() {
  // Gender is tested first, so the question of wearing the same item comes up only for an item
  // that suits the player.
  if (!IsSuitableItem()) return RefuseOtherGender(*State::ShopSelectedItem(), *State::SelectedPlayer());
  if (!HasSameItem()) return false;
  ToastRefusal("alreadyEquipped");
  return true;
}

// The answer comes a moment after the video, when something else may be selected. The rules act on the selections, so
// the order stands in for them meanwhile.
void UIShopSelectedItem::ActionBuy(bool isSuccess) {
  const Order order = advertOrder_;
  if (!isSuccess) return ToastRefusal("noAd");
  // Keeps what is selected at this moment, so that it can be put back once the order is done.
  const Order shown{State::ShopSelectedItem(), State::SelectedPlayer()};
  SharedControl::Instance->SetDataModifiedFlag(true);
  State::SetShopSelectedItem(order.item);
  if (order.player) {
    State::SetSelectedPlayer(order.player);
    UseItem(true);
    // Put back even if it was empty, so the order's player does not stay selected.
    State::SetSelectedPlayer(shown.player);
  } else {
    BuyItem(true);
  }
  // If the ordered item is also the one shown, the selection stays as the purchase left it. The
  // list's redraw clears it when the item has left the stock, and setting it again would undo
  // that.
  if (shown.item != order.item) State::SetShopSelectedItem(shown.item);
}

bool UIShopSelectedItem::IsSuitableItem() const {
  return SuitsGender(*State::ShopSelectedItem(), *State::SelectedPlayer());
}

void UIShopSelectedItem::BuyItem(bool isRewardAdConfirm) {
  const Ref<ItemVal> item = State::ShopSelectedItem();
  // A watched advert replaces the payment. Otherwise the item is handed over only after `PayFor`
  // succeeds.
  if (!isRewardAdConfirm && !PayFor(*item)) return;
  SharedControlAD::Instance->BuyItem(item);
  RedrawBothLists();
}

bool UIShopSelectedItem::HasSameItem() { return WearsSameItem(State::SelectedPlayer(), State::ShopSelectedItem()); }

void UIShopSelectedItem::UseItem(bool isRewardAdConfirm) {
  const Ref<ItemVal> item = State::ShopSelectedItem();
  const Ref<Character> cha = State::SelectedPlayer();
  // The refusals stand before the payment, so a refused item costs nothing. Item and player are
  // used without a null test here, because both callers make sure of them first.
  if (RefuseOtherGender(*item, *cha) || RefuseNeedlessRecovery(*item, cha)) return;
  if (HasSameItem()) return ToastRefusal("alreadyEquipped");
  if (!isRewardAdConfirm && !PayFor(*item)) return;

  SharedControlAD& rules = *SharedControlAD::Instance;
  // Read before the item takes effect, to tell whether it changed anything. A rise from 600 to 700
  // announces 70%, while an item that leaves 600 as it is announces nothing.
  const int conditionBefore = rules.GetCondition(cha);
  rules.UseItemOfShop(cha, item);
  UIShop::shopStateNum.Raise();
  AnnounceUse();
  if (rules.GetCondition(cha) != conditionBefore) AnnounceCondition(rules.GetCondition(cha));
}

void UIInventorySelectedItem::Describe(TypeBuilder<UIInventorySelectedItem>& type) {
  type.Base<UISelectedItem>();
  type.Methods<&UIInventorySelectedItem::OnButtonUse>();
}

void UIInventorySelectedItem::OnEnabled() {
  State::OnInventoryItemSelect.AddListener(this, &UIInventorySelectedItem::UpdateUI);
  inventoryActionState.AddListener(this, &UIInventorySelectedItem::OnActionStateChange);
}

void UIInventorySelectedItem::OnDisabled() {
  State::OnInventoryItemSelect.RemoveListener(this, &UIInventorySelectedItem::UpdateUI);
  inventoryActionState.RemoveListener(this, &UIInventorySelectedItem::OnActionStateChange);
}

void UIInventorySelectedItem::OnActionStateChange(int) { UpdateUI(State::InventorySelectedItem()); }

void UIInventorySelectedItem::UpdateUI(Ref<ItemVal> val) {
  if (!ShowDescription(val)) return;
  // Selling shows the resale price under the caption. Using an owned item costs nothing, so its
  // caption stands alone.
  useText->SetText(IsSelling() ? Format("{0}\n{1}", Localization::Get("sell"), SellPriceOf(*val).ToString(false, true))
                               : UseCaption(val->Const()->type));
}

void UIInventorySelectedItem::OnButtonUse() {
  SharedControl::Instance->SetDataModifiedFlag(true);
  // Asks the same question as the caption does, so the button does what it says.
  IsSelling() ? SellItem() : UseItem();
}

bool UIInventorySelectedItem::HasSameItem() {
  return WearsSameItem(State::SelectedPlayer(), State::InventorySelectedItem());
}

void UIInventorySelectedItem::UseItem() {
  const Ref<ItemVal> item = State::InventorySelectedItem();
  const Ref<Character> cha = State::SelectedPlayer();
  // The null tests have to stand first, since the checks after them dereference both item and
  // player.
  if (!item || !cha || RefuseNeedlessRecovery(*item, cha) || RefuseOtherGender(*item, *cha)) return;
  if (HasSameItem()) return ToastRefusal("alreadyEquipped");
  SharedControlAD::Instance->UseItemOfInventory(cha, item);
  UIInventory::InventoryStateNum.Raise();
  AnnounceUse();
}

void UIInventorySelectedItem::SellItem() {
  const Ref<ItemVal> item = State::InventorySelectedItem();
  if (!item) return;
  // The price is worked out while the item is still in the inventory. With nothing selected, the
  // return above keeps any credit from being added.
  Wallet::Instance->AddCredit({SellPriceOf(*item)});
  SharedControlAD::Instance->SellInventortItem(item);
  // The inventory's redraw no longer finds the sold item in its stock and so clears the selection.
  RedrawBothLists();
}

}  // namespace VellPackage::Tycoon::Adoptor
