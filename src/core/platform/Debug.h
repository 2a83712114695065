#pragma once

#include <string_view>

#include "engine/base/numbers/Math.h"

// The game's log for notes meant for a debugging session. Shipped builds drop every message; what a player or a
// developer must see goes to the engine's log.
class Debug {
 public:
  static void Log(const auto&...) {}
  static void LogError(const auto&...) {}
  static void LogFormat(std::string_view, const auto&...) {}
  static void LogWarning(const auto&) {}
  static void LogWarning(const auto&, const auto& /*context*/) {}
  static void LogWarningFormat(std::string_view, const auto&...) {}
  static void DrawLine(engine::Vec3 /*start*/, engine::Vec3 /*end*/, engine::Color) {}
  static void DrawRay(engine::Vec3 /*start*/, engine::Vec3 /*end*/, engine::Color) {}
};
