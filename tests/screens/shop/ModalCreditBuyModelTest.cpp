/*
 * Checks the modal shown when a payment falls short: the shop tab it leads to, and the refusal
 * when it is left by the back key.
 */
#include <gtest/gtest.h>

#include "economy/Wallet.h"
#include "engine/scene/timing/Time.h"
#include "screens/shop/MenuCreditShop.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

TEST(ModalCreditBuyModelTest, LeadsToTheTabOfWhatIsShort) {
  test::BootGame("Economy");
  test::Play("coins 0\ngems 0\npay 1 coins\ntap toShop\nwait 0.3\nabsent toShop");
  EXPECT_EQ(MenuCreditShop::stateNum, 1);
  test::Play("pay 1 gems\ntap toShop\nwait 0.3\nabsent toShop");
  EXPECT_EQ(MenuCreditShop::stateNum, 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(ModalCreditBuyModelTest, TheBackKeyRefusesOnce) {
  test::BootGame("Economy");
  int refusals = 0;
  Wallet::Instance->PopCreditShopModal(nullptr, [&] { ++refusals; }, {Cost(CostType::CashPoint, 1'000'000)});
  test::Play("wait 0.5\nback\nwait 0.3\nabsent toShop");
  // Counted rather than noted as a yes or no, so that a callback run twice fails as well.
  EXPECT_EQ(refusals, 1);
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
