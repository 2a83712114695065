#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace VellPackage {

// Has the canvas of a tutorial's own scene drawn through the camera of the menus.
class TutorialCanvasSetup : public Component {
 public:
  static void Describe(TypeBuilder<TutorialCanvasSetup>& type);

  Handle<Canvas> canvas;
  bool useUICam = false;

 private:
  void OnCreated() override;
};

// Keeps `target` at the place of the named element, or else of the named button, from when either is there.
class TuRectPosMatch : public Component {
 public:
  static void Describe(TypeBuilder<TuRectPosMatch>& type);

  std::string buttonName;
  std::string uiName;
  Handle<Node> target;

 private:
  void OnEnabled() override;
  void LateUpdate() override;
  void AttachSource();

  Handle<Node> source;
};

// Gives `target` the size of the named button, grown by `margin` on every side, so that a ring round the button fits
// it whatever the length of its label in the language shown.
class TuSpotFit : public Component {
 public:
  static void Describe(TypeBuilder<TuSpotFit>& type);

  std::string buttonName;
  Handle<Node> target;
  float margin = 8;  // canvas units

 private:
  // Also as the step opens, so that it fades in with the button's size.
  void OnEnabled() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace VellPackage
