#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data/Data.h"

// The read-only files under data/. Paths are relative to it, with forward slashes, and can never leave it.
namespace engine::DataFiles {

// A later root adds to the earlier ones, and its files hide theirs.
void AddRoot(const std::string& folder);
// A file held in memory, for tests: AddText("Menu/Sample.yaml", "...").
void AddText(const std::string& path, const std::string& text);

bool Exists(const std::string& path);
std::optional<std::string> ReadBytes(const std::string& path);
// Every file below `folder` that ends in `extension`, sorted, as paths without the extension.
std::vector<std::string> List(const std::string& folder, const std::string& extension = ".yaml");

// The tree of `name` + ".yaml" as written, parsed once and kept. Null when there is no such file. Bad syntax is
// reported and reads as an empty value.
const Data* Load(const std::string& name);
// Lets go of the tree of `name` once what it says has been taken in; a later Load parses the file again. The tree of
// a file with bad syntax is kept, so that its faults are reported once.
void Forget(const std::string& name);

}  // namespace engine::DataFiles
