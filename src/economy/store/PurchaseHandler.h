#pragma once

#include <map>
#include <set>

#include "core/model/ModelOnScene.h"
#include "engine/services/Store.h"

namespace VellPackage {

struct InAppProduct {
  InAppProduct(std::string price, bool buy) : localizedPriceString(std::move(price)), buyItem(buy) {}

  std::string localizedPriceString;
  bool buyItem;  // For a non-consumable.
};

// What the career knows of the purchases granted to it, by transaction id. The club installs it.
class PurchaseLedger {
 public:
  // In the running career, saved or not.
  virtual bool IsGranted(const std::string& transactionId) const = 0;
  virtual void AddGranted(const std::string& transactionId) = 0;
  // In the career as it was last written to the disk.
  virtual bool IsSaved(const std::string& transactionId) const = 0;

 protected:
  ~PurchaseLedger() = default;
};

// Starts the store, keeps its prices, and reports each purchase to the one callback that asked for it. A purchase is
// granted once: the career notes its transaction with the grant, and the store is told only once that career is on the
// disk, so that one whose save failed comes back at the next start. A paid purchase that nobody waits for goes to the
// shop's own grant when there is one, else to the next request for its product, without a new charge.
class PurchaseHandler : public ModelOnScene<PurchaseHandler>, public StoreListener {
 public:
  // Gets the product's id, or the reason of a failure.
  using Callback = std::function<void(const std::string& id, bool success)>;

  // The grant of a product when nobody waits for it; a null callback leaves the purchase pending.
  static inline std::function<Callback(const std::string& productId)> unclaimedGrant;
  static inline PurchaseLedger* ledger = nullptr;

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
  // Tells the store of the purchases that the career now holds on the disk.
  void OnCareerSaved();

 protected:
  void OnStart() override { InitializePurchasing(); }

 private:
  bool IsWaitingFor(const std::string& productId) const { return purchaseAction && awaitedId == productId; }
  bool ClaimPending(const std::string& productId);
  bool ClaimForShop(const std::string& productId);
  bool IsGranted(const std::string& transactionId) const;
  void Grant(const Purchase& purchase);
  PurchaseResult Settle(const Purchase& purchase);

  OrderedMap<std::string, InAppProduct> products;
  StoreController* m_StoreController = nullptr;
  StoreExtensions* m_StoreExtensionProvider = nullptr;
  Callback purchaseAction;
  Action initAcion;

  std::string awaitedId;
  // All by transaction id: paid and not granted; granted and not yet saved; granted in this run. A start may find
  // thousands of each, so none is a list.
  std::map<std::string, Purchase> pending;
  std::map<std::string, Purchase> unsaved;
  std::set<std::string> granted;
};

}  // namespace VellPackage
