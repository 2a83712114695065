/*
 * Checks that the local cloud keeps its saves when its index is damaged or cannot be read. Saves
 * go in through LocalCloud, while the index is read and changed directly as a file. The index
 * gives each save a number, which is also in the name of the file that holds its bytes.
 */
#include "engine/services/local/LocalCloud.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"

namespace engine {
namespace {

// Reads through a plain stream and not through Disk, so a replaced disk does not change what it
// returns.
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
  // The 13 characters are the whole of `name.2=second`. The new text has a backslash inside the
  // name, which makes this one line unreadable.
  text.replace(text.find("name.2=second"), 13, "name.2=sec\\ond");
  // The stream is a temporary that closes at the end of the statement, so the text is on the disk
  // before the index is read again.
  std::ofstream(index) << text;

  ASSERT_EQ(LocalCloud::List().size(), 1);
  EXPECT_EQ(LocalCloud::Read("first"), first);
  ASSERT_TRUE(LocalCloud::Write({"third", "", {}}, third));
  EXPECT_EQ(LocalCloud::Read("third"), third);
  EXPECT_EQ(LocalCloud::Read("first"), first);
  // The second save is no longer listed, but its bytes are intact: the third save did not take the
  // number 2.
  EXPECT_EQ(Disk::Current().Read(UserFolders::DataFile("cloud2.bytes")), second);
}

// A disk on which the index is there but every read of it fails.
struct UnreadableIndex : Disk {
  // The object puts itself in place for its own lifetime, so the block around it decides how long
  // the index is unreadable.
  UnreadableIndex() { Replace(this); }
  ~UnreadableIndex() override { Replace(nullptr); }
  std::optional<Bytes> Read(const Path& file) override {
    return file.filename() == "cloud.txt" ? std::nullopt : Disk::Read(file);
  }
};

TEST(LocalCloudTest, AnIndexThatCannotBeReadIsNeverWrittenOverAndItsSavesComeBackWhenItReads) {
  const Bytes first{1}, second{2};
  ASSERT_TRUE(LocalCloud::Write({"first", "", {}}, first));
  const std::filesystem::path index = UserFolders::DataFile("cloud.txt");
  const std::string before = TextOf(index);
  {
    const UnreadableIndex disk;
    EXPECT_TRUE(LocalCloud::List().empty());
    EXPECT_FALSE(LocalCloud::Write({"second", "", {}}, second));
    // Removing must leave the index alone as well, for it could only be written back without the
    // saves that were not read.
    LocalCloud::Remove("first");
  }
  EXPECT_EQ(TextOf(index), before);
  EXPECT_EQ(LocalCloud::Read("first"), first);
  ASSERT_TRUE(LocalCloud::Write({"second", "", {}}, second));
  EXPECT_EQ(LocalCloud::List().size(), 2);
  EXPECT_EQ(LocalCloud::Read("first"), first);
}

}  // namespace
}  // namespace engine
