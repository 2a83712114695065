#include <gtest/gtest.h>

#include "club/career/UserData.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/services/GameServiceManager.h"
#include "club/tables/PrefSoftBall.h"
#include "core/save/FileManager.h"
#include "engine/base/Format.h"
#include "engine/reflect/Cloner.h"
#include "engine/services/Device.h"
#include "engine/services/local/LocalCloud.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"
#include "tests/drive/career/Spoils.h"
#include "tests/support/TestGame.h"
#include "ui/transition/PauseGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

class GameServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nenter-town\ntap gpg\ntap signIn\ntap confirmSignIn\nuntil signOut");
  }

  // Maps each name in the data folder to its content, so comparing two results reveals an added,
  // removed or altered file. An entry that can't be read counts as empty, and subfolders are not
  // entered.
  static std::map<std::string, Bytes> Files() {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(UserFolders::Data())) {
      files[entry.path().filename()] = Disk::Current().Read(entry.path()).value_or(Bytes());
    }
    return files;
  }

  // An empty result means that no answer came within three frames, which differs from an answer of
  // false.
  static std::optional<bool> Report(int64_t score) {
    std::optional<bool> answer;
    GameServiceManager::Instance->ReportScore(score, "boardFans", [&](bool success) { answer = success; });
    test::RunFrames(3);
    return answer;
  }
};

TEST_F(GameServicesTest, ABadCloudBodyChangesNothing) {
  PauseGame::Pause();  // Else the walkers go on changing the career.
  test::Play("wait 0.1\nsave");
  const Ref<UserData> career = UserData::Instance;
  // Kept to show later that the career in memory is the same object and also has the same content.
  const Bytes whole = FileManager::ToByteArray(career);
  Bytes unknownMember = whole;
  const std::string_view member = "isTeamInfoSetuped";
  // Changes the last letter of a member's name within the saved bytes. The length stays the same,
  // so only the name is unknown, and the body is taken for one from a newer version.
  std::ranges::search(unknownMember, member).back() = 'X';
  const std::string refused = "could not be loaded", newer = "newer version";
  // In turn: nothing, junk, the first half of a real save, a save of another type, a career that
  // was never set up, and the unknown member.
  std::vector<std::pair<Bytes, std::string>> bodies = {
      {{}, refused},
      {{'j', 'u', 'n', 'k'}, refused},
      {Bytes(whole.begin(), whole.begin() + whole.size() / 2), refused},
      {FileManager::ToByteArray(SaveSlotData::Instance), refused},
      {FileManager::ToByteArray(MakeRef<UserData>()), refused},
      {unknownMember, newer}};
  // Every career that the judge refuses on the disk, it refuses from the cloud.
  for (const drive::Career::GraphSpoil& spoil : drive::Career::GraphSpoils()) {
    // An entry without a fault would load, so it does not belong among the refused bodies.
    if (spoil.fault == CareerFault::None) continue;
    bodies.emplace_back(FileManager::ToByteArray(drive::Career::SpoiledCareer(spoil)),
                        spoil.outcome == SaveVerdict::Newer ? newer : refused);
  }
  for (const auto& [body, told] : bodies) {
    ASSERT_TRUE(LocalCloud::Write({"save1", "bad", {}}, body));
    // Taken after the cloud was written, so that only what the attempt to load does can make a
    // difference.
    const auto before = Files();
    // The notice has to appear and go away again, and the flow has to be back in the menu, before
    // the next body is tried.
    test::Play(Format(R"(tap cloudLoad
                         tap yesButton
                         tap savedGame
                         until "{0}"
                         until-absent "{0}"
                         until-state gameServices 1)",
                      told));
    EXPECT_EQ(UserData::Instance, career);
    // EXPECT_TRUE keeps a failure from printing both byte arrays in full.
    EXPECT_TRUE(FileManager::ToByteArray(career) == whole);
    EXPECT_TRUE(Files() == before);
  }
}

TEST_F(GameServicesTest, ANameNeverSteersAPath) {
  test::Play("save");
  const Bytes career = Files().at("userData.bytes");
  const Bytes body{1, 2, 3};
  // The name of a real save file, a path upwards, an absolute path, and a text with an equals sign
  // and a line break. Each has to work as a plain name: it reads back, and removing it empties the
  // list.
  for (const char* name : {"userData.bytes", "../userData", "/no/such/folder", "a=b\nname.9=c"}) {
    ASSERT_TRUE(LocalCloud::Write({name, "", {}}, body)) << name;
    EXPECT_EQ(LocalCloud::Read(name), body) << name;
    LocalCloud::Remove(name);
    EXPECT_TRUE(LocalCloud::List().empty()) << name;
  }
  // The first name equals that of the local save, which must still hold the career and not the
  // three bytes.
  EXPECT_TRUE(Files().at("userData.bytes") == career);
}

TEST_F(GameServicesTest, OnlyABetterScoreGoesOutUntilTheNextSignIn) {
  EXPECT_EQ(Report(50), true);
  // The same score is not better, so it is not sent again.
  EXPECT_EQ(Report(50), false);
  test::Play("tap signOut");
  EXPECT_EQ(Report(60), false);
  test::Play("tap signIn\ntap confirmSignIn\nuntil signOut");
  // Signing in anew forgets the best score sent, so even 40 goes out, although the board goes on
  // showing 50.
  EXPECT_EQ(Report(40), true);
  test::Play("tap leaderboards\nuntil \"#1   50\"");
}

TEST_F(GameServicesTest, ALostSignInIsNoticedAndKept) {
  EXPECT_EQ(GameServiceManager::StoredLogin(), LoginChoice::SignedIn);
  // The service fails without any tap on sign out, and the stored choice has to follow all the
  // same.
  test::Play("service games fail\nuntil signIn 2");
  EXPECT_EQ(GameServiceManager::StoredLogin(), LoginChoice::SignedOut);
}

TEST(LanguageOptionTest, ASystemLanguageThatIsNotShippedShowsEnglish) {
  // Set before the boot, so that the game starts with this locale.
  Device::SetUserLocale({"fr", "fr"});
  test::BootGame("start");
  test::Play("career\nenter-town\ntap option\nuntil \"Options\"\nexpect \"English\"");
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
