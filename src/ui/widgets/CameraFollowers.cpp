/*
 * Keeps parts of the picture in step with a camera. A background's scale follows the projection of
 * the UI camera through an event, while an image's texture and the facing of billboards are
 * renewed in OnUpdate.
 */
#include "ui/widgets/CameraFollowers.h"

#include <algorithm>
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gpu/Texture.h"
#include "engine/widgets/Image.h"
#include "ui/transition/Markers.h"

namespace VellPackage {

void UIBGScale::Describe(TypeBuilder<UIBGScale>& type) {
  type.Base<Component>();
  type.Fields<&UIBGScale::anchor, &UIBGScale::persScale>();
}

void UIBGScale::OnEnabled() {
  // The listener hears only of later changes, so the present mode is applied first. Without a UI
  // camera the mode is 0 and the scale 1.
  OnCamModeChange(MarkerUICamera::cam && !MarkerUICamera::cam->orthographic ? 1 : 0);
  MarkerUICamera::OnUICamModeChange.AddListener(this, &UIBGScale::OnCamModeChange);
}

void UIBGScale::OnDisabled() { MarkerUICamera::OnUICamModeChange.RemoveListener(this, &UIBGScale::OnCamModeChange); }

void UIBGScale::OnCamModeChange(int mode) { anchor->SetLocalScale(Vec3(mode != 0 ? persScale : 1)); }

void CamTargetTextureRendering::Describe(TypeBuilder<CamTargetTextureRendering>& type) {
  using T = CamTargetTextureRendering;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::cam, &T::textureSize, &T::image>();
}

void CamTargetTextureRendering::OnUpdate(float, float, float, float) {
  // Each update makes a new texture, its size cut to whole pixels: 256.9 gives 256.
  image->SetTexture(std::make_shared<Texture>(cam->Render(TruncateToInt(textureSize.x), TruncateToInt(textureSize.y))));
}

void FaceToCam::Describe(TypeBuilder<FaceToCam>& type) {
  using T = FaceToCam;
  type.Base<UpdatableBehaviour>();
  type.OptionalFields<&T::camAnchor, &T::targetAnchor>();
  type.Field<&T::activeRange>();
  type.Methods<&T::LookAtCam>();
}

void FaceToCam::OnCreated() {
  Instance = this;
  camObj = camAnchor;
  if (!targetAnchor) targetAnchor = GetNode();
  targetTransform = targetAnchor->Children();
  // A child without a Renderer still adds a null entry, since OnUpdate uses one index for both
  // lists. Children added after this are turned only by LookAtCam, which reads the list anew.
  for (Handle<Node> billboard : targetTransform) targetRenderer.push_back(billboard->GetComponent<Renderer>());
}

void FaceToCam::OnUpdate(float, float, float, float) {
  if (!camAnchor || !camObj || !camObj->IsActive()) return;
  std::vector<View> views;
  for (const Camera* camera : Camera::OnScreen()) views.push_back(camera->MakeView(Screen::Width(), Screen::Height()));
  for (size_t i = 0; i < targetTransform.size(); ++i) {
    const Handle<Renderer> renderer = targetRenderer[i];
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    if (std::ranges::none_of(views, [&](const View& view) { return renderer->IsInSight(view); })) continue;
    const Vec3 way = camAnchor->WorldPosition() - targetTransform[i]->WorldPosition();
    // Squares are compared, which spares a root, and height counts: with a range of 5, an offset
    // of (3, 1, 4) gives 26 against 25 and the billboard stays as it is.
    if (activeRange <= 0 || glm::dot(way, way) <= activeRange * activeRange) Turn(*targetTransform[i]);
  }
}

void FaceToCam::LookAtCam() {
  if (!camAnchor) return;
  for (Handle<Node> billboard : targetAnchor->Children()) Turn(*billboard);
}

void FaceToCam::Turn(Node& billboard) const {
  const Vec3 camera = camAnchor->WorldPosition();
  // Aiming at the billboard's own height keeps it from tilting towards a camera above or below.
  billboard.LookAt({camera.x, billboard.WorldPosition().y, camera.z});
}

}  // namespace VellPackage
