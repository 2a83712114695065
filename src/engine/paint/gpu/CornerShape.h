#pragma once

#include "engine/font/Stamp.h"

namespace engine {

// One corner of a rounded rectangle, in pixels. Mirrored and stretched, its picture makes a rectangle of any size.
struct CornerShape {
  // How far the picture reaches outside the rectangle.
  int Margin() const { return blur + 1; }
  // How far inside the rectangle the picture stops changing.
  int InsetX() const;
  int InsetY() const { return InsetX() + lip; }
  // White with the shape's coverage; the rectangle's outside is at the first row and column.
  Stamp Rasterize() const;

  int radius = 0;
  int border = 0;  // above 0: only a ring of this width
  int lip = 0;     // above 0: only the crescent left free by the same shape moved this far inward
  int blur = 0;    // above 0: the edge fades over this distance to either side
};

}  // namespace engine
