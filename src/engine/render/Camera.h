#pragma once

#include <optional>

#include "engine/render/View.h"
#include "engine/render/gpu/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Material;

// Looks along its node's +z. Each frame the enabled cameras draw in the order of their depth, each over the last.
//
// A viewport point runs from (0, 0) at the bottom left to (1, 1), and a screen point likewise in pixels. The z of
// either is the distance in front of the camera, in world units.
class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  // The newest camera marked `main` on an active node; an enabled one comes before one that is switched off.
  static Handle<Camera> Main();
  // The enabled cameras that draw on the screen, in drawing order.
  static std::vector<Camera*> OnScreen();
  // The sky of the main camera, unless that has a sky of its own.
  static void SetSceneSky(const Material* sky);

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  // The width and height that the screen shows at a distance.
  Vec2 VisibleSize(float distance) const;

  // Draws what the camera sees now into a new picture with smooth edges, also while the camera is disabled.
  Bitmap Render(int width, int height) const;

  View MakeView(int width, int height) const;
  const Material* Sky() const;
  // Whether it hides all that earlier cameras drew.
  bool HasBackdrop() const { return background || Sky(); }

  bool main = false;
  // Draws only through Render.
  bool offscreen = false;
  int depth = 0;
  LayerMask cullingMask;
  bool orthographic = false;
  // Vertical, in degrees.
  float fieldOfView = 60;
  // Half the height that is seen.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  // With neither of these the camera draws over what is there.
  std::optional<Color> background;
  const Material* sky = nullptr;
  // Its centre colour tints all that this camera sees: the light of the hour.
  const Material* daylight = nullptr;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  float VisibleHeight(float distance) const;
  Mat4 Projection(float aspect) const;
};

}  // namespace engine
