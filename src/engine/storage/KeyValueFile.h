#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

using KeyValues = std::map<std::string, std::string, std::less<>>;

// A small text file of `key=value` lines, for the preferences and the local services. A file that is missing, too large
// or damaged anywhere reads as empty.
KeyValues ReadKeyValueFile(const std::filesystem::path& file);

// Replaces the file in one step, so that a crash leaves the old contents or the new. False when it was not written.
bool WriteKeyValueFile(const std::filesystem::path& file, const KeyValues& values);

}  // namespace engine
