#include "engine/storage/KeyValueFile.h"

#include <fstream>
#include <optional>
#include <string_view>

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

}  // namespace

KeyValues ReadKeyValueFile(const fs::path& file) {
  std::error_code error;
  if (fs::file_size(file, error) > kLargestFile || error) return {};
  std::ifstream stream(file, std::ios::binary);
  KeyValues values;
  for (std::string line; std::getline(stream, line);) {
    if (line == kLastLine) return values;
    if (!ParseLine(line, values)) break;
  }
  return {};
}

bool WriteKeyValueFile(const fs::path& file, const KeyValues& values) {
  if (file.empty()) return false;
  std::string text;
  for (const auto& [key, value] : values) text += Escape(key) + '=' + Escape(value) + '\n';
  text.append(kLastLine).push_back('\n');

  const fs::path draft = file.string() + ".new";
  return Disk::Current().Write(draft, Bytes(text.begin(), text.end())) && Disk::Current().Rename(draft, file);
}

}  // namespace engine
