#pragma once

#include <set>

#include "core/model/ModelOnScene.h"
#include "engine/services/Store.h"

namespace VellPackage {

struct InAppProduct {
  InAppProduct(std::string price, bool buy) : localizedPriceString(std::move(price)), buyItem(buy) {}

  std::string localizedPriceString;
  bool buyItem;  // For a non-consumable.
};

// Starts the store, keeps its prices, and reports each purchase to the one callback that asked for it. A paid purchase
// that nobody waits for stays pending, and goes to the next request for its product without a new charge.
class PurchaseHandler : public ModelOnScene<PurchaseHandler>, public StoreListener {
 public:
  // Gets the product's id, or the reason of a failure.
  using Callback = std::function<void(const std::string& id, bool success)>;

  void InitializePurchasing();
  // `calback` runs once the store is ready, and never when its start fails.
  void InitializePurchasing(Action calback);
  bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

  // While one purchase waits, another fails at once.
  void BuyItem(int id, Callback handler);
  void BuyItem(const std::string& id, Callback handler);
  void BuyProductID(const std::string& productId);
  void PurchaseAction(const std::string& id, bool b);

  std::string GetPriceByKey(const std::string& key) const;
  std::string GetPriceByIndex(int index) const;

  // Reads anew from the store which non-consumables are owned, and answers whether any is.
  bool CheckNonConsumable();
  bool CheckBuyItem(const std::string& key) const;
  bool CheckBuyNonCons() const;
  void SetBuyNonConsumable(const std::string& key, bool b);

  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
  void OnInitializeFailed(const std::string&) override {}
  PurchaseResult ProcessPurchase(const Purchase& args) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailure failureReason) override;

 protected:
  void OnStart() override { InitializePurchasing(); }

 private:
  bool IsWaitingFor(const std::string& productId) const { return purchaseAction && awaitedId == productId; }
  bool ClaimPending(const std::string& productId);
  void Grant(const Purchase& purchase);

  OrderedMap<std::string, InAppProduct> products;
  StoreController* m_StoreController = nullptr;
  StoreExtensions* m_StoreExtensionProvider = nullptr;
  Callback purchaseAction;
  Action initAcion;

  std::string awaitedId;
  // Both by transaction id.
  OrderedMap<std::string, Purchase> pending;
  std::set<std::string> granted;
};

}  // namespace VellPackage
