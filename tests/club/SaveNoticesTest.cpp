/*
 * Checks what the player is told about his save and his clock, and that a save which failed is
 * still written later. The tests act on the running GameCoreState and read back either its notice,
 * which is emptied by taking it, or the file on disk. A disk that refuses writes is swapped in and
 * out to make saving fail.
 */
#include "club/career/UserData.h"
#include "engine/base/clock/WallClock.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "tests/club/CareerFixture.h"
#include "tests/support/TestNodes.h"

namespace drive::Career {
namespace {

class SaveNoticesTest : public CareerFixture {
 protected:
  static GameCoreState& State() { return *GameCoreState::Instance; }
  static Disk::Path File() { return UserFolders::DataFile(State().SaveName() + ".bytes"); }
  // Reads the file and not the game in memory; -1 stands for a file that cannot be read.
  static int64_t SavedCoins() {
    const Ref<UserData> saved = FileManager::ReadFileBodyFromPath<UserData>(File().string());
    return saved ? saved->coin.Value() : -1;
  }

  // Disk::Replace receives its address, so a test has to put the usual disk back with nullptr
  // before the fixture goes.
  FullDisk fullDisk;
};

TEST_F(SaveNoticesTest, APathOrANameWithTagsIsShownAsItStands) {
  const std::string folder = "<sprite=\"points\" name=nowhere><size=400%>saves<br>";
  UserFolders::SetHome(UserFolders::Data() / folder);
  // Three bytes are no valid save, so loading fails and the notice names the path with the tags in
  // it.
  ASSERT_TRUE(Disk::Current().Write(File(), Bytes{1, 2, 3}));
  State().LoadUserData();
  const std::string notice = State().TakeLoadNotice();
  EXPECT_THAT(StripMarkup(notice), testing::HasSubstr(folder));
  for (const TextSpan& span : ParseMarkup(notice)) {
    EXPECT_EQ(span.sprite, "");
    EXPECT_EQ(span.size.scale, 1);
  }

  const Handle<Label> label = test::SpawnOnCanvas("use: Kit/text")->GetComponentInChildren<Label>();
  // A label that ignores markup would pass the next check without proving anything.
  ASSERT_TRUE(label->IsRich());
  label->SetLiteralText(folder);
  EXPECT_EQ(label->PlainText(), folder);
}

TEST_F(SaveNoticesTest, AClockPutBackBeforeTheLastDayPlayedIsToldAndCountsNoDay) {
  GameCoreState::CheckRealNewDay();
  // Empties the notice, so that the later text can come only from the clock.
  State().TakeLoadNotice();
  const int days = Flag::Instance->GetFlag("attCount");
  const DateTime today = WallClock::Now();

  WallClock::Set(today + TimeSpan::FromDays(-3));
  GameCoreState::CheckRealNewDay();
  EXPECT_EQ(Flag::Instance->GetFlag("attCount"), days);
  // The first ten characters are the date of the last day played.
  EXPECT_THAT(State().TakeLoadNotice(), testing::HasSubstr(today.ToString().substr(0, 10)));
  EXPECT_EQ(State().TakeLoadNotice(), "");

  WallClock::Set(today + TimeSpan::FromDays(1));
  GameCoreState::CheckRealNewDay();
  EXPECT_EQ(Flag::Instance->GetFlag("attCount"), days + 1);
  EXPECT_EQ(State().TakeLoadNotice(), "");
}

// A reward's save that failed must not wait for the next game hour, which may never come before the player quits.
TEST_F(SaveNoticesTest, AFailedSaveIsWrittenOnceTheDiskTakesItAndAtQuit) {
  // Puts a good save on the disk first, so the failed one has something to leave intact.
  State().SaveUserData();
  Disk::Replace(&fullDisk);
  Saved().coin.SetValue(1234);
  State().SaveUserData();
  Disk::Replace(nullptr);
  EXPECT_NE(SavedCoins(), 1234);
  test::Play("wait 6");
  EXPECT_EQ(SavedCoins(), 1234);
  EXPECT_FALSE(GameCoreState::isModified);

  Disk::Replace(&fullDisk);
  Saved().coin.SetValue(4321);
  State().SaveUserData();
  // The disk is still full during the wait, so the repeated attempt fails too and the earlier 1234
  // must survive it.
  test::Play("wait 6");
  Disk::Replace(nullptr);
  EXPECT_EQ(SavedCoins(), 1234);
  GameCoreState::SaveFailedAtQuit();
  EXPECT_EQ(SavedCoins(), 4321);
}

}  // namespace
}  // namespace drive::Career
