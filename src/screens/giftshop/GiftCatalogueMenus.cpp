/*
 * Draws the gift catalogue for two menus, one for the whole shop and one for a single stand. The
 * rows derive their look from the shop's current state, and a tap only changes the selection held
 * by MenuGiftShop. Its events then bring the open menu up to date, so DrawAndListen draws once and
 * subscribes, and OnDisabled ends the subscriptions.
 */
#include "screens/giftshop/GiftCatalogueMenus.h"

#include "club/Lists.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// A gift that can go on an empty stand without leaving another: the first that is neither on sale nor locked, or
// else the first of the catalogue.
const ItemGift* FirstGiftForEmptyStand() {
  for (const ItemGift* gift : Item::itemGift) {
    if (UIGiftShopItemSlot::StateOf(gift) == UIGiftShopItemSlot::kNotOnSale) return gift;
  }
  return Item::itemGift.at(0);
}

}  // namespace

void UIGiftShopItemSlot::Describe(TypeBuilder<UIGiftShopItemSlot>& type) {
  using T = UIGiftShopItemSlot;
  type.Base<Component>();
  type.Fields<&T::itemImg, &T::stateTab>();
  type.OptionalFields<&T::_oCurrentSaledSlot>();
  type.Methods<&T::OnButtonSelect>();
}

// The lock is tested first, so a locked gift counts as locked whatever its sale state. The result
// also serves as the tab index in UpdateUI.
UIGiftShopItemSlot::State UIGiftShopItemSlot::StateOf(const ItemGift* item) {
  if (MenuGiftShop::IsLockedItem(item)) return kLocked;
  return MenuGiftShop::IsOnSale(item) ? kOnSale : kNotOnSale;
}

// Locked gifts show as a black silhouette, and unlocked ones that are not on sale at half opacity.
Color UIGiftShopItemSlot::TintOf(State state) {
  if (state == kLocked) return Color::Black();
  return state == kOnSale ? Color::White() : Color(1, 1, 1, 0.5f);
}

void UIGiftShopItemSlot::Init(const ItemGift* item) {
  _item = item;
  UpdateUI();
}

void UIGiftShopItemSlot::UpdateUI() {
  const State state = StateOf(_item);
  stateTab.Select(state);
  itemImg->SetSprite(_item->showcaseSpr);
  itemImg->SetColor(TintOf(state));
  if (!_oCurrentSaledSlot) return;
  // The gift's stand is looked up only once it is known to be on sale. The mark shows just on the
  // gift of the stand being managed.
  _oCurrentSaledSlot->SetActive(state == kOnSale && MenuGiftShop::GetItemVal(_item)->currentStandIndex ==
                                                        MenuGiftShopStandManage::currentStandSlot);
}

void UIGiftShopItemSlot::OnButtonSelect() {
  MenuGiftShop::SetSelectedItem(_item);
  // Choosing a gift that is locked or already on sale does not advance this tutorial step.
  if (StateOf(_item) == kNotOnSale) AdvanceTutorialIn("tutoGift.giftSelectGift");
}

void GiftCatalogueMenu::Describe(TypeBuilder<GiftCatalogueMenu>& type) {
  using T = GiftCatalogueMenu;
  type.Base<ImmediateMenu>();
  type.Fields<&T::slotPrefab, &T::itemList, &T::saleCountText>();
}

// The first draw is done by hand because the listeners hear only later changes. Each listener
// added here needs its counterpart in OnDisabled, or a closed menu would go on being updated.
void GiftCatalogueMenu::DrawAndListen() {
  UpdateUI();
  UpdateSelectMark(MenuGiftShop::SelectedItem());
  UpdateDetail(MenuGiftShop::SelectedItem());
  MenuGiftShop::OnSelectedItemChange.AddListener(this, &GiftCatalogueMenu::UpdateSelectMark);
  MenuGiftShop::OnSelectedItemChange.AddListener(this, &GiftCatalogueMenu::UpdateDetail);
  MenuGiftShop::OnSelectedItemStateChange.AddListener(this, &GiftCatalogueMenu::UpdateItemStateChange);
}

void GiftCatalogueMenu::OnDisabled() {
  MenuGiftShop::OnSelectedItemChange.RemoveListener(this, &GiftCatalogueMenu::UpdateSelectMark);
  MenuGiftShop::OnSelectedItemChange.RemoveListener(this, &GiftCatalogueMenu::UpdateDetail);
  MenuGiftShop::OnSelectedItemStateChange.RemoveListener(this, &GiftCatalogueMenu::UpdateItemStateChange);
}

void GiftCatalogueMenu::UpdateUI() {
  itemList.UpdateList(slotPrefab, std::ssize(Item::itemGift),
                      [](int i, Handle<UIGiftShopItemSlot> row) { row->Init(Item::itemGift[i]); });
}

void GiftCatalogueMenu::UpdateSelectMark(const ItemGift* item) {
  itemList.UpdateSelectMark<UIGiftShopItemSlot>(IndexIn(Item::itemGift, item));
}

// Redraws every row, not just the changed gift's, since a gift put on a stand can affect the row
// of the one that stood there.
void GiftCatalogueMenu::UpdateItemStateChange(const ItemGift*) {
  for (const Handle<Node> row : itemList.transList) row->GetComponent<UIGiftShopItemSlot>()->UpdateUI();
}

void MenuGiftShopManage::Describe(TypeBuilder<MenuGiftShopManage>& type) {
  type.Base<MenuOf>();
  type.Field<&MenuGiftShopManage::detailSlot>();
}

void MenuGiftShopManage::Opening() {
  MenuOf::Opening();
  DrawAndListen();
}

void MenuGiftShopManage::UpdateSelectMark(const ItemGift* item) {
  MenuOf::UpdateSelectMark(item);
  UpdateSaleCount();
}

void MenuGiftShopManage::UpdateItemStateChange(const ItemGift* item) {
  MenuOf::UpdateItemStateChange(item);
  UpdateSaleCount();
}

void MenuGiftShopManage::UpdateSaleCount() {
  if (!MenuGiftShop::currentHouse) return;
  // With two gifts on sale and five stands, this puts "2/5" below a smaller heading.
  saleCountText->SetText(Format("<size=75%>{0}\n</size>{1}/{2}", Localization::Get("onSale"),
                                MenuGiftShop::currentHouse->GetOnSaleItemNum(), MenuGiftShop::StandCount()));
}

void MenuGiftShopStandManage::Describe(TypeBuilder<MenuGiftShopStandManage>& type) {
  type.Base<MenuOf>();
  type.Field<&MenuGiftShopStandManage::detailSlot>();
}

void MenuGiftShopStandManage::Opening() {
  MenuOf::Opening();
  // Stands are numbered from 0 but shown from 1: slot 0 of three reads "1/3".
  saleCountText->SetText(Format("{0}/{1}", currentStandSlot + 1, MenuGiftShop::StandCount()));
  const Ref<GiftItemVal> shown = MenuGiftShop::GetItemValAt(currentStandSlot);
  // Selected before DrawAndListen, so the first draw already shows this stand's gift, or a
  // suggestion if the stand is empty, and not the selection left from before.
  MenuGiftShop::SetSelectedItem(shown ? shown->Const() : FirstGiftForEmptyStand());
  DrawAndListen();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
