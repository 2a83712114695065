/*
 * Fills the slots of the credit shop and carries out their purchases. Gems and packages are bought
 * through the store, which answers later through a callback, so their `ActionBuy` is static and
 * gets the values it needs passed in. Coins are paid for from the wallet and granted in the same
 * call. A failed payment ends in a toast with nothing granted, and a successful one ends in a save
 * or in marking the data as modified.
 */
#include "screens/shop/CreditSlots.h"

#include "club/career/Purchases.h"
#include "club/tables/PrefSoftBall.h"
#include "core/flags/Flag.h"
#include "core/local/Localization.h"
#include "economy/Wallet.h"
#include "economy/store/InApp.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "people/items/Item.h"
#include "screens/shop/MenuCreditShop.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Empty for a package of which an item is unknown or has no effect to show.
std::string ContentsOf(const RewardPack& pack) {
  std::string text;
  for (const Cost& good : pack.goodCost) {
    // Whatever is not `CashPoint` is written as coins.
    const std::string currency = good._type == CostType::CashPoint
                                     ? "<sprite=\"points\" name=bucks>" + Localization::Get("gem")
                                     : "<sprite=\"points\" name=coin>" + Localization::Get("coin");
    text += Format("{0} + {1:n0}\n", currency, good._cost);
  }
  std::vector<std::string> items;
  for (const std::string& id : pack.itemId) {
    const auto row = Item::dict.find(id);
    const Item* item = row == Item::dict.end() ? nullptr : row->second;
    // Leaving here also drops the currency lines gathered so far, so the text is complete or
    // blank. The test for effects also guards the `at(0)` below.
    if (!item || item->effect.empty()) return "";
    items.push_back(Localization::Get(item->nameCode) +
                    Format("({0})", item->effect.at(0).ToString(EffectOption::kIconNameAmount, -1, 1)));
  }
  // Currency lines end in a line break of their own, so the first item starts on a new line.
  return text + Join(items, "\n");
}

}  // namespace

void CreditOfferSlot::Describe(TypeBuilder<CreditOfferSlot>& type) {
  using T = CreditOfferSlot;
  type.Base<Component>();
  type.Fields<&T::id, &T::goodsText, &T::costText>();
  // The method is virtual, so describing it once here serves both the gem and the coin offer.
  type.Methods<&T::OnButtonActSelect>();
}

void CreditOfferSlot::OnEnabled() {
  menu = GetNode()->GetComponentInParent<MenuCreditShop>();
  UpdateUI();
}

void UIBuckBuySlot::UpdateUI() {
  goodsText->SetText(Format("{0} <sprite=\"points\" name=bucks>{1:n0}", Localization::Get("total"),
                            PrefSoftBall::Instance->gemItem.at(id).good._cost));
  // The price comes from the store, whereas a coin offer takes its cost from the game's own table.
  costText.costText->SetText(InApp::GetPriceByIndex(id));
}

void UIBuckBuySlot::OnButtonActSelect() {
  // Nothing here captures `this`. Whether a match is on is settled now, because the menu's type
  // cannot be asked once the menu is gone.
  InApp::PurchaseInAppItem(id, [id = id, menu = menu, isInGame = bool(menu.As<MenuCreditShopInGame>())](bool success) {
    ActionBuy(success, id, menu, isInGame);
  });
}

// The shop may be gone by the time the store answers; the save is still the one it would make.
void UIBuckBuySlot::ActionBuy(bool isSuccess, int id, Handle<MenuCreditShop> menu, bool isInGame) {
  if (!isSuccess) return ToastRefusal("failed");
  // Gems are granted before either way of saving, so that the save contains them.
  GrantGems(id);
  // A menu that is still there picks the right save through its virtual method. Otherwise
  // `isInGame` makes the same choice.
  if (menu) return menu->OnInAppBuySuccess();
  isInGame ? MenuCreditShopInGame::SaveCareerInGame() : MenuCreditShop::SaveCareer();
}

void UICoinBuySlot::UpdateUI() {
  const CreditItemValue& offer = PrefSoftBall::Instance->coinItem.at(id);
  goodsText->SetText(Format("{0} <sprite=\"points\" name=coins>{1:n0}", Localization::Get("total"), offer.good._cost));
  costText.SetCost(offer.cost);
}

void UICoinBuySlot::OnButtonActSelect() {
  // The cost is taken first, and its success decides whether `ActionBuy` adds the coins. No store
  // is waited for, so the slot can use its own members.
  ActionBuy(Wallet::Instance->ConsumeCredit({PrefSoftBall::Instance->coinItem.at(id).cost}));
}

void UICoinBuySlot::ActionBuy(bool isSuccess) {
  if (!isSuccess) return ToastRefusal("notEnoughCredit");
  Wallet::Instance->AddCredit({PrefSoftBall::Instance->coinItem.at(id).good});
  menu->OnBuySuccess();
}

void UIPackageSlot::Describe(TypeBuilder<UIPackageSlot>& type) {
  using T = UIPackageSlot;
  type.Base<Component>();
  type.Field<&T::packageID>().Names("text");
  type.Fields<&T::nameText, &T::contentsText, &T::costText, &T::stateTab>();
  type.Methods<&T::OnButtonActSelect>();
}

void UIPackageSlot::OnEnabled() {
  pack = PrefSoftBall::Instance->GetPackage(packageID);
  UpdateUI();
}

void UIPackageSlot::UpdateUI() {
  // A pack without an id gets a blank name instead of a lookup with an empty key.
  nameText->SetText(pack.id.empty() ? "" : Localization::Get(pack.id));
  contentsText->SetText(ContentsOf(pack));
  costText->SetText(InApp::GetPriceByKey(packageID));
  // The flag's value is used directly as the index of the tab to show.
  stateTab->Select(Flag::Instance->GetFlag(packageID));
}

void UIPackageSlot::OnButtonActSelect() {
  // The id and the pack are copied into the callback. The slot goes along as a handle, which can
  // be tested before the redraw.
  InApp::PurchaseInAppItem(packageID, [id = packageID, pack = pack, slot = Handle<UIPackageSlot>(this)](bool success) {
    ActionBuy(success, id, pack, slot);
  });
}

void UIPackageSlot::ActionBuy(bool isSuccess, const std::string& packageID, const RewardPack& pack,
                              Handle<UIPackageSlot> slot) {
  if (!isSuccess) return ToastRefusal("failed");
  GrantPackage(packageID, pack, true);
  MenuCreditShop::SaveCareer();
  // The redraw comes last, so that it reads the package's flag as the grant left it.
  if (slot) slot->UpdateUI();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
