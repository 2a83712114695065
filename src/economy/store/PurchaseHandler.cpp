/*
 * Carries a purchase from request through grant to confirmation. BuyItem parks the one callback
 * with the id it waits for, and BuyProductID then claims a purchase that is already paid or has
 * the store charge for a new one. The store answers through ProcessPurchase or OnPurchaseFailed; a
 * grant and an awaited failure both end in PurchaseAction, which empties the callback slot. Grant
 * must run before Settle, which puts a purchase whose career is not yet saved into `unsaved`,
 * where OnCareerSaved finds it later.
 */
#include "economy/store/PurchaseHandler.h"

#include <algorithm>

#include "economy/store/InAppState.h"
#include "engine/services/Analytics.h"

namespace VellPackage {
namespace {

constexpr const char* kNoPrice = "$-";

const std::vector<InAppPack>& Packs() { return InAppState::Instance->products; }

bool IsNonConsumable(const InAppPack& pack) { return pack.productType == ProductType::NonConsumable; }

}  // namespace

void PurchaseHandler::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<ProductDefinition> definitions;
  for (const InAppPack& pack : Packs()) {
    definitions.push_back(
        {pack.id, pack.productType, {{"AppleAppStore", pack.appleAppStoreName}, {"GooglePlay", pack.googlePlayName}}});
  }
  Store::Get().Initialize(this, definitions);
}

void PurchaseHandler::InitializePurchasing(Action calback) {
  if (!IsInitialized()) {
    // Stored before the start, so that it is in place whenever OnInitialized comes.
    initAcion = std::move(calback);
    InitializePurchasing();
  } else if (calback) {
    calback();
  }
}

void PurchaseHandler::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  // Both pointers are set first, as CheckNonConsumable below gives up while IsInitialized is
  // false.
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
  products.clear();
  for (const InAppPack& pack : Packs()) {
    const Product* product = controller.FindProduct(pack.id);
    // A product left out here shows kNoPrice and counts as not bought. The flag starts as false
    // and CheckNonConsumable fills it in.
    if (product && product->isAvailable) products.Set(pack.id, {product->priceText, false});
  }
  CheckNonConsumable();
  if (const Action ready = std::exchange(initAcion, nullptr)) ready();
}

// `at` throws for an index outside the list, a negative one included, where GetPriceByIndex
// answers with kNoPrice.
void PurchaseHandler::BuyItem(int id, Callback handler) { BuyItem(Packs().at(id).id, std::move(handler)); }

void PurchaseHandler::BuyItem(const std::string& id, Callback handler) {
  if (!purchaseAction) {
    // The slot is filled before BuyProductID, which may fail or claim a pending purchase at once
    // and then reports through this callback.
    purchaseAction = std::move(handler);
    awaitedId = id;
    BuyProductID(id);
  } else if (handler) {
    handler("FAIL. Another purchase is under way", false);
  }
}

void PurchaseHandler::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) return PurchaseAction("FAIL. Not initialized", false);
  // Comes before the charge, so that a product already paid for is granted instead of bought
  // again.
  if (ClaimPending(productId)) return;
  const Product* product = m_StoreController->FindProduct(productId);
  if (!product || !product->isAvailable) return PurchaseAction("FAIL. Not purchasing product", false);
  m_StoreController->InitiatePurchase(productId);
}

void PurchaseHandler::PurchaseAction(const std::string& id, bool b) {
  // The slot is emptied before the call, so the handler can itself start the next purchase.
  if (const Callback handler = std::exchange(purchaseAction, nullptr)) handler(id, b);
}

PurchaseResult PurchaseHandler::ProcessPurchase(const Purchase& args) {
  // A transaction that the store delivers again is not granted twice, only checked for its save.
  if (IsGranted(args.transactionId)) return Settle(args);
  // The waiting request comes first; only without one may ClaimForShop install a callback. When
  // both refuse, the purchase is kept for a later ClaimPending.
  if (!IsWaitingFor(args.product.id) && !ClaimForShop(args.product.id)) {
    pending.insert_or_assign(args.transactionId, args);
    return PurchaseResult::Pending;
  }
  Grant(args);
  return Settle(args);
}

void PurchaseHandler::OnCareerSaved() {
  if (!IsInitialized() || !ledger) return;
  std::vector<Purchase> saved;
  for (auto entry = unsaved.begin(); entry != unsaved.end();) {
    if (!ledger->IsSaved(entry->first)) {
      ++entry;
      continue;
    }
    // Moved out before the erase destroys the entry. Entries not saved yet stay for the next call.
    saved.push_back(std::move(entry->second));
    entry = unsaved.erase(entry);
  }
  if (!saved.empty()) m_StoreController->ConfirmPendingPurchases(saved);
}

void PurchaseHandler::OnPurchaseFailed(const Product& product, PurchaseFailure) {
  // A failure of a product other than the awaited one leaves the waiting callback alone.
  if (IsWaitingFor(product.id)) PurchaseAction(product.storeSpecificId, false);
}

bool PurchaseHandler::ClaimPending(const std::string& productId) {
  const auto found = std::ranges::find(pending, productId, [](const auto& entry) { return entry.second.product.id; });
  if (found == pending.end() || !IsWaitingFor(productId)) return false;
  // A copy, because Grant erases the entry that `found` points to.
  const Purchase purchase = found->second;
  Grant(purchase);
  // No store call waits for a return value here, unlike in ProcessPurchase, so completion must be
  // told explicitly.
  if (Settle(purchase) == PurchaseResult::Complete) m_StoreController->ConfirmPendingPurchase(purchase);
  return true;
}

bool PurchaseHandler::ClaimForShop(const std::string& productId) {
  if (purchaseAction || !unclaimedGrant) return false;
  purchaseAction = unclaimedGrant(productId);
  awaitedId = productId;
  // False when the shop gave a null callback, which sends the purchase to `pending`.
  return IsWaitingFor(productId);
}

bool PurchaseHandler::IsGranted(const std::string& transactionId) const {
  return granted.contains(transactionId) || (ledger && ledger->IsGranted(transactionId));
}

// The career notes the transaction before the grant saves it.
void PurchaseHandler::Grant(const Purchase& purchase) {
  const Product& product = purchase.product;
  pending.erase(purchase.transactionId);
  granted.insert(purchase.transactionId);
  if (ledger) ledger->AddGranted(purchase.transactionId);
  Analytics::Get().LogTransaction(product.storeSpecificId, product.price, product.currency, purchase.transactionId);
  const InAppPack* pack = InAppState::Instance->Find(product.id);
  if (pack && IsNonConsumable(*pack)) SetBuyNonConsumable(product.id, true);
  // The handler hears false for a product that is not in the list. If it saves the career at once,
  // Settle can already answer Complete.
  PurchaseAction(product.id, pack != nullptr);
}

// Complete once the career that holds the grant is on the disk; until then the store keeps the purchase.
PurchaseResult PurchaseHandler::Settle(const Purchase& purchase) {
  // Without a ledger there is no save to wait for, so the purchase completes at once.
  if (!ledger || ledger->IsSaved(purchase.transactionId)) {
    unsaved.erase(purchase.transactionId);
    return PurchaseResult::Complete;
  }
  unsaved.insert_or_assign(purchase.transactionId, purchase);
  return PurchaseResult::Pending;
}

std::string PurchaseHandler::GetPriceByKey(const std::string& key) const {
  const InAppProduct* product = products.Find(key);
  return product ? product->localizedPriceString : kNoPrice;
}

std::string PurchaseHandler::GetPriceByIndex(int index) const {
  return index >= 0 && index < std::ssize(Packs()) ? GetPriceByKey(Packs()[index].id) : kNoPrice;
}

bool PurchaseHandler::CheckNonConsumable() {
  if (!IsInitialized()) return false;
  for (const InAppPack& pack : Packs()) {
    const Product* product = m_StoreController->FindProduct(pack.id);
    // Writes false as well as true, so a product that the store no longer reports as owned loses
    // its flag.
    if (IsNonConsumable(pack)) SetBuyNonConsumable(pack.id, product && product->isOwned);
  }
  return CheckBuyNonCons();
}

bool PurchaseHandler::CheckBuyItem(const std::string& key) const {
  const InAppProduct* product = products.Find(key);
  return product && product->buyItem;
}

bool PurchaseHandler::CheckBuyNonCons() const {
  return std::ranges::any_of(Packs(),
                             [this](const InAppPack& pack) { return IsNonConsumable(pack) && CheckBuyItem(pack.id); });
}

void PurchaseHandler::SetBuyNonConsumable(const std::string& key, bool b) {
  if (InAppProduct* product = products.Find(key)) product->buyItem = b;
}

}  // namespace VellPackage
