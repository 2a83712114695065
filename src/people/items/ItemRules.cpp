/*
 * Carries out the stocking, trading, wearing and using of items. Goods lie in the shop, the
 * inventory or a salon's stock, while worn pieces sit in the slots of a character's Appearance.
 * The public Use functions choose the lists and leave the work to UseItemFromList, then raise the
 * event for the changed player. Pieces leave their slots through TakeOff, which undoes their
 * effects before handing them to a list; shoes are the exception and just follow the bottom.
 */
#include <algorithm>
#include <typeinfo>

#include "engine/services/Analytics.h"
#include "people/SharedControlAD.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/figures/face/FaceTextureControl.h"
#include "people/items/HouseBeautyInfo.h"

namespace VellPackage::Tycoon::Adoptor {

// The item rules of SharedControlAD: stocking, trading, wearing and using.
namespace {

using enum ItemType;

constexpr int16_t kConsumableStock = 99;
constexpr int16_t kDurableStock = 50;
constexpr int16_t kLockedStock = 1;

// Matches by identity, not by ItemVal::IsSame, so a copy of an entry is not found. The -1 for a
// null list or no match makes RemvoveItemFromList do nothing.
int IndexIn(const ItemList* list, const Ref<ItemVal>& value) {
  if (!list) return -1;
  const auto found = std::ranges::find(*list, value);
  return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

// `item` describes the piece that arrives, and `selection` is the stack that loses one.
void Trade(const Ref<ItemVal>& item, const Ref<ItemVal>& selection, ItemList* fromList, ItemList* toList) {
  const int index = IndexIn(fromList, selection);
  Item::AddNewItemToList(toList, item);
  Item::RemvoveItemFromList(fromList, index);
}

// Everything for sale, in the shop's order.
std::vector<const ItemPurchasable*> ShopGoods() {
  std::vector<const ItemPurchasable*> goods;
  // The fold inserts the lists from left to right, so the order of the arguments below is the
  // order of the goods.
  const auto append = [&](const auto&... lists) { (goods.insert(goods.end(), lists.begin(), lists.end()), ...); };
  append(Item::itemTop, Item::itemBottom, Item::itemAcc, Item::itemEtc, Item::itemBat, Item::itemGlove, Item::itemBall,
         Item::itemHelmet, Item::itemFood);
  std::erase_if(goods, [](const ItemPurchasable* row) { return row->isNoSaleGoods; });
  return goods;
}

// Only the subclasses of ItemEquippable are stocked in their colour; helmets and gloves are white.
Color StockColor(const ItemPurchasable* row) {
  const auto* worn = dynamic_cast<const ItemEquippable*>(row);
  return worn && typeid(*worn) != typeid(ItemEquippable) ? worn->colorValue.defaultColor : Color::White();
}

int16_t StockQuantity(const ItemPurchasable* row) {
  return row->type == Food || row->type == Etc ? kConsumableStock : kDurableStock;
}

// The kinds whose slot number is their own number.
bool HasPlainSlot(ItemType kind) { return kind >= Helmet && kind <= Bottom; }

bool IsWorn(ItemType kind) { return HasPlainSlot(kind) || kind == Hair || kind == Accessory; }

// The slot that a new piece of a worn kind takes.
Ref<ItemVal>& SlotFor(Appearance& look, ItemType kind) {
  if (kind == Hair) return look.hair;
  // The first accessory goes to acc01 and the second to acc02; with both taken, the next one
  // replaces acc01.
  if (kind == Accessory) return ItemVal::IsValid(look.acc01) && !ItemVal::IsValid(look.acc02) ? look.acc02 : look.acc01;
  return look.GetItemVal(static_cast<int>(kind));
}

// A new piece takes on the colour in which it was tried on, or else that of what it replaces.
Color WornColor(const Appearance& look, ItemType kind) {
  const Ref<ItemVal> preview = PlayerShowcaseEntityOutfit::GetPreviewItem(kind);
  const Ref<ItemVal> worn = preview ? preview : look.GetItemVal(kind);
  return worn ? worn->color.Color() : Color::White();
}

void RedrawPortrait(const Character& player) {
  // The `true` forces a new picture, since the kept one still shows the old look.
  if (FaceTextureControl::Instance) FaceTextureControl::Instance->RenderToTex(player.uid, player.appearance, true, 0);
}

}  // namespace

std::vector<std::string> SharedControlAD::MakeHairShopList(const Ref<HouseVal>& houseVal) {
  std::vector<std::string> unlocked, locked;
  // Locked styles move to the end instead of dropping out, and both groups keep the order of
  // itemHair.
  for (const ItemHair* row : Item::itemHair)
    (SharedControl::Instance->mIsLockedHouseDependent(houseVal, {row->unlockCond}) ? locked : unlocked)
        .push_back(row->id);
  unlocked.insert(unlocked.end(), locked.begin(), locked.end());
  return unlocked;
}

Ref<ItemList> SharedControlAD::ReloadShopItem() {
  Item::shop = MakeRef<ItemList>();
  const std::vector<const ItemPurchasable*> goods = ShopGoods();
  // Two passes over the same goods put the unlocked ones first and keep the shop's order within
  // each group. An unlocked food gets 99 pieces, an unlocked bat 50, and anything locked just one.
  for (const bool locked : {false, true}) {
    for (const ItemPurchasable* row : goods) {
      if (IsLocked({row->unlockCond}) != locked) continue;
      Item::shop->push_back(MakeRef<ItemVal>(row->id, StockColor(row), locked ? kLockedStock : StockQuantity(row)));
    }
  }
  return Item::shop;
}

void SharedControlAD::BuyItem(Ref<ItemVal> item) {
  Trade(item, TycoonStateAD::ShopSelectedItem(), Item::shop.Get(), Item::inventory.Get());
  Analytics::Get().LogEvent("Item", EnumName(item->Const()->type), item->itemID);
}

void SharedControlAD::SellInventortItem(Ref<ItemVal> item) {
  Trade(item, TycoonStateAD::InventorySelectedItem(), Item::inventory.Get(), Item::shop.Get());
}

void SharedControlAD::UnequipItem(Ref<Character> player, Ref<ItemVal> itemVal) {
  Appearance& look = *player->appearance;
  const ItemType kind = itemVal->Const()->type;
  ItemList* inventory = Item::inventory.Get();
  // A plain slot follows from the kind, but two accessories share one kind, so only the value
  // itself tells which slot is meant. Hair matches no branch and stays on.
  if (HasPlainSlot(kind)) {
    TakeOff(player, SlotFor(look, kind), inventory);
    if (kind == Bottom) look.shoe = nullptr;
  } else if (itemVal == look.acc01) {
    TakeOff(player, look.acc01, inventory);
  } else if (itemVal == look.acc02) {
    TakeOff(player, look.acc02, inventory);
  }
  RedrawPortrait(*player);
}

void SharedControlAD::UseItemFromList(Ref<Character> player, Ref<ItemVal> itemVal, ItemList* fromList,
                                      ItemList* toList) {
  // A displaced piece only ever joins a stack or the end of a list, so this index stays good.
  const int index = IndexIn(fromList, itemVal);
  const ItemType kind = itemVal->Const()->type;
  // Equip undoes the effects of the displaced piece but does not add those of the new one; that is
  // left to AdjustEffect below.
  if (IsWorn(kind)) Equip(player, itemVal, toList);
  // A face is only an id in the look, so the old one goes to no list and no effects change.
  if (kind == Face) player->appearance->face = itemVal->itemID;
  if (IsWorn(kind) || kind == Food || kind == Etc) AdjustEffect(player, itemVal->OptionTable(), false);
  RedrawPortrait(*player);
  // When the inventory is both lists, swapping a shirt for an equal one takes its stack from 1 to
  // 2 in Equip and back to 1 here.
  Item::RemvoveItemFromList(fromList, index);
}

void SharedControlAD::UseItemOfInventory(Ref<Character> player, Ref<ItemVal> itemVal) {
  UseItemFromList(player, itemVal, Item::inventory.Get(), Item::inventory.Get());
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(player);
}

void SharedControlAD::UseItemOfShop(Ref<Character> player, Ref<ItemVal> itemVal) {
  // Displaced pieces belong to the player, so they go to the inventory and not to the shop.
  UseItemFromList(player, itemVal, Item::shop.Get(), Item::inventory.Get());
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(player);
}

void SharedControlAD::UserItemOfHairShop(Ref<HouseVal> houseVal, Ref<Character> player, Ref<ItemVal> hair) {
  const Ref<HouseBeautyInfo> salon = houseVal->contentsData.As<HouseBeautyInfo>();
  UseItemFromList(player, hair, &salon->hairs, nullptr);
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(player);
}

void SharedControlAD::Equip(const Ref<Character>& player, const Ref<ItemVal>& itemVal, ItemList* toList) {
  Appearance& look = *player->appearance;
  const ItemType kind = itemVal->Const()->type;
  // Recolouring `itemVal` itself would change the whole stack that it stands for, so the look gets
  // its own copy.
  const Ref<ItemVal> piece = itemVal->One();
  // Hair takes on another colour only if the look already has valid hair; accessories always keep
  // theirs.
  const bool keepsOwnColor = kind == Accessory || (kind == Hair && !ItemVal::IsValid(look.hair));
  // This must come before TakeOff, which empties the slot that the old colour is read from.
  if (!keepsOwnColor) piece->color = WornColor(look, kind);

  Ref<ItemVal>& slot = SlotFor(look, kind);
  TakeOff(player, slot, kind == Hair ? nullptr : toList);
  slot = piece;
  // The old shoes are overwritten and go to no list, and the new pair's colour is drawn afresh
  // each time.
  if (kind == Bottom) look.shoe = ItemVal::MakeInRandomColor(Item::Get<ItemCloth>(piece->itemID)->ShoeId());
}

// `slot` refers to the look's own field and is cleared in every case. A value that is not valid,
// such as one with quantity 0, gives back neither effects nor a piece.
void SharedControlAD::TakeOff(const Ref<Character>& player, Ref<ItemVal>& slot, ItemList* toList) {
  if (ItemVal::IsValid(slot)) {
    RemoveEffect(player, slot->OptionTable());
    Item::UnequipItemToList(toList, slot);
  }
  slot = nullptr;
}

}  // namespace VellPackage::Tycoon::Adoptor
