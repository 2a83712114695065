/*
 * Saves and loads careers through GameCoreState, then looks at the career in memory, the files in
 * the user folder and what the player is told by notice or toast. A load takes the career of the
 * slot selected last, and SaveSlotData keeps an index of the slots beside the careers. The tests
 * disturb this path by swapping the disk, lowering a system limit or writing damaged bytes over a
 * file, and then load or call Init() again as a new start would. The order of selecting, saving,
 * spoiling and loading therefore matters in nearly all of them.
 */
#include <sys/resource.h>

#include "club/career/saves/CareerCheck.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/tables/Const.h"
#include "club/tables/Team.h"
#include "core/save/FileManager.h"
#include "economy/store/PurchaseHandler.h"
#include "engine/base/Strings.h"
#include "engine/base/clock/WallClock.h"
#include "engine/reflect/Cloner.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"
#include "people/PrefAdoptor.h"
#include "people/crowd/People.h"
#include "tests/club/CareerFixture.h"
#include "tests/drive/career/Spoils.h"
#include "tests/support/TestNodes.h"
#include "town/PrefTycoon.h"
#include "town/SharedControl.h"
#include "ui/toast/ToasterMessage.h"

namespace drive::Career {
namespace {

class SavingTest : public CareerFixture {
 protected:
  static GameCoreState& State() { return *GameCoreState::Instance; }
  // The slot is set first because the load that follows picks the career by lastSelected. There is
  // no explicit save here, so a test that wants to come back to a change saves it before
  // switching.
  static void SelectSlot(int slot) {
    SaveSlotData::Instance->lastSelected = slot;
    State().LoadUserData();
  }
  static int FlagOf(const std::string& name) { return Flag::Instance->GetFlag(name); }
  // The suffix goes between the save's name and the extension, which is how the files beside a
  // career are named: _backup, _copy, _unreadable1 and so on.
  static Disk::Path File(const std::string& suffix = "") {
    return UserFolders::DataFile(State().SaveName() + suffix + ".bytes");
  }
  // An absent file gives the same empty bytes as an empty file, so a comparison says something
  // about the file when the expected bytes are not empty.
  static Bytes Contents(const std::string& suffix = "") { return Disk::Current().Read(File(suffix)).value_or(Bytes()); }
  // Counts the toasts of a toaster put on the screen.
  static std::function<int()> CountToasts() {
    // The lambda keeps the toaster and adds up both anchors when it is called, so a toast counts
    // under whichever of the two it hangs.
    const auto toaster = test::SpawnOnCanvas("use: Kit/toaster")->GetComponentInChildren<ToasterMessage>();
    return [toaster] { return toaster->storeAnchor->ChildCount() + toaster->displayAnchor->ChildCount(); };
  }
};

TEST_F(SavingTest, SlotsAreSeparateCareersAndTheLastOneComesBack) {
  // Read before the coins change, as the measure of what a new career in another slot must start
  // with.
  const int64_t startingCoins = Saved().coin.Value();
  Saved().coin.SetValue(11);
  SettleNextGame(1, 0);
  const int64_t firstCoins = Saved().coin.Value();

  // Slot 2 has no career yet, so the load begins one: its team number is that of the slot, and its
  // coins are the starting ones and not those that slot 0 just earned.
  SelectSlot(2);
  EXPECT_EQ(Saved().teamNum, 2);
  EXPECT_EQ(Saved().coin.Value(), startingCoins);
  MyTeam().shortName = "ACE";
  RunToNextDay();

  // Init() runs again as at a start. The slot selected last is still 2, so its career must come
  // back from disk, with the short name both in the career and in the index.
  State().Init();
  EXPECT_EQ(Saved().GetTeamShortName(), "ACE");
  EXPECT_EQ(SaveSlotData::Instance->GetTeamShortName(2), "ACE");
  EXPECT_EQ(SaveSlotData::Instance->slot[2].teamActiveDays, 2);
  // The win was settled in slot 0 and is still counted while slot 2 is selected, so this total
  // spans the slots.
  EXPECT_EQ(SaveSlotData::Instance->totalWinCount, 1);
  SelectSlot(0);
  EXPECT_EQ(Saved().coin.Value(), firstCoins);
}

// A purchase that one slot's career saved is no purchase saved for a new career in another slot.
TEST_F(SavingTest, ASavedPurchaseBelongsToItsSlotsCareer) {
  PurchaseHandler::ledger->AddGranted("t1");
  State().SaveUserData();
  ASSERT_TRUE(PurchaseHandler::ledger->IsSaved("t1"));
  SelectSlot(2);
  EXPECT_FALSE(PurchaseHandler::ledger->IsSaved("t1"));
  // The answer was false a moment ago in slot 2, so the true has to come back with the load of
  // slot 0's career.
  SelectSlot(0);
  EXPECT_TRUE(PurchaseHandler::ledger->IsSaved("t1"));
}

TEST_F(SavingTest, ASlotShowsTheEmblemOfTheClubThatItsCareerChose) {
  SelectSlot(2);
  // The number differs from the slot's own, so a 5 in the index below can come from nothing but
  // the career. Slot 1, where no career was begun, answers with its own number, 1.
  Saved().teamNum = 5;
  RunToNextDay();

  State().Init();
  EXPECT_EQ(SaveSlotData::Instance->GetTeamNum(2), 5);
  EXPECT_EQ(SaveSlotData::Instance->GetTeamNum(1), 1);
}

TEST_F(SavingTest, ASecondInitHandsOutNoUidAgain) {
  // Both counters are noted before the second Init(). Were they wound back by it, the next uid
  // could equal that of a living player or house, and lookups by uid would mix the two up.
  const int lastPlayer = Character::lastUID, lastHouse = HouseVal::lastUID;
  Saved().Init();
  EXPECT_GT(Character::MakeUID(), lastPlayer);
  EXPECT_GT(HouseVal::MakeUID(), lastHouse);
}

TEST_F(SavingTest, TheShopsSaveIsSixTicksBehind) {
  TimeTick::SetTick(100);
  // The save is stamped six ticks back while the running clock stays at 100, so it is the load
  // that shows 100 - 6 = 94.
  State().SaveUserDataWithPrevTick();
  EXPECT_EQ(TimeTick::Tick(), 100);
  State().LoadUserData();
  EXPECT_EQ(TimeTick::Tick(), 94);
}

TEST_F(SavingTest, AFailedSaveIsRetriedAndToldOnce) {
  FullDisk fullDisk;
  const auto toasts = CountToasts();

  Disk::Replace(&fullDisk);
  GameCoreState::isModified = true;
  // Six ticks are enough for a retry, as the step after the disk's return relies on, so 18 leave
  // room for several failed ones. The flag must stay up through them, or the change would never be
  // written, and the toasts must not pile up.
  test::Play("run-ticks 18");
  EXPECT_TRUE(GameCoreState::isModified);
  EXPECT_EQ(toasts(), 1);

  Disk::Replace(nullptr);
  test::Play("run-ticks 6");
  EXPECT_FALSE(GameCoreState::isModified);

  // A save has succeeded in between, so this failure is a new one and is told again, which makes
  // two toasts in all.
  Disk::Replace(&fullDisk);
  State().SaveUserData();
  // The ordinary disk returns before the test ends, because fullDisk is a local object and must
  // not be used after its scope.
  Disk::Replace(nullptr);
  EXPECT_EQ(toasts(), 2);
}

// A limit of file size below a save fails the write as a full disk does, where the signal would end the game.
TEST_F(SavingTest, ASaveBeyondTheLimitOfFileSizeFailsAsOnAFullDisk) {
  const auto toasts = CountToasts();
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit before = limit;
  // Just the soft limit goes down. The hard one stays, so the process may raise the soft limit
  // again without special rights.
  limit.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  State().SaveUserData();
  // The limit holds for the whole process, so it is lifted right after the one save that it is
  // meant for and before any result is checked.
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_TRUE(GameCoreState::isModified);
  EXPECT_EQ(toasts(), 1);
  // With the old limit back, the same career saves, which shows that the failed write left nothing
  // behind that blocks the next.
  State().SaveUserData();
  EXPECT_FALSE(GameCoreState::isModified);
}

TEST_F(SavingTest, EveryKindOfSpoiledCareerIsJudgedWithItsFault) {
  for (const GraphSpoil& spoil : GraphSpoils()) {
    // An entry that is not accepted although it names no fault has nothing here to compare the
    // judged fault with, so it is passed over. The refused ones among them still go through a real
    // load in the test of careers set aside.
    if (spoil.fault == CareerFault::None && spoil.outcome != SaveVerdict::Accepted) continue;
    const CareerVerdict judged = Judge(*SpoiledCareer(spoil), "");
    EXPECT_EQ(judged.verdict, spoil.outcome) << spoil.name;
    EXPECT_EQ(judged.fault, spoil.fault) << spoil.name << ": " << judged.reason;
  }
  // The second argument names a member that the reader did not know. The career itself is
  // untouched, so the verdict's fault and its reason must come from that name alone; the calls
  // above pass an empty one.
  const CareerVerdict newer = Judge(Saved(), "UserData.fromLater");
  EXPECT_EQ(newer.fault, CareerFault::UnknownMember);
  EXPECT_THAT(newer.reason, testing::HasSubstr("UserData.fromLater"));
}

// The members that the rules index, size or loop by, at 0, -1, the ends of their type and of what the tables allow.
TEST_F(SavingTest, EveryMemberThatTheRulesIndexIsJudgedAtTheEndsOfItsRange) {
  const int largestTown = LargestTownGrowth();
  // With this entry the list of people cannot be empty, so People.charUID has an object to be set
  // on.
  Saved().peoples->push_back(MakeRef<People>(People::kPasserBy, 0));
  // Left, right and forward share one budget, the largest town. If that were 20 with right 3 and
  // forward 4, a left of 13 would be accepted and 14 refused.
  const FieldSize& size = Saved().field->fieldSize;
  // The training mode is an index into this list, so modes - 1 is the last value that plays and
  // modes itself is one past the end.
  const int modes = static_cast<int>(PrefAdoptor::Instance->actRequireMinCond.size());
  const Ref<Player> hitter = MyTeam().hitterDic.begin()->second;
  // The number of first names depends on the gender, so it is taken from the first player, whereas
  // the last names have one count for everybody.
  const int firstNames = Character::FirstNameCount(MyTeam().allPlayer.at(0)->appearance->genderType);
  const int lastNames = Character::LastNameCount();
  // A face already in the career is accepted as it stands but refused inside markup, so containing
  // a known name is not enough. An empty face is accepted too.
  const std::string face = Saved().MyTeam()->allPlayer.at(0)->appearance->face;
  // The words min and max are handed to SetMember as they are, so the table needs no knowledge of
  // each member's type.
  const std::string ends[] = {"min", "max", "-1"};
  // The values lie on both sides of each limit, and plays tells whether Judge must accept the
  // career or refuse it.
  const struct {
    std::string member, value;
    bool plays;
  } cases[] = {
      {"FieldSB.fieldSize.left", std::to_string(largestTown - size.right - size.forward), true},
      {"FieldSB.fieldSize.left", std::to_string(largestTown - size.right - size.forward + 1), false},
      {"FieldSB.fieldSize.forward", std::to_string(largestTown - size.left - size.right + 1), false},
      {"HouseVal.pos.y", "0", true},
      {"HouseVal.pos.y", std::to_string(largestTown), true},
      {"HouseVal.pos.y", std::to_string(largestTown + 1), false},
      {"HouseVal.pos.x", std::to_string(-largestTown), true},
      {"HouseVal.pos.x", std::to_string(-largestTown - 1), false},
      {"HouseVal.pos.x", std::to_string(largestTown + 1), false},
      {"People.charUID", "0", true},
      {"People.charUID", std::to_string(People::kFormerPlayer), true},
      {"People.charUID", std::to_string(People::kFormerPlayer - 1), false},
      {"People.charUID", std::to_string(MyTeam().allPlayer.at(0)->uid), true},
      {"UserData.trainingHardMode", "0", true},
      {"UserData.trainingHardMode", std::to_string(modes - 1), true},
      {"UserData.trainingHardMode", std::to_string(modes), false},
      {"Player.nameCode1", "0", true},
      {"Player.nameCode1", std::to_string(firstNames - 1), true},
      {"Player.nameCode1", std::to_string(firstNames), false},
      {"Player.nameCode2", std::to_string(lastNames - 1), true},
      {"Player.nameCode2", std::to_string(lastNames), false},
      {"TeamVal.hitterDic.key", std::to_string(hitter->uid), true},
      {"TeamVal.hitterDic.key", "0", false},
      {"Appearance.face", face, true},
      {"Appearance.face", "", true},
      {"Appearance.face", "huge", false},
      {"Appearance.face", "<b>" + face + "</b>", false},
      {"Appearance.face", "face99", false},
  };
  // Each value goes into a fresh clone, so no case sees what an earlier one changed and the
  // running career stays whole. The check on SetMember catches a misspelt member, which would
  // otherwise leave the clone unspoiled.
  const auto judge = [](const std::string& member, const std::string& value) {
    const Ref<UserData> copy = Clone(UserData::Instance);
    EXPECT_TRUE(SetMember(*copy, member, value)) << member;
    return Judge(*copy, "").verdict;
  };
  // The table names most members several times; the set brings each of them once to the second
  // loop.
  std::set<std::string> members;
  for (const auto& [member, value, plays] : cases) {
    EXPECT_EQ(judge(member, value), plays ? SaveVerdict::Accepted : SaveVerdict::Refused) << member << " " << value;
    members.insert(member);
  }
  for (const std::string& member : members) {
    // A face is text, so the ends of a number's range say nothing about it.
    if (member == "Appearance.face") continue;
    for (const std::string& end : ends) {
      // A recruit, and a column left of the middle.
      if ((member == "People.charUID" || member == "HouseVal.pos.x") && end == "-1") continue;
      EXPECT_EQ(judge(member, end), SaveVerdict::Refused) << member << " " << end;
    }
  }
}

TEST_F(SavingTest, ACareerThatCannotBePlayedIsSetAsideAndTheCopyOfTheLastStartPlays) {
  State().SaveUserData();
  // The load after the save leaves the good copy that the loop falls back on. Without it a refused
  // career would have nothing to return to, and the coins could not be compared.
  State().LoadUserData();
  const int64_t coins = Saved().coin.Value();
  int setAside = 0;
  for (const GraphSpoil& spoil : GraphSpoils()) {
    if (spoil.outcome != SaveVerdict::Refused) continue;
    const Bytes spoiled = SpoiledSave(spoil.name, 0);
    ASSERT_TRUE(Disk::Current().Write(File(), spoiled));
    // The career in memory is made to differ by one coin, so finding the old amount afterwards
    // proves that the load replaced it.
    Saved().coin.SetValue(coins + 1);
    State().LoadUserData();
    // The number rises by one for each spoiled save, which counts on their bytes being different,
    // since the same damaged bytes are not set aside twice.
    const std::string keptAs = "_unreadable" + std::to_string(++setAside);
    EXPECT_EQ(Saved().coin.Value(), coins) << spoil.name;
    EXPECT_THAT(State().TakeLoadNotice(), testing::HasSubstr(File(keptAs).string())) << spoil.name;
    EXPECT_EQ(Contents(keptAs), spoiled) << spoil.name;
    // The refused file has been moved out of the way, so the next save cannot destroy the bytes
    // that the player may want to recover.
    EXPECT_FALSE(Disk::Current().Exists(File())) << spoil.name;
  }
  // A normal save and load after all those refusals must bring no notice, so nothing of them
  // lingers.
  State().SaveUserData();
  State().LoadUserData();
  EXPECT_EQ(State().TakeLoadNotice(), "");
}

TEST_F(SavingTest, ACareerOfANewerVersionIsNeitherPlayedNorWrittenOver) {
  State().SaveUserData();
  State().LoadUserData();
  const Bytes newer = SpoiledSave("newer-version", 0);
  ASSERT_TRUE(Disk::Current().Write(File(), newer));
  State().LoadUserData();
  // The career now in memory has this version's number, so the newer one was not taken over in
  // part.
  EXPECT_EQ(Saved().coreDataVersion, PrefSoftBall::Instance->coreDataVersion);
  EXPECT_THAT(State().TakeLoadNotice(), testing::HasSubstr("newer version"));
  // The flag gives the ticks a reason to save, and the direct call below tries once more. The flag
  // must still end up false although nothing is written, or the game would go on retrying a save
  // that it must not make.
  GameCoreState::isModified = true;
  test::Play("run-ticks 30");
  State().SaveUserData();
  EXPECT_FALSE(GameCoreState::isModified);
  EXPECT_EQ(Contents(), newer);
}

TEST_F(SavingTest, ANewerBackupBehindADamagedCareerIsToldAndNeverWrittenOver) {
  State().SaveUserData();
  State().LoadUserData();
  const Bytes newer = SpoiledSave("newer-version", 0);
  ASSERT_TRUE(Disk::Current().Write(File("_backup"), newer));
  // The second round shows that the first one changed nothing about the backup. The junk is
  // written again each time because the load takes the career's file away.
  for (int start = 1; start <= 2; ++start) {
    ASSERT_TRUE(Disk::Current().Write(File(), Bytes{'j', 'u', 'n', 'k'}));
    State().LoadUserData();
    const std::string notice = State().TakeLoadNotice();
    // One notice has to carry both facts, the damaged career and the newer backup, together with
    // the backup's path.
    EXPECT_THAT(notice, testing::HasSubstr("cannot be played")) << start;
    EXPECT_THAT(notice, testing::HasSubstr("newer version")) << start;
    EXPECT_THAT(notice, testing::HasSubstr(File("_backup").string())) << start;
    GameCoreState::isModified = true;
    test::Play("run-ticks 30");
    State().SaveUserData();
    EXPECT_EQ(Contents("_backup"), newer) << start;
    // Not even the career's own file is made again, so saving is held back altogether while the
    // newer backup lies there.
    EXPECT_FALSE(Disk::Current().Exists(File())) << start;
  }
}

TEST_F(SavingTest, TheSameDamagedBytesAreSetAsideOnceAndOnlyTheNewestCopiesStay) {
  // Writes the bytes as the career, loads them and returns the notice. Taking the notice also
  // keeps one load's text apart from the next.
  const auto load = [](const Bytes& bytes) {
    EXPECT_TRUE(Disk::Current().Write(File(), bytes));
    State().LoadUserData();
    return State().TakeLoadNotice();
  };
  const Bytes junk{'j', 'u', 'n', 'k'};
  load(junk);
  // The second load of the same bytes points to the copy that the first one made, so restarting
  // over and over does not fill the folder.
  EXPECT_THAT(load(junk), testing::HasSubstr(File("_unreadable1").string()));
  EXPECT_FALSE(Disk::Current().Exists(File("_unreadable2")));
  EXPECT_FALSE(Disk::Current().Exists(File()));

  // The junk from above is number 1, so tail 0 becomes number 2 and tail 9 becomes number 11.
  // Eight copies stay, 4 to 11, and the numbers go on rising instead of being used again.
  for (uint8_t tail = 0; tail < 10; ++tail) load({'j', 'u', 'n', 'k', tail});
  std::vector<int> kept;
  // The search goes one past the last number expected, so a copy too many would show up.
  for (int number = 1; number <= 12; ++number) {
    if (Disk::Current().Exists(File("_unreadable" + std::to_string(number)))) kept.push_back(number);
  }
  EXPECT_THAT(kept, ElementsAre(4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(Contents("_unreadable11"), (Bytes{'j', 'u', 'n', 'k', 9}));
}

TEST_F(SavingTest, ADamagedSlotIndexIsMadeAgainFromTheCareersInTheFolder) {
  constexpr int kLockedSlot = 3;
  // The slot has to be one that needs wins, or its being available after the repair would prove
  // nothing.
  ASSERT_GT(Team::list.at(kLockedSlot)->unlockCond.winCount, 0);
  State().SaveUserData();
  const DateTime now = WallClock::Now();
  // The clock moves on a year between the two saves, so the career in the locked slot is clearly
  // the later one and is the one to be selected when the index is made again.
  WallClock::Set(DateTime::FromCalendar(now.Year() + 1, now.Month(), now.Day()));
  SelectSlot(kLockedSlot);
  MyTeam().shortName = "ACE";
  State().SaveUserData();
  const Disk::Path index = UserFolders::DataFile("slotData.bytes");
  ASSERT_TRUE(Disk::Current().Write(index, Bytes{'j', 'u', 'n', 'k'}));

  State().Init();
  EXPECT_EQ(SaveSlotData::Instance->lastSelected, kLockedSlot);
  EXPECT_EQ(Saved().teamNum, kLockedSlot);
  // The career found in the folder opens its slot, so a player whose index is damaged does not
  // lose access to a career that was already begun.
  EXPECT_TRUE(SharedControl::IsAvailableSlot(kLockedSlot));
  EXPECT_EQ(SaveSlotData::Instance->GetTeamShortName(kLockedSlot), "ACE");
  EXPECT_THAT(State().TakeLoadNotice(),
              testing::HasSubstr(UserFolders::DataFile("slotData_unreadable1.bytes").string()));
  // The index made again is so far in memory; these ticks give it time to be written over the
  // junk.
  test::Play("run-ticks 6");
  EXPECT_FALSE(GameCoreState::isSlotDataModified);
  EXPECT_NE(Disk::Current().Read(index), (Bytes{'j', 'u', 'n', 'k'}));
}

// An index with a member that this version does not know is told, and nothing of this run is written over it.
TEST_F(SavingTest, ASlotIndexOfANewerVersionIsToldAndNeverWrittenOver) {
  State().SaveUserData();
  State().SaveSaveSlotData();
  const Disk::Path index = UserFolders::DataFile("slotData.bytes");
  const Bytes newer = WithMemberRenamed(Disk::Current().Read(index).value(), "totalWinCount");
  ASSERT_TRUE(Disk::Current().Write(index, newer));

  State().Init();
  EXPECT_THAT(State().TakeLoadNotice(), testing::HasSubstr(index.string()));
  test::Play("run-ticks 18");
  State().SaveUserData();
  State().SaveSaveSlotData();
  // The flag falls although the save was not made, which ends the retries, and the newer bytes
  // must still be there unchanged.
  EXPECT_FALSE(GameCoreState::isSlotDataModified);
  EXPECT_EQ(Disk::Current().Read(index), newer);
}

TEST_F(SavingTest, AFailedWriteOfTheSlotIndexIsRetriedAndToldOnce) {
  // Refuses every file whose name begins with slotData, which covers the index and its copies, and
  // passes all others on. Careers still save, so the flag and the toast below are due to the index
  // alone.
  struct SlotIndexFails : Disk {
    bool Write(const Path& file, ByteView bytes) override {
      return !file.filename().string().starts_with("slotData") && Disk::Write(file, bytes);
    }
  } slotIndexFails;
  const auto toasts = CountToasts();
  const Disk::Path file = UserFolders::DataFile("slotData.bytes");

  Disk::Replace(&slotIndexFails);
  SaveSlotData::Instance->lastSelected = 3;
  State().SaveSaveSlotData();
  EXPECT_TRUE(GameCoreState::isSlotDataModified);
  // The first failure came from the direct call; the retries during these ticks add no toast to
  // it.
  test::Play("run-ticks 18");
  EXPECT_TRUE(GameCoreState::isSlotDataModified);
  EXPECT_EQ(toasts(), 1);

  Disk::Replace(nullptr);
  test::Play("run-ticks 6");
  EXPECT_FALSE(GameCoreState::isSlotDataModified);
  EXPECT_TRUE(Disk::Current().Exists(file));
  // The count is still one, so a retry that succeeds is silent.
  EXPECT_EQ(toasts(), 1);
}

// A kill during a save leaves its copy behind; the next start, which holds the folder, removes it.
TEST_F(SavingTest, ACopyLeftByASaveCutShortIsRemovedAtTheNextStart) {
  const Disk::Path slotCopy = UserFolders::DataFile("slotData_copy.bytes");
  State().SaveUserData();
  // Both kinds of save can leave a copy, the career and the index, so one is planted for each. The
  // finished career beside them must survive the clearing.
  ASSERT_TRUE(Disk::Current().Write(File("_copy"), Bytes{1, 2, 3}));
  ASSERT_TRUE(Disk::Current().Write(slotCopy, Bytes{1, 2, 3}));
  State().Init();
  EXPECT_FALSE(Disk::Current().Exists(File("_copy")));
  EXPECT_FALSE(Disk::Current().Exists(slotCopy));
  EXPECT_TRUE(Disk::Current().Exists(File()));
}

// Saves keep values by the names of their members, so a member renamed loses its value. The names that a career of
// the previous version holds once loaded are pinned in tests/saves/saved-names.txt: a new member is added there, and
// one that is renamed or dropped must be read under its old name, or its loss accepted, before it is taken out.
TEST_F(SavingTest, TheNamesOfSavedMembersStayAsTheyWere) {
  for (const std::string file : {"userData.bytes", "slotData.bytes"}) {
    const std::optional<Bytes> bytes = Disk::Current().Read("tests/saves/previous/" + file);
    ASSERT_TRUE(bytes) << file;
    ASSERT_TRUE(Disk::Current().Write(UserFolders::DataFile(file), *bytes));
  }
  State().Init();
  // Stops here if the old career was not read. A new one might have begun in its place, and its
  // names would say nothing about what the previous version's save keeps.
  ASSERT_EQ(FileManager::LastRead("userData").problem, FileManager::ReadReport::Problem::None);
  std::set<std::string> names = SavedNames(Saved());
  names.merge(SavedNames(*SaveSlotData::Instance));
  const std::optional<Bytes> pinned = Disk::Current().Read("tests/saves/saved-names.txt");
  ASSERT_TRUE(pinned);
  std::set<std::string> kept;
  // Splitting after the last line break gives an empty piece, which is no name and is skipped.
  for (const std::string& line : Split(std::string(pinned->begin(), pinned->end()), '\n')) {
    if (!line.empty()) kept.insert(line);
  }
  // Both directions are checked: a pinned name that is gone means a lost value, and a name not
  // pinned has to be added before it can be guarded.
  for (const std::string& name : kept) EXPECT_TRUE(names.contains(name)) << "no longer saved: " << name;
  for (const std::string& name : names) EXPECT_TRUE(kept.contains(name)) << "not in saved-names.txt: " << name;
}

TEST_F(SavingTest, AttendanceCountsWholeDatesAndStartsOver) {
  // Three rewards make a round of three days, short enough to be filled and started over here.
  Settings().attReward.resize(3);
  const DateTime first = WallClock::Now();
  GameCoreState::CheckRealNewDay();
  EXPECT_EQ(FlagOf("attCount"), 1);

  for (int years = 1; years <= 2; ++years) {
    // The dates lie whole years apart, yet each check adds one: attendance counts the dates on
    // which the game was opened, not the days between.
    WallClock::Set(DateTime::FromCalendar(first.Year() + years, first.Month(), first.Day()));
    GameCoreState::CheckRealNewDay();
  }
  EXPECT_EQ(FlagOf("attCount"), 3);

  // After three of three days the next date begins a new round, so the count is 1 again. The flags
  // set to 2 are taken back, and att00 then becomes 1 as the new first day, whereas att02, which
  // was not set to 2, still stands at 1.
  test::Play("flag att00 2\nflag att01 2\npass-days 1");
  GameCoreState::CheckRealNewDay();
  EXPECT_THAT((std::array{FlagOf("attCount"), FlagOf("att00"), FlagOf("att01"), FlagOf("att02")}),
              ElementsAre(1, 1, 0, 1));
}

TEST_F(SavingTest, ALoadMakesWhatAnOlderCareerLacks) {
  UserData& career = Saved();
  const size_t clubs = career.teamDatas.size();
  career.teamDatas.pop_back();
  career.faPlayer.clear();
  career.sponsorOfferList.clear();
  career.timeTick.SetValue(0);
  career.field->houseDatas.clear();
  const auto first = MakeRef<People>(0, 0), twin = MakeRef<People>(0, 0);
  // Two people with one uid cannot both be found by it, so Init() has to part them. The checks
  // below want two different uids, each leading to its own person.
  twin->uid = first->uid;
  career.peoples->push_back(first);
  career.peoples->push_back(twin);

  career.Init();
  ASSERT_EQ(career.teamDatas.size(), clubs);
  EXPECT_EQ(career.teamDatas.back()->id, Team::list.back()->id);
  // The club put back is the last of the table, with the table's id, and it starts at level 1.
  EXPECT_EQ(career.teamDatas.back()->teamLev, 1);
  EXPECT_EQ(career.faPlayer.size(), 3u);
  EXPECT_EQ(career.sponsorOfferList, PrefAdoptor::Instance->defaultSponsor);
  EXPECT_EQ(career.timeTick.Value(), PrefTycoon::Instance->gameStartTick);
  EXPECT_NE(twin->uid, first->uid);
  EXPECT_EQ(People::GetPeople(first->uid), first);
  EXPECT_EQ(People::GetPeople(twin->uid), twin);
  std::vector<std::string> houses;
  for (const Ref<HouseVal>& house : career.field->houseDatas) houses.push_back(house->houseID);
  EXPECT_THAT(houses, ElementsAre("hLobby01", "hLiving"));

  // A career that has every club keeps its pools.
  const PlayerList pool = career.faPlayer;
  career.Init();
  EXPECT_EQ(career.faPlayer, pool);
}

TEST_F(SavingTest, OldCareersKeepTheirPlaceInTheShorterSeason) {
  // In stage 5 game 7 stays, 18 and 35 both become 17, and from 36 on 18 games are taken off: 37 -
  // 18 = 19. In stage 3 game 20 stays as it is.
  const struct {
    int stage, before, after;
  } cases[] = {{5, 7, 7}, {5, 18, 17}, {5, 35, 17}, {5, 36, 18}, {5, 37, 19}, {3, 20, 20}};
  for (const auto& [stage, before, after] : cases) {
    // Set again in each round, so that no case depends on the version that the one before left
    // behind.
    Saved().coreDataVersion = 0;
    CurrentLeague().stageNum = stage;
    CurrentLeague().currentGameNum = before;
    Saved().VersionMatch();
    EXPECT_EQ(CurrentLeague().currentGameNum, after) << before;
  }
}

}  // namespace
}  // namespace drive::Career
