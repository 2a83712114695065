#include "engine/storage/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

fs::path Made(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error) ? folder : fs::path();
}

fs::path FileIn(const fs::path& folder, const fs::path& name) { return folder.empty() ? folder : folder / name; }

}  // namespace

void UserFolders::SetHome(const fs::path& home) { homeOverride = home.empty() ? home : fs::absolute(home); }

fs::path UserFolders::Data() { return Made(Locate("XDG_DATA_HOME", ".local/share")); }

fs::path UserFolders::Config() { return Made(Locate("XDG_CONFIG_HOME", ".config")); }

fs::path UserFolders::DataFile(const fs::path& name) { return FileIn(Data(), name); }

fs::path UserFolders::ConfigFile(const fs::path& name) { return FileIn(Config(), name); }

bool UserFolders::Claim() {
  if (claim >= 0) close(std::exchange(claim, -1));
  const fs::path file = DataFile(kClaimFile);
  if (file.empty()) return true;
  int opened = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (opened < 0) opened = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (opened < 0) return true;
  if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
    const bool isHeld = errno == EWOULDBLOCK;
    close(opened);
    // A folder whose system keeps no locks cannot be guarded; the player may still play.
    return !isHeld;
  }
  claim = opened;
  return true;
}

}  // namespace engine
