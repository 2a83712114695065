/*
 * Checks what houses do for players, visitors and the club's money: training, rest, gift shops,
 * machines, jobs, and how attractive a house is to a player. SetUp boots a new career and keeps
 * its first player, and the helpers build on these two. Build adds a house, LetPlayerIn puts the
 * player inside, Act triggers one effect, and Visit makes the house the one the user has entered.
 * Effects are driven by the ticks passed in, so hundreds of actions need no running clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/houses/GiftStands.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/houses/TrainingMachManager.h"
#include "club/tables/PrefSoftBall.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"
#include "people/PrefAdoptor.h"
#include "people/actions/FieldActionStatUp.h"
#include "people/crowd/PeopleEntityControl.h"
#include "tests/support/TestGame.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTickControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

class HousesTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame();
    career = UserData::Instance;
    player = career->MyTeam()->allPlayer.at(0);
  }

  // Each house is given the same position, even where a test builds two.
  Ref<HouseVal> Build(const std::string& id) { return career->field->AddNewHouse(id, {1, 0}); }

  // The house stores only a uid, so the person also has to be in peopleDict under that uid to be
  // found.
  void LetPlayerIn(const Ref<HouseVal>& house) {
    const auto person = MakeRef<People>(player->uid, 0);
    People::peopleDict[person->uid] = person;
    house->playerInHouse.push_back(person->uid);
  }

  static void Visit(const Ref<HouseVal>& house) {
    TycoonState::Instance->selectedHouse = house;
    SharedControl::EnterInterior();
  }

  // Passes the first whole tick at which the next effect is due, counted from the last one. Each
  // call therefore acts once, however often it is repeated.
  static void Act(const Ref<HouseVal>& house) {
    SharedControlSB::Instance->CheckAndConsumeHouseEffect(
        house->lastEffectTick + CeilToInt(house->Const()->effectInterval), house);
  }

  // The shop and the caller share the returned gift, so a test can still change its price or
  // state.
  static Ref<GiftItemVal> PutOnSale(HouseGiftShopInfo& shop, const std::string& id, int stand) {
    const auto gift = MakeRef<GiftItemVal>(Item::Get<ItemGift>(id));
    gift->saleState = GiftItemVal::SaleState::OnSale;
    gift->currentStandIndex = stand;
    gift->currentPrice = gift->Const()->minSellPrice;
    return shop.items.emplace_back(gift);
  }

  Ref<UserData> career;
  Ref<Player> player;
};

TEST_F(HousesTest, AHouseActsOncePerIntervalAndTiresUnlessItRestores) {
  const Ref<HouseVal> dormitory = Build("hLiving"), gym = Build("hGym01");
  LetPlayerIn(dormitory);
  LetPlayerIn(gym);
  // A reference, so the checks below see each change that a house makes.
  int& condition = player->stats->currentCondition;
  condition = 100;
  dormitory->sideBonueEffect = 2;
  const int interval = CeilToInt(dormitory->Const()->effectInterval);
  // The loop ends one tick before the third interval is complete. With an interval of 6 it runs
  // from 1 to 17 and the house acts at 6 and 12, hence the factor of 2 below.
  for (int tick = 1; tick < 3 * interval; ++tick)
    SharedControlSB::Instance->CheckAndConsumeHouseEffect(tick, dormitory);
  // The side bonus of 2 is added to each of the two effects, not once to their sum.
  EXPECT_EQ(condition, 100 + 2 * (dormitory->Const()->GetEffectMagnitude(EffectType::RecoveryCnd) + 2));

  // The gym starts with a fully rested player, so the cost of one action is the whole difference.
  condition = player->stats->condition;
  const float experience = player->stats->powExp;
  Act(gym);
  EXPECT_EQ(condition, player->stats->condition - PrefSoftBall::Instance->houseStatUpConsumeCond);
  EXPECT_GT(player->stats->powExp, experience);
}

TEST_F(HousesTest, MachinesHelpOneActionInFiveButNotWhileTheUserIsInside) {
  const Ref<HouseVal> centre = Build("hTraining01");
  HouseTrainingInfo& layout = *centre->contentsData.As<HouseTrainingInfo>();
  // Slot 1 has to exist before it is filled; slot 0 stays empty.
  layout.PadTo(2);
  layout.machines[1] = "machine04";
  LetPlayerIn(centre);
  int charmGains = 0;
  FieldActionStatUp::OnFieldActionStatUpRaise.AddListener(career.Get(), [&](Ref<Character>, EffectOptionTable change) {
    // Adds 1 for an action that changes charm in either form, whatever the amount.
    charmGains += change.chmExp != 0 || change.chm != 0;
  });
  const auto countGains = [&] {
    for (int action = 0; action < 500; ++action) {
      // Training uses up condition, so it is refilled to keep every action alike.
      player->stats->currentCondition = player->stats->condition;
      Act(centre);
    }
    // Returns the count and sets it to 0, so that the second run does not include the first.
    return std::exchange(charmGains, 0);
  };
  // One in five of 500 actions is 100. The standard deviation is about 9, so a margin of 30 makes
  // a failure by chance very unlikely.
  EXPECT_NEAR(countGains(), 100, 30);
  Visit(centre);
  EXPECT_EQ(countGains(), 0);
}

TEST_F(HousesTest, WhatAShopEarnsReachesTheWalletTheSeasonAndTheListeners) {
  const Ref<HouseVal> house = Build("hGift01");
  house->peopleInHouse = {900, 901};
  HouseGiftShopInfo& shop = *house->contentsData.As<HouseGiftShopInfo>();
  const auto cheap = PutOnSale(shop, "gift01", 0), dear = PutOnSale(shop, "gift02", 1),
             withdrawn = PutOnSale(shop, "gift03", 2);
  // One gift stays at its lowest price and this one goes to its highest, so the two differ in
  // sales, rating and effect on the fans.
  dear->currentPrice = dear->Const()->maxSellPrice;
  withdrawn->saleState = GiftItemVal::SaleState::Suspend;
  int64_t announced = 0;
  TycoonStateAD::OnHouseGetCoinRaised.AddListener(career.Get(), [&](Ref<HouseVal>, int coins) { announced += coins; });
  const int64_t coins = career->coin.Value(), fans = career->Fan();

  for (int action = 0; action < 300; ++action) Act(house);
  EXPECT_GT(cheap->saleCountToday, 2 * dear->saleCountToday);
  EXPECT_EQ(withdrawn->saleCountToday, 0);
  EXPECT_EQ(cheap->GetDayRate(), 1);
  EXPECT_EQ(dear->GetDayRate(), -1);
  // Each cheap sale wins 20 fans and each dear one loses 20: 100 cheap and 40 dear sales would
  // give 1200.
  EXPECT_EQ(career->Fan() - fans, 20 * (cheap->saleCountToday - dear->saleCountToday));
  // What is announced is more than the shops' own revenue, and it is this larger sum that has to
  // reach the wallet and the season's total.
  EXPECT_GT(announced, SharedControlSB::GetTotalGiftshopRevenue());
  EXPECT_EQ(career->coin.Value() - coins, announced);
  EXPECT_EQ(career->league->seasonTotalRevenue, announced);
}

TEST_F(HousesTest, TheBooksKeepAWeekOfDaysAndCountTheMonthWithoutTheBonus) {
  HouseGiftShopInfo shop;
  const Ref<GiftItemVal> gift = PutOnSale(shop, "gift01", 0);
  for (int day = 1; day <= 9; ++day) {
    gift->currentPrice = 10 * day;
    // One sale rated up and one rated down cancel out, so the rate of the day is 0.
    shop.BuyItem(0, 1, 1.5f);
    shop.BuyItem(0, -1, 1.5f);
    EXPECT_EQ(shop.GetDayRate(), 0);
    shop.DayEnd();
  }
  shop.MonthEnd();
  // Only the last seven of nine days remain. Day 3 sells two gifts at 30 with the factor 1.5,
  // which makes 90; day 9 makes 270 in the same way.
  EXPECT_THAT(shop.revenueOfDay, testing::ElementsAre(90, 120, 150, 180, 210, 240, 270));
  // The prices of the nine days add up to 450. Two sales a day with the factor make 1350 in all,
  // while the month counts 900 without it.
  EXPECT_EQ(shop.totalRevenue, 1350);
  EXPECT_EQ(shop.RecentRevenueOfMonth(), 900);
  EXPECT_EQ(gift->saleCountYesterday, 2);
}

TEST_F(HousesTest, VisitorsGoToStockedStandsAndBuyOnlyWhenTheyStay) {
  HouseGiftShopInfo::currentHouse = MakeRef<HouseGiftShopInfo>();
  Scenes::Load("BareRoom");
  TimeTickControl::Instance = nullptr;
  // The same index as the stand on which the gift is put below.
  const Handle<FieldActionPoint> stand = MarkerGiftStand::Instance()->points.at(1);
  PeopleEntityControl visitor;
  visitor.people = MakeRef<People>(People::kPasserBy, 0);
  const auto choose = [&] {
    return FieldActionPointManager::Instance()->GetAvailableRandomActionUID(visitor.people, false);
  };
  // With nothing on sale there is no point to go to, and the answer is 0.
  EXPECT_EQ(choose(), 0);
  const Ref<GiftItemVal> gift = PutOnSale(*HouseGiftShopInfo::currentHouse, "gift01", 1);
  EXPECT_EQ(choose(), stand->uid);

  const auto browse = [&](float seconds) {
    for (int visits = 0; visits < 8; ++visits) {
      stand->StartAction(&visitor);
      test::RunSeconds(seconds);
      stand->EndAction(&visitor);
    }
  };
  // Eight visits of 1.5 seconds sell nothing, but visits of 2.1 seconds do. Not every long visit
  // has to end in a sale, so half of them are enough.
  browse(1.5f);
  EXPECT_EQ(gift->saleCountToday, 0);
  browse(2.1f);
  EXPECT_GE(gift->saleCountToday, 4);
}

TEST_F(HousesTest, MachineModelsAndTheirActionPointsFollowTheLayout) {
  // Gives the machine two models with different names, so that the name of the node shows which
  // one was built.
  const_cast<TrainingMachine*>(TrainingMachine::dict.at("machine01"))->playablePrefab = {
      Templates::Get("Fixture/tee"), Templates::Get("Fixture/cage")};
  const Ref<HouseVal> centre = Build("hTraining01");
  Visit(centre);
  Scenes::Load("BareRoom");
  TrainingMachManager& room = *TrainingMachManager::Instance;
  room.BuildNewMachine(0, "machine01", 0);
  room.BuildNewMachine(1, "machine01", 0);
  const Handle<Node> first = room.GetMachineObj(0);
  // Kept as a number, since the node that carries this action point is about to be replaced.
  const int oldPoint = room.GetMachineObj(1)->GetComponent<FieldActionPoint>()->uid;
  EXPECT_TRUE(FieldActionPointManager::Instance()->GetFieldActionPoint(oldPoint));

  // The last argument picks the second model. Only slot 1 may change: its old action point has to
  // go, while slot 0 keeps the very same node.
  room.BuildNewMachine(1, "machine01", 1);
  EXPECT_TRUE(first && room.GetMachineObj(0) == first);
  EXPECT_THAT(room.GetMachineObj(1)->Name(), testing::StartsWith("cage"));
  EXPECT_FALSE(FieldActionPointManager::Instance()->GetFieldActionPoint(oldPoint));

  room.RemoveMachine(0);
  EXPECT_FALSE(room.GetMachineObj(0));
  // The marker of a place shows only while no machine stands there.
  EXPECT_TRUE(room.machinePlace[0]->IsActive());
  EXPECT_FALSE(room.machinePlace[1]->IsActive());
  // Removing a machine leaves an empty name in its slot, so the machine behind it keeps its index.
  EXPECT_THAT(centre->contentsData.As<HouseTrainingInfo>()->machines, testing::ElementsAre("", "machine01"));
}

TEST_F(HousesTest, HarderTrainingMakesRestLessAttractive) {
  // Fixed weights make the results below independent of the game's own table.
  const_cast<PrefAdoptor&>(*PrefAdoptor::Instance).houseEffectWeightBase = {10, 4, 1, 1, 1};
  House spa;
  spa.effectOption = {{EffectType::RecoveryCnd, 10}, {EffectType::UpPowExp, 1}};
  player->statWeight->pow = 50;
  // Each step of training intensity takes 80 off the weight of this house, which offers mostly
  // rest.
  for (const auto& [intensity, weight] : {std::pair(0, 192), {1, 112}, {2, 32}}) {
    career->trainingHardMode = intensity;
    EXPECT_EQ(SharedControlSB::Instance->GetHouseWeight(&spa, player), weight);
  }
}

TEST_F(HousesTest, AJobPaysAfterAWeekAndLetsRetiringWorkersGo) {
  const Ref<HouseVal> stand = Build("hBurger01");
  // Without workers the job can't start.
  EXPECT_FALSE(stand->ArbeitStart());
  const PlayerList& roster = career->MyTeam()->allPlayer;
  for (int index = 0; index < 3; ++index) stand->arbeitPlayer.AddPlayer(roster.at(index));
  // Two of the three are already past their retirement when the job begins.
  roster[0]->stats->retireTick = roster[1]->stats->retireTick = 0;
  ASSERT_TRUE(stand->ArbeitStart());
  const int end = TimeTick::Tick() + PrefTycoon::Instance->tickPerWeek;
  const int64_t coins = career->coin.Value();

  // 159 ticks remain: a day of 144 and 15 more of ten minutes each, shown as 1 day and 2:30 hours.
  TimeTick::SetTick(end - 144 - 15);
  EXPECT_EQ(stand->arbeitPlayer.GetRemainTimeToString(), "1d 02:30");
  // One tick before the end there is no pay yet.
  TimeTick::SetTick(end - 1);
  EXPECT_FALSE(stand->ArbeitGet());
  TimeTick::SetTick(end);
  EXPECT_TRUE(stand->ArbeitGet());
  // The pay is handed out once, so a second request fails.
  EXPECT_FALSE(stand->ArbeitGet());
  // All three are paid, the two retiring ones included, and the fan bonus is added to each salary.
  EXPECT_EQ(career->coin.Value() - coins, 3 * (stand->Const()->arbeitOption.salary._cost + career->GetFanBonus()));
  // Only the worker who is not retiring stays for the next job.
  ASSERT_EQ(stand->arbeitPlayer.playerList().size(), 1u);
  EXPECT_TRUE(stand->arbeitPlayer.playerList()[0] == roster[2]);
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
