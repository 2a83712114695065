/*
 * Keeps the options as text in one map, loaded by the first call that needs it. Numbers are
 * converted on their way in and out, so the getters and setters all end at the same strings. A
 * change only marks the map as changed; Flush writes the whole of it and clears the mark if that
 * worked.
 */
#include "engine/storage/Preferences.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"

namespace engine {
namespace {

constexpr const char* kFileName = "preferences.txt";

std::optional<KeyValues> loaded;
bool changed = false;

// Keys already warned about, so that an option read every frame does not fill the log.
std::set<std::string, std::less<>> told;

// A person may write `key = value`; what the game writes has no spaces there.
KeyValues AsWritten(const KeyValues& values) {
  KeyValues trimmed;
  // Keys that become equal once trimmed keep the first in map order: " volume" sorts before
  // "volume", so its value stays.
  for (const auto& [key, value] : values) trimmed.emplace(Trim(key), Trim(value));
  return trimmed;
}

KeyValues& Values() {
  if (!loaded) loaded = AsWritten(ReadKeyValueFile(UserFolders::ConfigFile(kFileName)));
  return *loaded;
}

template <class Number>
std::string ToText(Number value) {
  char text[32];
  // to_chars writes no terminating zero, so the string is built from the start and end pointers.
  return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

template <class Number>
Number GetNumber(std::string_view key, Number fallback) {
  if (!Preferences::Has(key)) return fallback;
  const std::string text = Preferences::GetString(key);
  const char* const end = text.data() + text.size();
  Number value{};
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12px" fails, and so does "1.5" when an int is asked for.
  // from_chars accepts "inf" and "nan" for a float, which the last test turns away.
  if (result.ec == std::errc() && result.ptr == end && std::isfinite(value)) return value;
  Preferences::TellUnusable(key, text, "is not a number", ToText(fallback));
  return fallback;
}

template <class Number>
void SetNumber(std::string_view key, Number value) {
  Preferences::SetString(key, ToText(value));
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto found = Values().find(key);
  return found == Values().end() ? std::string(fallback) : found->second;
}

void Preferences::SetInt(std::string_view key, int value) { SetNumber(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { SetNumber(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  // Setting the value already held leaves `changed` alone and so costs no write at the next Flush.
  if (Has(key) && GetString(key) == value) return;
  Values()[std::string(key)] = value;
  changed = true;
}

bool Preferences::Has(std::string_view key) { return Values().contains(key); }

void Preferences::TellUnusable(std::string_view key, std::string_view value, std::string_view why,
                               std::string_view used) {
  if (!told.emplace(key).second) return;
  LogWarning(UserFolders::ConfigFile(kFileName).string() + ": " + std::string(key) + "=" + std::string(value) + " " +
             std::string(why) + ", so " + std::string(used) + " is used");
}

void Preferences::Delete(std::string_view key) {
  if (Values().erase(std::string(key)) > 0) changed = true;
}

bool Preferences::Flush() {
  // A failed write keeps the mark, so the next Flush tries again.
  if (changed) changed = !WriteKeyValueFile(UserFolders::ConfigFile(kFileName), Values());
  return !changed;
}

bool Preferences::IsSaved() { return !changed; }

void Preferences::Reload() {
  // Changes not yet flushed are lost here; the next access reads the file anew.
  loaded.reset();
  told.clear();
  changed = false;
}

}  // namespace engine
