#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class Material;
}  // namespace engine

namespace VellPackage::Tycoon {

// Tells the camera rig how to look at the town or room that it stands in, and how far the view may be panned.
class MarkerFieldInfo : public Component {
 public:
  static void Describe(TypeBuilder<MarkerFieldInfo>& type);

  static inline Handle<MarkerFieldInfo> Instance;

  Vec3 CenterPosOfFieldAligned() const;
  Vec3 SizeOfFieldAligned() const;
  Vec3 CenterPosOfCamAligned() const;
  Vec3 SizeOfCamAligned() const;
  Vec3 GetCameraAngle() const { return camAngleRefObject->WorldEuler(); }

  // The first is on this node and follows the world's axes; the second follows the camera's.
  Handle<BoxCollider> fieldAlignedAreaCollider, camAlignedAreaCollider;
  Handle<Node> camAngleRefObject;
  float _camDist = 0;
  const Material* _skybox = nullptr;
  // Without it the camera starts in the middle.
  Handle<Node> camInitPoint;

 protected:
  void OnCreated() override;
};

}  // namespace VellPackage::Tycoon
