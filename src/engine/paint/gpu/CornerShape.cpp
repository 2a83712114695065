#include "engine/paint/gpu/CornerShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How deep a point lies inside a corner whose straight edges are the axes; negative outside.
float Depth(float x, float y, float radius) {
  return x < radius && y < radius ? radius - std::hypot(radius - x, radius - y) : std::min(x, y);
}

float Covered(float depth) { return std::clamp(depth + 0.5f, 0.0f, 1.0f); }

float Coverage(const CornerShape& shape, float x, float y) {
  const float depth = Depth(x, y, shape.radius);
  if (shape.blur > 0) {
    const float t = Covered(depth / (2 * shape.blur));
    return t * t * (3 - 2 * t);
  }
  if (shape.border > 0) return Covered(depth) - Covered(depth - shape.border);
  // The crescent reaches under the face's smoothed edge, so that no background shows between the two.
  if (shape.lip > 0) return Covered(depth) * (Depth(x, y - shape.lip, shape.radius) < 0.5f ? 1 : 0);
  return Covered(depth);
}

}  // namespace

int CornerShape::InsetX() const { return std::max({radius, border, blur, 1}); }

Stamp CornerShape::Rasterize() const {
  // The last row and column are the straight stretch beyond the corner.
  Bitmap bitmap(Margin() + InsetX() + 1, Margin() + InsetY() + 1);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const float coverage = Coverage(*this, x - Margin() + 0.5f, y - Margin() + 0.5f);
      std::fill_n(bitmap.At(x, y), Bitmap::kChannels, static_cast<uint8_t>(std::lround(coverage * 255)));
    }
  }
  return {std::move(bitmap)};
}

}  // namespace engine
