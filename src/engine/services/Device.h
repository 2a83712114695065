#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine {

// Both parts are lower case, and empty when unknown: "ko" and "kr".
struct Locale {
  std::string language;
  std::string territory;
};

struct Display {
  Vec2 size{1280, 720};  // Pixels.
  float dotsPerInch = 160;
  // Pixels that a notch or a system bar covers.
  float coveredTop = 0;
  float coveredBottom = 0;
};

struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

// The machine that the game runs on. The application tells it what it knows, and obeys what the game asks for.
class Device {
 public:
  // From the environment's language settings, unless one was set.
  static Locale UserLocale();
  static void SetUserLocale(Locale locale);
  // The local services need no network, so this holds until the service "network" is told to fail.
  static bool IsOnline();

  static const std::string& AppVersion();
  static void SetAppVersion(std::string version);
  static const Display& MainDisplay();
  static void SetMainDisplay(const Display& display);

  // Frames a second; 0 or less leaves the choice to the application.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);
  // None while the game is content with a window.
  static std::optional<Resolution> FullScreenResolution();
  static void SetFullScreenResolution(Resolution resolution);
};

}  // namespace engine
