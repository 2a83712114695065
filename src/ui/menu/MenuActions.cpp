/*
 * Lets the game flow open, close and switch menus by name. MenuListAction resolves the names and
 * skips the whole action when there is no manager; its subclasses supply ActOn and share the
 * helpers for opening, closing and closing all others. PMMenu also remembers the depth of the last
 * action, from which it tells whether a page change goes forwards or back.
 */
#include "ui/menu/MenuActions.h"

#include <algorithm>

#include "engine/assets/data/Data.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage {

void MenuListAction::Describe(TypeBuilder<MenuListAction>& type) {
  type.Base<InstantAction>();
  type.Field<&MenuListAction::objNames>().Names("menu");
}

void MenuListAction::Act() {
  if (MenuManager::Instance) ActOn(*MenuManager::Instance);
}

std::vector<std::string> MenuListAction::NamesOf(const std::vector<FsmValue>& values) const {
  std::vector<std::string> names;
  for (const FsmValue& value : values) names.push_back(StringOf(value));
  // Blank names are dropped, so positions in the result may differ from those in the values.
  std::erase(names, "");
  return names;
}

void MenuListAction::OpenNamed(MenuManager& manager) const {
  for (const std::string& name : NamesOf(objNames)) manager.OpenMenu(name);
}

void MenuListAction::CloseNamed(MenuManager& manager) const {
  for (const std::string& name : NamesOf(objNames)) manager.CloseMenu(name);
}

void MenuListAction::CloseOthers(MenuManager& manager, const std::vector<FsmValue>& alsoKept) const {
  std::vector<std::string> skipped = NamesOf(objNames);
  std::ranges::copy(NamesOf(alsoKept), std::back_inserter(skipped));
  for (const Handle<Menu> menu : manager.ActiveMenus()) {
    // Adding the name to the skipped ones means that a second active menu of the same name brings
    // no second call. The string handed over belongs to that list, so it outlasts a menu destroyed
    // by the closing.
    if (menu && !std::ranges::count(skipped, menu->Name())) manager.CloseMenu(skipped.emplace_back(menu->Name()));
  }
}

void Describe(EnumBuilder<PMMenu::ActionType>& type) {
  using enum PMMenu::ActionType;
  type.Values<Open, Close, Package, CloseAll, DisableAll>();
}

void PMMenu::Describe(TypeBuilder<PMMenu>& type) {
  type.Base<MenuListAction>();
  type.Fields<&PMMenu::depth, &PMMenu::actionType>();
}

void PMMenu::ActOn(MenuManager& manager) {
  switch (actionType) {
    case ActionType::Open: OpenNamed(manager); break;
    case ActionType::Close: CloseNamed(manager); break;
    case ActionType::Package: ShowPackage(manager); break;
    case ActionType::CloseAll: manager.CloseAllMenuInPool(); break;
    case ActionType::DisableAll: manager.DisableAllMenuInPool(); break;
  }
  // Recorded after every kind of action, not just Package, and only once ShowPackage has compared
  // the two depths.
  lastDepth = depth;
}

void PMMenu::ShowPackage(MenuManager& manager) const {
  // Going from depth 1 to 2, the old page closes mirrored and the new one opens normally; from 2
  // to 1 the old page closes normally and the new one opens mirrored. At equal depths neither is
  // mirrored. The flag is shared by all menus, so its former value is put back at the end.
  const bool wasReversed = std::exchange(Menu::isReverseOpen, lastDepth < depth);
  Guarded("closing a page", [&] { CloseOthers(manager); });
  Menu::isReverseOpen = depth < lastDepth;
  Guarded("opening a page", [&] { OpenNamed(manager); });
  Menu::isReverseOpen = wasReversed;
}

void PMMenuShow::OnExit() {
  // The names are resolved again here, so what is closed is what the list names on leaving.
  if (MenuManager::Instance) CloseNamed(*MenuManager::Instance);
}

void PMMenuPackage::Describe(TypeBuilder<PMMenuPackage>& type) {
  type.Base<MenuListAction>();
  type.Field<&PMMenuPackage::depthIndex>();
  type.Field<&PMMenuPackage::excpetNames>().Names("menu");
}

void PMMenuPackage::ActOn(MenuManager& manager) {
  // Menus in objNames are kept too, so one that is already open is not closed just to be opened
  // again. Those in excpetNames are spared but not opened.
  CloseOthers(manager, excpetNames);
  OpenNamed(manager);
}

void PMMenuSwitch::Describe(TypeBuilder<PMMenuSwitch>& type) {
  type.Base<MenuListAction>();
  type.Field<&PMMenuSwitch::switchNames>();
}

// Rewrites a map of menus to states as a full action with two parallel lists: {Shop: 2, Bag: 1}
// becomes PMMenuSwitchNum with objNames [Shop, Bag] and switchNum [2, 1].
Data PMMenuSwitch::ExpandShortForm(const Data& states) {
  if (!states.IsMap()) states.Fail("expected {menu: state}");
  Data names = states.Derive(Data::Kind::List);
  Data values = names;
  for (const Data& state : states.Items()) {
    names.Items().push_back(state.Derive(Data::Kind::Scalar, state.Key()));
    values.Items().push_back(state);
  }
  // One state that is not a number makes the whole map a PMMenuSwitch; an empty map counts as
  // numbered.
  const bool numbered = std::ranges::all_of(states.Items(), &Data::IsNumber);
  Data line = states.Derive(Data::Kind::Map);
  Data& fields = line.Set(numbered ? "PMMenuSwitchNum" : "PMMenuSwitch", states.Derive(Data::Kind::Map));
  fields.Set("objNames", std::move(names));
  fields.Set(numbered ? "switchNum" : "switchNames", std::move(values));
  return line;
}

void PMMenuSwitch::ActOn(MenuManager& manager) {
  // Names and states pair up by position. NamesOf would drop blanks and shift the later pairs, so
  // the raw list is walked and blanks are skipped here.
  for (size_t i = 0; i < objNames.size(); ++i) {
    const std::string name = StringOf(objNames[i]);
    const std::string state = StringOf(switchNames.at(i));
    if (!name.empty() && !state.empty()) manager.StateChangeMenu(state, name);
  }
}

void PMMenuSwitchNum::Describe(TypeBuilder<PMMenuSwitchNum>& type) {
  type.Base<MenuListAction>();
  type.Field<&PMMenuSwitchNum::switchNum>();
}

void PMMenuSwitchNum::ActOn(MenuManager& manager) {
  for (size_t i = 0; i < objNames.size(); ++i) {
    // Only a blank name skips the entry; 0 is passed on like any other state.
    if (const std::string name = StringOf(objNames[i]); !name.empty()) manager.StateChangeMenu(switchNum.at(i), name);
  }
}

void PMMenuOption::Describe(TypeBuilder<PMMenuOption>& type) {
  type.Base<InstantAction>();
  type.Field<&PMMenuOption::enableGetAppFocusMenu>().Shorthand();
}

void PMMenuOption::Act() {
  // The manager holds on to the value after the action is over, until it is set again.
  if (MenuManager::Instance) MenuManager::Instance->enableGetAppFocusMenu = enableGetAppFocusMenu;
}

}  // namespace VellPackage
