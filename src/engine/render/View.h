#pragma once

#include "engine/base/numbers/Math.h"
#include "engine/render/gpu/Gpu.h"

namespace engine {

class Camera;
class RenderTarget;

// One look at the world, as everything that draws needs to know it.
struct View {
  // Completes `viewProjection` once the position and rotation are set.
  void SetProjection(const Mat4& projection);

  Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
  Gpu::PixelRect Area() const { return {0, 0, width, height}; }

  // False when the box is certainly out of sight.
  bool Sees(const Bounds& box) const;
  // How large a world unit appears at a point; without bound towards the eye.
  float PixelsPerUnitAt(const Vec3& point) const;
  // The pixels that the box may cover.
  Gpu::PixelRect ScreenArea(const Bounds& box) const;

  // Absent for the picture of a single mesh.
  const Camera* camera = nullptr;
  const RenderTarget* target = nullptr;
  // Of the target, in pixels.
  int width = 0;
  int height = 0;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Mat4 viewProjection{1};
  bool orthographic = false;
  // The colour of the daylight; it multiplies all that does not glow.
  Color tint{1, 1, 1, 1};
};

}  // namespace engine
