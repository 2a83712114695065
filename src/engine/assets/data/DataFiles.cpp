/*
 * Finds, reads and parses data files from texts held in memory and from folders on disk. All
 * functions share one Files, made on first use and never destroyed. Exists and ReadBytes look at
 * the texts first and then let Locate search the roots, while Load keeps the trees parsed from
 * those bytes until Forget drops them.
 */
#include "engine/assets/data/DataFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace engine::DataFiles {
namespace {

namespace fs = std::filesystem;

struct Files {
  std::vector<fs::path> roots;  // The latest first.
  std::map<std::string, std::string> texts;
  std::map<std::string, Data> parsed;
  std::set<std::string> broken;
};

Files& TheFiles() {
  static auto* files = new Files;
  return *files;
}

bool StaysInside(const fs::path& path) {
  // Any ".." part is refused, even in "a/../b", which would end up inside.
  return path.is_relative() && std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

std::optional<fs::path> Locate(const std::string& path) {
  if (!StaysInside(path)) return std::nullopt;
  // AddRoot inserts at the front, so the first hit belongs to the root added last.
  for (const fs::path& root : TheFiles().roots) {
    std::error_code error;
    if (fs::is_regular_file(root / path, error)) return root / path;
  }
  return std::nullopt;
}

}  // namespace

void AddRoot(const std::string& folder) { TheFiles().roots.emplace(TheFiles().roots.begin(), folder); }
void AddText(const std::string& path, const std::string& text) { TheFiles().texts[path] = text; }
bool Exists(const std::string& path) { return TheFiles().texts.contains(path) || Locate(path); }

std::optional<std::string> ReadBytes(const std::string& path) {
  if (const auto text = TheFiles().texts.find(path); text != TheFiles().texts.end()) return text->second;
  const std::optional<fs::path> file = Locate(path);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
  if (!StaysInside(folder)) return {};
  // The slash keeps "Menu" from also matching "MenuOld/A.yaml".
  const std::string prefix = folder.empty() ? "" : folder + "/";
  // The set sorts the names and merges a file that several roots hold.
  std::set<std::string> names;
  const auto consider = [&](const std::string& path) {
    if (path.starts_with(prefix) && path.ends_with(extension))
      names.insert(path.substr(0, path.size() - extension.size()));
  };
  for (const auto& [path, text] : TheFiles().texts) consider(path);
  for (const fs::path& root : TheFiles().roots) {
    std::error_code error;
    // With an error code, a root that lacks the folder gives an empty iteration instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error)) {
      // An entry whose kind cannot be read, such as a loop of links, holds no data.
      std::error_code unreadable;
      if (entry.is_regular_file(unreadable)) consider(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {names.begin(), names.end()};
}

const Data* Load(const std::string& name) {
  auto& parsed = TheFiles().parsed;
  if (const auto known = parsed.find(name); known != parsed.end()) return &known->second;
  const std::string path = name + ".yaml";
  const std::optional<std::string> text = ReadBytes(path);
  if (!text) return nullptr;
  // An empty tree goes in first, so a failed parse leaves a null value that still knows its file.
  Data& data = parsed[name] = Data::Parse("", path);
  if (!ReportingErrors(data, [&] { data = Data::Parse(*text, path); })) TheFiles().broken.insert(name);
  return &data;
}

void Forget(const std::string& name) {
  // Erasing ends the life of the tree, so pointers that Load gave out for this name dangle
  // afterwards.
  if (!TheFiles().broken.contains(name)) TheFiles().parsed.erase(name);
}

}  // namespace engine::DataFiles
