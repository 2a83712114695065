/*
 * Raises a cover and tells the caller when it is fully up. OpenCover makes the cover on first use,
 * stores the callback and opens the menu; Live then runs the callback.
 */
#include "ui/transition/MenuCoverSceneLoad.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/widgets/Graphic.h"

namespace VellPackage {

void MenuCoverSceneLoad::Describe(TypeBuilder<MenuCoverSceneLoad>& type) {
  using T = MenuCoverSceneLoad;
  type.Base<MenuWithTween>();
  type.Field<&T::priority>();
  type.OptionalFields<&T::coverImage>();
  type.Methods<&T::CloseCover>();
}

void MenuCoverSceneLoad::OpenCover(Action liveCallback) {
  if (!Instance) MakeCover();
  if (!Instance || Instance->LifeStep() == MenuLifeStep::Live) {
    if (liveCallback) liveCallback();
    return;
  }
  // Stored before Open, so that Live finds it. A second call before Live replaces the first
  // callback.
  Instance->_liveCallback = std::move(liveCallback);
  if (Instance->coverImage) Instance->coverImage->raycastTarget = true;
  Instance->Open();
}

void MenuCoverSceneLoad::CloseCover() {
  if (!Instance) return;
  Instance->Close();
  if (Instance->coverImage) Instance->coverImage->raycastTarget = false;
}

void MenuCoverSceneLoad::Live() {
  Menu::Live();
  // Emptied before the call, so the callback can store a new one through OpenCover and none runs
  // twice.
  if (const Action callback = std::exchange(_liveCallback, nullptr)) callback();
}

void MenuCoverSceneLoad::MakeCover() {
  for (const Handle<Node> root : Templates::LoadAll("Cover")) {
    const Handle<MenuCoverSceneLoad> cover = root->GetComponent<MenuCoverSceneLoad>();
    // The comparison is strict, so among equal priorities the first one loaded stays.
    if (cover && (!primeCoverMenu || cover->priority > primeCoverMenu->priority)) primeCoverMenu = cover;
  }
  if (!primeCoverMenu) return;
  Instance = Instantiate(primeCoverMenu);
  Instance->GetNode()->KeepAcrossScenes();
}

}  // namespace VellPackage
