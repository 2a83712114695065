#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Camera;
}

namespace VellPackage::Tycoon {

// Keeps widgets over points of the world. They must be anchored to the middle of the canvas.
class WorldOverlay : public UpdatableBehaviour {
 public:
  void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

 protected:
  WorldOverlay();

  // Runs in the late pass, once the camera has moved.
  virtual void PlaceMarkers() = 0;

  // An active copy of an inactive template, which `prepare` sees first.
  template <class T, class Prepare>
  static Handle<Node> AddMarker(Handle<T> original, Handle<Node> anchor, Prepare prepare) {
    const Handle<Node> marker = Copy(original->GetNode(), anchor);
    prepare(*marker->template GetComponent<T>());
    marker->SetActive(true);
    return marker;
  }

  Vec2 ToCanvas(const Camera& camera, Vec3 point) const;
  void Place(const std::vector<Handle<Node>>& markers, const std::vector<Vec3>& points) const;

  Handle<Camera> mainCam;
  Vec2 screenArea{0};

 private:
  static Handle<Node> Copy(Handle<Node> original, Handle<Node> anchor);
};

}  // namespace VellPackage::Tycoon
