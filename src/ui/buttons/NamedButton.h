#pragma once

#include "ui/buttons/OnButtonAction.h"

namespace VellPackage {

// Lets tutorials click the button, and hear of its clicks, by a name.
class NamedButton : public OnButtonAction {
 public:
  static void Describe(TypeBuilder<NamedButton>& type);
  void ButtonAct() override;

  std::string buttonName;
  bool persist = false;  // Stays known while disabled.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

// Lets tutorials find the node, and lift it out of its place, by a name.
class NamedUI : public Component {
 public:
  static void Describe(TypeBuilder<NamedUI>& type);

  std::string uiName;
  bool persistObj = false;  // Stays known while disabled.
  bool onlyOne = false;     // Leaves the name to a node that has it already.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace VellPackage
