/*
 * Keeps the manager's two registries by name, one of buttons and one of elements with their place
 * of origin. An element can be moved under another parent for a time and put back by what was
 * recorded, so it has to be registered before it is moved.
 */
#include "engine/widgets/controls/Button.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage {

void MenuManager::RegisterNamedButton(const std::string& name, Handle<Button> button) { namedButton.Set(name, button); }

void MenuManager::DeregisterNamedButton(const std::string& name) { namedButton.Remove(name); }

bool MenuManager::HasNamedButton(const std::string& name) const { return namedButton.contains(name); }

Handle<Button> MenuManager::GetNamedButton(const std::string& name) const { return namedButton.GetOr(name); }

void MenuManager::ClickNamedButton(const std::string& name) {
  if (const Handle<Button> button = GetNamedButton(name)) button->Click();
}

void MenuManager::RegisterNamedUI(const std::string& name, Handle<Node> parent, Handle<Node> ui) {
  // The index is taken at this moment, while the parent is whatever the caller passes.
  namedUI.Set(name, {parent, ui->SiblingIndex(), ui});
}

void MenuManager::RefreshNamedUIParent(const std::string& name) {
  // Renews the parent only; the index stays that of the registration.
  if (UIOrigin* origin = namedUI.Find(name); origin && origin->ui) origin->parentUI = origin->ui->Parent();
}

void MenuManager::DeregisterNamedUI(const std::string& name) { namedUI.Remove(name); }

bool MenuManager::HasNamedUI(const std::string& name) const { return namedUI.contains(name); }

MenuManager::UIOrigin MenuManager::GetNamedUI(const std::string& name) const { return namedUI.GetOr(name); }

void MenuManager::ReparentTo(const std::string& name, Handle<Node> newParent, bool refreshParent) {
  // Must come before the move, or the new parent would be recorded as the origin.
  if (refreshParent) RefreshNamedUIParent(name);
  if (const Handle<Node> ui = GetNamedUI(name).ui) ui->SetParent(newParent);
}

void MenuManager::ReparentToOrigin(const std::string& name) {
  const UIOrigin origin = GetNamedUI(name);
  if (!origin.parentUI || !origin.ui) return;
  // The parent comes first, since a sibling index counts among the children of the current parent.
  origin.ui->SetParent(origin.parentUI);
  origin.ui->SetSiblingIndex(origin.siblingIndex);
}

}  // namespace VellPackage
