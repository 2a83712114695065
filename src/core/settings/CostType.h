#pragma once

#include "core/Prelude.h"

namespace VellPackage {

// What a price or a reward is counted in. Only coins and gems ever touch a balance.
enum class CostType {
  Free = 0,
  NotAvailable = 1,
  Point = 10,      // Coins.
  CashPoint = 20,  // Gems.
  Package = 50,
  RealCash = 100,
  RewardAd = 200,  // Paid by watching an advert.
  None = 1000,     // Nothing to show.
};

void Describe(EnumBuilder<CostType>& type);

}  // namespace VellPackage
