#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace VellPackage {

// A line through points, made of one stretched image for each segment.
class UILineImg : public Component {
 public:
  static void Describe(TypeBuilder<UILineImg>& type);
  // Degrees from the +x direction, negative downwards.
  static float GetAngle(Vec3 fromPos, Vec3 toPos);

  // Replaces the children of `anchor` by the segments.
  void UpdateUI();
  Vec2 GetPos(int index) const;

  const Sprite* circleSpr = nullptr;  // Its round ends are the joints: "box:100".
  float lineWidth = 4;
  Color color;
  Handle<Node> anchor;
  std::vector<Vec2> points;
  bool posMode = false;  // The points are shares of the anchor's size.

 private:
  void AddSegment(int index);
};

}  // namespace VellPackage
