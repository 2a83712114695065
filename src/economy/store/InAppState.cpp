/*
 * Registers the product fields for reflection and looks a product up by its id in list order.
 */
#include "economy/store/InAppState.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void InAppPack::Describe(TypeBuilder<InAppPack>& type) {
  using T = InAppPack;
  type.Fields<&T::id, &T::productType, &T::limitedPurchases, &T::googlePlayName, &T::appleAppStoreName>();
}

void InAppState::Describe(TypeBuilder<InAppState>& type) {
  type.Base<PrefBase>();
  type.Field<&InAppState::products>();
}

const InAppPack* InAppState::Find(const std::string& id) const {
  const auto pack = std::ranges::find(products, id, &InAppPack::id);
  // The pointer aims into `products`, so it holds only until that vector changes.
  return pack == products.end() ? nullptr : &*pack;
}

}  // namespace VellPackage
