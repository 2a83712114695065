/*
 * Checks paying, rewards, cost texts and missions against a small purse held in memory. The purse
 * implements the interfaces through which the wallet, the flags and the missions reach the
 * player's data, so a test can read the balances directly after each call. Rewards find their
 * wallet and flags through the shared instances, which therefore have to be set first. The text
 * and mission tests boot the game before they use it.
 */
#include "economy/Wallet.h"

#include <gmock/gmock.h>

#include "core/flags/Flag.h"
#include "economy/CostText.h"
#include "economy/Mission.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

constexpr Cost Coins(int amount) { return {CostType::Point, amount}; }
constexpr Cost Gems(int amount) { return {CostType::CashPoint, amount}; }

struct Purse : Object, IWallet, IFlag, IMission {
  ObservableLong& Point() override { return coins; }
  ObservableLong& CashPoint() override { return gems; }
  std::vector<FlagEntity>& FlagArray() override { return flags; }
  Ref<OrderedMap<int, int>>& MissionDict() override { return missions; }

  ObservableLong coins{100}, gems{5};
  std::vector<FlagEntity> flags;
  // Null at first; the mission test reads it only after Mission::Init and the first steps.
  Ref<OrderedMap<int, int>> missions;
};

// Amounts of one currency are added up before they are compared, so 60 and 60 coins are too much
// for 100 although each alone would fit. When both currencies fall short, CashPoint is the one
// reported. An ad cannot be paid from the purse: the payment fails although nothing is reported as
// lacking.
TEST(WalletTest, PaysAllOrNothing) {
  const struct {
    std::vector<Cost> price;
    bool paid;
    CostType lacking;
    int coins, gems;
  } cases[] = {
      {{Coins(100), Gems(5)}, true, CostType::Free, 0, 0},
      {{Coins(101), Gems(1)}, false, CostType::Point, 100, 5},
      {{Coins(60), Coins(60)}, false, CostType::Point, 100, 5},
      {{Coins(101), Gems(6)}, false, CostType::CashPoint, 100, 5},
      {{Cost::Free, Cost::None}, true, CostType::Free, 100, 5},
      {{Coins(1), Cost::RewardAd}, false, CostType::Free, 100, 5},
  };
  for (const auto& [price, paid, lacking, coins, gems] : cases) {
    Purse purse;
    Wallet wallet(&purse);
    EXPECT_EQ(wallet.GetLackCostType(price), lacking);
    EXPECT_EQ(wallet.ConsumeCredit(price), paid);
    EXPECT_EQ(purse.coins.Value(), coins);
    EXPECT_EQ(purse.gems.Value(), gems);
  }
  // Without a purse even a free price is refused.
  EXPECT_FALSE(Wallet().ConsumeCredit({Cost::Free}));
}

TEST(WalletTest, APenaltyCanLeaveADebt) {
  Purse purse;
  Wallet::Instance = MakeRef<Wallet>(&purse);
  Flag::Instance = MakeRef<Flag>(&purse);
  const Reward reward(Coins(300), Gems(1), Cost::Free, "won", "");
  reward.AddToUser();
  EXPECT_EQ(Flag::Instance->GetFlag("won"), 1);
  reward.SubFromUser();
  reward.SubFromUser();
  // 100 + 300 - 300 - 300 = -200: taking a reward back does not stop at zero.
  EXPECT_EQ(purse.coins.Value(), -200);
  EXPECT_TRUE(purse.flags.empty());
  // The gems went from 5 to 6 and then down to 4, and the debt in coins does not block paying with
  // them.
  EXPECT_TRUE(Wallet::Instance->ConsumeCredit({Gems(4)}));
}

TEST(CostTest, ScalesInSinglePrecision) {
  EXPECT_EQ(Coins(10) * 0.33f, Coins(3));
  // 16777217 has no exact float, so even a factor of 1 turns it into 16777216.
  EXPECT_EQ(Coins((1 << 24) + 1) * 1, Coins(1 << 24));
}

TEST(CostTest, BecomesText) {
  test::BootGame();
  const Reward reward(Coins(1500), Cost::Free, Gems(2), "", "");
  // The free part in the middle leaves no gap or extra comma.
  EXPECT_EQ(reward.ToString(0), "Coins 1,500, Gems 2");
  EXPECT_EQ(reward.ToString(1, true, true), "<sprite=\"points\" name=coins>1.5K\n<sprite=\"points\" name=bucks>2");
  // The name brings its own trailing space, and the amount has no thousands separator here.
  EXPECT_EQ(Coins(1500).ToStringFormat("{0}+ {1}"), "Coins + 1500");

  const Handle<RichLabel> label = Node::Create("label")->AddComponent<RichLabel>();
  const CostText widget{Node::Create("icon")->AddComponent<Image>(), label};
  widget.SetCost(Gems(1200));
  EXPECT_TRUE(widget.typeImage->IsActiveAndEnabled());
  widget.SetCost({CostType::RealCash, 1});
  EXPECT_FALSE(widget.typeImage->IsActiveAndEnabled());
  // Real cash hid the icon but left the text of the 1200 gems standing.
  EXPECT_EQ(label->Text(), "1,200");
  CostTextMesh{label}.SetCost(Cost::RewardAd);
  EXPECT_EQ(label->Text(), "<sprite=\"points\" name=ad> Watch ad");
}

TEST(MissionTest, CompletesOnceUntilItIsReset) {
  DataFiles::AddText("Model/TestMission.yaml", "MissionEntity: [{id: wins, missionId: 7, completeStep: 3}]");
  test::BootGame();
  Purse purse;
  int completions = 0;
  Mission::Init(&purse);
  Mission::OnComplete.AddListener(&purse, [&](const MissionEntity*) { ++completions; });
  EXPECT_FALSE(Mission::IncreaseStep("unknown", 9));
  EXPECT_FALSE(Mission::IncreaseStep("wins", 2));
  EXPECT_TRUE(Mission::IncreaseStep("wins", 2));
  EXPECT_FALSE(Mission::IncreaseStep("wins", 2));
  // 2 + 2 = 4 passes the 3 steps needed and is kept as it is; the third call changes nothing,
  // because the mission is already complete.
  EXPECT_EQ(purse.missions->at(7), 4);
  Mission::ResetStep("wins");
  EXPECT_TRUE(Mission::IncreaseStep("wins", 3));
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace VellPackage
