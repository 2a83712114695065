/*
 * Prices and describes items, decides whether a character may use one, and shows it on the
 * selected character as a trial. Each Refuse function joins a test to its toast, so a caller can
 * chain them with || and show just the first reason. TryOn takes the character from TycoonStateAD
 * and reports the change through an event there.
 */
#include "people/shop/ItemUse.h"

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "people/SharedControlAD.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor {

// The item must have a purchasable row, as the result of the lookup is used without a test.
Cost PriceOf(const ItemVal& item) { return Item::Get<ItemPurchasable>(item.itemID)->cost * item.costMultiplier; }

std::string DescribeItem(const ItemVal& item) {
  const Item& row = *item.Const();
  return Format("{0}  {1}", Localization::Get(row.nameCode), EffectOptionTable(row.effect).ToString(0, " ", -1, 1));
}

std::string UseCaption(ItemType kind) {
  using enum ItemType;
  switch (kind) {
    case Helmet:
    case Bat:
    case Ball:
    case Glove:
    case Uniform: return Localization::Get("equip");
    case Top:
    case Bottom:
    case Shoe:
    case Accessory: return Localization::Get("dressing");
    case Food: return Localization::Get("eat");
    // Any kind not listed above gets this general caption.
    default: return Localization::Get("use");
  }
}

bool SuitsGender(const ItemVal& item, const Character& cha) {
  const int gender = item.Const()->genderType;
  return gender == Item::kUnisex || gender == cha.appearance->genderType;
}

bool WearsSameItem(const Ref<Character>& cha, const Ref<ItemVal>& item) {
  if (!cha || !item) return false;
  // Compares ids, not references, so a separate piece of the same catalogue row counts as the same
  // item.
  const auto isSame = [&](const Ref<ItemVal>& worn) { return ItemVal::IsValid(worn) && worn->itemID == item->itemID; };
  // The lookup by kind finds only the first accessory, so the second one is compared on its own.
  return isSame(cha->appearance->GetItemVal(item->Const()->type)) || isSame(cha->appearance->acc02);
}

bool RefuseOtherGender(const ItemVal& item, const Character& cha) {
  if (SuitsGender(item, cha)) return false;
  // Only a row reserved for one gender gets this far, and the character is of the other, so the
  // row's gender alone picks the message.
  ToastRefusal(item.Const()->genderType == Item::kFemaleOnly ? "notForMale" : "notForFemale");
  return true;
}

bool RefuseNeedlessRecovery(const ItemVal& item, const Ref<Character>& cha) {
  constexpr int kFullCondition = 1000;
  const std::vector<EffectOption>& effects = item.Const()->effect;
  // Only the first effect counts: an item that lists recovery second is not refused here.
  const bool recovers = !effects.empty() && effects.front().type == EffectType::RecoveryCnd;
  // At a condition of 999 the item may still be used; at 1000 it is refused.
  if (!recovers || SharedControlAD::Instance->GetCondition(cha) < kFullCondition) return false;
  ToastRefusal("alreadyFullCond");
  return true;
}

bool RefuseLocked(const ItemVal& item) {
  const std::vector<UnlockCond> condition{item.Const()->unlockCond};
  if (!SharedControl::IsLocked(condition)) return false;
  Toast(SharedControl::Instance->GetUnlockCondString(condition));
  return true;
}

void TryOn(const Ref<ItemVal>& item) {
  const Ref<Character> cha = TycoonStateAD::SelectedPlayer();
  if (!cha) return;
  // Comes before the event, so that a listener that redraws the figure finds the new preview in
  // place.
  PlayerShowcaseEntityOutfit::SetPreviewItem(item, cha->appearance);
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(cha);
}

}  // namespace VellPackage::Tycoon::Adoptor
