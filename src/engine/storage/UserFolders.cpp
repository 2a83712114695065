#include "engine/storage/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kApplicationFolder = "softball";
constexpr const char* kClaimFile = "in-use.lock";

fs::path homeOverride;
// The open claim file; the system lets go of its lock when the process ends.
int claim = -1;

// The base directory rules say to ignore a relative path.
fs::path AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

fs::path Locate(const char* variable, const char* defaultBelowHome) {
  if (!homeOverride.empty()) return homeOverride;
  if (const fs::path base = AbsolutePathIn(variable); !base.empty()) return base / kApplicationFolder;
  const fs::path home = AbsolutePathIn("HOME");
  return home.empty() ? fs::path() : home / defaultBelowHome / kApplicationFolder;
}

// Each folder that is missing is made for the player alone, as the base directory rules ask.
fs::path Made(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return folder;
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return {};
  }
  return fs::is_directory(folder, error) ? folder : fs::path();
}

fs::path FileIn(const fs::path& folder, const fs::path& name) { return folder.empty() ? folder : folder / name; }

}  // namespace

void UserFolders::SetHome(const fs::path& home) { homeOverride = home.empty() ? home : fs::absolute(home); }

fs::path UserFolders::Data() { return Made(Locate("XDG_DATA_HOME", ".local/share")); }

fs::path UserFolders::Config() { return Made(Locate("XDG_CONFIG_HOME", ".config")); }

fs::path UserFolders::DataFile(const fs::path& name) { return FileIn(Data(), name); }

fs::path UserFolders::ConfigFile(const fs::path& name) { return FileIn(Config(), name); }

bool UserFolders::Claim(std::string* reason) {
  if (claim >= 0) close(std::exchange(claim, -1));
  const auto refuse = [reason](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  const fs::path file = DataFile(kClaimFile);
  if (file.empty()) return refuse("there is no folder for the saves");
  int opened = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A folder that has become read-only still has its claim file.
  if (opened < 0 && errno == EROFS) opened = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (opened < 0) return refuse(file.string() + " cannot be opened: " + std::strerror(errno));
  if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
    const int failure = errno;
    close(opened);
    return refuse(failure == EWOULDBLOCK ? "another copy of the game is using them"
                                         : file.string() + " cannot be locked: " + std::strerror(failure));
  }
  claim = opened;
  return true;
}

}  // namespace engine
