/*
 * Sets a gift's price and sale state from the panels and writes them to the gift's entry in the
 * current shop. Each such write marks the career as modified. Putting a gift on a stand also
 * raises OnSelectedItemStateChange, which makes the catalogue's panel read the entry again. The
 * two stand panels take their stand from MenuGiftShopStandManage::currentStandSlot, so that has to
 * be set before they act.
 */
#include "screens/giftshop/GiftPanels.h"

#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Slider.h"
#include "screens/club/ClubScreens.h"
#include "screens/giftshop/GiftCatalogueMenus.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using enum GiftItemVal::SaleState;

constexpr int kNoTab = -1;
constexpr char kSalesInTwoLines[] = "{0} {1}/{2}\n{3} : {4}";

// The slider runs from 0 to 1 and fractions of a coin are dropped: between 100 and 305, position
// 0.5 gives 202.5 and so 202.
int PriceAt(const Slider& slider, const ItemGift& item) {
  return TruncateToInt(item.minSellPrice + slider.Value() * (item.maxSellPrice - item.minSellPrice));
}

// Silently, since the way back from a position to a price can lose a coin.
void MoveSlider(Slider& slider, const GiftItemVal& itemVal) {
  const ItemGift& item = *itemVal.Const();
  slider.SetValueSilently(InverseLerp(item.minSellPrice, item.maxSellPrice, itemVal.currentPrice));
}

void ShowPriceOf(const GiftItemVal& itemVal, Label& label) { label.SetText(FormatNumber(itemVal.currentPrice, "n0")); }

void Reprice(GiftItemVal& itemVal, const Slider& slider) {
  itemVal.currentPrice = PriceAt(slider, *itemVal.Const());
  MarkCareerModified();
}

// Leaves currentStandIndex alone, so that a suspended gift still has its last stand for
// FreeStandFor. It raises no event itself.
void SetSaleState(GiftItemVal& itemVal, GiftItemVal::SaleState state) {
  itemVal.saleState = state;
  MarkCareerModified();
}

void ShowGift(const ItemGift& item, Image& picture, Label& name) {
  picture.SetSprite(item.showcaseSpr);
  name.SetText(Localization::Get(item.nameCode));
}

std::string TodaysSales(std::string_view format, const GiftItemVal& itemVal) {
  return Format(format, Localization::Get("saleQuantity"), itemVal.saleCountToday, Localization::Get("day"),
                Localization::Get("customerSatisfy"), itemVal.GetDayRateStr());
}

// The stand that it had last if that is free, or else the first free one. The shop must have one.
int FreeStandFor(const GiftItemVal& itemVal) {
  // With stands 0 and 1 taken and a last stand of 1, this test fails and the search below returns
  // 2.
  if (!MenuGiftShop::GetItemValAt(itemVal.currentStandIndex)) return itemVal.currentStandIndex;
  // The search has no upper bound, so the caller first compares the number of gifts on sale with
  // StandCount.
  int stand = 0;
  while (MenuGiftShop::GetItemValAt(stand)) ++stand;
  return stand;
}

// The index and the state are set before the event, because its listeners read the entry again.
// The stand is kept in a byte, so it must lie between 0 and 255.
void PutOnStand(GiftItemVal& itemVal, int stand) {
  itemVal.currentStandIndex = static_cast<uint8_t>(stand);
  SetSaleState(itemVal, OnSale);
  MenuGiftShop::OnSelectedItemStateChange.Raise(itemVal.Const());
}

}  // namespace

void UIGiftShopItemDetail::Describe(TypeBuilder<UIGiftShopItemDetail>& type) {
  using T = UIGiftShopItemDetail;
  type.Base<Component>();
  type.Fields<&T::selectTab, &T::lockedTab, &T::onSaleTab, &T::itemImage, &T::itemNameText, &T::currentPriceText,
              &T::currentPriceShortText, &T::statisticText, &T::unlockCondText, &T::priceSlider>();
  type.Methods<&T::OnSliderChange, &T::OnButtonStartSale, &T::OnButtonPauseSale>();
}

void UIGiftShopItemDetail::Init(const ItemGift* gift) {
  MenuGiftShop::OnSelectedItemStateChange.AddListener(this, &UIGiftShopItemDetail::UpdateUI);
  UpdateUI(gift);
}

void UIGiftShopItemDetail::OnDisabled() {
  MenuGiftShop::OnSelectedItemStateChange.RemoveListener(this, &UIGiftShopItemDetail::UpdateUI);
}

// Serves both Init and the event, so the panel switches to whichever gift the event names.
void UIGiftShopItemDetail::UpdateUI(const ItemGift* gift) {
  item = gift;
  selectTab.Select(HasGift() ? 1 : 0);
  if (!HasGift()) return;
  // Can be empty here, for a gift that was never priced; the last branch below then shows a price
  // without adding an entry.
  itemVal = MenuGiftShop::GetItemVal(item);
  ShowGift(*item, *itemImage, *itemNameText);

  const UIGiftShopItemSlot::State state = UIGiftShopItemSlot::StateOf(item);
  itemImage->SetColor(UIGiftShopItemSlot::TintOf(state));
  if (state == UIGiftShopItemSlot::kLocked) {
    lockedTab.Select(0);
    onSaleTab.Select(kNoTab);
    return unlockCondText->SetText(item->unlockCond.ToString());
  }

  lockedTab.Select(1);
  onSaleTab.Select(state == UIGiftShopItemSlot::kOnSale ? 1 : 0);
  if (GiftItemVal::IsValidate(itemVal)) {
    MoveSlider(*priceSlider, *itemVal);
    UpdatePrice();
    statisticText->SetText(TodaysSales(kSalesInTwoLines, *itemVal));
  } else {
    // Only a preview at the middle of the range: nothing is stored until the slider is moved or
    // the sale starts.
    priceSlider->SetValueSilently(0.5f);
    UpdatePriceBySlider();
  }
}

void UIGiftShopItemDetail::UpdatePriceBySlider() { ShowPrice(PriceAt(*priceSlider, *item)); }

void UIGiftShopItemDetail::ShowPrice(int price) {
  currentPriceText->SetText(Format("{0} : <sprite=\"points\" name=coins>{1}", Localization::Get("price"), price));
  currentPriceShortText->SetText(FormatNumber(price, "n0"));
}

void UIGiftShopItemDetail::OnSliderChange() {
  if (!HasGift()) return;
  // The first move of the slider creates the entry. HasGift has made sure of a current shop, which
  // GetOrAddItemVal needs.
  itemVal = MenuGiftShop::GetOrAddItemVal(item);
  Reprice(*itemVal, *priceSlider);
  UpdatePrice();
}

void UIGiftShopItemDetail::OnButtonStartSale() {
  if (!HasGift()) return;
  if (MenuGiftShop::currentHouse->GetOnSaleItemNum() >= MenuGiftShop::StandCount()) {
    return ToastRefusal("noSaleAreaExit");
  }
  // A gift without an entry gets one at the price that the slider shows, since PutOnStand needs an
  // entry to write to.
  if (!itemVal) OnSliderChange();
  PutOnStand(*itemVal, FreeStandFor(*itemVal));
}

void UIGiftShopItemDetail::OnButtonPauseSale() {
  if (!HasGift() || !itemVal) return;
  SetSaleState(*itemVal, Suspend);
  MenuGiftShop::OnSelectedItemStateChange.Raise(item);
}

void UIGiftShopStandDetail::Describe(TypeBuilder<UIGiftShopStandDetail>& type) {
  using T = UIGiftShopStandDetail;
  type.Base<Component>();
  type.Fields<&T::_iItem, &T::_tItemName, &T::_tCost, &T::_tState, &T::_sCost, &T::_stateTab, &T::_saleTab>();
  type.Methods<&T::OnSliderChange, &T::OnButtonStartSale>();
}

// Adds an entry even for a gift that is locked or only looked at, so the other methods can use
// _itemVal without a check. There must be a current shop.
void UIGiftShopStandDetail::Init(const ItemGift* item) {
  _item = item;
  _itemVal = MenuGiftShop::GetOrAddItemVal(item);
  _isLocked = MenuGiftShop::IsLockedItem(item);
  UpdateUI();
}

void UIGiftShopStandDetail::UpdateUI() {
  ShowGift(*_item, *_iItem, *_tItemName);
  _iItem->SetColor(_isLocked ? Color::Black() : Color::White());
  _stateTab.Select(_isLocked ? 0 : 1);
  if (_isLocked) return _saleTab.Select(kNoTab);
  MoveSlider(*_sCost, *_itemVal);
  ShowPriceOf(*_itemVal, *_tCost);
  // These tabs are numbered the other way round from onSaleTab in the catalogue's panel.
  _saleTab.Select(_itemVal->IsOnSale() ? 0 : 1);
  _tState->SetText(TodaysSales(kSalesInTwoLines, *_itemVal));
}

void UIGiftShopStandDetail::OnSliderChange() {
  Reprice(*_itemVal, *_sCost);
  ShowPriceOf(*_itemVal, *_tCost);
}

void UIGiftShopStandDetail::OnButtonStartSale() {
  // The lesson asks for a gift to be picked from the list before it is put on the stand, and waits for that pick.
  if (TutorialManager::Instance()->IsInTutorialState("tutoGift.giftSelectGift")) return;
  const int stand = MenuGiftShopStandManage::currentStandSlot;
  // The gift now on the stand is suspended before the new one takes its index, so that the two are
  // not on sale on one stand. If both are the same gift, PutOnStand puts it back on sale at once.
  // A gift that was on sale elsewhere moves, as an entry holds a single index.
  if (const Ref<GiftItemVal> previous = MenuGiftShop::GetItemValAt(stand)) SetSaleState(*previous, Suspend);
  PutOnStand(*_itemVal, stand);
  UpdateUI();
  FsmEntity::SendEvent("BACK");
}

void MenuGiftStandProperty::Describe(TypeBuilder<MenuGiftStandProperty>& type) {
  using T = MenuGiftStandProperty;
  type.Base<MenuWithTween>();
  type.Fields<&T::_iItem, &T::_tItemName, &T::_tItemRate, &T::_tCost, &T::_sCost>();
  type.Methods<&T::OnSliderChange, &T::OnButtonClose, &T::OnButtonRemove, &T::OnButtonReplace>();
}

void MenuGiftStandProperty::Opening() {
  MenuWithTween::Opening();
  Init(MenuGiftShop::GetItemValAt(MenuGiftShopStandManage::currentStandSlot));
}

void MenuGiftStandProperty::Init(const Ref<GiftItemVal>& itemVal) {
  if (!GiftItemVal::IsValidate(itemVal)) return;
  _itemVal = itemVal;
  _item = itemVal->Const();
  UpdateUI();
}

void MenuGiftStandProperty::UpdateUI() {
  ShowGift(*_item, *_iItem, *_tItemName);
  _tItemRate->SetText(TodaysSales("<color=#2E69CD>{0} {1}/{2}</color>  |  {3} : {4}", *_itemVal));
  MoveSlider(*_sCost, *_itemVal);
  ShowPriceOf(*_itemVal, *_tCost);
}

void MenuGiftStandProperty::OnSliderChange() {
  Reprice(*_itemVal, *_sCost);
  ShowPriceOf(*_itemVal, *_tCost);
}

void MenuGiftStandProperty::OnButtonClose() { FsmEntity::SendEvent("BACK"); }

void MenuGiftStandProperty::OnButtonRemove() {
  // The entry stays in the shop with its price and stand index; only its state changes.
  SetSaleState(*_itemVal, Suspend);
  OnButtonClose();
}

void MenuGiftStandProperty::OnButtonReplace() { FsmEntity::SendEvent("REPLACE"); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
