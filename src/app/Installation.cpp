#include "app/Installation.h"

#include "engine/base/Fault.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A file that every copy of the data has.
constexpr const char* kLandmark = "Scene/start.yaml";

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

bool HoldsData(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / kLandmark, error);
}

bool IsBuildFolder(const fs::path& folder) {
  std::error_code error;
  return !folder.empty() && fs::equivalent(folder, SOFTBALL_BUILD, error);
}

fs::path FindData() {
  const fs::path program = ProgramFolder();
  const fs::path installed = (program / SOFTBALL_INSTALLED_DATA).lexically_normal();
  if (HoldsData(installed)) return installed;
  const fs::path source = ProjectRoot() / "data";
  const bool fromBuildFolder = IsBuildFolder(program);
  if (fromBuildFolder && HoldsData(source)) return source;
  throw engine::Error("found no game data in " + installed.string() +
                      (fromBuildFolder ? " nor in " + source.string() : std::string()));
}

}  // namespace

fs::path ProjectRoot() { return SOFTBALL_ROOT; }

const fs::path& DataFolder() {
  static const fs::path folder = FindData();
  return folder;
}

std::string_view Version() { return SOFTBALL_VERSION; }

}  // namespace app
