#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"

namespace engine {
namespace {

TEST(PreferencesTest, FlushedValuesOutliveARestart) {
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetString("a=b", "two\nlines\\");
  ASSERT_TRUE(Preferences::Flush());
  Preferences::SetInt("unflushed", 1);
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetString("a=b"), "two\nlines\\");
  EXPECT_EQ(Preferences::GetInt("a=b", 7), 7);
  EXPECT_FALSE(Preferences::Has("unflushed"));
}

TEST(PreferencesTest, ADamagedLineCostsThatLineOnlyAndIsTold) {
  struct Case {
    const char* contents;
    int fps;
    int linesLost;
  };
  const Case cases[] = {{"fps=30\nend\n", 30, 0},
                        {"fps=3", 60, 1},
                        {"fps=30\n\xFF\x01\nend\n", 30, 1},
                        {"sound=1\nfps=30\nfps=40\nbad\\x=1\nend\n", 30, 2},
                        {"fps=30\nsound=1\n", 30, 1},
                        {"fps=3x\nend\n", 60, 0},
                        {"", 60, 0}};
  for (const Case& test : cases) {
    std::ofstream(UserFolders::ConfigFile("preferences.txt")) << test.contents;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("fps", 60), test.fps) << test.contents;
    const std::vector<KeyValueFileLoss> losses = TakeKeyValueFileLosses();
    EXPECT_EQ(losses.empty() ? 0 : losses.at(0).lines, test.linesLost) << test.contents;
  }
}

TEST(PreferencesTest, AnOversizedFileIsNeitherReadNorOverwritten) {
  const std::filesystem::path file = UserFolders::ConfigFile("preferences.txt");
  const std::string huge = "fps=30\n" + std::string(2 << 20, '#') + "\nend\n";
  std::ofstream(file) << huge;
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("fps", 60), 60);
  Preferences::SetInt("fps", 20);
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_EQ(std::filesystem::file_size(file), huge.size());
  const std::vector<KeyValueFileLoss> losses = TakeKeyValueFileLosses();
  ASSERT_EQ(losses.size(), 1);
  EXPECT_TRUE(losses[0].isRefused);
  EXPECT_EQ(losses[0].file, file);
}

}  // namespace
}  // namespace engine
