/*
 * Ready-made reactions to a menu's events: linked menus follow it, sounds play, the game pauses,
 * or the back key drives the game flow. The menu events and the back event arrive through the
 * handler interfaces, while the pause follows the enabling and disabling of its component.
 */
#include "ui/menu/MenuOptions.h"

#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/transition/PauseGame.h"

namespace VellPackage {
namespace {

void PlayIfNamed(const std::string& sound) {
  // A step without a sound stays silent.
  if (!sound.empty()) Audio::PlayOneShot(sound);
}

}  // namespace

void MenuLink::Describe(TypeBuilder<MenuLink>& type) {
  type.Base<Component>();
  type.Field<&MenuLink::menuList>();
}

void MenuLink::OnMenuOpening() {
  // Calls the menus directly and not through the MenuManager, so its active list does not learn of
  // them.
  for (const Handle<Menu> menu : menuList) menu->Open();
}

void MenuLink::OnMenuStateChange() {
  for (const Handle<Menu> menu : menuList) menu->StateChange("");
}

void MenuLink::OnMenuClosing() {
  for (const Handle<Menu> menu : menuList) menu->Close();
}

void MenuOptAudio::Describe(TypeBuilder<MenuOptAudio>& type) {
  using T = MenuOptAudio;
  type.Base<Component>();
  type.Field<&T::openingAudio>().Names("sound");
  type.Field<&T::liveAudio>().Names("sound");
  type.Field<&T::closingAudio>().Names("sound");
  type.Field<&T::stateChangeAudio>().Names("sound");
}

void MenuOptAudio::OnMenuOpening() { PlayIfNamed(openingAudio); }

void MenuOptAudio::OnMenuLive() { PlayIfNamed(liveAudio); }

void MenuOptAudio::OnMenuStateChange() { PlayIfNamed(stateChangeAudio); }

void MenuOptAudio::OnMenuClosing() { PlayIfNamed(closingAudio); }

// Each Pause is paired with the Resume in OnDisabled.
void MenuOptPause::OnEnabled() { PauseGame::Pause(); }

void MenuOptPause::OnDisabled() { PauseGame::Resume(); }

void MenuOptFsmBack::Describe(TypeBuilder<MenuOptFsmBack>& type) {
  type.Base<Component>();
  type.Field<&MenuOptFsmBack::eventName>();
}

void MenuOptFsmBack::OnBackEvent() { FsmEntity::SendEvent(eventName); }

void MenuOptFsmStateBack::OnBackEvent() { FsmEntity::GoToPreviousState(); }

void MenuOptDefaultBack::OnBackEvent() {
  // The list includes this component itself, so a size of 1 means that it is alone. With a second
  // handler on the node it does nothing and leaves the key to that one.
  if (GetNode()->GetComponents<IMenuManagerEventHandler>().size() > 1) return;
  // The constructor clears the inherited BACK, so closing is the default until data sets an event
  // name.
  eventName.empty() ? GetComponent<Menu>()->CloseMenu() : MenuOptFsmBack::OnBackEvent();
}

}  // namespace VellPackage
