#pragma once

#include "core/events/VellAction.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace VellPackage {

// Lets graphs show and hide the cover of the start screen.
class MarkerStartScreenCover : public Component {
 public:
  static inline Handle<MarkerStartScreenCover> Instance;

  static void Describe(TypeBuilder<MarkerStartScreenCover>& type);
  static void EnableCover() { ShowCover(true); }
  static void DisableCover() { ShowCover(false); }

  Handle<Node> anchor;

 private:
  static void ShowCover(bool show);

  void OnCreated() override { Instance = this; }
  void OnDisabled() override { Instance = nullptr; }
};

// Marks the camera that shows the menus.
class MarkerUICamera : public Component {
 public:
  static inline Handle<Camera> cam;
  static inline VellAction<int> OnUICamModeChange;
  static inline Handle<MarkerUICamera> Instance;

  static void Describe(TypeBuilder<MarkerUICamera>& type);
  // Whether the camera sees the layer of that index.
  static void ActiveLayerMask(int index);
  static void DeactiveLayerMask(int index);
  // 0 is orthographic, anything else perspective.
  static void ChangeMode(int mode);

  float persSize = 71.5f;  // The field of view in degrees, on a screen of the reference shape.
  bool startWithOthoMode = false;

 private:
  void OnCreated() override;
  float FieldOfView() const;
};

}  // namespace VellPackage
