#pragma once

#include "engine/base/numbers/Math.h"
#include "engine/render/gpu/Gpu.h"

namespace engine {

// How the units of one transform lie on the pixels of the screen.
class PixelGrid {
 public:
  PixelGrid() = default;
  // `atRest` says that the transform has its usual scale, as opposed to one that a tween is passing through.
  PixelGrid(const Mat4& localToClip, const Gpu::PixelRect& viewport, bool atRest);

  Vec4 ToClip(Vec2 point) const { return origin_ + point.x * right_ + point.y * up_; }
  // The pixels that `rect` may touch; the whole viewport when it reaches behind the eye.
  Rect PixelBounds(const Rect& rect) const;

  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // True when the axes run along the screen's at the usual scale, so that a stamp can be laid pixel on pixel.
  bool IsExact() const { return isExact_; }
  // The resolution at which to rasterise: the true one when exact, else the next of a few fixed steps, so that
  // something that grows or recedes needs only a few rasterisations.
  float RasterScale() const { return rasterScale_; }
  // The nearest pixel corner when exact, else the point itself.
  Vec2 Snap(Vec2 point) const;
  Rect Snap(const Rect& rect) const { return {Snap(rect.min), Snap(rect.max)}; }

 private:
  Vec2 ToPixels(const Vec4& clip) const { return center_ + Vec2(clip) / clip.w * halfSize_; }

  Vec4 origin_{0, 0, 0, 1};
  Vec4 right_{0};
  Vec4 up_{0};
  Vec2 center_{0};
  Vec2 halfSize_{0};
  Vec2 originPixels_{0};
  float pixelsPerUnit_ = 0;
  float rasterScale_ = 1;
  bool isExact_ = false;
};

}  // namespace engine
