#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

// Components that do one fixed thing when the button on their node is clicked.
namespace VellPackage {

class OnButtonAction : public Component {
 public:
  virtual void ButtonAct() = 0;

 protected:
  void OnCreated() override;
};

class OnButtonAudio : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonAudio>& type);
  void ButtonAct() override;

  std::string soundName;
};

class OnButtonCloseMenu : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonCloseMenu>& type);
  void ButtonAct() override;

  Handle<Node> menu;
};

// Marks a developer's button, which does nothing in a shipped game.
class OnButtonDebug : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonDebug>& type);
  void ButtonAct() override {}

  std::string code;
};

// Sends an event to the game flow.
class OnButtonFsmEvent : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonFsmEvent>& type);
  void ButtonAct() override;

  std::string eventName;
};

// Returns the game flow to its previous state.
class OnButtonFsmStateBack : public OnButtonAction {
 public:
  void ButtonAct() override;
};

class OnButtonOpenUrl : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonOpenUrl>& type);
  void ButtonAct() override;

  std::string url;
};

// Clicks a named button.
class OnButtonToNamed : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonToNamed>& type);
  void ButtonAct() override;

  std::string buttonName;
};

class OnButtonToggleMenu : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<OnButtonToggleMenu>& type);
  void ButtonAct() override;

  std::string menu;
};

}  // namespace VellPackage
