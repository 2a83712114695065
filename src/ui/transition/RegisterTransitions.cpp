/*
 * Makes the transition types and the short form for scene loads available to data.
 */
#include "engine/fsm/ActionForms.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/transition/Markers.h"
#include "ui/transition/MenuCoverSceneLoad.h"
#include "ui/transition/MenuStartPage.h"
#include "ui/transition/PMSceneLoad.h"
#include "ui/transition/PauseGame.h"

namespace VellPackage {

void RegisterTransitions() {
  Register<PauseGame>();
  Register<MenuCoverSceneLoad>();
  Register<MenuStartPage>();
  Register<MarkerStartScreenCover>();
  Register<MarkerUICamera>();
  Register<PMSceneLoad>();
  // The value of `load` goes into sceneName, and useInitSceneComp, false by default, is true for
  // this form.
  ActionForms::Add("load", "PMSceneLoad", "sceneName", "{useInitSceneComp: true}");
}

}  // namespace VellPackage
