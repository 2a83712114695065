/*
 * Checks the gift shop's stands, prices and sales graph. Most of it goes through static members of
 * MenuGiftShop: Press selects a gift there and then taps a button that acts on the selection, and
 * Stands reads back what each stand shows. The graph test needs no booted game, as it calls a
 * function on plain numbers.
 */
#include <gtest/gtest.h>

#include "screens/giftshop/GiftCatalogueMenus.h"
#include "screens/giftshop/MenuGiftShopStatistic.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The ids on the three stands; "-" for an empty one.
std::string Stands() {
  std::string ids;
  for (int stand = 0; stand < 3; ++stand) {
    const Ref<GiftItemVal> shown = MenuGiftShop::GetItemValAt(stand);
    ids += (stand > 0 ? " " : "") + (shown ? shown->id : "-");
  }
  return ids;
}

void Press(const std::string& button, int gift) {
  MenuGiftShop::SetSelectedItem(Item::itemGift.at(gift));
  test::Play("tap " + button);
}

TEST(GiftShopScreensTest, NoStandHoldsTwoGifts) {
  test::BootGame("start");
  test::Play("career\nstage 2\nhouse hGift01 1 1\nenter-town\nvisit hGift01\ntap goods");
  // Four gifts for three stands: the last finds none free and brings up the message.
  for (const int gift : {0, 1, 2, 3}) Press("startSale", gift);
  test::Play("until \"Every stand is taken\"");
  EXPECT_EQ(Stands(), "gift01 gift02 gift03");

  // A gift returns to its own stand while that is free.
  Press("pauseSale", 0);
  Press("pauseSale", 2);
  // The first and third stands are both free now. The gift must go back to the third, its own, and
  // not to the first free one.
  Press("startSale", 2);
  EXPECT_EQ(Stands(), "- gift02 gift03");

  // Moved onto a taken stand, it pushes the other off sale.
  test::Play("back\ntap _iItem\ntap replace");
  // The script does not fix which stand it taps, so the expectation follows the chosen one. On the
  // second stand gift03 moves in and pushes gift02 out; otherwise gift02 moves to the third and
  // pushes gift03 out. Either way one gift stays on sale.
  const bool isSecondStand = MenuGiftShopStandManage::currentStandSlot == 1;
  Press("putOnStand", isSecondStand ? 2 : 1);
  EXPECT_EQ(Stands(), isSecondStand ? "- gift03 -" : "- - gift02");
  EXPECT_EQ(MenuGiftShop::currentHouse->GetOnSaleItemNum(), 1);
}

TEST(GiftShopScreensTest, LookingAtAGiftKeepsItsPrice) {
  test::BootGame("start");
  test::Play("career\nhouse hGift01 1 1\nenter-town\nvisit hGift01\ntap goods");
  const ItemGift* gift = Item::itemGift.at(0);
  MenuGiftShop::SetSelectedItem(gift);
  // Selecting a gift must not create an entry for it; GetOrAddItemVal does that below.
  EXPECT_TRUE(MenuGiftShop::currentHouse->items.empty());
  const Ref<GiftItemVal> entry = MenuGiftShop::GetOrAddItemVal(gift);
  for (int price = gift->minSellPrice; price <= gift->maxSellPrice; ++price) {
    entry->currentPrice = price;
    MenuGiftShop::SetSelectedItem(gift);
    ASSERT_EQ(entry->currentPrice, price);
  }
}

TEST(GiftShopScreensTest, TheGraphDrawsClosedDaysOnAScaleThatIncludesToday) {
  // The scale runs from -0.4 at the lowest value to 0.4 at the highest, today included, though
  // today gets no point. With 0 to 200, a day of 100 lies at 0 and one of 50 at -0.2. If all
  // values are equal there is no range, and the points lie at the bottom.
  const struct {
    std::vector<int> days;
    int today;
    std::vector<float> heights;
  } cases[] = {{{}, 50, {}}, {{70, 70}, 70, {-0.4f, -0.4f}}, {{0, 100, 50}, 200, {-0.4f, 0, -0.2f}}};
  for (const auto& [days, today, heights] : cases) {
    const std::vector<Vec2> points = MenuGiftShopStatistic::GraphPoints(days, today);
    ASSERT_EQ(points.size(), heights.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(points[i].y, heights[i], 1e-5);
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
