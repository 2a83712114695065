/*
 * Keeps saved games as numbered body files, with an index file that ties names to numbers. Every
 * call reads the index afresh, so no state is held between calls. A write goes to a new number,
 * body first and index second, and the earlier body is removed only once an index without it has
 * been written.
 */
#include "engine/services/local/LocalCloud.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/storage/Disk.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"

namespace engine::LocalCloud {
namespace {

// Its lines: "name.N=NAME", "description.N=TEXT" and "seconds.N=120". Every write takes a higher number, and one that
// no file has.
constexpr const char* kIndexFile = "cloud.txt";
const std::string kName = "name.", kDescription = "description.", kSeconds = "seconds.";

using Index = std::map<int, SavedGame, std::greater<>>;

Disk::Path BodyFile(int number) { return UserFolders::DataFile("cloud" + std::to_string(number) + ".bytes"); }

Index ReadIndex() {
  const KeyValues lines = ReadKeyValueFile(UserFolders::DataFile(kIndexFile));
  const auto valueOf = [&](const std::string& key) { return lines.contains(key) ? lines.at(key) : ""; };
  Index index;
  for (const auto& [key, name] : lines) {
    if (!key.starts_with(kName)) continue;
    const std::string digits = key.substr(kName.size());
    // A missing or unreadable time counts as zero and a missing description is empty; only a bad
    // number drops the entry.
    const TimeSpan played = TimeSpan::FromSeconds(ParseInt(valueOf(kSeconds + digits)).value_or(0));
    if (const auto number = ParseInt(digits)) index[*number] = {name, valueOf(kDescription + digits), played};
  }
  return index;
}

bool WriteIndex(const Index& index) {
  KeyValues lines;
  for (const auto& [number, game] : index) {
    const std::string digits = std::to_string(number);
    lines[kName + digits] = game.name;
    lines[kDescription + digits] = game.description;
    // Whole seconds only: 90.7 seconds are stored as 90.
    lines[kSeconds + digits] = std::to_string(game.playedTime.ticks / TimeSpan::kTicksPerSecond);
  }
  return WriteKeyValueFile(UserFolders::DataFile(kIndexFile), lines);
}

// The index runs from the highest number down, so if two entries share a name, the later write is
// found.
std::optional<int> NumberOf(const Index& index, const std::string& name) {
  const auto entry = std::ranges::find_if(index, [&](const auto& other) { return other.second.name == name; });
  return entry == index.end() ? std::nullopt : std::optional(entry->first);
}

// Writes the index without that entry, and only then gives up its body.
bool WriteIndexWithout(Index index, std::optional<int> number) {
  if (number) index.erase(*number);
  if (!WriteIndex(index)) return false;
  if (number) Disk::Current().Remove(BodyFile(*number));
  return true;
}

}  // namespace

std::vector<SavedGame> List() {
  std::vector<SavedGame> games;
  for (const auto& [number, game] : ReadIndex()) games.push_back(game);
  return games;
}

std::optional<SavedGame> Find(const std::string& name) {
  const Index index = ReadIndex();
  const std::optional<int> number = NumberOf(index, name);
  return number ? std::optional(index.at(*number)) : std::nullopt;
}

std::optional<Bytes> Read(const std::string& name) {
  const std::optional<int> number = NumberOf(ReadIndex(), name);
  return number ? Disk::Current().Read(BodyFile(*number)) : std::nullopt;
}

bool Write(const SavedGame& game, ByteView body) {
  Index index = ReadIndex();
  const std::optional<int> earlier = NumberOf(index, game.name);
  // Past every body on the disk too, of which the index may have lost the line.
  constexpr int kMostSkipped = 1000;
  // The first key is the highest. With 3 and 2 in the index the search starts at 4, and if
  // cloud4.bytes exists the game goes to 5.
  int number = index.empty() ? 1 : index.begin()->first + 1;
  for (int skipped = 0; Disk::Current().Exists(BodyFile(number)); ++number) {
    // Gives up at the 1001st body found in a row, before anything is written.
    if (++skipped > kMostSkipped) return false;
  }
  index[number] = game;
  // When the body can't be written, the index file isn't touched. Otherwise one write of the index
  // adds the new entry and drops the earlier one of this name.
  return Disk::Current().Write(BodyFile(number), body) && WriteIndexWithout(index, earlier);
}

void Remove(const std::string& name) {
  const Index index = ReadIndex();
  WriteIndexWithout(index, NumberOf(index, name));
}

}  // namespace engine::LocalCloud
