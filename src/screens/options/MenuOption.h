#pragma once

#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Switches for music, sound and the game services, and the way to the languages.
class MenuOption : public MenuWithTween<MenuOption> {
 public:
  static void Describe(TypeBuilder<MenuOption>& type);

  void Opening() override;
  void OnButtonBGM();
  void OnButtonEffect();
  void OnButtonLanguage();
  void OnButtonLogin();

  Handle<Node> bgmCheck, effectCheck, googlePlayCheck;
  Handle<Label> languageText;

 private:
  void OnDisabled() override;
  void Redraw();
};

class UIOptionLanguaSlot;

// One button for each language.
class MenuLocal : public MenuWithTween<MenuLocal> {
 public:
  static void Describe(TypeBuilder<MenuLocal>& type);

  void Opening() override;
  void SelectSlot(Handle<UIOptionLanguaSlot> chosen);

  std::vector<Handle<UIOptionLanguaSlot>> slot;
  TabSelectValue lanTab;

 private:
  void Redraw();
};

class UIOptionLanguaSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIOptionLanguaSlot>& type);

  void OnButtonSelect() { menu->SelectSlot(this); }

  Handle<MenuLocal> menu;
  Handle<Label> nameText;
  std::string localCode;  // The language's column in the text table, and the key of its name.

 private:
  void OnEnabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
