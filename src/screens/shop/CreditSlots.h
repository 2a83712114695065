#pragma once

#include "economy/CostText.h"
#include "economy/Reward.h"
#include "ui/tabs/Tab.h"

// The offers of the credit shop. The store may answer after a slot is gone, so what was paid for never depends on it.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class MenuCreditShop;

// An offer of one currency: entry `id` of its list in PrefSoftBall.
class CreditOfferSlot : public Component {
 public:
  static void Describe(TypeBuilder<CreditOfferSlot>& type);

  virtual void OnButtonActSelect() = 0;

  int id = 0;
  Handle<Label> goodsText;
  CostText costText;

 protected:
  virtual void UpdateUI() = 0;

  Handle<MenuCreditShop> menu;

 private:
  void OnEnabled() override;
};

// Gems from the store.
class UIBuckBuySlot : public CreditOfferSlot {
 public:
  void OnButtonActSelect() override;
  static void ActionBuy(bool isSuccess, int id, Handle<MenuCreditShop> menu, bool isInGame);

 private:
  void UpdateUI() override;
};

// Coins for gems.
class UICoinBuySlot : public CreditOfferSlot {
 public:
  void OnButtonActSelect() override;

 private:
  void ActionBuy(bool isSuccess);
  void UpdateUI() override;
};

// A package from the store, which a career can buy once.
class UIPackageSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIPackageSlot>& type);

  void OnButtonActSelect();
  // Grants the package bought under the flag `packageID`; the slot may be gone.
  static void ActionBuy(bool isSuccess, const std::string& packageID, const RewardPack& pack,
                        Handle<UIPackageSlot> slot);

  std::string packageID;  // Also the store's product and the flag that marks it bought.
  Handle<Label> nameText, contentsText, costText;
  Handle<Tab> stateTab;

 private:
  void OnEnabled() override;
  void UpdateUI();

  RewardPack pack;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
