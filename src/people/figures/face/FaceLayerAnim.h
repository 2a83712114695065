#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Animator;
}

namespace VellPackage::Tycoon::Adoptor {

// Lets the body's clips choose the expression: their float "faceState" is an index into `animNames`.
class FaceLayerAnim : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<FaceLayerAnim>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Animator> anim;
  std::vector<std::string> animNames;
  int faceAnimLayerNum = 1;

 protected:
  void DoOnDisable() override { faceStateIndex = -1; }

 private:
  // The animator finds its floats by name, so the name is the key.
  static constexpr std::string_view faceStateHash = "faceState";

  int faceStateIndex = -1;
};

}  // namespace VellPackage::Tycoon::Adoptor
