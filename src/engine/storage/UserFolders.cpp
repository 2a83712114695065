#include "engine/storage/UserFolders.h"

#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kApplicationFolder = "softball";

fs::path homeOverride;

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

}  // namespace engine
