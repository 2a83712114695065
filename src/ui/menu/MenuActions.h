#pragma once

#include "core/Prelude.h"
#include "engine/fsm/FsmAction.h"

// The actions with which graphs open and close menus. In a scene without a menu manager they do nothing.
namespace VellPackage {

class MenuManager;

// An action on a list of menus.
class MenuListAction : public InstantAction {
 public:
  static void Describe(TypeBuilder<MenuListAction>& type);

  std::vector<FsmValue> objNames;

 protected:
  virtual void ActOn(MenuManager& manager) = 0;

  // Empty names are left out.
  std::vector<std::string> NamesOf(const std::vector<FsmValue>& values) const;
  void OpenNamed(MenuManager& manager) const;
  void CloseNamed(MenuManager& manager) const;
  void CloseOthers(MenuManager& manager, const std::vector<FsmValue>& alsoKept = {}) const;

 private:
  void Act() override;
};

// `open:`, `close:`, `menus:` (a package: these and no others), `closeAll:` and `disableAll:`.
class PMMenu : public MenuListAction {
 public:
  enum class ActionType { Open = 0, Close = 1, Package = 10, CloseAll = 20, DisableAll = 21 };

  static inline int lastDepth = 0;

  static void Describe(TypeBuilder<PMMenu>& type);

  // A package deeper than the last closes the old pages mirrored; a shallower one opens the new pages mirrored.
  int depth = 0;
  ActionType actionType = ActionType::Open;

 private:
  void ActOn(MenuManager& manager) override;
  void ShowPackage(MenuManager& manager) const;
};

void Describe(EnumBuilder<PMMenu::ActionType>& type);

// `show:` opens menus for as long as its state lasts.
class PMMenuShow : public MenuListAction {
  void ActOn(MenuManager& manager) override { OpenNamed(manager); }
  void OnExit() override;
};

// A package that spares further menus and mirrors nothing.
class PMMenuPackage : public MenuListAction {
 public:
  static void Describe(TypeBuilder<PMMenuPackage>& type);

  int depthIndex = 0;
  std::vector<FsmValue> excpetNames;

 private:
  void ActOn(MenuManager& manager) override;
};

// `switch: {MenuShop: gems}` gives each pooled menu its state name.
class PMMenuSwitch : public MenuListAction {
 public:
  static void Describe(TypeBuilder<PMMenuSwitch>& type);
  // The long form of `switch:`, with names or with numbers.
  static Data ExpandShortForm(const Data& states);

  std::vector<FsmValue> switchNames;

 private:
  void ActOn(MenuManager& manager) override;
};

// `switch: {MenuShop: 2}` gives each its state number.
class PMMenuSwitchNum : public MenuListAction {
 public:
  static void Describe(TypeBuilder<PMMenuSwitchNum>& type);

  std::vector<int> switchNum;

 private:
  void ActOn(MenuManager& manager) override;
};

// Sets whether coming back to the game runs the default back action.
class PMMenuOption : public InstantAction {
 public:
  static void Describe(TypeBuilder<PMMenuOption>& type);

  bool enableGetAppFocusMenu = false;

 private:
  void Act() override;
};

}  // namespace VellPackage
