#include "engine/storage/KeyValueFile.h"

#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/base/Fault.h"
#include "engine/storage/Disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 1 << 20;
// Tells a whole file from one that was cut short.
constexpr std::string_view kLastLine = "end";
// Each character of the first list is written as a backslash and the matching character of the second.
constexpr std::string_view kEscaped = "\\\n=";
constexpr std::string_view kEscapes = "\\ne";

std::string Escape(std::string_view text) {
  std::string result;
  for (const char c : text) {
    const size_t index = kEscaped.find(c);
    result += index == kEscaped.npos ? std::string{c} : std::string{'\\', kEscapes[index]};
  }
  return result;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      result += text[i];
      continue;
    }
    const size_t index = ++i < text.size() ? kEscapes.find(text[i]) : kEscapes.npos;
    if (index == kEscapes.npos) return std::nullopt;
    result += kEscaped[index];
  }
  return result;
}

bool ParseLine(std::string_view line, KeyValues& values) {
  const size_t separator = line.find('=');
  if (separator == line.npos) return false;
  const auto key = Unescape(line.substr(0, separator));
  const auto value = Unescape(line.substr(separator + 1));
  return key && value && values.emplace(*key, *value).second;
}

void (*lossHook)() = nullptr;

std::vector<KeyValueFileLoss>& Losses() {
  static std::vector<KeyValueFileLoss> losses;
  return losses;
}

// Files that are there but were not read, which are left as they are until they read again.
std::set<fs::path>& Refused() {
  static std::set<fs::path> refused;
  return refused;
}

std::string Describe(const KeyValueFileLoss& loss) {
  using enum KeyValueFileLoss::Kind;
  const std::string name = "The file " + loss.file.string();
  switch (loss.kind) {
    case DamagedLines: return name + " had " + std::to_string(loss.lines) + " damaged lines, which were dropped.";
    case TooLarge: return name + " is too large and is left as it is.";
    case Unreadable: return name + " could not be read and is left as it is.";
  }
  return name;
}

void Report(const KeyValueFileLoss& loss) {
  LogWarning(Describe(loss));
  Losses().push_back(loss);
  if (lossHook) lossHook();
}

void Refuse(const fs::path& file, KeyValueFileLoss::Kind why) {
  if (Refused().insert(file).second) Report({file, why});
}

// The file's bytes; none for a file that is not there, and none too, told and kept from writes, for one that is there
// and was not read. Only a file that is not there may be written anew.
std::optional<std::string> ReadWhole(const fs::path& file) {
  using enum KeyValueFileLoss::Kind;
  if (Disk::Current().Size(file).value_or(0) > kLargestFile) {
    Refuse(file, TooLarge);
    return std::nullopt;
  }
  const std::optional<Bytes> bytes = Disk::Current().Read(file);
  if (!bytes && !Disk::Current().Exists(file)) {
    Refused().erase(file);
    return std::nullopt;
  }
  if (!bytes || bytes->size() > kLargestFile) {
    Refuse(file, bytes ? TooLarge : Unreadable);
    return std::nullopt;
  }
  Refused().erase(file);
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace

KeyValues ReadKeyValueFile(const fs::path& file) {
  const std::optional<std::string> text = ReadWhole(file);
  if (!text) return {};
  std::istringstream stream(*text);
  KeyValues values;
  int damaged = 0;
  bool isWhole = false;
  for (std::string line; !isWhole && std::getline(stream, line);) {
    // A file saved by an editor with Windows line ends.
    if (line.ends_with('\r')) line.pop_back();
    isWhole = line == kLastLine;
    // A last line without its end of line may have been cut short.
    if (!isWhole && (stream.eof() || !ParseLine(line, values))) ++damaged;
  }
  // What a file cut short at the end of a line lost cannot be counted.
  if (!isWhole && damaged == 0 && !text->empty()) damaged = 1;
  if (damaged > 0) Report({file, KeyValueFileLoss::Kind::DamagedLines, damaged});
  return values;
}

bool WriteKeyValueFile(const fs::path& file, const KeyValues& values) {
  if (file.empty() || Refused().contains(file)) return false;
  std::string text;
  for (const auto& [key, value] : values) text += Escape(key) + '=' + Escape(value) + '\n';
  text.append(kLastLine).push_back('\n');

  const fs::path draft = file.string() + ".new";
  return Disk::Current().Write(draft, Bytes(text.begin(), text.end())) && Disk::Current().Rename(draft, file);
}

std::vector<KeyValueFileLoss> TakeKeyValueFileLosses() { return std::exchange(Losses(), {}); }

void OnKeyValueFileLoss(void (*hook)()) { lossHook = hook; }

}  // namespace engine
