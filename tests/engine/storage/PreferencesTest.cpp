/*
 * Checks the static Preferences store against a real preferences.txt in the config folder, from
 * plain round trips to damaged, oversized and unreadable files. Most tests write the file
 * directly, call Reload so that memory is replaced by what the file yields, and then compare the
 * getters' answers. What could not be read gathers in a list that TakeKeyValueFileLosses hands
 * over and empties, so a test that causes losses takes them itself. The two fake disks swap the
 * current Disk for as long as they live, which lets a test fail reads or inflate sizes without
 * touching the file.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/storage/Disk.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"

namespace engine {
namespace {

TEST(PreferencesTest, FlushedValuesOutliveARestart) {
  // 0.1f has no exact binary form, so the exact comparison below holds only if the text keeps
  // enough digits to give back the same float.
  Preferences::SetFloat("volume", 0.1f);
  // The key holds the sign that parts keys from values, and the value holds a line break and a
  // backslash, so all three must survive being written as one line of text.
  Preferences::SetString("a=b", "two\nlines\\");
  ASSERT_TRUE(Preferences::Flush());
  // Set after the flush, this lives in memory only, and Reload must drop it.
  Preferences::SetInt("unflushed", 1);
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetString("a=b"), "two\nlines\\");
  // The key exists but its text is no integer, so the caller's fallback of 7 comes back.
  EXPECT_EQ(Preferences::GetInt("a=b", 7), 7);
  EXPECT_FALSE(Preferences::Has("unflushed"));
}

TEST(PreferencesTest, ADamagedLineCostsThatLineOnlyAndIsTold) {
  struct Case {
    const char* contents;
    int fps;
    int linesLost;
  };
  // A last line without its line break may be cut short: "fps=3" could be the start of 30, so it
  // is dropped and the default 60 stands. Of two lines with one key the first wins, so fps=40 and
  // the unknown escape make two losses. A missing "end" counts as one loss but keeps the whole
  // lines before it. "fps=3x" is a sound line with an unusable value, hence no loss.
  const Case cases[] = {{"fps=30\nend\n", 30, 0},
                        {"fps=3", 60, 1},
                        {"fps=30\n\xFF\x01\nend\n", 30, 1},
                        {"sound=1\nfps=30\nfps=40\nbad\\x=1\nend\n", 30, 2},
                        {"fps=30\nsound=1\n", 30, 1},
                        {"fps=3x\nend\n", 60, 0},
                        {"", 60, 0}};
  for (const Case& test : cases) {
    // The stream is a temporary, so the file is closed and complete before Reload opens it.
    std::ofstream(UserFolders::ConfigFile("preferences.txt")) << test.contents;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("fps", 60), test.fps) << test.contents;
    // Taking the losses in each turn keeps those of one case out of the next.
    const std::vector<KeyValueFileLoss> losses = TakeKeyValueFileLosses();
    EXPECT_EQ(losses.empty() ? 0 : losses.at(0).lines, test.linesLost) << test.contents;
  }
}

// As an editor leaves it: spaces around the sign, and Windows line ends.
TEST(PreferencesTest, AFileWrittenByHandReadsAsItIsMeantAndAValueThatCannotBeUsedIsToldOnce) {
  std::ofstream(UserFolders::ConfigFile("preferences.txt"), std::ios::binary)
      << "fps = 30\r\nname=  Ann Lee \r\nvolume=loud\r\nend\r\n";
  Preferences::Reload();
  // The capture starts after Reload, so the text compared below holds only what the getters print.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Preferences::GetInt("fps", 60), 30);
  EXPECT_EQ(Preferences::GetString("name"), "Ann Lee");
  EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 0.5f);
  // The second request gets the same fallback, yet the warning is expected just once.
  EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 0.5f);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, "warning: " + UserFolders::ConfigFile("preferences.txt").string() +
                      ": volume=loud is not a number, so 0.5 is used\n");
  EXPECT_TRUE(TakeKeyValueFileLosses().empty());
}

TEST(PreferencesTest, AnOversizedFileIsNeitherReadNorOverwritten) {
  const std::filesystem::path file = UserFolders::ConfigFile("preferences.txt");
  // The filler is 2 << 20 = 2,097,152 characters. The good fps line stands before it, so the
  // default of 60 below shows that the file is refused whole.
  const std::string huge = "fps=30\n" + std::string(2 << 20, '#') + "\nend\n";
  std::ofstream(file) << huge;
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("fps", 60), 60);
  Preferences::SetInt("fps", 20);
  // A flush here would replace contents that were never read, so it has to fail and leave the size
  // as it was.
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_EQ(std::filesystem::file_size(file), huge.size());
  const std::vector<KeyValueFileLoss> losses = TakeKeyValueFileLosses();
  ASSERT_EQ(losses.size(), 1);
  EXPECT_EQ(losses[0].kind, KeyValueFileLoss::Kind::TooLarge);
  EXPECT_EQ(losses[0].file, file);
}

// A disk on which every read of a file that is there fails, as one whose sectors went bad does.
struct UnreadableDisk : Disk {
  UnreadableDisk() { Replace(this); }
  // Passing null ends the replacement, after which the same file reads normally again.
  ~UnreadableDisk() override { Replace(nullptr); }
  std::optional<Bytes> Read(const Path&) override { return std::nullopt; }
};

// A disk that takes every file for one of many gigabytes, as one that grows while it is read may seem.
struct SwollenDisk : Disk {
  SwollenDisk() { Replace(this); }
  ~SwollenDisk() override { Replace(nullptr); }
  // This is 2 to the power of 40 bytes for a file of 11. The one is widened before the shift
  // because a 32-bit int cannot be shifted by 40.
  std::optional<std::uintmax_t> Size(const Path&) override { return std::uintmax_t{1} << 40; }
};

std::string TextOf(const std::filesystem::path& file) {
  std::ostringstream text;
  // Reads through the standard streams rather than Disk, so a replaced disk cannot affect what the
  // test sees.
  text << std::ifstream(file).rdbuf();
  return text.str();
}

TEST(PreferencesTest, TheDiskTellsTheSizeThatRefusesAFile) {
  const std::filesystem::path file = UserFolders::ConfigFile("preferences.txt");
  std::ofstream(file) << "fps=30\nend\n";
  {
    const SwollenDisk disk;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("fps", 60), 60);
  }
  const std::vector<KeyValueFileLoss> losses = TakeKeyValueFileLosses();
  ASSERT_EQ(losses.size(), 1);
  EXPECT_EQ(losses[0].kind, KeyValueFileLoss::Kind::TooLarge);
}

TEST(PreferencesTest, AFileThatIsThereButCannotBeReadIsToldAndKeptUntilItReadsAgain) {
  const std::filesystem::path file = UserFolders::ConfigFile("preferences.txt");
  std::ofstream(file) << "fps=30\nend\n";
  {
    const UnreadableDisk disk;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("fps", 60), 60);
    Preferences::SetInt("fps", 20);
    EXPECT_FALSE(Preferences::Flush());
    // A second reload on the failing disk must neither lift the ban on flushing nor add a second
    // loss; one is expected for both.
    Preferences::Reload();
    Preferences::SetInt("fps", 10);
    EXPECT_FALSE(Preferences::Flush());
  }
  EXPECT_EQ(TextOf(file), "fps=30\nend\n");
  const std::vector<KeyValueFileLoss> losses = TakeKeyValueFileLosses();
  ASSERT_EQ(losses.size(), 1);
  EXPECT_EQ(losses[0].kind, KeyValueFileLoss::Kind::Unreadable);

  // With the ordinary disk back, Reload finds the file's 30 instead of the unsaved 20 and 10, and
  // flushing works again.
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("fps", 60), 30);
  Preferences::SetInt("fps", 20);
  EXPECT_TRUE(Preferences::Flush());

  // A name that a folder has taken cannot be opened as a file; one that nothing has taken is simply new.
  const std::filesystem::path missing = UserFolders::ConfigFile("missing.txt");
  std::filesystem::create_directory(UserFolders::ConfigFile("folder.txt"));
  EXPECT_TRUE(ReadKeyValueFile(UserFolders::ConfigFile("folder.txt")).empty());
  EXPECT_FALSE(WriteKeyValueFile(UserFolders::ConfigFile("folder.txt"), {{"a", "b"}}));
  EXPECT_TRUE(ReadKeyValueFile(missing).empty());
  EXPECT_TRUE(WriteKeyValueFile(missing, {{"a", "b"}}));
  // Only the folder is reported: the missing file reads as empty without a loss, and the failed
  // write adds none.
  const std::vector<KeyValueFileLoss> later = TakeKeyValueFileLosses();
  ASSERT_EQ(later.size(), 1);
  EXPECT_EQ(later[0].kind, KeyValueFileLoss::Kind::Unreadable);
  EXPECT_EQ(later[0].file, UserFolders::ConfigFile("folder.txt"));
}

}  // namespace
}  // namespace engine
