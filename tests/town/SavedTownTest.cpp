/*
 * Fills a career with staffed, upgraded and furnished houses, bought items and a worn accessory,
 * writes it to bytes and reads it back. The loaded career is then compared as bytes, and
 * afterwards piece by piece. The field needs Init and a fresh bonus calculation after loading,
 * before its houses are looked up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/houses/Training.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/storage/ObjectStream.h"
#include "people/items/HouseBeautyInfo.h"
#include "tests/support/TestGame.h"
#include "town/interior/Interior.h"
#include "town/interior/InteriorItem.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

TEST(SavedTownTest, HousesFurnitureLooksAndInventoryComeBackUnchanged) {
  test::BootGame();
  UserData& career = *UserData::Instance;
  Field& town = *career.field;
  const Ref<Player> worker = career.MyTeam()->allPlayer.at(0);
  const Ref<HouseVal> salon = town.AddNewHouse("hBeauty01", {1, 0});
  salon->arbeitPlayer.AddPlayer(worker);
  salon->ArbeitStart();
  // The contents are taken from the house that the upgrade returns, so the gift is added to the
  // second grade's shop.
  const Ref<HouseVal> shop = town.UpgradeHouse(town.AddNewHouse("hGift01", {1, 1}));
  shop->contentsData.As<HouseGiftShopInfo>()->items.push_back(MakeRef<GiftItemVal>(Item::Get<ItemGift>("gift02")));
  town.AddNewHouse("hTraining01", {-1, 0})->contentsData.As<HouseTrainingInfo>()->PadTo(4);
  town.GetHouseGroupList("hLiving").at(0)->contentsData.As<Interior>()->itemData.push_back(
      MakeRef<InteriorItemVal>("chair1", Vec3(1, 0, 2), Vec3(0, 90, 0), Color::Black(), Color::White()));
  // Bonuses are brought up to date here and again after loading, so that both byte strings
  // describe the same state.
  town.UpdateHouseSideBonus();
  // Three equal pieces stack in one inventory entry; wearing one leaves the quantity of 2 expected
  // at the end.
  for (int pieces = 0; pieces < 3; ++pieces)
    SharedControlSB::Instance->BuyItem(MakeRef<ItemVal>("acc01", Color::Black()));
  SharedControlSB::Instance->UseItemOfInventory(worker, career.inventory->back());

  const Bytes saved = ObjectStream::Write(career);
  const Ref<UserData> loaded = ObjectStream::Read<UserData>(saved);
  ASSERT_TRUE(loaded);
  Field& rebuilt = *loaded->field;
  rebuilt.Init();
  rebuilt.UpdateHouseSideBonus();
  // Equal bytes cover whatever is written, but would not reveal a value that is never written. The
  // checks below look at the loaded objects themselves.
  EXPECT_TRUE(ObjectStream::Write(*loaded) == saved);

  const Ref<Player> loadedWorker = loaded->MyTeam()->GetPlayerFromUID(worker->uid);
  const Ref<HouseVal> loadedSalon = rebuilt.GetHouseVal(salon->uid);
  // The salon must point to the player in the loaded team, not to a second copy of him.
  EXPECT_TRUE(loadedSalon->arbeitPlayer.playerList().at(0) == loadedWorker);
  EXPECT_TRUE(loadedSalon->arbeitPlayer.isArbeit);
  // The salon's hair list must match the length of the whole hair catalogue after loading.
  EXPECT_EQ(loadedSalon->contentsData.As<HouseBeautyInfo>()->hairs.size(), Item::itemHair.size());
  EXPECT_EQ(rebuilt.GetHouseGroupList("hGift").at(0)->Const()->id, "hGift02");
  EXPECT_EQ(rebuilt.GetHouseVal(shop->uid)->contentsData.As<HouseGiftShopInfo>()->items.at(0)->id, "gift02");
  const Ref<InteriorItemVal> chair =
      rebuilt.GetHouseGroupList("hLiving").at(0)->contentsData.As<Interior>()->itemData.back();
  EXPECT_EQ(chair->Const()->id, "chair1");
  EXPECT_EQ(chair->rot, VellVector3(0, 90, 0));
  EXPECT_EQ(loadedWorker->uName(), worker->uName());
  EXPECT_EQ(loadedWorker->appearance->acc01->color, VellColor(Color::Black()));
  EXPECT_EQ(loaded->inventory->back()->quantity, 2);
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
