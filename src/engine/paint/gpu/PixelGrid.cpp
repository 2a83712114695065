/*
 * Works out from one transform how large a unit is on the screen, whether its axes run along the
 * pixels, and at what scale to rasterise. The constructor does this once, at the local origin;
 * PixelBounds and Snap then use its results. An origin at or behind the eye leaves the defaults:
 * no pixels per unit and an inexact grid.
 */
#include "engine/paint/gpu/PixelGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float NextScaleStep(float scale) {
  constexpr float kStepsPerDoubling = 3;
  constexpr float kSmallestScale = 1.0f / 16;
  // Steps lie a cube root of 2 apart and are rounded up, 1.1 to about 1.26, so a picture is shrunk
  // rather than blown up.
  return std::exp2(std::ceil(std::log2(std::max(scale, kSmallestScale)) * kStepsPerDoubling) / kStepsPerDoubling);
}

}  // namespace

PixelGrid::PixelGrid(const Mat4& localToClip, const Gpu::PixelRect& viewport, bool atRest)
    : origin_(localToClip[3]),
      right_(localToClip[0]),
      up_(localToClip[1]),
      halfSize_(Vec2(viewport.width, viewport.height) / 2.0f) {
  center_ = Vec2(viewport.x, viewport.y) + halfSize_;
  if (!(origin_.w > 0)) return;

  const auto pixelStep = [this](const Vec4& axis) {
    // The derivative of x / w along the axis, which allows for perspective.
    return (Vec2(axis) - Vec2(origin_) / origin_.w * axis.w) / origin_.w * halfSize_;
  };
  const Vec2 right = pixelStep(right_);
  const Vec2 up = pixelStep(up_);
  originPixels_ = ToPixels(origin_);
  pixelsPerUnit_ = std::max(glm::length(right), glm::length(up));

  constexpr float kTolerance = 1e-3f;
  const float skew = glm::length(right - Vec2(pixelsPerUnit_, 0)) + glm::length(up - Vec2(0, pixelsPerUnit_));
  const bool facesTheEye = std::abs(right_.w) + std::abs(up_.w) < kTolerance * kTolerance * origin_.w;
  isExact_ = atRest && facesTheEye && skew < kTolerance * pixelsPerUnit_;
  rasterScale_ = isExact_ ? pixelsPerUnit_ : NextScaleStep(pixelsPerUnit_);
}

Rect PixelGrid::PixelBounds(const Rect& rect) const {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
    const Vec4 clip = ToClip(corner);
    if (!(clip.w > 0)) return {center_ - halfSize_, center_ + halfSize_};
    low = glm::min(low, ToPixels(clip));
    high = glm::max(high, ToPixels(clip));
  }
  return {low, high};
}

Vec2 PixelGrid::Snap(Vec2 point) const {
  // Centred things often land on half a pixel; the bias keeps rounding errors from sending them either way.
  constexpr float kRoundingPoint = 0.49f;
  if (!isExact_) return point;
  // With the origin at pixel 0.3 and 2 pixels per unit, 5 lands on 10.3, snaps to 10 and comes
  // back as 4.85.
  return (glm::floor(originPixels_ + point * pixelsPerUnit_ + kRoundingPoint) - originPixels_) / pixelsPerUnit_;
}

}  // namespace engine
