/*
 * Holds the behaviour of the small menus over the town. Side buttons become game-flow events
 * unless a tutorial flag blocks them, the top menu replays an effect when asked, and the
 * background menu tells the field camera when it covers the town. A separate component pauses the
 * game clock around the opening and closing of a menu.
 */
#include "screens/hud/HudMenus.h"

#include "core/fsm/FsmEntity.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "town/camera/FieldCamControl.h"
#include "town/clock/TimeTickControl.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void SendFromSideBar(const std::string& eventName) {
  if (TutorialManager::Instance()->GetFlag("disableSideMenu") <= 0) FsmEntity::SendEvent(eventName);
}

}  // namespace

void MenuSide::Describe(TypeBuilder<MenuSide>& type) {
  type.Base<MenuWithTween>();
  type.Methods<&MenuSide::OnButtonGPG, &MenuSide::OnButtonOption>();
}

void MenuSide::OnButtonGPG() { SendFromSideBar("GPG"); }

void MenuSide::OnButtonOption() { SendFromSideBar("OPTION"); }

void MenuTop::Describe(TypeBuilder<MenuTop>& type) {
  type.Base<MenuWithTween>();
  type.Fields<&MenuTop::coinGetEffect>();
}

void MenuTop::Opening() {
  MenuWithTween::Opening();
  coinGetEffect->SetActive(false);
}

void MenuTop::ActiveCoinGetEffect() {
  constexpr int kTilt = 10;
  coinGetEffect->SetLocalEuler(Vec3(0, 0, Random::Range(-kTilt, kTilt)));
  // Switching the node off first makes an effect that is still showing start over.
  coinGetEffect->SetActive(false);
  coinGetEffect->SetActive(true);
}

void MenuBG::Describe(TypeBuilder<MenuBG>& type) {
  type.Base<MenuImmediatly>();
  type.Fields<&MenuBG::bgImag, &MenuBG::bgColor>();
}

void MenuBG::Opening() {
  FieldCamControl::UpdateCoverBG(true);
  MenuImmediatly::Opening();
}

void MenuBG::StateChange(int menuState) {
  MenuImmediatly::StateChange(menuState);
  // `at` throws when a menu state has no entry, so the list needs a colour for each state in use.
  bgImag->SetColor(bgColor.at(menuState));
}

void MenuBG::OnDisabled() { FieldCamControl::UpdateCoverBG(false); }

void ModalPauseTick::OnMenuOpening() {
  // Remembers whether this menu did the pausing. If the clock already stood still, closing leaves
  // it so.
  isTickPaused = TimeTickControl::Instance && !TimeTickControl::Instance->IsPaused();
  if (isTickPaused) TimeTickControl::Instance->Pause();
}

void ModalPauseTick::OnMenuClosing() {
  if (isTickPaused && TimeTickControl::Instance) TimeTickControl::Instance->Resume();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
