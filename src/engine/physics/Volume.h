#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/numbers/Math.h"

namespace engine {

// The space that a collider takes up in the world: a box, a sphere, or a box grown by a radius.
struct Volume {
  struct Entry {
    float distance;
    Vec3 normal;
  };

  bool Contains(const Vec3& point) const;
  // Where a ray with a direction of length 1 enters. A ray that starts inside does not.
  std::optional<Entry> Cast(const Ray& ray) const;
  Volume Grown(float margin) const { return {center, rotation, halfSize, radius + margin}; }
  // Of the largest sphere that fits inside.
  float InnerRadius() const { return radius + std::min({halfSize.x, halfSize.y, halfSize.z}); }
  bool IsSphere() const { return halfSize == Vec3(0); }

  Vec3 center{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 halfSize{0};
  // A grown box keeps its sharp corners.
  float radius = 0;
};

}  // namespace engine
