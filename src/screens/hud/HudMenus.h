#pragma once

#include "ui/menu/tweens/MenuWithAnimator.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace engine {
class Image;
}

// The small menus that lie over the town.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The buttons for the options and the game services.
class MenuSide : public MenuWithTween<MenuSide> {
 public:
  static void Describe(TypeBuilder<MenuSide>& type);

  void OnButtonGPG();
  void OnButtonOption();
};

// The calendar and the wallet.
class MenuTop : public MenuWithTween<MenuTop> {
 public:
  static void Describe(TypeBuilder<MenuTop>& type);

  void Opening() override;
  // For each coin that lands on the counter.
  void ActiveCoinGetEffect();

  Handle<Node> coinGetEffect;
};

// Hides the town behind other screens, and spares its camera the drawing meanwhile.
class MenuBG : public MenuImmediatly<MenuBG> {
 public:
  static void Describe(TypeBuilder<MenuBG>& type);

  void Opening() override;
  using Menu::StateChange;
  void StateChange(int menuState) override;

  Handle<Image> bgImag;
  std::vector<Color> bgColor;  // By menu state.

 private:
  void OnDisabled() override;
};

class MenuCover : public MenuWithTween<MenuCover> {};
class MenuTransition : public MenuWithAnimator<MenuTransition> {};
class MenuMessage : public MenuWithTween<MenuMessage> {};
class MenuNight : public MenuWithTween<MenuNight> {};

// Stops the game clock while the menu on its node is open.
class ModalPauseTick : public Component, public IMenuEventHandler {
 public:
  void OnMenuOpening() override;
  void OnMenuClosing() override;

 private:
  bool isTickPaused = false;  // By this menu.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
