#pragma once

#include <optional>
#include <string_view>

#include "engine/base/numbers/Math.h"

// The named colours and sizes of data/Kit/theme.yaml. Any colour or float in data can be given by such a name.
namespace engine::Theme {

// A theme name, "white", "black", "clear", "#RRGGBB" or "#RRGGBBAA"; "/0.5" after any of them sets the alpha.
std::optional<Color> FindColor(std::string_view text);
std::optional<float> FindSize(std::string_view name);

// These report a missing name.
Color GetColor(std::string_view name);
float GetSize(std::string_view name);

}  // namespace engine::Theme
