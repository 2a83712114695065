/*
 * Takes the start page from opening to the next scene. Open hides the button and the loading
 * display, Live shows the button after waitTimeForLive, and a press swaps it for the bar and
 * starts LoadScene.
 */
#include "ui/transition/MenuStartPage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/widgets/Image.h"

namespace VellPackage {

void MenuStartPage::Describe(TypeBuilder<MenuStartPage>& type) {
  using T = MenuStartPage;
  type.Base<Menu>();
  type.Fields<&T::openOnEnable, &T::startBtnObject, &T::loadingObject, &T::waitTimeForLive, &T::progressImage>();
  type.Field<&T::loadingSceneName>().Names("scene");
  type.Methods<&T::OnButtonStart>();
}

void MenuStartPage::OnEnabled() {
  if (openOnEnable) Open();
}

bool MenuStartPage::Open() {
  if (!Menu::Open()) return false;
  // Set early, since activating the page would else open it a second time.
  _MenuLifeStep = MenuLifeStep::Opening;
  startBtnObject->SetActive(false);
  loadingObject->SetActive(false);
  Opening();
  return true;
}

void MenuStartPage::Opening() {
  CallAfter(waitTimeForLive, [this] { Live(); });
  Menu::Opening();
}

void MenuStartPage::Live() {
  startBtnObject->SetActive(true);
  Menu::Live();
}

void MenuStartPage::OnButtonStart() {
  // A second press must not start a second load; nothing in this class resets the flag.
  if (std::exchange(_isLoadingStart, true)) return;
  startBtnObject->SetActive(false);
  loadingObject->SetActive(true);
  StartRoutine(LoadScene());
}

Routine MenuStartPage::LoadScene() {
  constexpr float kProgressWhenRead = 0.9f;
  constexpr float kCatchUpPerFrame = 0.2f;
  progressImage->SetFillAmount(0);
  // Lets a frame pass with the bar at zero before the load begins.
  co_await WaitFrame();
  const Ref<SceneLoad> load = Scenes::LoadAsync(loadingSceneName);
  while (!load->isDone) {
    // Goes a fifth of the remaining way each frame: at a progress of 0.45 the target is 0.5, and
    // an empty bar goes to 0.1, then 0.18.
    progressImage->SetFillAmount(
        Lerp(progressImage->FillAmount(), load->progress / kProgressWhenRead, kCatchUpPerFrame));
    co_await WaitFrame();
  }
}

}  // namespace VellPackage
