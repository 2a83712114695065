/*
 * Saves and loads one file, "club", through FileManager and checks what reaches the disk, what the
 * cache holds and what a read falls back on when the file is damaged, refused or absent. The
 * fixture wraps a Club in a FileData envelope, saves it and reads it back as a coin count, so the
 * number tells which of several saves came back. FailingDisk takes the place of the current disk
 * to make chosen operations fail, while Put plants damaged bytes directly. The sample records have
 * to be registered first, which SetUp does.
 */
#include "core/save/FileManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/SaveCipher.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/clock/WallClock.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"
#include "tests/engine/storage/SampleRecords.h"

namespace VellPackage {
namespace {

using sample::Club;

// Stands in for the real disk while it lives. A write that fails leaves half of its bytes behind.
class FailingDisk : public Disk {
 public:
  // `fails` is asked about each operation by its number, from 0.
  explicit FailingDisk(std::function<bool(int)> fails) : fails_(std::move(fails)) { Replace(this); }
  ~FailingDisk() override { Replace(nullptr); }

  // Each override calls Fails() exactly once, even when it then does nothing, so the numbers
  // follow the order of the disk calls. A second call in one operation would shift the numbers
  // after it.
  std::optional<Bytes> Read(const Path& file) override { return Fails() ? std::nullopt : Disk::Read(file); }
  bool Rename(const Path& from, const Path& to) override { return !Fails() && Disk::Rename(from, to); }
  bool Remove(const Path& file) override { return !Fails() && Disk::Remove(file); }
  bool Write(const Path& file, ByteView bytes) override {
    // Kept in a variable because it is needed twice: a failing write of 24 bytes still puts 12 on
    // the disk and then returns false.
    const bool fails = Fails();
    return Disk::Write(file, fails ? bytes.first(bytes.size() / 2) : bytes) && !fails;
  }

  // Failed operations count too, and the value is also the number that the next operation gets.
  int operations = 0;

 private:
  bool Fails() { return fails_(operations++); }

  std::function<bool(int)> fails_;
};

class FileManagerTest : public testing::Test {
 protected:
  void SetUp() override { sample::RegisterRecords(); }

  static Disk::Path File(const std::string& stem) { return UserFolders::DataFile(stem + ".bytes"); }
  // A missing file and an empty one both give empty bytes, so a test for absence has to ask
  // Exists.
  static Bytes Contents(const std::string& stem) { return Disk::Current().Read(File(stem)).value_or(Bytes()); }
  static void Put(const std::string& stem, const Bytes& bytes) { Disk::Current().Write(File(stem), bytes); }

  static Ref<FileData> Envelope(int coins) {
    const Ref<Club> club = sample::MakeClub();
    club->coins = coins;
    return MakeRef<FileData>(club);
  }
  static bool Save(const Ref<FileData>& envelope) {
    return FileManager::WriteFileDataToInternalPath("club", envelope, true, false);
  }
  // -1 when there is no save.
  static int64_t LoadCoins(bool makeBackup = false) {
    const Ref<Club> club = FileManager::ReadFileBodyFromInternalPath<Club>("club", makeBackup);
    return club ? club->coins : -1;
  }
};

TEST_F(FileManagerTest, TheCachedEnvelopeSavesTheLiveBody) {
  EXPECT_EQ(LoadCoins(), -1);
  EXPECT_FALSE(FileManager::WriteCacheToInternalPath("club", true, false));
  ASSERT_TRUE(Save(Envelope(1)));
  // A save is written to a copy that is then renamed over the old file, so no copy may remain.
  EXPECT_FALSE(Disk::Current().Exists(File("club_copy")));
  // Two calls give two objects, so nothing is cached yet. ObjectToByteArray comes back empty for
  // the same reason.
  EXPECT_FALSE(FileManager::GetFileData("club") == FileManager::GetFileData("club"));
  EXPECT_FALSE(FileManager::ObjectToByteArray("club"));

  // This read fills the cache and hands out the cached body itself, not a copy, so the 2 set here
  // is what the later cache write saves.
  FileManager::ReadFileBodyFromInternalPathOrCache<Club>("club", false)->coins = 2;
  EXPECT_EQ(FileManager::GetFileData("club")->readTime, WallClock::Now());
  // Moves the clock on so that the write time checked below cannot be that of the first save.
  WallClock::Advance(TimeSpan::FromDays(1));
  ASSERT_TRUE(FileManager::WriteCacheToInternalPath("club", true, false));
  EXPECT_EQ(FileManager::ObjectToByteArray("club"), Contents("club"));
  EXPECT_EQ(FileManager::ReadFileDataFromPath(File("club"))->writeTime, WallClock::Now());
  EXPECT_EQ(LoadCoins(), 2);
  // The file is whole but holds a Club, so asking for another type gives null.
  EXPECT_FALSE(FileManager::ReadFileBodyFromPath<sample::Member>(File("club")));
}

TEST_F(FileManagerTest, AReadFallsBackOnTheBackupAndThenOnTheDefault) {
  Save(Envelope(1));
  const Bytes shipped = Contents("club");
  DataFiles::AddText("data/club.bytes", {shipped.begin(), shipped.end()});
  Save(Envelope(2));
  // Reading with makeBackup stores this good save as the backup. After the next save the three
  // sources differ: 3 coins in the save, 2 in the backup and 1 in the shipped file.
  EXPECT_EQ(LoadCoins(/*makeBackup=*/true), 2);
  Save(Envelope(3));

  const Bytes whole = Contents("club");
  Bytes flipped = whole;
  // Flips one bit in the third 8-byte cipher block and leaves the length alone, so the size cannot
  // give the damage away. Cutting off 8 bytes below likewise leaves whole blocks.
  flipped[20] ^= 4;
  const Bytes wronglyKeyed = DesCipher::Create("anykey12", "anyiv123")->Encipher(ObjectStream::Write(*Envelope(3)));
  for (const Bytes& damaged : {Bytes(whole.begin(), whole.end() - 8), flipped, wronglyKeyed, Bytes()}) {
    Put("club", damaged);
    // The damaged save is read with makeBackup as well and must not replace the good backup, or
    // the next round would no longer find 2.
    EXPECT_EQ(LoadCoins(/*makeBackup=*/true), 2);
  }
  Put("club_backup", flipped);
  EXPECT_EQ(LoadCoins(), 1);
  EXPECT_EQ(FileManager::ReadFileBodyFromResources<Club>("club")->coins, 1);
}

TEST_F(FileManagerTest, AWriteThatFailsOrIsCutOffAnywhereLeavesOneWholeSave) {
  constexpr int kOperations = 3;  // write, read back, rename
  for (const bool isCutOff : {false, true}) {
    for (int failing = 0; failing <= kOperations; ++failing) {
      // Puts a whole save of 1 in place, whatever the round before left behind.
      ASSERT_TRUE(Save(Envelope(1)));
      bool saved = false;
      {
        // With failing at 2, a cut-off fails operation 2 and all after it, as a crash would, while
        // a single failure lets operation 3 work again.
        const FailingDisk disk([&](int number) { return isCutOff ? number >= failing : number == failing; });
        saved = Save(Envelope(2));
      }
      // A single failed read-back leads to a second attempt, which takes operations 2, 3 and 4 and
      // succeeds. With failing at 3, the first attempt has already finished with operations 0, 1
      // and 2.
      const bool isRetried = failing == 1 && !isCutOff;
      EXPECT_EQ(saved, isRetried || failing == kOperations) << failing;
      // The failing disk ended with its block, so this load sees what the real disk was left with.
      EXPECT_EQ(LoadCoins(), saved ? 2 : 1) << failing;
    }
  }
}

TEST_F(FileManagerTest, ACopyThatDoesNotReadBackIsWrittenAgainWithOtherBytes) {
  // The field grows by one letter for a rewrite and starts again at one after eleven, so the
  // second copy never has the same bytes as the first.
  const std::pair<std::string, std::string> cases[] = {{"", "c"}, {"cccccccccc", "ccccccccccc"}, {"ccccccccccc", "c"}};
  for (const auto& [before, after] : cases) {
    const Ref<FileData> envelope = Envelope(1);
    envelope->correctField = before;
    // Operation 1 is the first read-back, so the first copy counts as bad although its bytes were
    // written whole.
    const FailingDisk disk([](int number) { return number == 1; });
    EXPECT_TRUE(Save(envelope));
    EXPECT_EQ(FileManager::GetFileData("club")->correctField, after);
  }
  FailingDisk disk([](int) { return false; });
  EXPECT_TRUE(FileManager::WriteFileDataToInternalPath("club", Envelope(2), /*checkForWriteWasSucceed=*/false, true));
  EXPECT_EQ(FileManager::GetFileData("club")->fileBody.As<Club>()->coins, 2);
  // One write and one rename, without a read-back. The GetFileData call above would have been
  // counted too, so it was answered from the cache.
  EXPECT_EQ(disk.operations, 2);
}

TEST_F(FileManagerTest, AnUnreadableSaveIsReportedAndKeptUnderAFreeName) {
  for (const uint8_t mark : {1, 2}) {
    Put("club", {mark});
    testing::internal::CaptureStderr();
    // No backup was made in this test, so the read has nothing to fall back on, even in the second
    // round after good saves.
    EXPECT_EQ(LoadCoins(), -1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("club.bytes cannot be read"));
    // The first save finds the unreadable file in its way. The second replaces a good one and must
    // not set it aside, or the numbered names checked below would shift.
    EXPECT_TRUE(Save(Envelope(5)) && Save(Envelope(6)));
  }
  EXPECT_EQ(Contents("club_unreadable1"), Bytes{1});
  EXPECT_EQ(Contents("club_unreadable2"), Bytes{2});
  EXPECT_FALSE(Disk::Current().Exists(File("club_unreadable3")));
  EXPECT_EQ(LoadCoins(), 6);
}

// The check stands for what a game knows of its saves: here a club with debts cannot be played, and one with more than
// 100 coins, or with a member unknown here, was written by a newer version.
TEST_F(FileManagerTest, ARefusedSaveIsSetAsideAtOnceAndANewerOneIsNeverWrittenOver) {
  using Verdict = FileManager::Verdict;
  using Problem = FileManager::ReadReport::Problem;
  const FileManager::BodyCheckOf<Club> check = [](const Club& club, const std::string& unknownMember) {
    // Newer is decided before Refused, so a club with both debts and an unknown member stays where
    // it is instead of being set aside.
    if (club.coins > 100 || !unknownMember.empty()) return Verdict::Newer;
    return club.coins < 0 ? Verdict::Refused : Verdict::Accepted;
  };
  const auto load = [&] {
    const Ref<Club> club = FileManager::ReadFileBodyFromInternalPath<Club>("club", true, check);
    return club ? club->coins : -1;
  };
  ASSERT_TRUE(Save(Envelope(1)));
  // Besides reading, this makes the backup with 1 coin that answers the loads below.
  EXPECT_EQ(load(), 1);

  // The Newer case has to come last, because saving over it is refused and a further round would
  // stop at its first assertion. The second envelope holds another type and the third no body, so
  // neither has a Club to give to the check.
  const struct {
    Ref<FileData> envelope;
    Problem problem;
    const char* keptAs;
  } cases[] = {
      {Envelope(-5), Problem::Refused, "club_unreadable1"},
      {MakeRef<FileData>(MakeRef<sample::Member>()), Problem::Refused, "club_unreadable2"},
      {MakeRef<FileData>(), Problem::Refused, "club_unreadable3"},
      {Envelope(500), Problem::Newer, "club"},
  };
  for (const auto& [envelope, problem, keptAs] : cases) {
    ASSERT_TRUE(Save(envelope));
    const Bytes written = Contents("club");
    EXPECT_EQ(load(), 1) << keptAs;
    const FileManager::ReadReport report = FileManager::LastRead("club");
    EXPECT_EQ(report.problem, problem) << keptAs;
    EXPECT_EQ(report.source, FileManager::ReadReport::Source::Backup) << keptAs;
    EXPECT_EQ(report.keptAs, File(keptAs).string());
    EXPECT_EQ(Contents(keptAs), written) << keptAs;
  }
  const Bytes newer = Contents("club");
  EXPECT_TRUE(FileManager::IsWrittenByNewer("club"));
  EXPECT_FALSE(Save(Envelope(2)));
  EXPECT_EQ(Contents("club"), newer);
  // A further read must leave the newer file in place as well, not only a refused save.
  EXPECT_EQ(load(), 1);
  EXPECT_EQ(Contents("club"), newer);
}

TEST_F(FileManagerTest, WithoutAFolderNothingIsReadOrWritten) {
  const Disk::Path home = UserFolders::Data();
  Save(Envelope(1));
  // The new home lies below a regular file, so no folder can be created there.
  UserFolders::SetHome(File("club") / "below a file");
  EXPECT_EQ(FileManager::InternalPath(), "");
  EXPECT_FALSE(Save(Envelope(2)));
  EXPECT_EQ(LoadCoins(), -1);
  UserFolders::SetHome(home);
}

TEST_F(FileManagerTest, PlainConversionsRefuseWhatIsNotTheirType) {
  const std::string text = FileManager::ToString(sample::MakeClub());
  // The text holds the name of its type, so the same string gives a Club here and null for a
  // Member below.
  EXPECT_EQ(FileManager::StringToObject<Club>(text)->members.at(0)->name, "박민아");
  EXPECT_FALSE(FileManager::StringToObject<sample::Member>(text));
  EXPECT_FALSE(FileManager::StringToObject<Club>("not Base64!"));
}

TEST_F(FileManagerTest, TheOpensslCommandDeciphersASave) {
  // Writes each character as hexadecimal digits, so "a" becomes 61. A character has to be 0x10 or
  // above to give the two digits that openssl expects.
  const auto hex = [](const std::string& text) {
    std::ostringstream digits;
    for (const char c : text) digits << std::hex << static_cast<int>(c);
    return digits.str();
  };
  const Ref<FileData> envelope = Envelope(1);
  ASSERT_TRUE(Save(envelope));
  const SaveCipher& setting = *Assets::Get<SaveCipher>("SaveCipher");
  // DES belongs to the legacy provider of OpenSSL 3, and naming one provider stops the default one
  // from loading by itself, so both are named.
  const std::string command = "openssl enc -d -des-cbc -provider legacy -provider default -K " +
                              hex(setting.encryptKey1) + " -iv " + hex(setting.encryptKey2) + " -in '" +
                              File("club").string() + "' -out '" + File("plain").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The envelope is serialised after the save, so what the save set in it is compared too.
  // Equality means that the file is the enciphered stream with no header of its own.
  EXPECT_EQ(Contents("plain"), ObjectStream::Write(*envelope));
}

}  // namespace
}  // namespace VellPackage
