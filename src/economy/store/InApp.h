#pragma once

#include <functional>
#include <string>

namespace VellPackage {

// What the shop screens see of the store. Products go by their id, or by their index in InAppState.
class InApp {
 public:
  // The callback runs once, maybe much later, and on success it must grant the goods: let it capture values rather
  // than depend on its screen. While one purchase waits, another fails at once.
  static void PurchaseInAppItem(const std::string& inAppId, std::function<void(bool)> callback);
  static void PurchaseInAppItem(int inAppId, std::function<void(bool)> callback);

  // "$-" when the store does not know the product, or is not ready.
  static std::string GetPriceByKey(const std::string& key);
  static std::string GetPriceByIndex(int index);

  // Whether that non-consumable is bought, and whether any is.
  static bool CheckBuyItem(const std::string& key);
  static bool CheckBuyNonCons();
  static void SetBuyNonConsumable(const std::string& key, bool b);
};

}  // namespace VellPackage
