#pragma once

#include "ui/menu/Menu.h"

// Components for a menu's own node that spare it code.
namespace VellPackage {

// Opens and closes further menus with its own. They stay off the manager's active list.
class MenuLink : public Component, public IMenuEventHandler {
 public:
  static void Describe(TypeBuilder<MenuLink>& type);

  void OnMenuOpening() override;
  void OnMenuStateChange() override;
  void OnMenuClosing() override;

  std::vector<Handle<Menu>> menuList;
};

// A sound for each step of the menu's life.
class MenuOptAudio : public Component, public IMenuEventHandler {
 public:
  static void Describe(TypeBuilder<MenuOptAudio>& type);

  void OnMenuOpening() override;
  void OnMenuLive() override;
  void OnMenuStateChange() override;
  void OnMenuClosing() override;

  std::string openingAudio, liveAudio, closingAudio, stateChangeAudio;
};

// Pauses the game for as long as its node is active.
class MenuOptPause : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

// The back key sends an event to the game flow.
class MenuOptFsmBack : public Component, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuOptFsmBack>& type);

  void OnBackEvent() override;

  std::string eventName = "BACK";
};

// The back key returns the game flow to its previous state.
class MenuOptFsmStateBack : public Component, public IMenuManagerEventHandler {
 public:
  void OnBackEvent() override;
};

// The kit's answer to the back key, for a menu that has no handler of its own: an event to the game flow, or without
// one the menu closes.
class MenuOptDefaultBack : public MenuOptFsmBack {
 public:
  MenuOptDefaultBack() { eventName.clear(); }

  void OnBackEvent() override;
};

}  // namespace VellPackage
