#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/paint/Painter.h"
#include "engine/paint/gpu/FillRegion.h"
#include "engine/paint/gpu/PaintBatch.h"
#include "engine/paint/gpu/PixelGrid.h"
#include "engine/paint/gpu/StampAtlas.h"

namespace engine {

// The painter's lower half: applies transform, alpha, fill and clip to convex polygons and queues them.
class PaintSurface {
 public:
  void Begin(const PaintView& view);
  void Flush();

  void SetTransform(const Mat4& localToWorld);
  void SetAlpha(float alpha) { alpha_ = alpha; }
  void SetFill(std::optional<FillRegion> fill) { fill_ = std::move(fill); }
  void PushClip(const Rect& rect, float radius);
  void PopClip();
  Rect ClipPixels() const;
  bool IsVisible(const Rect& rect) const;
  const PixelGrid& Grid() const { return grid_; }

  // The stamp of that key, rasterised by `make` when the atlas lacks it.
  template <class Make>
  PlacedStamp Place(const StampKey& key, const Make& make) {
    const PlacedStamp* placed = atlas_.Find(key);
    return placed ? *placed : Add(key, make());
  }

  void AddFlat(const Rect& rect, Color color);
  void AddFlat(std::span<const PaintVertex> corners);
  // The texels are those of the atlas that lie at the rectangle's lowest and highest corner.
  void AddStamp(const Rect& rect, Vec2 texelAtMin, Vec2 texelAtMax, Color color);
  void AddTextured(const Rect& rect, const Texture& texture, const Rect& uv, Color color);
  void AddTextured(std::span<const PaintVertex> corners, const Texture& texture);

 private:
  PlacedStamp Add(const StampKey& key, const Stamp& stamp);
  void AddPolygon(std::span<const PaintVertex> corners, const Texture* texture, bool blend = true);
  void Queue(std::span<const PaintVertex> corners, const PaintBatch::State& state);

  PaintBatch batch_;
  StampAtlas atlas_;
  PaintView view_;
  Gpu::PixelRect viewport_;
  PixelGrid grid_;
  float alpha_ = 1;
  std::optional<FillRegion> fill_;
  std::vector<PaintBatch::Clip> clips_{1};
  std::vector<PaintBatch::Vertex> scratch_;
  bool overflowedThisPainting_ = false;
};

}  // namespace engine
