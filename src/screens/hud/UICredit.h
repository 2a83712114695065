#pragma once

#include "engine/scene/Component.h"
#include "ui/motion/NumberAnimText.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The coin and gem counters, which follow the career's balances.
class UICredit : public Component {
 public:
  static void Describe(TypeBuilder<UICredit>& type);

  // Shows the balances at once.
  void InitCredit();
  void UpdateGem(int64_t num) { gemText.CountTo(num); }
  void UpdateCoin(int64_t num) { coinText.CountTo(num); }

  NumberAnimRichText gemText;
  NumberAnimRichText coinText;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
