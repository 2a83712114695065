/*
 * Publishes the most recently created marker through Instance and reports its two box areas to
 * whoever reads them. Each centre is converted to world space by the node that box belongs with,
 * while the sizes are returned just as the colliders store them.
 */
#include "town/camera/MarkerFieldInfo.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace VellPackage::Tycoon {

void MarkerFieldInfo::Describe(TypeBuilder<MarkerFieldInfo>& type) {
  using T = MarkerFieldInfo;
  type.Base<Component>();
  type.Fields<&T::fieldAlignedAreaCollider, &T::camAlignedAreaCollider, &T::camAngleRefObject, &T::_camDist>();
  type.OptionalFields<&T::_skybox, &T::camInitPoint>();
}

void MarkerFieldInfo::OnCreated() {
  Instance = this;
  // A marker without a sky leaves the scene's current one in place.
  if (_skybox) Camera::SetSceneSky(_skybox);
}

Vec3 MarkerFieldInfo::CenterPosOfFieldAligned() const {
  return GetNode()->LocalToWorld(fieldAlignedAreaCollider->center);
}

Vec3 MarkerFieldInfo::SizeOfFieldAligned() const { return fieldAlignedAreaCollider->size; }

Vec3 MarkerFieldInfo::CenterPosOfCamAligned() const {
  return camAngleRefObject->LocalToWorld(camAlignedAreaCollider->center) + camAngleRefObject->LocalPosition();
}

Vec3 MarkerFieldInfo::SizeOfCamAligned() const { return camAlignedAreaCollider->size; }

}  // namespace VellPackage::Tycoon
