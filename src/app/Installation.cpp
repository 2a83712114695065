#include "app/Installation.h"

#include <vector>

#include "engine/base/Fault.h"
#include "engine/font/FontLibrary.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A file that every copy of the data has.
constexpr const char* kLandmark = "Scene/start.yaml";

// The fonts of data/Font and of the emoji and icons, with the system's packages that bring them. Without a font of the
// pictures the game cannot draw its screens.
struct NeededFont {
  const char* family;
  const char* package;
  bool drawsPictures;
};
constexpr NeededFont kFonts[] = {
    {"M PLUS 1", "fonts-mplus", false},
    {"NanumSquareRound", "fonts-nanum", false},
    {"DejaVu Sans", "fonts-dejavu-core", false},
    {"Noto Color Emoji", "fonts-noto-color-emoji", true},
    {"Material Icons", "fonts-material-design-icons-iconfont", true},
};

// "a", "a and b", "a, b and c".
std::string ListOf(const std::vector<std::string>& words) {
  std::string list;
  for (size_t i = 0; i < words.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
  }
  return list;
}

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

void CheckFonts() {
  std::vector<std::string> families;
  std::vector<std::string> packages;
  bool isDrawable = true;
  for (const NeededFont& font : kFonts) {
    if (engine::FontLibrary::Find(font.family)) continue;
    families.emplace_back(font.family);
    packages.emplace_back(font.package);
    isDrawable = isDrawable && !font.drawsPictures;
  }
  if (families.empty()) return;
  const std::string missing = "the font" + std::string(families.size() > 1 ? "s " : " ") + ListOf(families) +
                              (families.size() > 1 ? " are" : " is") + " not installed: install the package" +
                              (packages.size() > 1 ? "s " : " ") + ListOf(packages);
  if (!isDrawable) throw engine::Error(missing);
  engine::LogWarning(missing + ". Until then other fonts stand in, and letters that none has show as boxes");
}

}  // namespace app
