/*
 * Tests points and rays against a volume that is a sphere or a turned box. Boxes are handled in
 * their own axes: the point or ray is turned back by the inverse rotation, and a normal that is
 * found is turned forward again.
 */
#include "engine/physics/Volume.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Both shapes are centred on the origin.
std::optional<Volume::Entry> CastAtSphere(const Vec3& origin, const Vec3& direction, float radius) {
  // Relies on a direction of length 1. From (-5, 0, 0) along +x at radius 2, the nearest point is
  // 5 away, half the chord is 2, and the entry lies at 3.
  const float toNearest = -glm::dot(origin, direction);
  const Vec3 nearest = origin + direction * toNearest;
  const float halfChordSquared = radius * radius - glm::dot(nearest, nearest);
  if (halfChordSquared <= 0) return std::nullopt;
  const float distance = toNearest - std::sqrt(halfChordSquared);
  // Negative when the ray starts inside or the sphere lies behind it.
  if (distance < 0) return std::nullopt;
  return Volume::Entry{distance, (origin + direction * distance) / radius};
}

std::optional<Volume::Entry> CastAtBox(const Vec3& origin, const Vec3& direction, const Vec3& halfSize) {
  Volume::Entry entry{-1, Vec3(0)};
  float exit = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them: it misses if it starts outside them,
    // and otherwise the other axes decide. This also avoids a division by zero.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    const float nearSide = direction[axis] > 0 ? -1 : 1;
    const float distance = (nearSide * halfSize[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, (-nearSide * halfSize[axis] - origin[axis]) / direction[axis]);
    // The ray is inside once it has passed the near face on every axis, so the latest of these
    // counts, and it gives the normal. If that comes after the earliest exit, the ray misses.
    if (distance > entry.distance) {
      entry = {distance, Vec3(0)};
      entry.normal[axis] = nearSide;
    }
  }
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

}  // namespace

bool Volume::Contains(const Vec3& point) const {
  if (IsSphere()) return glm::distance(point, center) <= radius;
  const Vec3 local = Inverse(rotation) * (point - center);
  return glm::all(glm::lessThanEqual(glm::abs(local), halfSize + radius));
}

std::optional<Volume::Entry> Volume::Cast(const Ray& ray) const {
  if (IsSphere()) return CastAtSphere(ray.origin - center, ray.direction, radius);
  const Quat toLocal = Inverse(rotation);
  std::optional<Entry> entry = CastAtBox(toLocal * (ray.origin - center), toLocal * ray.direction, halfSize + radius);
  if (entry) entry->normal = rotation * entry->normal;
  return entry;
}

}  // namespace engine
