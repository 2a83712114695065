/*
 * Settles a price through the shared wallet, whose answer to ConsumeCredit decides whether the
 * shop modal opens.
 */
#include "screens/Paying.h"

#include "economy/Wallet.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

bool Pay(const Cost& price) {
  if (Wallet::Instance->ConsumeCredit({price})) return true;
  Wallet::Instance->PopCreditShopModal({price});
  return false;
}

bool PayOrWaiveInTutorial(const Cost& price) {
  if (!TutorialManager::Instance()->IsInTutorial()) return Pay(price);
  // The answer is dropped, so the caller hears true either way.
  Wallet::Instance->ConsumeCredit({price});
  return true;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
