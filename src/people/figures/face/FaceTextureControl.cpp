/*
 * Makes portraits with one camera and one reused figure, and keeps them by uid. PrepareTex queues
 * jobs, OnUpdate takes a few at a time, and RenderToTex dresses the figure, renders it and stores
 * the result. Until then GetTex answers null for a new uid.
 */
#include "people/figures/face/FaceTextureControl.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/gpu/Texture.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/looks/AppearanceControl.h"

namespace VellPackage::Tycoon::Adoptor {

void FaceTextureControl::Describe(TypeBuilder<FaceTextureControl>& type) {
  using T = FaceTextureControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::modelAnchor, &T::renderCam>();
  type.Field<&T::pe>().Optional();
}

void FaceTextureControl::PrepareTex(int uid, Ref<Appearance> app, int teamSide) {
  workList.emplace_back(uid, std::move(app), teamSide);
}

void FaceTextureControl::OnUpdate(float, float, float, float) {
  constexpr int kPortraitsPerFrame = 3;
  for (int taken = 0; taken < kPortraitsPerFrame && !workList.empty(); ++taken) {
    // Copied, because pop_front destroys the queued element.
    const AppPair job = workList.front();
    workList.pop_front();
    renderCam->SetEnabled(true);
    // A queued job remakes the portrait even if one is kept, so a changed look replaces the old
    // picture.
    RenderToTex(job.uid, job.app, true, job.teamSide);
  }
  // Seven jobs take three updates, of 3, 3 and 1, and the camera goes off at the end of the third.
  if (workList.empty()) renderCam->SetEnabled(false);
}

FaceTextureControl::Portrait FaceTextureControl::RenderToTex(int uid, Ref<Appearance> app, bool remake, int teamSide) {
  constexpr glm::ivec2 kSize(128, 128);
  if (Portrait kept = GetTex(uid); kept && !remake) return kept;
  Dress(app, teamSide);
  // Whoever still holds the earlier portrait keeps it; only the map entry moves on to the new one.
  return faceTex[uid] = SetModelAndRender(kSize);
}

FaceTextureControl::Portrait FaceTextureControl::GetTex(int uid) {
  const auto found = faceTex.find(uid);
  return found == faceTex.end() ? nullptr : found->second;
}

FaceTextureControl::Portrait FaceTextureControl::SetModelAndRender(glm::ivec2 imgSize) {
  return std::make_shared<const Texture>(renderCam->Render(imgSize.x, imgSize.y));
}

// A portrait shows what the person wears, whatever is being tried on at the moment.
void FaceTextureControl::Dress(const Ref<Appearance>& app, int teamSide) {
  const Ref<Appearance> tryOn = std::exchange(PlayerShowcaseEntityOutfit::tempApperance, nullptr);
  if (pe) {
    pe->Init(app, teamSide);
    if (const Handle<Animator> animator = pe->GetComponent<Animator>()) animator->unscaledTime = true;
    pe->UpdateModel(outfitMode, false, false, false, true);
  } else {
    // The first job creates the figure, and later ones dress it again through the branch above.
    pe = AppearanceControl::Instance->CreateShowcasePlayer(modelAnchor, app, outfitMode, false, false, false, teamSide);
  }
  // Put back after dressing, also when it was null, because TryOn may have stored an empty look in
  // the meantime.
  PlayerShowcaseEntityOutfit::tempApperance = tryOn;
}

}  // namespace VellPackage::Tycoon::Adoptor
