#include "engine/storage/UserFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kApplicationFolder = "softball";
constexpr const char* kClaimFile = "in-use.lock";
// Longer than any name of a file that the game keeps, such as "userData12_unreadable1000.bytes".
constexpr size_t kLongestFileName = 64;

fs::path homeOverride;
// The open claim files and folders; the system lets go of their locks when the process ends.
std::vector<int> claims;
UserFolders::Refusal lastRefusal = UserFolders::Refusal::None;

// The base directory rules say to ignore a relative path.
fs::path AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

// HOME, or, when it is unset, empty or relative, the home folder of the user's account.
fs::path Home() {
  if (fs::path home = AbsolutePathIn("HOME"); !home.empty()) return home;
  static const fs::path account = [] {
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir && fs::path(entry->pw_dir).is_absolute() ? fs::path(entry->pw_dir) : fs::path();
  }();
  return account;
}

fs::path Locate(const char* variable, const char* defaultBelowHome) {
  if (!homeOverride.empty()) return homeOverride;
  if (const fs::path base = AbsolutePathIn(variable); !base.empty()) return base / kApplicationFolder;
  const fs::path home = Home();
  return home.empty() ? fs::path() : home / defaultBelowHome / kApplicationFolder;
}

fs::path LocateData() { return Locate("XDG_DATA_HOME", ".local/share"); }
fs::path LocateConfig() { return Locate("XDG_CONFIG_HOME", ".config"); }

// What keeps the game from `folder`, as the system reported it at `path`, the folder itself or a path above or in it,
// which is named unless it is the folder.
std::string Explain(int error, const fs::path& path, const fs::path& folder) {
  const auto name = [&folder](const fs::path& named) { return named == folder ? "it" : named.string(); };
  switch (error) {
    case EROFS: return "it lies on a disk that is read-only";
    case EACCES:
    case EPERM: return "you may not write in " + name(path.parent_path());
    case ENOTDIR: return name(path) + " is not a folder";
    case ELOOP: return "the links in " + name(path) + " go round in a loop";
    case ENOSPC: return "the disk is full";
    case EISDIR:
    case EINVAL: return name(path) + " is not a plain file";
    default: return name(path) + " cannot be used: " + std::strerror(error);
  }
}

// Each folder that is missing is made for the player alone, as the base directory rules ask. Empty when the folder
// stands, else why it cannot.
std::string Make(const fs::path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return "";
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), 0700) == 0) continue;
    if (errno != EEXIST) return Explain(errno, made, folder);
    if (stat(made.c_str(), &status) != 0) return Explain(errno, made, folder);
    if (!S_ISDIR(status.st_mode)) return Explain(ENOTDIR, made, folder);
  }
  return "";
}

fs::path Made(const fs::path& folder) { return folder.empty() || !Make(folder).empty() ? fs::path() : folder; }

// Why the folder for `what` cannot be had, in one line; empty when it can.
std::string Problem(const fs::path& folder, const char* variable, const char* what) {
  if (folder.empty()) {
    return std::string("there is no folder for the ") + what + ": neither " + variable +
           " nor HOME names one, and the account has no home folder";
  }
  const std::string why = Make(folder);
  return why.empty() ? why : std::string("the ") + what + " cannot be kept in " + folder.string() + ": " + why;
}

fs::path FileIn(const fs::path& folder, const fs::path& name) { return folder.empty() ? folder : folder / name; }

}  // namespace

void UserFolders::SetHome(const fs::path& home) { homeOverride = home.empty() ? home : fs::absolute(home); }

fs::path UserFolders::Data() { return Made(LocateData()); }

fs::path UserFolders::Config() { return Made(LocateConfig()); }

fs::path UserFolders::DataFile(const fs::path& name) { return FileIn(Data(), name); }

fs::path UserFolders::ConfigFile(const fs::path& name) { return FileIn(Config(), name); }

bool UserFolders::IsTooDeep() {
  const auto isTooDeep = [](const fs::path& folder) {
    return folder.native().size() + 1 + kLongestFileName >= PATH_MAX;
  };
  return isTooDeep(LocateData()) || isTooDeep(LocateConfig());
}

namespace {

void LetGoOfClaims() {
  for (const int claimed : claims) close(claimed);
  claims.clear();
}

// The folder is locked as well as the claim file: a name removed and made again while a copy runs leads a second copy
// to a new file, which nobody holds, but never to a new folder while the saves are in the old one. None once both are
// held; else why not, in `why`.
UserFolders::Refusal ClaimFolder(const fs::path& folder, std::string& why) {
  using Refusal = UserFolders::Refusal;
  const auto fail = [&why](Refusal refusal, std::string text) {
    why = std::move(text);
    return refusal;
  };
  const fs::path file = folder / kClaimFile;
  PlainFile opened(file, O_RDWR | O_CREAT | O_NOFOLLOW);
  // Opened without following a link, a link fails as a loop would.
  if (!opened.IsOpen())
    return fail(Refusal::Unusable, Explain(opened.Error() == ELOOP ? EINVAL : opened.Error(), file, folder));
  const int folderHandle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderHandle < 0) return fail(Refusal::Unusable, Explain(errno, folder, folder));
  for (const int locked : {opened.Descriptor(), folderHandle}) {
    if (flock(locked, LOCK_EX | LOCK_NB) == 0) continue;
    const int error = errno;
    close(folderHandle);
    if (error == EWOULDBLOCK) return fail(Refusal::InUse, "another copy of the game is using them");
    return fail(Refusal::Unusable, file.string() + " cannot be locked: " + std::strerror(error));
  }
  claims.push_back(opened.Release());
  claims.push_back(folderHandle);
  return Refusal::None;
}

}  // namespace

// A folder that cannot be written is refused, since every save there would fail. The preferences' folder, where it is
// another, is claimed too, so that a second copy writes neither; one that cannot be had at all leaves the game playing
// without its options, which ConfigProblem tells.
bool UserFolders::Claim(std::string* reason) {
  LetGoOfClaims();
  const fs::path folder = LocateData();
  const auto refuse = [&](Refusal refusal, const std::string& why) {
    LetGoOfClaims();
    lastRefusal = refusal;
    if (reason)
      *reason = refusal == Refusal::Unusable ? why : "the saves in " + folder.string() + " cannot be claimed: " + why;
    return false;
  };
  if (IsTooDeep())
    return refuse(Refusal::TooDeep, "the path of the folder is too long for the system to reach the files in it");
  if (const std::string problem = Problem(folder, "XDG_DATA_HOME", "saves"); !problem.empty()) {
    return refuse(Refusal::Unusable, problem);
  }
  std::string why;
  if (const Refusal refusal = ClaimFolder(folder, why); refusal != Refusal::None) {
    return refuse(refusal,
                  refusal == Refusal::Unusable ? "the saves cannot be kept in " + folder.string() + ": " + why : why);
  }
  const fs::path options = LocateConfig();
  if (options != folder && ConfigProblem().empty() && ClaimFolder(options, why) == Refusal::InUse) {
    refuse(Refusal::InUse, why);
    if (reason) *reason = "the options in " + options.string() + " cannot be claimed: " + why;
    return false;
  }
  lastRefusal = Refusal::None;
  return true;
}

UserFolders::Refusal UserFolders::LastRefusal() { return lastRefusal; }

std::string UserFolders::ConfigProblem() { return Problem(LocateConfig(), "XDG_CONFIG_HOME", "options"); }

}  // namespace engine
