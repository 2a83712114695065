#pragma once

#include <span>

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/services/Service.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

void Describe(EnumBuilder<ProductType>& type);

// A product as the game registers it.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  OrderedMap<std::string, std::string> storeIds;  // By the store's name.
};

// A product as the store knows it.
struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool isAvailable = false;
  bool isOwned = false;  // A purchase of it was completed, and it is no consumable.
  double price = 0;
  std::string priceText;
  std::string currency;  // An ISO code.
};

struct Purchase {
  Product product;
  std::string transactionId;
};

// A pending purchase is delivered again at every start until it is confirmed.
enum class PurchaseResult { Complete, Pending };

enum class PurchaseFailure { Cancelled, Declined, AlreadyOwned };

// What a store that is ready can do.
class StoreController {
 public:
  // Null for a product that was not registered.
  virtual const Product* FindProduct(const std::string& id) const = 0;
  // Ends in ProcessPurchase or OnPurchaseFailed.
  virtual void InitiatePurchase(const std::string& id) = 0;
  virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
  // The same for many at once, in one change of the store's records where it keeps any.
  virtual void ConfirmPendingPurchases(std::span<const Purchase> purchases) {
    for (const Purchase& purchase : purchases) ConfirmPendingPurchase(purchase);
  }

 protected:
  virtual ~StoreController() = default;
};

// What differs from store to store.
class StoreExtensions {
 public:
  virtual std::string StoreName() const = 0;

 protected:
  virtual ~StoreExtensions() = default;
};

// Gets the store's answers, always on a later frame and possibly more than once. An implementer is also an Object.
class StoreListener {
 public:
  // Both live as long as the store.
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(const std::string& error) = 0;
  virtual PurchaseResult ProcessPurchase(const Purchase& args) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure failureReason) = 0;

 protected:
  virtual ~StoreListener() = default;
};

// Sells products for real money. The local one charges nothing.
class Store : public Service<Store> {
 public:
  static std::unique_ptr<Store> MakeLocal();

  virtual void Initialize(Handle<StoreListener> listener, const std::vector<ProductDefinition>& products) = 0;
};

}  // namespace engine
