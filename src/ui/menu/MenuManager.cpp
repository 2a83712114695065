/*
 * Finds, makes, opens and closes the menus of a scene by means of two lists: the pool of known
 * menus, and the active list in the order of opening. A request by name tries the pool first and
 * then the template folder, from which a copy is made under a panel and added to the pool. Open
 * and Close keep the active list, which decides who gets the back key and which menus are raised
 * to the top. Loops that call into menus run over copies, since such a call can change either
 * list.
 */
#include "ui/menu/MenuManager.h"

#include <algorithm>
#include <ranges>

#include "core/resources/ObjectDictionary.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/timing/Time.h"
#include "ui/menu/BackProcHandler.h"
#include "ui/menu/MenuFolder.h"
#include "ui/menu/MenuPanel.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage {
namespace {

bool TakesBackKey(const Menu& menu) {
  return menu.IsOpen() && menu.backControl != MenuBackEventControlType::NoBackEvent;
}

bool IsInTutorial() { return TutorialManager::Instance()->IsInTutorial(); }

// A snapshot, since whatever a menu is told may open and close others.
std::vector<Handle<Menu>> Living(std::vector<Handle<Menu>> menus) {
  std::erase(menus, Handle<Menu>());
  return menus;
}

}  // namespace

void MenuManager::Describe(TypeBuilder<MenuManager>& type) {
  using T = MenuManager;
  type.Base<Component>();
  type.Fields<&T::mainMenuPanel, &T::menuPanel, &T::startAndAllMenuDisable, &T::enableGetAppFocusMenu>();
  type.Field<&T::defaultBackEventMenu>().Names("menu");
  type.OptionalFields<&T::backProc>();
  type.Methods<&T::BackEventProc, &T::PopDefaultBackEventMenu, &T::CloseAllMenuInPool, &T::DisableAllMenuInPool>();
}

void MenuManager::OnCreated() {
  Instance = this;
  if (menuPanel.empty()) menuPanel = Scenes::FindComponents<MenuPanel>();
  for (const Handle<MenuPanel> panel : menuPanel) {
    for (const Handle<Node> child : panel->GetNode()->Children()) {
      if (const Handle<Menu> menu = child->GetComponent<Menu>()) _menuPool.push_back(menu);
    }
  }
  // Copied before Make adds any others, so it holds just the menus found under the panels.
  // OpenByName leaves the place of these among their siblings as the scene set it.
  placedByScene_ = _menuPool;
  if (startAndAllMenuDisable) DisableAllMenuInPool();
}

void MenuManager::Update() {
  RaiseAlwaysTopMenus();
  // A running tutorial takes the key itself.
  if (Input::BackPressed() && !blockBackEvent && !IsInTutorial() && Input::ConsumeBack()) BackEventProc();
}

void MenuManager::OnApplicationPause(bool paused) {
  // Runs on the return only, and not while the time scale is zero.
  if (!paused && enableGetAppFocusMenu && Time::Scale() > 0) PopDefaultBackEventMenu();
}

void MenuManager::RaiseAlwaysTopMenus() {
  // Empty handles must go first, because the predicate below dereferences each entry.
  std::erase(_menuActived, Handle<Menu>());
  const auto staysPut = [](Handle<Menu> menu) { return menu->menuIndexType != MenuIndexType::AlwaysTop; };
  // Moves the always-on-top menus to the end of the list. The stable form keeps the order of
  // opening within both groups, which the back key relies on.
  if (!std::ranges::is_partitioned(_menuActived, staysPut)) std::ranges::stable_partition(_menuActived, staysPut);

  _alwaysTopMenuIndex = 0;
  for (const Handle<Menu> menu : _menuActived | std::views::reverse) {
    if (staysPut(menu)) break;
    Node& node = *menu->Transform();
    // The newest gets the last place: under a parent with 5 children the first one raised goes to
    // index 4, the next to 3. The count runs on across parents, so under a parent with a single
    // child the second one would get -1, which is raised to 0.
    const int index = std::max(0, node.Parent()->ChildCount() - ++_alwaysTopMenuIndex);
    if (node.SiblingIndex() != index) node.SetSiblingIndex(index);
  }
}

Handle<Menu> MenuManager::Find(const Menus& menus, Filter filter, const std::string& name) {
  for (const Handle<Menu> menu : menus) {
    // The first match in list order wins when several menus share a name or class.
    if (menu && filter(menu.Get()) && (name.empty() || menu->Name() == name)) return menu;
  }
  return nullptr;
}

Handle<Menu> MenuManager::FindTemplate(Filter filter, const std::string& name) {
  // Several subfolders may hold a file of the same name. A template without a menu that passes the
  // filter is skipped and the next path tried.
  for (const std::string& path : MenuFolder::PathsOf(name)) {
    const Handle<Node> root = Templates::Find(path);
    if (const Handle<Menu> menu = root ? Find(root->GetComponents<Menu>(), filter, "") : nullptr) return menu;
  }
  return nullptr;
}

Handle<Node> MenuManager::NamedObject(const std::string& name) { return ObjectDictionary::GetObject<Node>(name); }

Handle<Menu> MenuManager::Make(Handle<Menu> original, Handle<MenuPanel> panel) {
  // Find compares node names, so the copy must bear the original's name to be found in the pool
  // later.
  const auto nameAsOriginal = [&](Node& copy) { copy.SetName(original->Name()); };
  const Handle<Menu> menu = Instantiate(original->GetNode(), panel->GetNode(), nameAsOriginal)->GetComponent<Menu>();
  std::erase(_menuPool, Handle<Menu>());
  _menuPool.push_back(menu);
  return menu;
}

Handle<Menu> MenuManager::MakeFromFolder(Filter filter, const std::string& name) {
  const Handle<Menu> original = FindTemplate(filter, name);
  if (!original) {
    ReportMissing("menu", name);
    return nullptr;
  }
  const Handle<MenuPanel> panel = GetMenuPanel(original->panelName);
  // A template whose panelName matches no panel goes to the main panel.
  return Make(original, panel ? panel : mainMenuPanel);
}

Handle<Menu> MenuManager::Preload(Filter filter, const std::string& name) {
  // A pooled menu is returned as it is, even when open; only a newly made one is deactivated.
  if (const Handle<Menu> pooled = Find(_menuPool, filter, name)) return pooled;
  const Handle<Menu> menu = MakeFromFolder(filter, name);
  if (menu) menu->SetActive(false);
  return menu;
}

Handle<Menu> MenuManager::OpenByName(Filter filter, const std::string& name) {
  Handle<Menu> menu = Find(_menuPool, filter, name);
  if (!menu) {
    menu = MakeFromFolder(filter, name);
  } else if (!menu->IsOpen() && !std::ranges::count(placedByScene_, menu)) {
    // Like a new one, so that what covers what never depends on which menu was needed first.
    menu->GetNode()->SetAsLastSibling();
  }
  Open(menu);
  return menu;
}

Handle<Menu> MenuManager::OpenTemplate(Filter filter, Handle<Node> menuObj) {
  if (!menuObj) return nullptr;
  const Handle<Menu> menu = Make(Find(menuObj->GetComponents<Menu>(), filter, ""), mainMenuPanel);
  Open(menu);
  return menu;
}

void MenuManager::Open(Handle<Menu> menu) {
  // When the menu answers false, the active list stays as it was.
  if (!menu || !menu->Open()) return;
  std::erase(_menuActived, menu);  // One that was closed directly is still listed.
  _menuActived.push_back(menu);
}

void MenuManager::Close(Handle<Menu> menu) {
  if (!menu || !menu->Close()) return;
  std::erase(_menuActived, menu);
  // An Instant menu leaves the pool once its Close has answered true, so a later request by name
  // no longer finds it. The handle is tested again because Close has run in between.
  if (menu && menu->menuLifeType == MenuLifeType::Instant) std::erase(_menuPool, menu);
}

void MenuManager::CloseAllMenuInPool() {
  // Close may erase from _menuPool, which would invalidate iterators into it, so the loop walks a
  // copy, the latest addition first.
  const Menus pool = _menuPool;
  for (const Handle<Menu> menu : pool | std::views::reverse) Close(menu);
  _menuActived.clear();
}

void MenuManager::DisableAllMenuInPool() {
  for (const Handle<Menu> menu : Living(_menuPool)) {
    // Tested again although Living has dropped the empty handles, since disabling one menu may
    // destroy a later one.
    if (menu) menu->Disable();
  }
  _menuActived.clear();
}

std::vector<Handle<Menu>> MenuManager::ActiveMenus() const { return Living(_menuActived); }

Handle<MenuPanel> MenuManager::GetMenuPanel(const std::string& key) const {
  const auto named = std::ranges::find_if(menuPanel, [&](Handle<MenuPanel> panel) { return panel->Name() == key; });
  return named == menuPanel.end() ? nullptr : *named;
}

Handle<Menu> MenuManager::GetTopMenuOfPanel(bool ignoreMenuNoBackEvent) const {
  for (const Handle<MenuPanel> panel : menuPanel | std::views::drop(1) | std::views::reverse) {
    // Later siblings are drawn over earlier ones, so the search goes backwards through both panels
    // and children, and the first hit is the topmost.
    for (const auto& child : panel->GetNode()->ChildNodes() | std::views::reverse) {
      const Handle<Menu> menu = child->IsActiveSelf() ? child->GetComponent<Menu>() : nullptr;
      if (menu && (ignoreMenuNoBackEvent ? TakesBackKey(*menu) : menu->IsOpen())) return menu;
    }
  }
  return nullptr;
}

void MenuManager::PrecalculationMenu(Action callback) { StartRoutine(WarmUp(std::move(callback))); }

Routine MenuManager::WarmUp(Action callback) {
  constexpr size_t kBatchSize = 3;
  co_await WaitFrame();
  // With 7 pooled menus the batches are 0 to 2, 3 to 5 and 6 alone. The size is read anew for each
  // batch, since the pool may change during the wait.
  for (size_t first = 0; first < _menuPool.size(); first += kBatchSize) {
    const Menus batch(_menuPool.begin() + first, _menuPool.begin() + std::min(first + kBatchSize, _menuPool.size()));
    for (const Handle<Menu> menu : Living(batch)) menu->SetActive(true);
    co_await WaitFrame();
    // Filtered again, because a menu of the batch may have been destroyed during the frame.
    for (const Handle<Menu> menu : Living(batch)) menu->Disable();
  }
  if (callback) callback();
}

void MenuManager::BackEventProc() {
  // Update has tested this already, but the method is public and also listed in Describe, so it
  // can be called without that test.
  if (IsInTutorial()) return;
  const Menus active = ActiveMenus();
  for (const Handle<Menu> menu : active | std::views::reverse) {
    // A closed menu or one with NoBackEvent lets the key through to the menu opened before it. The
    // first that takes it ends the search.
    if (!TakesBackKey(*menu)) continue;
    if (menu->backControl == MenuBackEventControlType::CloseMenu) return Close(menu);
    menu->GetNode()->Notify(&IMenuManagerEventHandler::OnBackEvent);
    return;
  }
  PopDefaultBackEventMenu();
}

void MenuManager::PopDefaultBackEventMenu() {
  // The order is a priority: the scene's own handler, then the question about leaving the match,
  // then the default menu. A true answer from either of the first two ends it.
  if (backProc && backProc->Handler()) return;
  if (askToLeaveMatch && askToLeaveMatch()) return;
  if (defaultBackEventMenu.empty()) return;
  if (const Handle<Menu> pooled = FindMenuFromPool(defaultBackEventMenu)) {
    pooled->Open();
  } else {
    OpenObject(defaultBackEventMenu);
  }
}

}  // namespace VellPackage
