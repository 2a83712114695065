#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace VellPackage {

// Blows rigid fragments apart whenever it is enabled, and returns to its pool when the last has had its time.
class FragmentExplo : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<FragmentExplo>& type);

  // Records the children of `fragmentAnchor` where they rest.
  void Init();
  void Quit();
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  std::string poolName;
  Handle<Node> exploPoint;
  Handle<Node> fragmentAnchor;
  // Each "variable" is the whole spread around its mean.
  float exploPower = 500;
  float exploPowerVariable = 100;
  float torqueSpeed = 200;
  float life = 0;
  float lifeVariable = 0;

 protected:
  void OnCreated() override;
  void DoOnEnable() override;

 private:
  void Launch(size_t index);

  std::vector<float> lifeArray;  // The game time at which each expires; -1 once it has.
  std::vector<Handle<RigidBody>> fragmentObjectRigid;
  std::vector<Vec3> fragmentObjectPos;
  std::vector<Vec3> fragmentObjectRot;
  int fragmentCount = 0;
  float startTime = 0;
  bool isActive = false;
};

}  // namespace VellPackage
