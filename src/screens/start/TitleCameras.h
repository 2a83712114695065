#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Flies its camera along one of several paths, and then leaves the screen to the main camera.
class IntroCamSelect : public Component {
 public:
  static void Describe(TypeBuilder<IntroCamSelect>& type);

  Handle<Animator> anim;
  std::vector<std::string> animName;

 private:
  void OnStart() override;
};

// Opens its camera's field of view on a screen narrower than the canvas's least shape, so that the sides stay in view.
class KeepViewWidth : public Component {
 private:
  void OnCreated() override;
  void Update() override;

  float designedFieldOfView_ = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
