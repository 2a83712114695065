#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct View;

// Anything that a camera can see in the 3D world. Cameras pick renderers by the layer of their node.
class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  // In the node's space.
  virtual Bounds LocalBounds() const = 0;
  virtual Bounds WorldBounds() const;
  // Also around a shadow, which is no part of the thing's size.
  virtual Bounds DrawnBounds() const { return WorldBounds(); }
  virtual bool IsInSight(const View& view) const;

  // The three passes, in order. Solid things write depth. Shadows, and then all that is see-through from the back
  // to the front, are blended and only test it.
  virtual void DrawSolid(const View&) {}
  virtual void DrawShadow(const View&) {}
  virtual void Draw(const View&) {}

  // Where the renderer's baked light would lie. Nothing is baked, so these are only kept.
  int lightmapIndex = -1;
  Vec4 lightmapScaleOffset{1, 1, 0, 0};

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

// The axis-aligned box around a transformed one.
Bounds TransformBounds(const Bounds& box, const Mat4& transform);
Bounds Union(const Bounds& a, const Bounds& b);

}  // namespace engine
