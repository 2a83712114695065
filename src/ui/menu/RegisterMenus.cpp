/*
 * Makes the menu components and actions known to the type registry, so that data can name them,
 * and ties menus into the data check and localization. RegisterMenus is the entry point and also
 * registers the actions with their short forms.
 */
#include "core/local/Localization.h"
#include "engine/assets/data/DataReader.h"
#include "engine/fsm/ActionForms.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/BackProcHandler.h"
#include "ui/menu/MenuActions.h"
#include "ui/menu/MenuFolder.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuOptions.h"
#include "ui/menu/MenuPanel.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace VellPackage {
namespace {

std::vector<Handle<Node>> PanelNodes() {
  std::vector<Handle<Node>> nodes;
  // Without a manager there are no panels to offer, so the list is empty.
  if (!MenuManager::Instance) return nodes;
  for (const Handle<MenuPanel> panel : MenuManager::Instance->menuPanel) nodes.push_back(panel->GetNode());
  return nodes;
}

void RegisterMenuActions() {
  Register<PMMenu>();
  Register<PMMenuShow>();
  Register<PMMenuPackage>();
  Register<PMMenuSwitch>();
  Register<PMMenuSwitchNum>();
  Register<PMMenuOption>();

  // Needs no preset, since actionType is Open by default. The other forms of PMMenu below differ
  // from it only in the preset.
  ActionForms::Add("open", "PMMenu", "objNames");
  ActionForms::Add("close", "PMMenu", "objNames", "{actionType: Close}");
  ActionForms::Add("menus", "PMMenu", "objNames", "{actionType: Package}");
  ActionForms::Add("closeAll", "PMMenu", "objNames", "{actionType: CloseAll}");
  ActionForms::Add("disableAll", "PMMenu", "objNames", "{actionType: DisableAll}");
  ActionForms::Add("show", "PMMenuShow", "objNames");
  // Takes a function because its map has to be split into menus and states, which a single field
  // name cannot express.
  ActionForms::Add("switch", PMMenuSwitch::ExpandShortForm);
}

}  // namespace

void RegisterMenus() {
  Register<Menu>();
  Register<TweenedMenu>();
  Register<MenuImmediatlyCommon>();
  Register<MenuWithTweenCommon>();
  Register<MenuTweenOpen>();
  Register<MenuManager>();
  Register<MenuPanel>();
  Register<BackProcHandler>();
  Register<MenuLink>();
  Register<MenuOptAudio>();
  Register<MenuOptPause>();
  Register<MenuOptFsmBack>();
  Register<MenuOptFsmStateBack>();
  Register<MenuOptDefaultBack>();
  RegisterMenuActions();

  DataReader::AddNameKind("menu", MenuFolder::IsKnownName);
  // The function itself is handed over, not its result, so the panels are read from the manager of
  // the moment it is called.
  Localization::localizedRoots = PanelNodes;
}

}  // namespace VellPackage
