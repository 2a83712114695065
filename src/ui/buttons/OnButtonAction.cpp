/*
 * Small components that each give a button one effect, such as a sound, a menu, a state machine
 * event or a link. The base class hooks ButtonAct to the click of the button on the same node, and
 * a subclass mostly adds its fields and that one method.
 */
#include "ui/buttons/OnButtonAction.h"

#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Device.h"
#include "engine/widgets/controls/Button.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage {

void OnButtonAction::OnCreated() {
  // Hooked up once, at creation. On a node without a button nothing is connected and the action
  // stays idle.
  if (const auto button = GetComponent<Button>()) button->onClick.AddListener(this, &OnButtonAction::ButtonAct);
}

void OnButtonAudio::Describe(TypeBuilder<OnButtonAudio>& type) {
  type.Base<OnButtonAction>();
  type.Field<&OnButtonAudio::soundName>().Names("sound");
}

void OnButtonAudio::ButtonAct() { Audio::PlayOneShot(soundName); }

void OnButtonCloseMenu::Describe(TypeBuilder<OnButtonCloseMenu>& type) {
  type.Base<OnButtonAction>();
  type.Field<&OnButtonCloseMenu::menu>();
}

void OnButtonCloseMenu::ButtonAct() { MenuManager::Instance->CloseMenu(menu); }

void OnButtonDebug::Describe(TypeBuilder<OnButtonDebug>& type) {
  type.Base<OnButtonAction>();
  type.Field<&OnButtonDebug::code>();
}

void OnButtonFsmEvent::Describe(TypeBuilder<OnButtonFsmEvent>& type) {
  type.Base<OnButtonAction>();
  type.Field<&OnButtonFsmEvent::eventName>();
}

void OnButtonFsmEvent::ButtonAct() { FsmEntity::SendEvent(eventName); }

void OnButtonFsmStateBack::ButtonAct() { FsmEntity::GoToPreviousState(); }

void OnButtonOpenUrl::Describe(TypeBuilder<OnButtonOpenUrl>& type) {
  type.Base<OnButtonAction>();
  type.Field<&OnButtonOpenUrl::url>();
}

void OnButtonOpenUrl::ButtonAct() { Device::OpenUrl(url); }

void OnButtonToNamed::Describe(TypeBuilder<OnButtonToNamed>& type) {
  type.Base<OnButtonAction>();
  type.Field<&OnButtonToNamed::buttonName>();
}

// Passes the click on by name, so the target has to be registered with the MenuManager under the
// same name, as NamedButton does.
void OnButtonToNamed::ButtonAct() { MenuManager::Instance->ClickNamedButton(buttonName); }

void OnButtonToggleMenu::Describe(TypeBuilder<OnButtonToggleMenu>& type) {
  type.Base<OnButtonAction>();
  type.Field<&OnButtonToggleMenu::menu>().Names("menu");
}

void OnButtonToggleMenu::ButtonAct() {
  const Handle<MenuManager> manager = MenuManager::Instance;
  if (!manager) return;
  // Whether to open or close is asked of the manager at each click, not remembered here, so the
  // toggle stays right when the menu was closed in another way.
  if (manager->FindMenuFromActived(menu)) {
    manager->CloseMenu(menu);
  } else {
    manager->OpenMenu(menu);
  }
}

}  // namespace VellPackage
