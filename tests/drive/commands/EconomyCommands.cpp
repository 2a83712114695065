/*
 * Moves coins and gems through the wallet, the store and the advert code of the game itself, not
 * by setting the balance. CostOf reads the amount and the currency for paying and for rewards, and
 * purchases and videos report back through a callback that grants the goods on success.
 */
#include "club/tables/PrefSoftBall.h"
#include "economy/Wallet.h"
#include "economy/ads/AdmobHandler.h"
#include "economy/store/InApp.h"
#include "screens/shop/CreditSlots.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"

namespace drive {
namespace {

using namespace VellPackage;

// The amount comes before the currency: `pay 30 gems` becomes 30 of CashPoint, and coins become
// Point.
Cost CostOf(const Arguments& arguments) {
  const std::string& currency = arguments.Text(1);
  if (currency != "coins" && currency != "gems") throw Error("expected coins or gems");
  return {currency == "coins" ? CostType::Point : CostType::CashPoint, arguments.Int(0)};
}

// Copies the goods into the callback, which may run after the command has returned.
std::function<void(bool)> Granting(Cost goods) {
  return [goods](bool success) {
    if (success) Wallet::Instance->AddCredit({goods});
  };
}

void Pay(const Arguments& arguments) {
  const Cost price = CostOf(arguments);
  // A payment that is refused opens the credit shop for that price, and the command itself does
  // not fail.
  if (!Wallet::Instance->ConsumeCredit({price})) Wallet::Instance->PopCreditShopModal({price});
}

// Granted and saved as the shop's gem slot would.
void BuyGems(const Arguments& arguments) {
  const int index = arguments.Int(0);
  InApp::PurchaseInAppItem(index, [index](bool success) {
    Tycoon::Adoptor::SoftBall::UIBuckBuySlot::ActionBuy(success, index, nullptr, false);
  });
}

void LoadAdvert(const Arguments&) {
  constexpr float kPatience = 60;
  AdmobHandler::Initialize();
  // Checks for a video while frames run, for 60 seconds at most.
  if (!Session::RunUntil(AdmobHandler::IsReady, kPatience)) throw Error("no rewarded video loads");
}

void WatchAdvert(const Arguments& arguments) { RewardAds::ViewRewardAd(Granting(CostOf(arguments))); }

const CommandSet kCommands = {
    {"pay N CURRENCY", "pays coins or gems as a screen would", Pay},
    {"buy-gems INDEX", "starts the purchase of that gem pack", BuyGems},
    {"load-advert", "lets frames run until a rewarded video is loaded", LoadAdvert},
    {"watch-advert N CURRENCY", "starts a video that rewards coins or gems", WatchAdvert},
};

}  // namespace
}  // namespace drive
