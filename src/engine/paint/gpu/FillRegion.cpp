/*
 * Turns a partial fill into convex pieces, each a list of half planes, and cuts convex polygons to
 * them. Cut passes the polygon through Keep once for each half plane of a piece. Without pieces
 * nothing shows, while a piece without half planes shows the polygon whole.
 */
#include "engine/paint/gpu/FillRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

FillRegion::FillRegion(const Rect& area, PartialFill fill) {
  using enum PartialFill::Method;
  const float amount = std::min(fill.amount, 1.0f);
  // The negated test also catches a NaN amount, so that it shows nothing.
  if (!(amount > 0)) return;
  const Vec2 reach = (area.max - area.min) * amount;
  const Vec2 center = (area.min + area.max) / 2.0f;
  switch (fill.method) {
    case None: pieces_.emplace_back(); break;
    // The vector points to the side that stays: with x from 0 to 200 and an amount of 0.25, x up
    // to 50.
    case FromLeft: pieces_.push_back({{area.min + reach, {-1, 0}}}); break;
    case FromRight: pieces_.push_back({{area.max - reach, {1, 0}}}); break;
    case FromBottom: pieces_.push_back({{area.min + reach, {0, -1}}}); break;
    case FromTop: pieces_.push_back({{area.max - reach, {0, 1}}}); break;
    case Clockwise: AddPie(center, amount, 1); break;
    case CounterClockwise: AddPie(center, amount, -1); break;
  }
}

// A pie of more than half a turn is not convex, so its first half is a piece of its own.
void FillRegion::AddPie(Vec2 center, float amount, float direction) {
  const float angle = amount * 2 * kPi;
  const HalfPlane firstHalf{center, {direction, 0}};
  const HalfPlane secondHalf{center, {-direction, 0}};
  // The hand starts at the top, where y is largest. A quarter clockwise gives the normal (0, 1),
  // which with the right half leaves the top right quarter.
  const HalfPlane beforeHand{center, {-std::cos(angle) * direction, std::sin(angle)}};
  if (amount > 0.5f) pieces_.push_back({firstHalf});
  pieces_.push_back({amount > 0.5f ? secondHalf : firstHalf, beforeHand});
}

std::vector<FillRegion::Polygon> FillRegion::Cut(std::span<const PaintVertex> polygon) const {
  std::vector<Polygon> parts;
  for (const Piece& piece : pieces_) {
    Polygon part(polygon.begin(), polygon.end());
    for (const HalfPlane& side : piece) part = Keep(part, side);
    if (part.size() >= 3) parts.push_back(std::move(part));
  }
  return parts;
}

FillRegion::Polygon FillRegion::Keep(const Polygon& polygon, const HalfPlane& side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const PaintVertex& from = polygon[i];
    const PaintVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = glm::dot(from.position - side.point, side.inward);
    const float toDepth = glm::dot(to.position - side.point, side.inward);
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // The two depths lie on different sides, so the divisor is not 0: 3 and -1 give t = 0.75.
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back(
        {glm::mix(from.position, to.position, t), Lerp(from.color, to.color, t), glm::mix(from.uv, to.uv, t)});
  }
  return kept;
}

}  // namespace engine
