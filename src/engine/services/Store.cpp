/*
 * Describes ProductType to reflection, so a value added to the enum has to be listed here too.
 */
#include "engine/services/Store.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Describe(EnumBuilder<ProductType>& type) {
  using enum ProductType;
  type.Values<Consumable, NonConsumable, Subscription>();
}

}  // namespace engine
