/*
 * Checks that the item rules move pieces between the shop, the inventory and the player's
 * equipment as they should. The fixture boots the game, takes the first player of the user's team
 * and empties the shared inventory; `Buy` and `Sell` then select a stack before they call the rule
 * for it. One long random run compares the pieces and abilities after each step with those at its
 * start, and the other tests look at single rules for stock, food, accessories and hair.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "core/utility/Utility.h"
#include "engine/base/numbers/Random.h"
#include "people/items/HouseBeautyInfo.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

class ItemRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame();
    rules = SharedControlSB::Instance;
    player = UserData::Instance->MyTeam()->allPlayer.at(0);
    look = player->appearance;
    // Tests read the first stack of the inventory as the one just moved there, so it has to start
    // empty.
    Item::inventory->clear();
  }

  // Gives null for an id that the list lacks, which lets a test check that something is not
  // stocked.
  static Ref<ItemVal> StackOf(const ItemList& list, const std::string& id) {
    const auto found = std::ranges::find(list, id, &ItemVal::itemID);
    return found == list.end() ? nullptr : *found;
  }

  void Buy(const Ref<ItemVal>& stack) {
    TycoonStateAD::SetShopSelectedItem(stack);
    rules->BuyItem(stack);
  }

  void Sell(const Ref<ItemVal>& stack) {
    TycoonStateAD::SetInventorySelectedItem(stack);
    rules->SellInventortItem(stack);
  }

  // Every piece in the shop, the inventory and the player's eight equipment boxes.
  std::map<std::string, int> CountPieces() const {
    std::map<std::string, int> pieces;
    for (const auto& list : {Item::shop, Item::inventory}) {
      for (const Ref<ItemVal>& stack : *list) pieces[stack->itemID] += stack->quantity;
    }
    for (int box = 0; box < 8; ++box) {
      // A worn item counts as one piece, and an empty box as none.
      if (const Ref<ItemVal>& worn = look->GetItemVal(box)) ++pieces[worn->itemID];
    }
    return pieces;
  }

  std::vector<float> AbilitiesWithoutGear() const {
    using enum EffectType;
    const PlayerStats& stats = *player->stats;
    // Taking off what the gear adds leaves the player's own values. An effect that is added twice,
    // or stays after undressing, shows up as a change here.
    return {stats.FinalPow() - look->GetMagnitudeEffect(UpPow), stats.FinalAgi() - look->GetMagnitudeEffect(UpAgi),
            stats.FinalCtr() - look->GetMagnitudeEffect(UpCtr), stats.FinalChm() - look->GetMagnitudeEffect(UpChm)};
  }

  Ref<SharedControlSB> rules;
  Ref<Player> player;
  Ref<Appearance> look;
};

TEST_F(ItemRulesTest, TradingAndDressingNeitherMakeNorLosePiecesAbilitiesOrCoins) {
  // Food is used up when eaten, which would change the count, so it and the types after it leave
  // the shop before counting.
  std::erase_if(*Item::shop, [](const Ref<ItemVal>& stack) { return stack->Const()->type >= ItemType::Food; });
  const auto pieces = CountPieces();
  const auto abilities = AbilitiesWithoutGear();
  const int64_t coins = UserData::Instance->coin.Value();
  for (int step = 0; step < 400; ++step) {
    // The upper bound is left out, so an empty inventory allows moves 0 to 2, and the moves that
    // pick from the inventory wait until it holds something.
    const int move = Random::Range(0, Item::inventory->empty() ? 3 : 5);
    const Ref<ItemVal> worn = look->GetItemVal(Random::Range(0, 8));
    if (move == 0) Buy(Utility::PickRandom(*Item::shop));
    if (move == 1) rules->UseItemOfShop(player, Utility::PickRandom(*Item::shop));
    if (move == 2 && worn) rules->UnequipItem(player, worn);
    if (move == 3) rules->UseItemOfInventory(player, Utility::PickRandom(*Item::inventory));
    if (move == 4) Sell(Utility::PickRandom(*Item::inventory));
    ASSERT_EQ(CountPieces(), pieces) << "step " << step;
    ASSERT_EQ(AbilitiesWithoutGear(), abilities) << "step " << step;
    // Shoes and bottoms go together: the player wears both or neither.
    ASSERT_EQ(static_cast<bool>(look->shoe), static_cast<bool>(look->bottom)) << "step " << step;
  }
  // The screens pay, so the rules must not do it again.
  EXPECT_EQ(UserData::Instance->coin.Value(), coins);
}

TEST_F(ItemRulesTest, TheShopStocksLockedGoodsLastAndSingly) {
  const ItemList& shop = *rules->ReloadShopItem();
  // Stacks of more than one must all stand before the single ones, which are the locked goods such
  // as "bat05".
  EXPECT_TRUE(std::ranges::is_partitioned(shop, [](const auto& stack) { return stack->quantity > 1; }));
  EXPECT_EQ(StackOf(shop, "food01")->quantity, 99);
  EXPECT_EQ(StackOf(shop, "bat01")->quantity, 50);
  EXPECT_EQ(StackOf(shop, "bat05")->quantity, 1);
  EXPECT_FALSE(StackOf(shop, "bat00"));
  EXPECT_EQ(StackOf(shop, "helmet01")->color, VellColor(Color::White()));
  EXPECT_EQ(StackOf(shop, "topB01")->color, VellColor(Item::Get<ItemCloth>("topB01")->colorValue.defaultColor));
}

TEST_F(ItemRulesTest, FoodIsUsedUpAndRestoresCondition) {
  Buy(StackOf(*Item::shop, "food01"));
  const Ref<ItemVal> food = Item::inventory->at(0);
  // Starts from 0, so the condition afterwards equals what the food restored.
  player->stats->currentCondition = 0;
  rules->UseItemOfInventory(player, food);
  EXPECT_EQ(player->stats->currentCondition, food->GetMagnitude(EffectType::RecoveryCnd));
  EXPECT_TRUE(Item::inventory->empty());
}

TEST_F(ItemRulesTest, AThirdAccessoryReplacesTheFirst) {
  // The first two fill the boxes `acc01` and `acc02`. The third finds both taken, goes into the
  // first and sends "acc01" to the inventory.
  for (const char* id : {"acc01", "acc02", "acc03"}) rules->UseItemOfShop(player, StackOf(*Item::shop, id));
  EXPECT_EQ(look->acc01->itemID, "acc03");
  EXPECT_EQ(look->acc02->itemID, "acc02");
  EXPECT_EQ(Item::inventory->at(0)->itemID, "acc01");
}

TEST_F(ItemRulesTest, AHaircutKeepsTheColourAndDropsTheOldHair) {
  const Ref<HouseVal> salon = Field::Instance->AddNewHouse("hBeauty01", {1, 0});
  const Ref<ItemVal> style = StackOf(salon->contentsData.As<HouseBeautyInfo>()->hairs, "hair01");
  // Kept before the cut, since the hair is then another item and its colour has to be compared
  // with the old one.
  const VellColor color = look->hair->color;
  rules->UserItemOfHairShop(salon, player, style);
  EXPECT_EQ(look->hair->itemID, "hair01");
  EXPECT_EQ(look->hair->color, color);
  EXPECT_EQ(style->quantity, 4);
  // Replaced clothes go back to the inventory, but the old hair must not.
  EXPECT_TRUE(Item::inventory->empty());
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
