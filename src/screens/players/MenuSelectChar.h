#pragma once

#include "club/roster/Player.h"
#include "ui/menu/Menu.h"

namespace engine {
class Label;
}  // namespace engine

namespace VellPackage {
class ScrollIndicator;
class Tab;
}  // namespace VellPackage

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIPlayerSlot;

// Makes him the player of the detail screens, and moves on to them.
void ChoosePlayer(const Ref<Player>& player);

// One figure of the carousel.
class UISelectCharSlot : public Component {
 public:
  static void Describe(TypeBuilder<UISelectCharSlot>& type);

  // The texts move to the two layers that all slots share.
  void Init(Ref<Player> shown, Handle<Node> textAnchor, Handle<Node> imageAnchor);
  void OnButtonSelect() { ChoosePlayer(player); }

  Handle<UIPlayerSlot> slot;
  Handle<Label> nameText, posText, condText;

 protected:
  void OnDestroyed() override;

 private:
  Ref<Player> player;
};

// The squad as a strip of figures.
class MenuSelectChar : public MenuImmediatly<MenuSelectChar> {
 public:
  static void Describe(TypeBuilder<MenuSelectChar>& type);

  void Opening() override;
  void OnButtonChangeMode();
  void OnButtonModeChange();

  Handle<UISelectCharSlot> charPrefab;
  Handle<ScrollIndicator> scrollIndicator;
  Handle<Node> contentsRect, uiRect, imgRect, charRect;
  float startX = 300;
  float charInterval = 200;
  Handle<Tab> clothModeTab;
  std::vector<Handle<UISelectCharSlot>> compList;

 private:
  void AddSlot();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
