/*
 * Takes convex polygons in local units and hands them to the batch as clip-space vertices with
 * premultiplied colours. Begin resets the state for a painting and must come first; a polygon
 * takes the transform, alpha, fill and clip of the moment it is added, so later changes leave
 * queued ones alone. Shapes pass through AddPolygon, which cuts them to the fill, and Queue, which
 * converts them. Flush draws what has gathered, and also runs in mid-painting when the atlas is
 * full.
 */
#include "engine/paint/gpu/PaintSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

std::array<PaintVertex, 4> Corners(const Rect& rect, const Rect& uv, Color color) {
  return {{{rect.min, color, uv.min},
           {{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}},
           {rect.max, color, uv.max},
           {{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}}}};
}

// Rounds to the nearest byte: red 1 at a joint alpha of 0.5 gives 1 * 127.5 + 0.5 = 128.
std::array<uint8_t, 4> Premultiply(Color color, float alpha) {
  const float scale = std::clamp(color.a * alpha, 0.0f, 1.0f) * 255;
  const auto byte = [scale](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * scale + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Gpu::PixelRect Rounded(const Rect& pixels) {
  // Keeps far-off bounds within what an int can hold, since converting a larger float is
  // undefined.
  constexpr float kFarOffScreen = 1e6f;
  const glm::ivec2 low(glm::round(glm::clamp(pixels.min, -kFarOffScreen, kFarOffScreen)));
  const glm::ivec2 high(glm::round(glm::clamp(pixels.max, -kFarOffScreen, kFarOffScreen)));
  // The size comes from the rounded edges, so neighbours that share an edge still meet: 10.4 to
  // 20.6 becomes 10 with a width of 11.
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void PaintSurface::Begin(const PaintView& view) {
  view_ = view;
  viewport_ = Gpu::Viewport();
  alpha_ = 1;
  fill_.reset();
  clips_.assign(1, {Gpu::Scissor()});
  // Reads view_ and viewport_, so it comes after both.
  SetTransform(Mat4(1));
  overflowedThisPainting_ = false;
}

void PaintSurface::Flush() {
  batch_.Submit(view_.depthTest ? Gpu::Depth::Test : Gpu::Depth::Off);
  Gpu::ClearScissor();
}

void PaintSurface::SetTransform(const Mat4& localToWorld) {
  constexpr float kTolerance = 1e-3f;
  const float scale = glm::length(Vec3(localToWorld[0]));
  const bool atRest = std::abs(scale - view_.worldPerUnit) < kTolerance * view_.worldPerUnit;
  grid_ = PixelGrid(view_.viewProjection * localToWorld, viewport_, atRest);
}

void PaintSurface::PushClip(const Rect& rect, float radius) {
  const Gpu::PixelRect pixels = Rounded(grid_.PixelBounds(rect));
  PaintBatch::Clip clip = clips_.back();
  clip.scissor = clip.scissor.Intersection(pixels);
  // A radius of 0 leaves the outer clip's rounding in force; above 0 the new rounding takes its
  // place, while the scissor keeps narrowing.
  if (radius > 0) {
    const Vec2 halfSize = Vec2(pixels.width, pixels.height) / 2.0f;
    clip.roundedBox = Vec4(Vec2(pixels.x, pixels.y) + halfSize, halfSize);
    // A box of 40 by 20 pixels can round by 10 at most.
    clip.radius = std::min({radius * grid_.PixelsPerUnit(), halfSize.x, halfSize.y});
  }
  clips_.push_back(clip);
}

void PaintSurface::PopClip() {
  // The first clip, set by Begin, stays, so that back() has something to return.
  if (clips_.size() > 1) clips_.pop_back();
}

Rect PaintSurface::ClipPixels() const {
  const Gpu::PixelRect& scissor = clips_.back().scissor;
  return {Vec2(scissor.x, scissor.y), Vec2(scissor.x + scissor.width, scissor.y + scissor.height)};
}

bool PaintSurface::IsVisible(const Rect& rect) const {
  if (alpha_ <= 0 || clips_.back().scissor.IsEmpty()) return false;
  const Rect pixels = grid_.PixelBounds(rect);
  const Rect clip = ClipPixels();
  return pixels.max.x >= clip.min.x && pixels.min.x <= clip.max.x && pixels.max.y >= clip.min.y &&
         pixels.min.y <= clip.max.y;
}

void PaintSurface::AddFlat(const Rect& rect, Color color) {
  // Past this many pixels, a draw call of its own is cheaper than sampling the atlas's white spot.
  constexpr float kLargeArea = 96 * 96;
  if (rect.IsEmpty()) return;
  const Vec2 pixels = (rect.max - rect.min) * grid_.PixelsPerUnit();
  const Vec2 white = atlas_.WhiteSpot();
  const bool isLarge = pixels.x * pixels.y > kLargeArea;
  const bool isOpaque = color.a * alpha_ >= 1;
  // Small rectangles use the atlas and keep blending on, so that they can share a run with stamps.
  // Only large, opaque ones go without blending.
  AddPolygon(Corners(rect, {white, white}, color), isLarge ? nullptr : &atlas_.Picture(), !(isLarge && isOpaque));
}

void PaintSurface::AddFlat(std::span<const PaintVertex> corners) { AddPolygon(corners, nullptr); }

void PaintSurface::AddStamp(const Rect& rect, Vec2 texelAtMin, Vec2 texelAtMax, Color color) {
  const auto side = static_cast<float>(atlas_.Side());
  AddTextured(rect, atlas_.Picture(), {texelAtMin / side, texelAtMax / side}, color);
}

void PaintSurface::AddTextured(const Rect& rect, const Texture& texture, const Rect& uv, Color color) {
  if (!rect.IsEmpty()) AddPolygon(Corners(rect, uv, color), &texture);
}

void PaintSurface::AddTextured(std::span<const PaintVertex> corners, const Texture& texture) {
  AddPolygon(corners, &texture);
}

// A full atlas lets go of the stamps of screens gone by. It grows only when one painting needs more than it holds, so
// that the screens of a long session do not add up.
PlacedStamp PaintSurface::Add(const StampKey& key, const Stamp& stamp) {
  if (const PlacedStamp* placed = atlas_.Add(key, stamp)) return *placed;
  Flush();  // what is queued still points into the full atlas
  // From a side of 1024, a painting's first overflow clears, the second grows to 2048, and a third
  // clears again.
  const bool grows = overflowedThisPainting_ && atlas_.CanGrow();
  grows ? atlas_.Grow() : atlas_.Clear();
  overflowedThisPainting_ = true;
  return *atlas_.Add(key, stamp);
}

void PaintSurface::AddPolygon(std::span<const PaintVertex> corners, const Texture* texture, bool blend) {
  const PaintBatch::State state{texture, clips_.back(), blend};
  if (!fill_) return Queue(corners, state);
  // The cut happens in local units, before the transform, so the region's area must be in those
  // too.
  for (const FillRegion::Polygon& part : fill_->Cut(corners)) Queue(part, state);
}

void PaintSurface::Queue(std::span<const PaintVertex> corners, const PaintBatch::State& state) {
  scratch_.clear();
  for (const PaintVertex& corner : corners) {
    scratch_.push_back({grid_.ToClip(corner.position), corner.uv, Premultiply(corner.color, alpha_)});
  }
  batch_.AddConvex(scratch_, state);
}

}  // namespace engine
