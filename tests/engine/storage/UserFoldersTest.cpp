/*
 * Checks where the game keeps its files, how one process claims those folders with a lock on
 * in-use.lock, and how the disk treats anything that is not a plain file. UserFolders holds its
 * home and its claim as state of the whole process, so tests that move the home mostly set the old
 * one again before they end. A rival copy is played either by OtherCopy, which locks the same file
 * through its own descriptor, or by a forked child that calls Claim. Refusals are compared by
 * their text and by LastRefusal.
 */
#include "engine/storage/UserFolders.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/storage/Disk.h"
#include "engine/storage/KeyValueFile.h"

namespace engine {
namespace {

// What another copy of the game would do to the folder.
class OtherCopy {
 public:
  // An flock belongs to one opening of a file, not to the process, so a separate open here
  // conflicts with the game's claim although both are in this process. Opening alone takes no
  // lock; Claims does.
  explicit OtherCopy(const std::filesystem::path& folder)
      : file_(open((folder / "in-use.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
  // Closing the only descriptor of this opening also gives up its lock, so a claim ends with the
  // object.
  ~OtherCopy() { close(file_); }
  // LOCK_NB makes a lock that is taken an immediate failure instead of a wait.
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
  // The rival went out of scope with the block above, so its lock is gone.
  ASSERT_TRUE(UserFolders::Claim());
  EXPECT_FALSE(OtherCopy(first).Claims());

  UserFolders::SetHome(second);
  ASSERT_TRUE(UserFolders::Claim());
  // Once the new home is claimed, the old one is free for others: the process doesn't keep both.
  EXPECT_TRUE(OtherCopy(first).Claims());
  EXPECT_FALSE(OtherCopy(second).Claims());
  UserFolders::SetHome(first);
}

TEST(UserFoldersTest, APreferencesFolderOfItsOwnIsClaimedWithTheSaves) {
  const std::filesystem::path home = UserFolders::Data();
  setenv("XDG_DATA_HOME", (home / "data").c_str(), true);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), true);
  // With an empty home the folders come from the two variables above, so saves and options lie
  // apart and each has its own lock file.
  UserFolders::SetHome("");
  ASSERT_NE(UserFolders::Config(), UserFolders::Data());
  {
    OtherCopy other(UserFolders::Config());
    ASSERT_TRUE(other.Claims());
    std::string reason;
    EXPECT_FALSE(UserFolders::Claim(&reason));
    EXPECT_EQ(reason, "the options in " + UserFolders::Config().string() +
                          " cannot be claimed: another copy of the game is using them");
    // The claim is all or nothing: with the options refused, the saves must not stay locked.
    EXPECT_TRUE(OtherCopy(UserFolders::Data()).Claims());
  }
  ASSERT_TRUE(UserFolders::Claim());
  EXPECT_FALSE(OtherCopy(UserFolders::Config()).Claims());
  EXPECT_FALSE(OtherCopy(UserFolders::Data()).Claims());
  UserFolders::SetHome(home);
}

// Whether a copy of the game started now would claim the folder.
bool SecondCopyClaims() {
  const pid_t child = fork();
  // The child leaves by _exit, so it runs none of the test program's exit handlers and flushes no
  // copied buffers. Its exit code carries the answer, with 0 for a claim made.
  if (child == 0) _exit(UserFolders::Claim() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  // A child that died from a signal counts as one that did not claim.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(UserFoldersTest, AClaimHoldsWhenItsNameIsRemovedAndMadeAgain) {
  const std::filesystem::path lock = UserFolders::DataFile("in-use.lock");
  ASSERT_TRUE(UserFolders::Claim());
  EXPECT_FALSE(SecondCopyClaims());
  // The lock sits on the file, not on its name, so a new file under this name would carry no lock.
  // A second copy must still be refused, both while the name is gone and once it is back.
  std::filesystem::remove(lock);
  EXPECT_FALSE(SecondCopyClaims());
  EXPECT_TRUE(std::filesystem::exists(lock));
  EXPECT_FALSE(SecondCopyClaims());
}

// Opening a FIFO for writing, or for reading on some systems, waits for the other end: none may be opened.
TEST(UserFoldersTest, NothingButAPlainFileIsOpened) {
  const std::filesystem::path folder = UserFolders::Data(), fifo = folder / "analytics.log";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const char* name : {"store.txt", "in-use.lock"}) {
    std::filesystem::create_symlink(fifo, folder / name);
  }
  std::filesystem::create_directory(folder / "userData.bytes");

  // Nothing is asserted about this call; what matters is that it returns, as opening the FIFO for
  // writing would wait for a reader.
  Analytics::Get().LogEvent("Item", "Top", "hat");
  EXPECT_FALSE(Disk::Current().Append(fifo, Bytes{1}));
  EXPECT_EQ(Disk::Current().Read(fifo), std::nullopt);
  EXPECT_EQ(Disk::Current().Read(folder / "store.txt"), std::nullopt);
  EXPECT_EQ(Disk::Current().Read(folder / "userData.bytes"), std::nullopt);
  EXPECT_TRUE(ReadKeyValueFile(folder / "store.txt").empty());
  EXPECT_TRUE(ReadKeyValueFile(fifo).empty());
  EXPECT_FALSE(PlainFile(fifo, O_RDWR).IsOpen());
  EXPECT_EQ(PlainFile(fifo, O_RDONLY).Error(), EINVAL);

  std::string reason;
  EXPECT_FALSE(UserFolders::Claim(&reason));
  EXPECT_NE(reason.find("in-use.lock is not a plain file"), std::string::npos) << reason;
  // The lock file was a link to the FIFO until now; next it is a FIFO itself, and the refusal must
  // be the same.
  std::filesystem::remove(folder / "in-use.lock");
  ASSERT_EQ(mkfifo((folder / "in-use.lock").c_str(), 0600), 0);
  EXPECT_FALSE(UserFolders::Claim(&reason));
  EXPECT_NE(reason.find("not a plain file"), std::string::npos) << reason;

  // What the game writes takes the place of what stood there.
  EXPECT_TRUE(Disk::Current().Write(folder / "store.txt", Bytes{2}));
  EXPECT_EQ(Disk::Current().Read(folder / "store.txt"), Bytes{2});
  // The write replaced the link store.txt instead of following it, so the FIFO it pointed to is
  // untouched.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(UserFoldersTest, FoldersAndFilesAreThePlayersAloneAndNoLinkIsWrittenThrough) {
  const std::filesystem::path home = UserFolders::Data() / "fresh";
  UserFolders::SetHome(home / "deeper");
  const std::filesystem::path folder = UserFolders::Data();
  const auto modeOf = [](const std::filesystem::path& path) {
    struct stat status {};
    // Unlike stat, lstat looks at a link itself. If it fails, the zeroed status yields mode 0,
    // which matches no expectation below.
    lstat(path.c_str(), &status);
    return status.st_mode & 0777;
  };
  EXPECT_EQ(modeOf(home), 0700);
  EXPECT_EQ(modeOf(folder), 0700);

  const std::filesystem::path target = home / "target", draft = folder / "save.new";
  ASSERT_TRUE(Disk::Current().Write(target, Bytes{1}));
  EXPECT_EQ(modeOf(target), 0600);
  std::filesystem::create_symlink(target, draft);
  // The write must put a new file in place of the link, so the target keeps its byte 1 while the
  // draft reads 2.
  ASSERT_TRUE(Disk::Current().Write(draft, Bytes{2}));
  EXPECT_FALSE(std::filesystem::is_symlink(draft));
  EXPECT_EQ(Disk::Current().Read(target), Bytes{1});
  EXPECT_EQ(Disk::Current().Read(draft), Bytes{2});

  std::filesystem::create_symlink(target, folder / "log");
  // Appending cannot replace what is there, so a link makes it fail.
  EXPECT_FALSE(Disk::Current().Append(folder / "log", Bytes{3}));
  EXPECT_EQ(Disk::Current().Read(target), Bytes{1});
}

// Near the system's limit on paths, the folder could hold a save's name but not that of its copy or backup.
TEST(UserFoldersTest, AFolderTooDeepForTheGamesFilesIsRefused) {
  const std::filesystem::path home = UserFolders::Data();
  std::filesystem::path deep = home;
  const size_t length = PATH_MAX - 30;
  // Each turn adds a slash and at most 200 letters, as file systems limit the length of a single
  // name. With a PATH_MAX of 4096 the goal is 4066: a home of 20 bytes grows by 201 in each of 20
  // turns to 4040, and a last name of 25 letters brings it to 4066.
  while (deep.native().size() + 1 < length)
    deep /= std::string(std::min<size_t>(200, length - deep.native().size() - 1), 'd');
  UserFolders::SetHome(deep);
  std::string reason;
  EXPECT_TRUE(UserFolders::IsTooDeep());
  EXPECT_FALSE(UserFolders::Claim(&reason));
  EXPECT_NE(reason.find("too long"), std::string::npos) << reason;
  UserFolders::SetHome(home);
  EXPECT_FALSE(UserFolders::IsTooDeep());
  EXPECT_TRUE(UserFolders::Claim());
}

TEST(UserFoldersTest, AClaimThatCannotBeMadeIsRefusedWithItsReason) {
  const std::filesystem::path folder = UserFolders::Data() / "linked";
  UserFolders::SetHome(folder);
  // Opening a dangling link with O_CREAT would create its target, so the last check makes sure
  // that "nowhere" has not appeared.
  std::filesystem::create_symlink(UserFolders::Data() / "nowhere", folder / "in-use.lock");
  std::string reason;
  EXPECT_FALSE(UserFolders::Claim(&reason));
  EXPECT_EQ(reason, "the saves cannot be kept in " + folder.string() + ": " + (folder / "in-use.lock").string() +
                        " is not a plain file");
  EXPECT_EQ(UserFolders::LastRefusal(), UserFolders::Refusal::Unusable);
  EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
}

// Sets environment variables while it lives; a null value unsets one.
class Environment {
 public:
  Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* was = std::getenv(name);
      // The old value is copied because the pointer from getenv may not survive the next setenv.
      // The name is kept as a bare pointer and has to outlive this object.
      saved_.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
      value ? setenv(name, value, 1) : unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Only another copy is told as one; any other folder that cannot be had names itself and the reason.
TEST(UserFoldersTest, AFolderThatCannotBeHadIsNamedWithItsReason) {
  const std::filesystem::path home = UserFolders::Data(), file = home / "file", loop = home / "loop";
  Disk::Current().Write(file, Bytes{1});
  // A link to itself, which can never be resolved.
  std::filesystem::create_symlink(loop, loop);
  // A folder stands where the lock file belongs.
  std::filesystem::create_directories(home / "locked/in-use.lock");
  const struct {
    std::filesystem::path home;
    const char* variable;
    const char* value;
    std::string reason;
  } cases[] = {
      {file, nullptr, nullptr, "the saves cannot be kept in " + file.string() + ": it is not a folder"},
      {loop, nullptr, nullptr, "the saves cannot be kept in " + loop.string() + ": the links in it go round in a loop"},
      {home / "locked", nullptr, nullptr,
       "the saves cannot be kept in " + (home / "locked").string() + ": " + (home / "locked/in-use.lock").string() +
           " is not a plain file"},
      {"", "XDG_DATA_HOME", "/dev/null", "the saves cannot be kept in /dev/null/softball: /dev/null is not a folder"},
      {"", "HOME", file.c_str(),
       "the saves cannot be kept in " + (file / ".local/share/softball").string() + ": " + file.string() +
           " is not a folder"},
  };
  for (const auto& each : cases) {
    const Environment environment{{"XDG_DATA_HOME", nullptr}, {"XDG_CONFIG_HOME", nullptr}};
    // Declared second, this is undone first: for XDG_DATA_HOME it brings back the unset state, and
    // then the object above restores the real value. Cases without a variable unset a name that
    // merely fills the place.
    const Environment variable{{each.variable ? each.variable : "SOFTBALL_UNUSED", each.value}};
    UserFolders::SetHome(each.home);
    std::string reason;
    EXPECT_FALSE(UserFolders::Claim(&reason)) << each.reason;
    EXPECT_EQ(reason, each.reason);
    EXPECT_EQ(UserFolders::LastRefusal(), UserFolders::Refusal::Unusable) << each.reason;
  }
  {
    // The home is still the empty one of the last case, so XDG_CONFIG_HOME decides where the
    // options go.
    const Environment environment{{"XDG_CONFIG_HOME", file.c_str()}};
    EXPECT_EQ(UserFolders::ConfigProblem(), "the options cannot be kept in " + (file / "softball").string() + ": " +
                                                file.string() + " is not a folder");
  }
  UserFolders::SetHome(home);
  EXPECT_EQ(UserFolders::ConfigProblem(), "");
  {
    OtherCopy other(home);
    ASSERT_TRUE(other.Claims());
    std::string reason;
    EXPECT_FALSE(UserFolders::Claim(&reason));
    EXPECT_EQ(reason, "the saves in " + home.string() + " cannot be claimed: another copy of the game is using them");
    EXPECT_EQ(UserFolders::LastRefusal(), UserFolders::Refusal::InUse);
  }
  EXPECT_TRUE(UserFolders::Claim());
  // A successful claim also clears the refusal remembered from the attempt before.
  EXPECT_EQ(UserFolders::LastRefusal(), UserFolders::Refusal::None);
}

}  // namespace
}  // namespace engine
