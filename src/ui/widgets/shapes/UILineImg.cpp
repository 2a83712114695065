/*
 * Draws an open line through a list of points, with one stretched and rotated image for each pair
 * of neighbours. UpdateUI empties the anchor and has AddSegment build every piece again, with the
 * ends from GetPos and the tilt from GetAngle. A change to the points or the style therefore shows
 * only after another UpdateUI.
 */
#include "ui/widgets/shapes/UILineImg.h"

#include <cmath>
#include "core/utility/TransformExtension.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"

namespace VellPackage {

void UILineImg::Describe(TypeBuilder<UILineImg>& type) {
  using T = UILineImg;
  type.Base<Component>();
  type.Fields<&T::circleSpr, &T::lineWidth, &T::color, &T::anchor, &T::points, &T::posMode>();
  type.Methods<&T::UpdateUI>();
}

float UILineImg::GetAngle(Vec3 fromPos, Vec3 toPos) {
  const Vec3 way = toPos - fromPos;
  // The hypot is never negative, so atan2 gives 0 to 180 and the sign has to come from way.y.
  // Straight down, (0, -5), gives 90 here and returns -90.
  const float degrees = std::atan2(std::hypot(way.y, way.z), way.x) * kRadiansToDegrees;
  return way.y > 0 ? degrees : -degrees;
}

// With posMode, the point (0.5, 1) on an anchor of 200 by 100 becomes (100, 100). An index outside
// the list throws.
Vec2 UILineImg::GetPos(int index) const { return points.at(index) * (posMode ? anchor->Size() : Vec2(1)); }

void UILineImg::UpdateUI() {
  TransformExtension::Clear(anchor);
  // Four points give three segments; a single point or none gives no segment.
  for (int i = 0; i + 1 < std::ssize(points); ++i) AddSegment(i);
}

void UILineImg::AddSegment(int index) {
  const Vec2 from = GetPos(index);
  const Vec2 to = GetPos(index + 1);
  const float distance = glm::distance(from, to);
  const Handle<Node> segment = Node::Create("line" + std::to_string(index), anchor);
  // The extra width makes room for the round ends: points 96 apart with a width of 4 give an image
  // of 100 by 4.
  segment->SetSize({distance + lineWidth, lineWidth});
  // Two equal points have no distance to divide by; they take the middle as pivot and show as a
  // dot.
  segment->SetPivot({distance > 0 ? lineWidth / distance * 0.5f : 0.5f, 0.5f});
  segment->SetAnchoredPosition(from);
  segment->SetLocalEuler({0, 0, GetAngle(Vec3(from, 0), Vec3(to, 0))});
  const Handle<Image> image = segment->AddComponent<Image>();
  image->SetSprite(circleSpr);
  image->color = color;
}

}  // namespace VellPackage
