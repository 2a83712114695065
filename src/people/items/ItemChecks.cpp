/*
 * Tests the catalogue data against what the rest of the game relies on, and hands each result to
 * CheckRule with a text that states the rule. CheckItemRow judges a single row and is reached
 * through Item::CheckData. CheckItemCatalogue judges what no single row can show: that required
 * ids exist and that both genders have something to draw. It reads the typed lists, so Item::Init
 * must have filled them.
 */
#include "people/items/ItemChecks.h"

#include <algorithm>

#include "engine/render/SkinnedMeshRenderer.h"
#include "people/items/Item.h"
#include "town/DataRule.h"
#include "town/RowArt.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

using enum ItemType;

template <class Row>
const Row* As(const Item& row) {
  return dynamic_cast<const Row*>(&row);
}

// A cast that succeeds counts as a match, so subclasses pass too, such as an ItemHair row of type
// Helmet.
bool HasClassOfItsKind(const Item& row) {
  switch (row.type) {
    case Helmet:
    case Glove:
    case Shoe: return As<ItemEquippable>(row);
    case Top:
    case Bottom:
    case Accessory: return As<ItemCloth>(row);
    case Bat:
    case Ball: return As<ItemAttachable>(row);
    case Food:
    case Etc: return As<ItemPurchasable>(row);
    case Hair: return As<ItemHair>(row);
    case Face: return As<ItemFace>(row);
    case Gift: return As<ItemGift>(row);
    case Uniform: return As<ItemUniform>(row);
  }
  // Reached only by a number that is no ItemType, such as 10.
  return false;
}

// A new look gets these without their effects, which taking them off would still take back.
bool ComesWithNewLooks(const Item& row) {
  // Hair counts at any tier, because new looks draw it without naming one, while tops and bottoms
  // are drawn at tier 0.
  return row.type == Hair || ((row.type == Top || row.type == Bottom) && row.tier <= 0);
}

// Taking a piece off undoes levels and fans, but neither experience nor condition.
bool CanBeTakenBack(const EffectOption& option) {
  // This relies on the order of EffectType: whatever is declared from UpPow to UpFan is allowed.
  return option.type >= EffectType::UpPow && option.type <= EffectType::UpFan;
}

void CheckEffects(const Item& row) {
  // This test must come first, since a top of tier 0 is also an ItemEquippable and would otherwise
  // only meet the milder rule below.
  if (ComesWithNewLooks(row)) {
    CheckRule(row.effect.empty(), "what new looks are drawn from can have no effect");
  } else if (As<ItemEquippable>(row) || As<ItemAttachable>(row)) {
    CheckRule(std::ranges::all_of(row.effect, CanBeTakenBack), "what is worn may only raise abilities and fans");
  } else if (row.type == Food) {
    CheckRule(!row.effect.empty() && row.effect[0].type == EffectType::RecoveryCnd, "food must lead with RecoveryCnd");
  }
}

void CheckModels(const Item& row) {
  if (const auto* worn = As<ItemEquippable>(row)) RowArt::CheckModel(worn->playablePrefab, "Wear");
  if (const auto* hair = As<ItemHair>(row)) RowArt::CheckModel(hair->helmetedHair, "Wear");
  if (const auto* face = As<ItemFace>(row)) RowArt::CheckModel(face->playablePrefab, "Wear");
  if (const auto* held = As<ItemAttachable>(row)) RowArt::CheckModel(held->playablePrefab, "Prop");
}

template <class Row>
void CheckBothGendersCanDraw(const std::vector<const Row*>& rows, const std::string& kind) {
  for (const int otherGenderOnly : {Item::kMaleOnly, Item::kFemaleOnly}) {
    // The loop names the gender to shut out: the pass for kMaleOnly asks what women can wear and
    // accepts types 1 and 2. One unisex row of tier 0 therefore satisfies both passes.
    const auto fits = [&](const Row* row) { return row->genderType != otherGenderOnly && row->tier <= 0; };
    CheckRule(std::ranges::any_of(rows, fits), "each gender needs a " + kind + " of tier 0");
  }
}

}  // namespace

void CheckItemRow(const Item& row) {
  CheckRule(HasClassOfItsKind(row), "the row's class does not suit its type");
  CheckRule(row.genderType >= Item::kMaleOnly && row.genderType <= Item::kUnisex, "genderType must be 0, 1 or 2");
  CheckEffects(row);
  CheckModels(row);
  if (const ItemCloth* cloth = As<ItemCloth>(row); cloth && row.type == Bottom) {
    // SharedControlAD::Equip puts these shoes on together with the bottom through Item::Get, where
    // an unknown id is an error.
    const Item* shoe = Item::Find(cloth->setItemId);
    CheckRule(shoe && shoe->type == Shoe, "a bottom's setItemId must name shoes");
  }
  if (const ItemGift* gift = As<ItemGift>(row))
    CheckRule(gift->minSellPrice < gift->maxSellPrice, "minSellPrice must lie below maxSellPrice");
}

void CheckItemCatalogue() {
  for (const std::string id :
       {"shoe01", "bat00", "ball00", "helmet01", "face00", "hair00", "topB08", "bottomB01", "topG01", "bottomG01"})
    CheckRule(Item::Find(id) != nullptr, "the game needs the item " + id);
  CheckBothGendersCanDraw(Item::itemFace, "face");
  CheckBothGendersCanDraw(Item::itemHair, "hair style");
  CheckBothGendersCanDraw(Item::itemTop, "top");
  CheckBothGendersCanDraw(Item::itemBottom, "bottom");
}

}  // namespace VellPackage::Tycoon::Adoptor
