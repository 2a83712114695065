#include "app/Installation.h"

#include "engine/base/Fault.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A file that every copy of the data has.
constexpr const char* kLandmark = "Scene/start.yaml";

// Every file that data/ held when the program was built.
constexpr const char* kShippedFiles[] = {
#include SOFTBALL_SHIPPED_FILES
};

// The installed data lies beside the program's folder; relative to the working folder, any folder could pass for it.
fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error)
    throw engine::Error("found no game data, since the program's own folder cannot be read: " + error.message());
  return program.parent_path();
}

// Throws when the landmark is there but cannot be read, as in a loop of symbolic links, which is no missing folder.
bool HoldsData(const fs::path& folder) {
  std::error_code error;
  const fs::path landmark = folder / kLandmark;
  if (fs::is_regular_file(landmark, error)) return true;
  if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
    throw engine::Error("cannot read " + landmark.string() + ": " + error.message());
  }
  return false;
}

bool IsBuildFolder(const fs::path& folder) {
  std::error_code error;
  return fs::equivalent(folder, SOFTBALL_BUILD, error);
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

void CheckShippedFiles() {
  for (const char* file : kShippedFiles) {
    std::error_code error;
    const fs::file_status status = fs::status(DataFolder() / file, error);
    if (fs::is_regular_file(status)) continue;
    const bool isMissing = status.type() == fs::file_type::not_found;
    const std::string problem = isMissing ? "is missing" : error ? error.message() : "is no plain file";
    engine::ReportFault(std::string(file) + ": " + problem);
  }
}

std::string_view Version() { return SOFTBALL_VERSION; }

}  // namespace app
