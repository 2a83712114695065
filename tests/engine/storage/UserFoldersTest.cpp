#include "engine/storage/UserFolders.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

// What another copy of the game would do to the folder.
class OtherCopy {
 public:
  explicit OtherCopy(const std::filesystem::path& folder)
      : file_(open((folder / "in-use.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
  ~OtherCopy() { close(file_); }
  bool Claims() { return flock(file_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int file_;
};

TEST(UserFoldersTest, OneProcessAtATimeClaimsTheDataFolder) {
  const std::filesystem::path first = UserFolders::Data(), second = first / "second";
  {
    OtherCopy other(first);
    ASSERT_TRUE(other.Claims());
    EXPECT_FALSE(UserFolders::Claim());
  }
  ASSERT_TRUE(UserFolders::Claim());
  EXPECT_FALSE(OtherCopy(first).Claims());

  UserFolders::SetHome(second);
  ASSERT_TRUE(UserFolders::Claim());
  EXPECT_TRUE(OtherCopy(first).Claims());
  EXPECT_FALSE(OtherCopy(second).Claims());
  UserFolders::SetHome(first);
}

}  // namespace
}  // namespace engine
