/*
 * Checks that a paid purchase is granted once, however the store misbehaves, by buying packs from
 * a local store whose faults are switched by script lines. The fixture gathers the answers given
 * to the buyer in order, while the gem count and the lines of the analytics log show what was
 * granted. A restart throws the purchase handler away and installs a new store, so a purchase
 * outlives it only through the ledger on disk. Order matters in the scripts: a fault has to be set
 * before the step it is meant to disturb.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "economy/store/InApp.h"
#include "economy/store/InAppState.h"
#include "economy/store/PurchaseHandler.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"
#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoreTest : public testing::Test {
 protected:
  void SetUp() override { test::Play("scene Economy\nwait 0.1"); }

  // Each call of the callback adds an entry, so an answer given twice shows as two entries and one
  // that never comes as none.
  void Buy(const std::string& id) {
    InApp::PurchaseInAppItem(id,
                             [this, id](bool success) { answers.push_back(id + (success ? " granted" : " failed")); });
  }
  // Buys a gem pack that is kept for good from a store that answers late, and twice, and restarts the store twice
  // before the answers come; the gems are marked once the purchase is confirmed.
  void BuyAPackThatIsAnsweredAfterTwoRestarts() {
    InAppState::Instance->products[0].productType = ProductType::NonConsumable;
    RestartStore();
    test::Play("service store late");
    Buy("gems01");
    test::Play("tap confirmPurchase\nmark\nservice store doubled");
    RestartStore();
    RestartStore();
  }
  // Keeps only what is on disk.
  static void RestartStore() {
    // The old handler goes before the new store is installed. A new one must stand behind Instance
    // by the end, because some tests restart twice in a row. The frames give pending purchases
    // time to be settled.
    PurchaseHandler::Instance->GetNode()->DestroyNow();
    Store::Install(Store::MakeLocal());
    ModelOnSceneBase::OnLoad();
    test::RunFrames(5);
  }
  static int LoggedTransactions() {
    // A log that does not exist yet reads as empty and counts as 0.
    std::ifstream log(UserFolders::DataFile("analytics.log"));
    return std::count(std::istreambuf_iterator<char>(log), {}, '\n');
  }

  std::vector<std::string> answers;
};

TEST_F(StoreTest, EveryProductHasAPrice) {
  for (const InAppPack& pack : InAppState::Instance->products)
    EXPECT_NE(InApp::GetPriceByKey(pack.id), "$-") << pack.id;
  // An index out of range gives the text for a missing price, which is what the loop above rules
  // out for the real products.
  EXPECT_EQ(InApp::GetPriceByIndex(-1), "$-");
}

TEST_F(StoreTest, DoubledAndLateAnswersGrantOnce) {
  for (const std::string fault : {"ok", "doubled", "late"}) {
    answers.clear();
    test::Play("service store " + fault);
    Buy("gems01");
    // The long wait lets a late or second answer arrive before the next purchase starts.
    test::Play("tap confirmPurchase\nwait 21");
    Buy("gems01");
    test::Play("back\nwait 21");
    EXPECT_THAT(answers, ElementsAre("gems01 granted", "gems01 failed")) << fault;
  }
  // The log is not cleared between rounds, unlike the answers: one grant for each of the three
  // faults makes 3, and a doubled grant would make it 4.
  EXPECT_EQ(LoggedTransactions(), 3);
}

TEST_F(StoreTest, AFailingStoreGrantsNothing) {
  Buy("unknown");
  Buy("gems01");
  test::Play("service store fail\ntap confirmPurchase\nwait 0.1");
  // Restarted while the store still fails, it has no prices, and the next purchase fails without
  // any tap.
  RestartStore();
  EXPECT_EQ(InApp::GetPriceByIndex(0), "$-");
  Buy("gems02");
  EXPECT_THAT(answers, ElementsAre("unknown failed", "gems01 failed", "gems02 failed"));
  EXPECT_EQ(LoggedTransactions(), 0);
}

TEST_F(StoreTest, ASecondPurchaseFailsWhileOneWaits) {
  Buy("gems01");
  // Refused at once, so its answer comes before that of gems01, which still waits for the
  // confirming tap.
  Buy("gems04");
  test::Play("tap confirmPurchase\nwait 0.1");
  EXPECT_THAT(answers, ElementsAre("gems04 failed", "gems01 granted"));
}

// For a product that no screen grants by itself, and without a career that notes the grants.
TEST_F(StoreTest, APaidPurchaseWaitsForItsOwnProductAcrossRestarts) {
  // Both statics outlive this test, so they are put back at the end. The checks in between are
  // EXPECT, which carry on after a failure, so the restoring lines are still reached.
  const auto shopGrant = std::exchange(PurchaseHandler::unclaimedGrant, nullptr);
  PurchaseLedger* const career = std::exchange(PurchaseHandler::ledger, nullptr);
  BuyAPackThatIsAnsweredAfterTwoRestarts();
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(InApp::CheckBuyNonCons());

  Buy("gems02");
  test::Play("tap cancelPurchase\nwait 0.1");
  // No tap follows: the pack that was paid for before the restarts is handed over now. The
  // cancelled gems02 must not have used up that payment.
  Buy("gems01");
  EXPECT_TRUE(InApp::CheckBuyItem("gems01"));
  RestartStore();
  EXPECT_TRUE(InApp::CheckBuyNonCons());
  // The pack is owned for good, even after a restart, so buying it again fails and adds no line to
  // the log.
  Buy("gems01");
  test::RunFrames(5);
  EXPECT_THAT(answers, ElementsAre("gems02 failed", "gems01 granted", "gems01 failed"));
  EXPECT_EQ(LoggedTransactions(), 1);
  PurchaseHandler::unclaimedGrant = shopGrant;
  PurchaseHandler::ledger = career;
}

TEST_F(StoreTest, APaidPurchaseThatNobodyWaitsForIsGrantedOnceAtTheNextStart) {
  BuyAPackThatIsAnsweredAfterTwoRestarts();
  // The mark was set before the restarts, so these 50 gems were granted during them, with no buyer
  // waiting for an answer.
  test::Play("expect-change gems = 50");
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_TRUE(InApp::CheckBuyNonCons());
  Buy("gems01");
  test::RunFrames(5);
  EXPECT_THAT(answers, ElementsAre("gems01 failed"));
  EXPECT_EQ(LoggedTransactions(), 1);
}

TEST_F(StoreTest, ADamagedLineOfTheLedgerCostsThatLineOnlyAndNoIdComesBack) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // restart reads it.
  std::ofstream(UserFolders::DataFile("store.txt")) << "co\\unt=9\npending.local-7-1=gems01\nbad line\nend\n";
  test::Play("mark");
  RestartStore();
  test::Play("expect-change gems = 50");
  Buy("gems01");
  test::Play("tap confirmPurchase\nwait 0.1");
  Buy("gems01");
  test::Play("tap confirmPurchase\nwait 0.1");
  EXPECT_THAT(answers, ElementsAre("gems01 granted", "gems01 granted"));
  std::ifstream log(UserFolders::DataFile("analytics.log"));
  std::vector<std::string> ids;
  for (std::string line; std::getline(log, line);) ids.push_back(line.substr(line.find("id=") + 3));
  ASSERT_EQ(ids.size(), 3);
  // Numbering goes on from the 7 in the pending id, giving 8 and then 9; the 9 in the damaged
  // first line is not taken as the count.
  EXPECT_TRUE(ids[1].starts_with("local-8-")) << ids[1];
  EXPECT_TRUE(ids[2].starts_with("local-9-")) << ids[2];
  EXPECT_NE(ids[1].substr(8), ids[2].substr(8));
}

TEST_F(StoreTest, AFloodOfPendingPurchasesIsGrantedWithOneSave) {
  constexpr int kPending = 400;
  // Counts writes by bare file name and still passes them on, so the game saves as usual.
  struct CountingDisk : Disk {
    bool Write(const Path& file, ByteView bytes) override {
      ++writes[file.filename().string()];
      return Disk::Write(file, bytes);
    }
    std::map<std::string, int> writes;
  } disk;
  {
    std::ofstream ledger(UserFolders::DataFile("store.txt"));
    for (int i = 1; i <= kPending; ++i) ledger << "pending.local-" << i << "-x=gems01\n";
  }
  test::Play("mark");
  // Swapped in after the mark and out right after the restart, so only the restart is counted and
  // the game never keeps a pointer to the local disk.
  Disk::Replace(&disk);
  RestartStore();
  Disk::Replace(nullptr);
  test::Play("expect-change gems = " + std::to_string(kPending * 50));
  // A name that was never written would read as 0 here, so a missing save fails the check as well
  // as a save for each grant.
  EXPECT_EQ(disk.writes["userData_copy.bytes"], 1);
  std::ifstream ledger(UserFolders::DataFile("store.txt"));
  const std::string left(std::istreambuf_iterator<char>(ledger), {});
  EXPECT_EQ(left.find("pending."), std::string::npos) << left;
}

TEST_F(StoreTest, ALedgerThatCannotBeReadIsNeverWrittenOverAndItsPurchaseIsGrantedOnceItReads) {
  const std::filesystem::path file = UserFolders::DataFile("store.txt");
  const std::string ledger = "count=7\npending.local-7-1=gems01\nend\n";
  std::ofstream(file) << ledger;
  test::Play("mark\ndisk unreadable store");
  RestartStore();
  Buy("gems02");
  test::Play("tap confirmPurchase\nwait 0.1\nexpect-change gems = 0");
  EXPECT_THAT(answers, ElementsAre("gems02 failed"));
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  EXPECT_EQ(text.str(), ledger);

  test::Play("disk ok");
  RestartStore();
  test::Play("expect-change gems = 50");
  // The mark is still the one from the start, so a second grant would show as 100.
  RestartStore();
  test::Play("expect-change gems = 50");
  EXPECT_EQ(LoggedTransactions(), 1);
}

}  // namespace
}  // namespace VellPackage
