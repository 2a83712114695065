/*
 * Checks what a package slot lists as its contents, and how purchases granted without a shop
 * screen are saved. The second test reloads the career after buying, so that the tick that comes
 * back tells what was saved.
 */
#include <gtest/gtest.h>

#include "club/career/GameCoreState.h"
#include "club/tables/PrefSoftBall.h"
#include "core/flags/Flag.h"
#include "engine/text/Label.h"
#include "people/items/Item.h"
#include "screens/shop/CreditSlots.h"
#include "screens/shop/MenuCreditShop.h"
#include "tests/support/TestGame.h"
#include "town/clock/TimeTick.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

class CreditSlotsTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nenter-town");
  }

  // Waits for the package's buy button before searching, so that the slots exist. Gives null if
  // none carries the id.
  static Handle<UIPackageSlot> PackageSlot(const std::string& id) {
    test::Play("tap wallet/gems/button\ntap tab2\nuntil " + id + "/buy");
    for (const Handle<UIPackageSlot>& slot :
         MenuCreditShop::Instance->GetNode()->GetComponentsInChildren<UIPackageSlot>())
      if (slot->packageID == id) return slot;
    return nullptr;
  }
};

TEST_F(CreditSlotsTest, APackageWithAnItemWithoutEffectShowsNoContents) {
  ASSERT_FALSE(PackageSlot("package01")->contentsText->Text().empty());
  test::Play("back\nuntil-state town");
  const_cast<Item*>(Item::dict.at("glove02"))->effect.clear();
  EXPECT_TRUE(PackageSlot("package01")->contentsText->Text().empty());
}

TEST_F(CreditSlotsTest, AGrantWithoutItsScreenSavesAsThatScreenWouldAndFlagsThePackageById) {
  TimeTick::SetTick(100);
  UIBuckBuySlot::ActionBuy(true, 0, nullptr, true);
  // The id and the package data differ on purpose: the flag must follow the id.
  UIPackageSlot::ActionBuy(true, "package09", PrefSoftBall::Instance->GetPackage("package01"), nullptr);
  EXPECT_EQ(Flag::Instance->GetFlag("package09"), 1);
  EXPECT_EQ(Flag::Instance->GetFlag("package01"), 0);
  GameCoreState::Instance->LoadUserData();
  EXPECT_EQ(TimeTick::Tick(), 100);

  // The same purchase at tick 100, but with no package after it, loads back at 94 instead of 100.
  UIBuckBuySlot::ActionBuy(true, 0, nullptr, true);
  GameCoreState::Instance->LoadUserData();
  EXPECT_EQ(TimeTick::Tick(), 94);
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
