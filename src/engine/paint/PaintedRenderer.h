#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Painter;

// Something flat in the 3D world that the painter draws. It lies in its node's x-y plane and reads from the -z side.
class PaintedRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<PaintedRenderer>& type);

  Bounds LocalBounds() const override;
  void Draw(const View& view) override;

  Color color;
  bool billboard = false;  // always faces the camera
  bool onTop = false;      // shows through whatever stands before it

 protected:
  // Painting is in canvas-sized units, so that fonts and corner radii have their usual numbers.
  static constexpr float kWorldPerUnit = 0.01f;

  virtual Rect PaintedArea() const = 0;
  virtual void Paint(Painter& painter) = 0;
};

}  // namespace engine
