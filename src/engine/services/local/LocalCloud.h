#pragma once

#include <filesystem>

#include "engine/services/GameServices.h"

// The saved games of the local game services. Each is the file cloudN.bytes, and cloud.txt ties names to numbers, so a
// name never becomes part of a path.
namespace engine::LocalCloud {

// The one written last comes first.
std::vector<SavedGame> List();
std::optional<SavedGame> Find(const std::string& name);
std::optional<Bytes> Read(const std::string& name);
// On failure the earlier copy is as it was.
bool Write(const SavedGame& game, ByteView body);
void Remove(const std::string& name);

}  // namespace engine::LocalCloud
