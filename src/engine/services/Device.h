#pragma once

#include <optional>
#include <string>

#include "engine/base/numbers/Math.h"

namespace engine {

// Both parts are lower case, and empty when unknown: "ko" and "kr".
struct Locale {
  std::string language;
  std::string territory;
};

// The machine that the game runs on.
class Device {
 public:
  // From the environment's language settings, unless one was set.
  static Locale UserLocale();
  static void SetUserLocale(Locale locale);
  // The local services need no network, so this holds until the service "network" is told to fail.
  static bool IsOnline();

  static const std::string& AppVersion();
  static void SetAppVersion(std::string version);
  // The part of the screen that no notch or system bar covers, in pixels.
  static Rect SafeArea();

  // Where a platform would open an http or https address, shows the local dialog "WebPage" with it: the game uses no
  // network. Any other address is refused.
  static void OpenUrl(const std::string& url);
  // Hands a folder of this machine to the file browser, which the window installs.
  static void OpenFolder(const std::string& path);
  static void SetBrowser(void (*open)(const std::string& url));
};

}  // namespace engine
