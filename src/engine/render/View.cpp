/*
 * Builds one world-to-clip matrix from a pose and a projection, and answers what is visible and
 * how large it appears from that matrix and the target's size. A later change of position or
 * rotation takes effect only after another `SetProjection`.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <initializer_list>

namespace engine {

void View::SetProjection(const Mat4& projection) {
  const Quat toView = Inverse(rotation);
  viewProjection = projection * ComposeMatrix(toView * -position, toView, Vec3(1));
}

bool View::Sees(const Bounds& box) const {
  const Vec4 center(box.Center(), 1);
  const Vec3 half = box.Size() / 2.f;
  const Vec4 w = glm::row(viewProjection, 3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 row = glm::row(viewProjection, axis);
    // A point is inside while x, y and z lie between -w and w, which gives six planes. The second
    // dot product is the box's reach towards the inside, so only a box wholly beyond one plane is
    // refused.
    for (const Vec4& plane : {w + row, w - row}) {
      if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
    }
  }
  return true;
}

float View::PixelsPerUnitAt(const Vec3& point) const {
  constexpr float kNearest = 1e-3f;
  const float depth = std::max(kNearest, glm::dot(glm::row(viewProjection, 3), Vec4(point, 1)));
  // With a row length of 2, a height of 1080 and a depth of 10, a unit covers 2 * 1080 / 2 / 10 =
  // 108 pixels.
  return glm::length(Vec3(glm::row(viewProjection, 1))) * height / 2 / depth;
}

Gpu::PixelRect View::ScreenArea(const Bounds& box) const {
  constexpr int kCorners = 8;
  Vec2 low(1);
  Vec2 high(-1);
  for (int corner = 0; corner < kCorners; ++corner) {
    const Vec3 offset = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
    const Vec4 clip = viewProjection * Vec4(box.Center() + offset * box.Size(), 1);
    const bool isBehindTheEye = clip.w <= 0;
    // Dividing by such a w would mirror the corner or fail, so the whole target is the answer.
    if (isBehindTheEye) return Area();
    const Vec2 point = glm::clamp(Vec2(clip) / clip.w, -1.f, 1.f);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec2 halfScreen = Vec2(width, height) / 2.f;
  const glm::ivec2 first(glm::floor((low + 1.f) * halfScreen));
  const glm::ivec2 last(glm::ceil((high + 1.f) * halfScreen));
  return {first.x, first.y, last.x - first.x, last.y - first.y};
}

}  // namespace engine
