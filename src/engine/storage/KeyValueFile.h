#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

using KeyValues = std::map<std::string, std::string, std::less<>>;

// A small text file of `key=value` lines, for the preferences and the local services. A missing file reads as empty. A
// damaged line costs that line only, and a line that repeats a key is dropped. A file that is there but cannot be read,
// or is too large to be one of these, reads as empty and is not written over until it reads again.
KeyValues ReadKeyValueFile(const std::filesystem::path& file);

// Replaces the file in one step, so that a crash leaves the old contents or the new. False when it was not written.
bool WriteKeyValueFile(const std::filesystem::path& file, const KeyValues& values);

// What reading lost: damaged lines of a file, or a file that was refused whole.
struct KeyValueFileLoss {
  enum class Kind { DamagedLines, TooLarge, Unreadable };

  std::filesystem::path file;
  Kind kind = Kind::DamagedLines;
  int lines = 0;

  bool IsRefused() const { return kind != Kind::DamagedLines; }
};

// The losses since the last call, for the player to be told.
std::vector<KeyValueFileLoss> TakeKeyValueFileLosses();
// Called after each new loss.
void OnKeyValueFileLoss(void (*hook)());

}  // namespace engine
