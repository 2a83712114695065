#pragma once

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The shop for gems, coins and packages.
class MenuCreditShop {
 public:
  static constexpr int kGemTab = 0;
  static constexpr int kCoinTab = 1;

  // The tab that is shown.
  static inline int stateNum = kGemTab;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
