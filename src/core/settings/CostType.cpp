/*
 * Lists the values of CostType for reflection; a new enumerator belongs here too.
 */
#include "core/settings/CostType.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void Describe(EnumBuilder<CostType>& type) {
  using enum CostType;
  type.Values<Free, NotAvailable, Point, CashPoint, Package, RealCash, RewardAd, None>();
}

}  // namespace VellPackage
