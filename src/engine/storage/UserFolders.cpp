#include "engine/storage/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "engine/storage/Disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kApplicationFolder = "softball";
constexpr const char* kClaimFile = "in-use.lock";
// Longer than any name of a file that the game keeps, such as "userData12_unreadable1000.bytes".
constexpr size_t kLongestFileName = 64;

fs::path homeOverride;
// The open claim file and folder; the system lets go of their locks when the process ends.
int claim = -1;
int claimedFolder = -1;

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

bool UserFolders::IsTooDeep() {
  const auto isTooDeep = [](const fs::path& folder) {
    return folder.native().size() + 1 + kLongestFileName >= PATH_MAX;
  };
  return isTooDeep(Locate("XDG_DATA_HOME", ".local/share")) || isTooDeep(Locate("XDG_CONFIG_HOME", ".config"));
}

// The folder is locked as well as the claim file: a name removed and made again while a copy runs leads a second copy
// to a new file, which nobody holds, but never to a new folder while the saves are in the old one.
bool UserFolders::Claim(std::string* reason) {
  if (claim >= 0) close(std::exchange(claim, -1));
  if (claimedFolder >= 0) close(std::exchange(claimedFolder, -1));
  const auto refuse = [reason](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  const auto failure = [](int error) { return error == EINVAL ? "it is not a plain file" : std::strerror(error); };
  if (IsTooDeep()) return refuse("the path of the folder is too long for the system to reach the files in it");
  const fs::path file = DataFile(kClaimFile);
  if (file.empty()) return refuse("there is no folder for the saves");
  std::optional<PlainFile> opened;
  opened.emplace(file, O_RDWR | O_CREAT | O_NOFOLLOW);
  // A folder that has become read-only still has its claim file.
  if (!opened->IsOpen() && opened->Error() == EROFS) opened.emplace(file, O_RDONLY | O_NOFOLLOW);
  if (!opened->IsOpen()) return refuse(file.string() + " cannot be opened: " + failure(opened->Error()));
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return refuse(file.parent_path().string() + " cannot be opened: " + std::strerror(errno));
  for (const int locked : {opened->Descriptor(), folder}) {
    if (flock(locked, LOCK_EX | LOCK_NB) == 0) continue;
    const int error = errno;
    close(folder);
    return refuse(error == EWOULDBLOCK ? "another copy of the game is using them"
                                       : file.string() + " cannot be locked: " + std::strerror(error));
  }
  claim = opened->Release();
  claimedFolder = folder;
  return true;
}

}  // namespace engine
