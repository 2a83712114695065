#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player's device options by case-sensitive key, read from the preferences folder on first use. Spaces around a
// key or a value are not part of it. A key that is absent or does not hold the kind asked for gives the fallback; the
// latter is told in one line. Changes reach the disk at Flush, which the
// application also calls when it quits.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  // Tells once in one line that the value of `key` cannot be used (`why`), and what is used in its place.
  static void TellUnusable(std::string_view key, std::string_view value, std::string_view why, std::string_view used);
  static void Delete(std::string_view key);

  // Writes what has changed; false when that failed.
  static bool Flush();
  // False while a change could not be written.
  static bool IsSaved();
  // Forgets what is in memory, as a new start of the program does.
  static void Reload();
};

}  // namespace engine
