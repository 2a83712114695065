/*
 * Describes the catalogue rows to the reflection system, finds their art by id and sorts them into
 * typed lists by kind. Once a row is loaded, its icon and then its models are looked up. Init
 * fills the typed lists, from which the shop's goods and the hair shop's styles are taken. The
 * functions on an ItemList move single pieces between stacks and know nothing of slots or effects.
 */
#include "people/items/Item.h"

#include <algorithm>

#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "people/items/ItemChecks.h"
#include "people/items/ItemVal.h"
#include "town/RowArt.h"

namespace VellPackage::Tycoon::Adoptor {

using enum ItemType;

namespace {

// A row of the wrong class is left out; the data check reports it.
template <class Row>
void Append(std::vector<const Row*>& rows, const Item* row) {
  // The cast also accepts subclasses, so an ItemCloth row of type Helmet would still join
  // itemHelmet.
  if (const auto* typed = dynamic_cast<const Row*>(row)) rows.push_back(typed);
}

}  // namespace

void Describe(EnumBuilder<ItemType>& type) {
  type.Values<Helmet, Bat, Ball, Glove, Top, Bottom, Uniform, Hair, Shoe, Accessory, Face, Food, Etc, Gift>();
}

void Item::Describe(TypeBuilder<Item>& type) {
  using T = Item;
  type.Base<ModelList<Item>>();
  type.Field<&T::nameCode>().Names("text");
  type.Fields<&T::type, &T::showcaseSpr, &T::genderType, &T::tier, &T::effect, &T::unlockCond>();
  // FindArt is registered once here and reaches the subclasses through the virtual FindModels, so
  // they need no hook of their own.
  type.AfterLoad<&T::FindArt>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

void Item::FindArt() {
  RowArt::FindIcon(showcaseSpr, id);
  FindModels();
}

void Item::Init() {
  // The flag is static, so a call on a second row returns at once. Without it, the typed lists
  // would get every row again.
  if (isInitedList) return;
  isInitedList = true;
  ModelList::Init();
  for (const Item* row : list) AddToListOfKind(row);
}

void Item::AddToListOfKind(const Item* row) {
  switch (row->type) {
    case Helmet: return Append(itemHelmet, row);
    case Bat: return Append(itemBat, row);
    case Ball: return Append(itemBall, row);
    case Glove: return Append(itemGlove, row);
    case Top: return Append(itemTop, row);
    case Bottom: return Append(itemBottom, row);
    case Uniform: return Append(itemUniform, row);
    case Hair: return Append(itemHair, row);
    case Accessory: return Append(itemAcc, row);
    case Face: return Append(itemFace, row);
    case Food: return Append(itemFood, row);
    case Etc: return Append(itemEtc, row);
    case Gift: return Append(itemGift, row);
    case Shoe: return;
  }
}

void Item::AddNewItemToList(ItemList* list, const Ref<ItemVal>& item) {
  if (!list) return;
  // Colour and uid play no part in the match, so a red and a blue shirt that are otherwise equal
  // share one entry, which keeps the colour of the first.
  const auto stack =
      std::ranges::find_if(*list, [&](const Ref<ItemVal>& entry) { return ItemVal::IsSame(entry, item); });
  if (stack == list->end()) {
    // The new entry is a copy of exactly one piece, whatever quantity `item` has, so later changes
    // to the stack leave the caller's value alone.
    list->push_back(MakeRef<ItemVal>(item, 1));
  } else {
    ++(*stack)->quantity;
  }
}

void Item::RemvoveItemFromList(ItemList* list, int index) {
  if (!list || index < 0) return;
  // A stack of 2 drops to 1 and stays, while a stack of 1 is erased, which moves later entries
  // down and makes their old indices stale. An index past the end throws.
  if (--list->at(index)->quantity < 1) list->erase(list->begin() + index);
}

// With a null list the piece is simply gone, which is how replaced hair is discarded.
void Item::UnequipItemToList(ItemList* list, const Ref<ItemVal>& item) { AddNewItemToList(list, item); }

void Item::CheckData() const { CheckItemRow(*this); }

void ItemPurchasable::Describe(TypeBuilder<ItemPurchasable>& type) {
  using T = ItemPurchasable;
  type.Base<Item>();
  type.Fields<&T::isNoSaleGoods, &T::cost, &T::useRewardAd>();
}

void ItemEquippable::Describe(TypeBuilder<ItemEquippable>& type) {
  type.Base<ItemPurchasable>();
  type.OptionalFields<&ItemEquippable::playablePrefab>();
  type.Field<&ItemEquippable::colorValue>();
}

void ItemEquippable::FindModels() { RowArt::FindModel(playablePrefab, "Wear/" + id); }

void ItemCloth::Describe(TypeBuilder<ItemCloth>& type) {
  type.Base<ItemEquippable>();
  type.Fields<&ItemCloth::setItemId, &ItemCloth::isUniformAcceptable>();
}

std::string ItemCloth::ShoeId() const { return setItemId.empty() ? "shoe01" : setItemId; }

void ItemHair::Describe(TypeBuilder<ItemHair>& type) {
  type.Base<ItemEquippable>();
  type.OptionalFields<&ItemHair::helmetedHair>();
  type.Field<&ItemHair::hairTicket>();
}

void ItemHair::FindModels() {
  ItemEquippable::FindModels();
  // A style with the id hair00 thus has Wear/hair00 for the bare head and Wear/hair00Helmeted for
  // under a helmet.
  RowArt::FindModel(helmetedHair, "Wear/" + id + "Helmeted");
}

void ItemAttachable::Describe(TypeBuilder<ItemAttachable>& type) {
  using T = ItemAttachable;
  type.Base<ItemPurchasable>();
  type.OptionalFields<&T::playablePrefab, &T::playableMat, &T::trailPrefab>();
}

void ItemAttachable::FindModels() {
  RowArt::FindModel(playablePrefab, "Prop/" + id);
  RowArt::FindModel(trailPrefab, "Prop/" + id + "Trail");
  // A material that the row already has wins; otherwise it is looked up by the bare id, without a
  // folder.
  if (!playableMat) playableMat = Assets::Find<Material>(id);
}

void ItemFace::Describe(TypeBuilder<ItemFace>& type) {
  type.Base<Item>();
  type.OptionalFields<&ItemFace::playablePrefab>();
}

// ItemFace does not derive from ItemEquippable, so it needs this lookup of its own.
void ItemFace::FindModels() { RowArt::FindModel(playablePrefab, "Wear/" + id); }

void Taste::Describe(TypeBuilder<Taste>& type) {
  type.Fields<&Taste::beauty, &Taste::utility, &Taste::maniac, &Taste::collectible>();
}

void ItemGift::Describe(TypeBuilder<ItemGift>& type) {
  using T = ItemGift;
  type.Base<Item>();
  type.Fields<&T::gradeNum, &T::minSellPrice, &T::maxSellPrice, &T::taste>();
}

void ItemUniform::UniformSkin::Describe(TypeBuilder<UniformSkin>& type) {
  type.OptionalFields<&UniformSkin::top, &UniformSkin::bottom, &UniformSkin::foot>();
}

void ItemUniform::Describe(TypeBuilder<ItemUniform>& type) {
  using T = ItemUniform;
  type.Base<Item>();
  type.OptionalFields<&T::maleSkin, &T::femaleSkin, &T::mat>();
}

void ItemUniform::FindModels() {
  // The paths hold gender and part but not the id, such as Wear/uniformMaleTop, so uniforms that
  // look up their parts here share them and differ by material.
  for (const auto& [skin, path] : {std::pair(&maleSkin, "Wear/uniformMale"), {&femaleSkin, "Wear/uniformFemale"}}) {
    RowArt::FindModel(skin->top, path + std::string("Top"));
    RowArt::FindModel(skin->bottom, path + std::string("Bottom"));
    RowArt::FindModel(skin->foot, path + std::string("Foot"));
  }
  if (!mat) mat = Assets::Find<Material>(id);
}

}  // namespace VellPackage::Tycoon::Adoptor
