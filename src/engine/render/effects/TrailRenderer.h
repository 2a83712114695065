#pragma once

#include <deque>

#include "engine/render/Renderer.h"
#include "engine/tween/Gradient.h"

namespace engine {

// A ribbon along the way that its node has just come, which narrows to nothing at its end.
class TrailRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<TrailRenderer>& type);

  Bounds LocalBounds() const override { return {}; }
  Bounds WorldBounds() const override;
  void Draw(const View& view) override;

  // How many seconds of the way are shown.
  float time = 0.3f;
  // At the head, in world units.
  float width = 0.1f;
  // From the head to the end.
  Gradient colors{{{0, Color::White()}, {1, Color::White().WithAlpha(0)}}};

 protected:
  void OnDisabled() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    float passedAt;
  };

  // Newest first.
  std::deque<Point> points_;
};

}  // namespace engine
