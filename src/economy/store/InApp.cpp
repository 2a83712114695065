/*
 * Passes the shop's calls on to PurchaseHandler::Instance, which must exist by then. It keeps no
 * state of its own and adapts only the purchase callbacks, by dropping the product id that the
 * handler reports.
 */
#include "economy/store/InApp.h"

#include "economy/store/PurchaseHandler.h"

namespace VellPackage {
namespace {

PurchaseHandler::Callback WithoutId(std::function<void(bool)> callback) {
  // The callback is moved into the lambda, so it lives as long as the handler keeps the lambda,
  // even after the caller has gone.
  return [callback = std::move(callback)](const std::string&, bool success) {
    // An empty callback is allowed, and the result is then dropped.
    if (callback) callback(success);
  };
}

}  // namespace

void InApp::PurchaseInAppItem(const std::string& inAppId, std::function<void(bool)> callback) {
  PurchaseHandler::Instance->BuyItem(inAppId, WithoutId(std::move(callback)));
}

void InApp::PurchaseInAppItem(int inAppId, std::function<void(bool)> callback) {
  // The index goes on unchecked, so its range is a matter for BuyItem.
  PurchaseHandler::Instance->BuyItem(inAppId, WithoutId(std::move(callback)));
}

std::string InApp::GetPriceByKey(const std::string& key) { return PurchaseHandler::Instance->GetPriceByKey(key); }

std::string InApp::GetPriceByIndex(int index) { return PurchaseHandler::Instance->GetPriceByIndex(index); }

bool InApp::CheckBuyItem(const std::string& key) { return PurchaseHandler::Instance->CheckBuyItem(key); }

bool InApp::CheckBuyNonCons() { return PurchaseHandler::Instance->CheckBuyNonCons(); }

void InApp::SetBuyNonConsumable(const std::string& key, bool b) {
  PurchaseHandler::Instance->SetBuyNonConsumable(key, b);
}

}  // namespace VellPackage
