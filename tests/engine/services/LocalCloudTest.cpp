#include "engine/services/local/LocalCloud.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"

namespace engine {
namespace {

std::string TextOf(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

TEST(LocalCloudTest, ADamagedLineOfTheIndexCostsThatSaveOnlyAndItsFileIsNeverReused) {
  const Bytes first{1}, second{2}, third{3};
  ASSERT_TRUE(LocalCloud::Write({"first", "", {}}, first));
  ASSERT_TRUE(LocalCloud::Write({"second", "", {}}, second));
  const std::filesystem::path index = UserFolders::DataFile("cloud.txt");
  std::string text = TextOf(index);
  text.replace(text.find("name.2=second"), 13, "name.2=sec\\ond");
  std::ofstream(index) << text;

  ASSERT_EQ(LocalCloud::List().size(), 1);
  EXPECT_EQ(LocalCloud::Read("first"), first);
  ASSERT_TRUE(LocalCloud::Write({"third", "", {}}, third));
  EXPECT_EQ(LocalCloud::Read("third"), third);
  EXPECT_EQ(LocalCloud::Read("first"), first);
  EXPECT_EQ(Disk::Current().Read(UserFolders::DataFile("cloud2.bytes")), second);
}

}  // namespace
}  // namespace engine
