/*
 * Lets the local store's offers be read as an asset: the Describe functions name the fields to
 * reflection, and Find looks up the one catalog, typed as LocalCatalog.
 */
#include "engine/services/local/LocalCatalog.h"

#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void LocalCatalog::Offer::Describe(TypeBuilder<Offer>& type) { type.Fields<&Offer::price, &Offer::picture>(); }

void LocalCatalog::Describe(TypeBuilder<LocalCatalog>& type) {
  using T = LocalCatalog;
  type.Base<Asset>();
  type.Fields<&T::storeName, &T::currency, &T::priceFormat, &T::offers>();
}

const LocalCatalog* LocalCatalog::Find() {
  return static_cast<const LocalCatalog*>(Assets::Find(TypeOf<LocalCatalog>(), "Catalog", "Service"));
}

}  // namespace engine
