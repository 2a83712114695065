#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the player's own files lie. Each folder is absolute and made on demand; it is the empty path when it cannot be
// found or made, and then nothing may be read or written there.
class UserFolders {
 public:
  // Puts both folders directly in `home` (`--home`). The empty path goes back to the user's usual folders.
  static void SetHome(const std::filesystem::path& home);

  // Saves and the state of the local services: $XDG_DATA_HOME/softball. Folders that it makes are the player's alone.
  static std::filesystem::path Data();
  // Preferences: $XDG_CONFIG_HOME/softball.
  static std::filesystem::path Config();

  // A file in one of the folders; the empty path when the folder is.
  static std::filesystem::path DataFile(const std::filesystem::path& name);
  static std::filesystem::path ConfigFile(const std::filesystem::path& name);

  // Why a claim failed.
  enum class Refusal { None, InUse, TooDeep, Unusable };

  // Makes the data folder, and the preferences' folder where that is another, this process's own until it ends,
  // however it ends, so that two copies of the game never write the same saves or options. False, with the reason in
  // one line that names the folder (or the variable that names none), while another process holds it, while it
  // IsTooDeep, or whenever the folder cannot be made, written or locked; the game then leaves the folder alone. A later
  // claim, after SetHome, gives up the earlier folder.
  static bool Claim(std::string* reason = nullptr);
  // Why the last Claim failed; None after one that held.
  static Refusal LastRefusal();
  // Empty while the preferences folder can be had; else one line that names it and says why it cannot.
  static std::string ConfigProblem();
  // True when the path of a folder leaves no room for the names of the game's files, which the system would then
  // refuse to reach: every save there would fail, or seem damaged.
  static bool IsTooDeep();
};

}  // namespace engine
