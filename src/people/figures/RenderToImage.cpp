/*
 * Places a model relative to an anchor and returns the camera's view of it as a new texture.
 */
#include "people/figures/RenderToImage.h"

#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/gpu/Texture.h"

namespace VellPackage::Tycoon::Adoptor {

void RenderToImage::Describe(TypeBuilder<RenderToImage>& type) {
  type.Base<Component>();
  type.Fields<&RenderToImage::objectAnchor, &RenderToImage::renderCam>();
}

std::shared_ptr<const Texture> RenderToImage::SetModelAndRender(Handle<Node> model, Vec3 offsetPos, Vec3 rot,
                                                                Vec2 imgSize) {
  // The anchor turns first, since LocalToWorld below converts the offset with the anchor's
  // rotation.
  objectAnchor->SetLocalEuler(rot);
  TransformExtension::MatchCoodi(model, objectAnchor);
  model->SetWorldPosition(objectAnchor->LocalToWorld(offsetPos));
  // Fractions of a pixel are dropped: 128.9 gives 128.
  return std::make_shared<const Texture>(renderCam->Render(TruncateToInt(imgSize.x), TruncateToInt(imgSize.y)));
}

}  // namespace VellPackage::Tycoon::Adoptor
