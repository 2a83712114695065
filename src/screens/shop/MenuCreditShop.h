#pragma once

#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The shop for gems, coins and packages. It opens over whatever sent the player there, and pauses the game meanwhile.
class MenuCreditShop : public MenuWithTween<MenuCreditShop> {
 public:
  static constexpr int kGemTab = 0;
  static constexpr int kCoinTab = 1;

  // The tab that is shown.
  static inline int stateNum = kGemTab;

  static void Describe(TypeBuilder<MenuCreditShop>& type);
  // Asks the game flow for the shop.
  static void OpenOnTab(int num);
  static void SaveCareer();

  void Opening() override;
  void OnButtonTab(int num);
  virtual void OnInAppBuySuccess() { SaveCareer(); }
  virtual void OnBuySuccess();

  TabGroupValue stateTab;

 private:
  void UpdateUI() { stateTab.Select(stateNum); }
};

// The same during a match, which a save must not count as played.
class MenuCreditShopInGame : public MenuCreditShop {
 public:
  static void SaveCareerInGame();
  void OnInAppBuySuccess() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
