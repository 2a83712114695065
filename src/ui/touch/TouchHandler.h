#pragma once

#include "core/events/VellAction.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}  // namespace engine

namespace VellPackage {

// Turns the finger into events for the 3D world: positions for dragging, and taps on colliders. One in a scene.
class TouchHandler : public Component {
 public:
  static void Describe(TypeBuilder<TouchHandler>& type);

  // Raises OnTouchObject for the collider that the main camera sees at that pixel.
  void SendTouchEvent(Vec2 screenPos);

  static inline Handle<TouchHandler> Instance;
  // Positions are in the UI camera's world units.
  static inline VellAction<Vec2> OnTouchBegin, OnTouchMove, OnTouchEnd;
  static inline VellAction<Handle<Node>> OnTouchObject;

  bool touchOverUI = false;
  std::string touchExceptTag;  // Touches that begin on a widget with this tag are always ignored.
  std::string dragThroughTag;  // Widgets with this tag keep their taps, but let a drag pass.

 protected:
  void OnCreated() override { Instance = this; }
  void OnStart() override;

 private:
  void Update() override;
  void BeginTouch();
  void EndTouch();
  Vec2 TouchPosition() const;

  bool touchStart = false;
  bool objTouchStart = false;  // The touch began outside every widget, so it can become a tap.
  Vec2 touchStartPos{0};
  Handle<Camera> uiCamera;
};

}  // namespace VellPackage
