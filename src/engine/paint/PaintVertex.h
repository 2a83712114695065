#pragma once

#include "engine/base/numbers/Math.h"

namespace engine {

// A corner of a free triangle.
struct PaintVertex {
  Vec2 position{0};
  Color color{1, 1, 1, 1};
  Vec2 uv{0};
};

}  // namespace engine
