/*
 * Enters buttons and nodes in the MenuManager's name registers when they are enabled, and takes
 * them out when disabled unless they are set to persist. Clicks on a named button are raised as an
 * event that carries its name.
 */
#include "ui/buttons/NamedButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/controls/Button.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage {

void NamedButton::Describe(TypeBuilder<NamedButton>& type) {
  type.Base<OnButtonAction>();
  type.Field<&NamedButton::buttonName>().Shorthand();
  type.Field<&NamedButton::persist>();
}

void NamedButton::ButtonAct() { MenuManager::OnNamedButtonClick.Raise(buttonName); }

void NamedButton::OnEnabled() {
  // The manager may not exist, for instance when a scene is taken down, so it is checked both here
  // and on disabling.
  if (MenuManager::Instance) MenuManager::Instance->RegisterNamedButton(buttonName, GetComponent<Button>());
}

void NamedButton::OnDisabled() {
  if (MenuManager::Instance && !persist) MenuManager::Instance->DeregisterNamedButton(buttonName);
}

void NamedUI::Describe(TypeBuilder<NamedUI>& type) {
  type.Base<Component>();
  type.Field<&NamedUI::uiName>().Shorthand();
  type.Fields<&NamedUI::persistObj, &NamedUI::onlyOne>();
}

void NamedUI::OnEnabled() {
  const Handle<MenuManager> manager = MenuManager::Instance;
  // With `onlyOne` the first node to register keeps the name.
  if (!manager || (onlyOne && manager->HasNamedUI(uiName))) return;
  manager->RegisterNamedUI(uiName, GetNode()->Parent(), GetNode());
}

void NamedUI::OnDisabled() {
  if (MenuManager::Instance && !persistObj) MenuManager::Instance->DeregisterNamedUI(uiName);
}

}  // namespace VellPackage
