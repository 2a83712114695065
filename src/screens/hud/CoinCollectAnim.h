#pragma once

#include "core/events/Values.h"
#include "core/frame/UpdatableBehaviour.h"
#include "economy/Cost.h"

namespace engine {
class Camera;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Throws coins out of a point of the town and lets them fly to the coin counter. There is one in a scene.
class CoinCollectAnim : public UpdatableBehaviour {
 public:
  static inline Handle<CoinCollectAnim> Instance;

  static void Describe(TypeBuilder<CoinCollectAnim>& type);
  CoinCollectAnim() { onLateUpdate = true; }

  void PopCoin(Vec3 pos, int num);
  // Pays after half a second, whatever the coins do. Start it on this component.
  Routine RewardGet(int upFan, Cost reward);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Node> _coinAnchor, _coinPrefab;
  float _dist = 0;  // From the main camera to where the coins land.
  Range _speed;     // The share of the way left that a coin flies in a second.
  float _spinSpeed = 10;
  float _coinScale = 1;  // For each unit of distance from the camera, so that a coin keeps its size on the screen.

 private:
  void OnCreated() override { Instance = this; }
  void DoOnEnable() override;
  void FindCameras();
  void KeepApparentSize(Node& coin) const;
  // False once the coin is gone.
  bool Fly(Handle<Node> coin, float speed, float deltaTime);

  Handle<Node> _coinUI, _mainCamTrans;
  Handle<Camera> _uiCam, _mainCam;
  Vec3 _collectPos{0};
  std::vector<Handle<Node>> _coins;
  std::vector<float> _speedList;  // Of the coin with the same index.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
