#pragma once

#include "core/settings/Pref.h"
#include "engine/services/Store.h"

namespace VellPackage {

// One product, with its id in the game and in each store.
struct InAppPack {
  std::string id;
  ProductType productType = ProductType::Consumable;
  int limitedPurchases = 0;
  std::string googlePlayName;
  std::string appleAppStoreName;

  static void Describe(TypeBuilder<InAppPack>& type);
};

// The products that are sold for real money. The gem packs rely on their order: each is the product at its own index.
class InAppState : public Pref<InAppState> {
 public:
  static void Describe(TypeBuilder<InAppState>& type);

  // Null for an unknown id.
  const InAppPack* Find(const std::string& id) const;

  std::vector<InAppPack> products;
};

}  // namespace VellPackage
