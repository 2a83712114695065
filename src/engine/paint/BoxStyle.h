#pragma once

#include "engine/base/numbers/Math.h"

namespace engine {

// The look of a rounded rectangle. Lengths are in canvas units and do not stretch with the rectangle.
struct BoxStyle {
  static constexpr float kPill = 1e6f;  // a radius that rounds the shorter side fully

  Color color{1, 1, 1, 1};
  float radius = 0;
  float border = 0;  // drawn inside the rectangle
  Color borderColor{1, 1, 1, 1};
  float lip = 0;          // a darker strip along the bottom, inside the rectangle
  float lipShade = 0.8f;  // the lip's brightness relative to the face
};

}  // namespace engine
