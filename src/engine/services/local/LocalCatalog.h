#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"

namespace engine {

class Sprite;

// What the local store sells: data/Service/Catalog.yaml.
class LocalCatalog : public Asset {
 public:
  struct Offer {
    double price = 0;
    const Sprite* picture = nullptr;

    static void Describe(TypeBuilder<Offer>& type);
  };

  static void Describe(TypeBuilder<LocalCatalog>& type);
  // Null when the file is missing.
  static const LocalCatalog* Find();

  std::string storeName;  // Whose product ids the offers go by.
  std::string currency;
  std::string priceFormat;
  OrderedMap<std::string, Offer> offers;
};

}  // namespace engine
