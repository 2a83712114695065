/*
 * Drives a menu through its life steps and tells the handlers on its node about them. Each kind
 * builds on the one below: the base tests whether a step is allowed, SmoothMenu starts it, and
 * ImmediateMenu also finishes it within the same call. A refusal passes up as false before
 * anything has run, so opening an open menu has no effect.
 */
#include "ui/menu/Menu.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/canvas/Canvas.h"
#include "ui/menu/MenuManager.h"

void Describe(engine::EnumBuilder<MenuLifeType>& type) {
  using enum MenuLifeType;
  type.Values<Stay, Instant, CanvasLive>();
}

void Describe(engine::EnumBuilder<MenuIndexType>& type) {
  using enum MenuIndexType;
  type.Values<Stay, AlwaysTop>();
}

namespace VellPackage {

void Describe(EnumBuilder<MenuBackEventControlType>& type) {
  using enum MenuBackEventControlType;
  type.Values<NoBackEvent, CloseMenu, InvokeBackEvent>();
}

void Menu::Describe(TypeBuilder<Menu>& type) {
  using T = Menu;
  type.Base<Component>();
  type.Fields<&T::menuLifeType, &T::menuIndexType, &T::backControl, &T::panelName>();
  type.Methods<&T::Open, &T::Live, &T::Close, &T::Dead, &T::CloseMenu, static_cast<void (T::*)(int)>(&T::StateChange),
               static_cast<void (T::*)(const std::string&)>(&T::StateChange)>();
}

// A menu that is still closing does not count as open, so it may be opened again before it is
// dead.
bool Menu::Open() { return !IsOpen(); }

void Menu::Opening() {
  SetActive(true);
  if (menuLifeType == MenuLifeType::CanvasLive) GetComponent<Canvas>()->SetEnabled(true);
  _MenuLifeStep = MenuLifeStep::Opening;
  LogSeen("open", typeid(*this));
  LogSeen("menu", Name());
  // Handlers are told last, when the node is active, the canvas is on and the new step can be
  // read.
  Transform()->Notify(&IMenuEventHandler::OnMenuOpening);
}

void Menu::Live() {
  _MenuLifeStep = MenuLifeStep::Live;
  Transform()->Notify(&IMenuEventHandler::OnMenuLive);
}

bool Menu::Close() { return IsOpen(); }

void Menu::Closing() {
  _MenuLifeStep = MenuLifeStep::Closing;
  Transform()->Notify(&IMenuEventHandler::OnMenuClosing);
}

// No handler is notified of this step; OnMenuClosing is the last they hear.
void Menu::Dead() {
  _MenuLifeStep = MenuLifeStep::Dead;
  menuLifeType == MenuLifeType::Instant ? Transform()->Destroy() : Hide();
}

void Menu::StateChange(int menuState) {
  _menuState = menuState;
  Transform()->Notify(&IMenuEventHandler::OnMenuStateChange);
}

// The text is not stored and MenuState keeps its old number, so a menu with named states has to
// override this to use the name.
void Menu::StateChange(const std::string&) { Transform()->Notify(&IMenuEventHandler::OnMenuStateChange); }

void Menu::Disable() {
  _MenuLifeStep = MenuLifeStep::Dead;
  Hide();
}

Handle<Node> Menu::Transform() const {
  if (!_transform) _transform = GetNode();
  return _transform;
}

void Menu::CloseMenu() {
  const Handle<MenuManager> manager = MenuManager::Instance;
  // The manager may not exist, and a menu opened without it is not on its list; in both cases
  // nothing happens.
  if (manager && std::ranges::count(manager->ActiveMenus(), Handle<Menu>(this))) manager->CloseMenu(Transform());
}

void Menu::Hide() {
  // A CanvasLive menu keeps its node active, so its components go on running while it is not
  // drawn.
  menuLifeType == MenuLifeType::CanvasLive ? GetComponent<Canvas>()->SetEnabled(false) : SetActive(false);
}

bool SmoothMenu::Open() {
  if (!Menu::Open()) return false;
  Opening();
  return true;
}

bool SmoothMenu::Close() {
  if (!Menu::Close()) return false;
  Closing();
  return true;
}

bool ImmediateMenu::Open() {
  if (!SmoothMenu::Open()) return false;
  Live();
  return true;
}

bool ImmediateMenu::Close() {
  if (!SmoothMenu::Close()) return false;
  Dead();
  return true;
}

}  // namespace VellPackage
