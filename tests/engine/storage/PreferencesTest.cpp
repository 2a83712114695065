#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>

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

TEST(PreferencesTest, ADamagedFileGivesTheDefaults) {
  const std::pair<const char*, int> cases[] = {
      {"fps=30\nend\n", 30}, {"fps=3", 60}, {"fps=30\n\xFF\x01\nend\n", 60}, {"fps=3x\nend\n", 60}, {"", 60}};
  for (const auto& [contents, fps] : cases) {
    std::ofstream(UserFolders::ConfigFile("preferences.txt")) << contents;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("fps", 60), fps) << contents;
  }
}

}  // namespace
}  // namespace engine
