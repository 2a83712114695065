#pragma once

#include <span>
#include <vector>

#include "engine/paint/PaintVertex.h"
#include "engine/paint/PartialFill.h"

namespace engine {

// The share of the plane that a partial fill shows, as convex pieces that polygons are cut to.
class FillRegion {
 public:
  using Polygon = std::vector<PaintVertex>;

  FillRegion(const Rect& area, PartialFill fill);

  // The parts of a convex polygon that show; each is convex.
  std::vector<Polygon> Cut(std::span<const PaintVertex> polygon) const;

 private:
  struct HalfPlane {
    Vec2 point;
    Vec2 inward;
  };
  using Piece = std::vector<HalfPlane>;

  void AddPie(Vec2 center, float amount, float direction);
  static Polygon Keep(const Polygon& polygon, const HalfPlane& side);

  std::vector<Piece> pieces_;
};

}  // namespace engine
