/*
 * Keeps the tutorial menus within reach of one manager and out of the way of foreign pages. Panels
 * register as they are enabled, and the manager finds, opens and closes the menus in their pools.
 * In Update it passes the back key to an open menu; in LateUpdate it compares the open steps with
 * the open pages and dialogs of the main menus. Two static flags, one set by callers and one by
 * that comparison, govern the canvases of all panels, and either is enough to hide them.
 */
#include "ui/tutorial/menus/TutorialMenuManager.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Lasting.h"
#include "engine/scene/timing/Frame.h"
#include "engine/scene/timing/Time.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/menus/TutorialCanvas.h"

namespace VellPackage {
namespace {

// Seconds after a step came in which a page or a dialog that opens counts as its own: one that the same touch opened.
constexpr float kStepsFirstMoment = 0.05f;

// Of the panels of the main menus, those of the pages and dialogs, over which a step of another is out of place.
bool IsPageOrDialog(const Menu& menu) {
  const Handle<Node> panel = menu.GetNode()->Parent();
  return panel && (panel->Name() == "pages" || panel->Name() == "dialogs");
}

Handle<Menu> MenuNamed(Handle<TutorialMenuPanel> panel, const std::string& name) {
  if (!panel) return nullptr;
  const auto menu = std::ranges::find_if(panel->menuPool, [&](Handle<Menu> m) { return m && m->Name() == name; });
  return menu == panel->menuPool.end() ? nullptr : *menu;
}

}  // namespace

void TutorialMenuPanel::Describe(TypeBuilder<TutorialMenuPanel>& type) {
  type.Base<CanvasLayer>();
  type.Field<&TutorialMenuPanel::menuPool>();
  type.Methods<&TutorialMenuPanel::SetAside, &TutorialMenuPanel::BringBack>();
}

void TutorialMenuPanel::SetAside() {
  isSetAside = true;
  ShowPanels();
}

void TutorialMenuPanel::BringBack() {
  isSetAside = false;
  ShowPanels();
}

void TutorialMenuPanel::StandAside(bool aside) {
  // The manager calls this in every LateUpdate, so the canvases are touched only when the answer
  // changes.
  if (aside == isStandingAside) return;
  isStandingAside = aside;
  ShowPanels();
}

void TutorialMenuPanel::ShowPanels() {
  for (const Handle<TutorialMenuPanel> panel : TutorialMenuManager::Instance()->Panels()) {
    if (const Handle<Canvas> canvas = panel ? panel->Tf()->GetComponent<Canvas>() : nullptr)
      canvas->SetEnabled(!IsSetAside());
  }
}

void TutorialOwnMenus::Describe(TypeBuilder<TutorialOwnMenus>& type) {
  type.Base<Component>();
  type.Field<&TutorialOwnMenus::menus>();
}

void TutorialMenuPanel::PrepareMenu() {
  menuPool.clear();
  for (Handle<Node> child : Tf()->Children()) {
    if (const Handle<Menu> menu = child->GetComponent<Menu>()) menuPool.push_back(menu);
  }
}

void TutorialMenuPanel::Register() {
  // A pool that is already filled is kept, so a child added later is found only after PrepareMenu
  // has run again.
  if (menuPool.empty()) PrepareMenu();
  TutorialMenuManager::Instance()->RegisterMenuPanel(this);
  // A panel enabled while the others are hidden has to take on their state here, since StandAside
  // acts only on a change.
  if (const Handle<Canvas> canvas = Tf()->GetComponent<Canvas>()) canvas->SetEnabled(!IsSetAside());
}

void TutorialMenuPanel::OnDisabled() {
  // Instance() makes the manager if there is none, which must not happen during shutdown.
  if (!Frame::IsShuttingDown()) TutorialMenuManager::Instance()->DeregisterMenuPanel(this);
}

Handle<TutorialMenuManager> TutorialMenuManager::Instance() {
  return Lasting<TutorialMenuManager>("[TutorialMenuManger]");
}

void TutorialMenuManager::RegisterMenuPanel(Handle<TutorialMenuPanel> panel) {
  // The order of registration matters: OpenMenu searches from the front, the back key from the
  // end.
  if (std::ranges::count(menuPanelPool, panel) == 0) menuPanelPool.push_back(panel);
}

void TutorialMenuManager::DeregisterMenuPanel(Handle<TutorialMenuPanel> panel) { std::erase(menuPanelPool, panel); }

Handle<Menu> TutorialMenuManager::OpenMenu(const std::string& name) {
  for (Handle<TutorialMenuPanel> panel : menuPanelPool) {
    if (const Handle<Menu> menu = MenuNamed(panel, name)) {
      menu->Open();
      return menu;
    }
  }
  return nullptr;
}

void TutorialMenuManager::CloseMenu(const std::string& name) {
  // The loop walks a copy, because a Close that led to a panel being disabled would erase it from
  // menuPanelPool in mid-loop.
  for (Handle<TutorialMenuPanel> panel : std::vector(menuPanelPool)) {
    if (const Handle<Menu> menu = MenuNamed(panel, name)) menu->Close();
  }
}

void TutorialMenuManager::CloseMenu(Handle<Node> trans) {
  if (const Handle<Menu> menu = trans ? trans->GetComponent<Menu>() : nullptr) menu->Close();
}

void TutorialMenuManager::CloseAllMenu() {
  for (Handle<Node> child : PanelChildren()) CloseMenu(child);
}

// A menu among them is put to rest as well, or it would count as open and refuse to open again.
void TutorialMenuManager::DisableAllMenu() {
  for (Handle<Node> child : PanelChildren()) {
    if (!child) continue;
    if (const Handle<Menu> menu = child->GetComponent<Menu>()) menu->Disable();
    child->SetActive(false);
  }
}

std::vector<Rect> TutorialMenuManager::WordsOnScreen() const {
  std::vector<Rect> words;
  if (TutorialMenuPanel::IsSetAside()) return words;
  for (const Handle<TutorialMenuPanel> panel : menuPanelPool) {
    for (const Handle<Menu> menu : panel->menuPool) {
      const Handle<Node> speech = menu && menu->IsOpen() ? menu->GetNode()->Find("speech") : nullptr;
      if (speech && speech->IsActive()) words.push_back(Canvas::ScreenRect(*speech));
    }
  }
  return words;
}

std::vector<Handle<Node>> TutorialMenuManager::PanelChildren() const {
  // The children are gathered first, so that callers can close or deactivate them without walking
  // a pool that changes.
  std::vector<Handle<Node>> children;
  for (Handle<TutorialMenuPanel> panel : menuPanelPool) {
    std::ranges::copy(panel->Tf()->Children(), std::back_inserter(children));
  }
  return children;
}

// After the frame's updates, so that a dialog that a touch opened is never drawn under a step.
void TutorialMenuManager::LateUpdate() { StandAsideUnderStrangers(); }

void TutorialMenuManager::Update() {
  if (!Input::BackPressed()) return;
  // ConsumeBack comes last, so that outside a tutorial or tip the key is left for others.
  if ((isTipPhase || TutorialManager::Instance()->IsInTutorial()) && Input::ConsumeBack()) BackEventProc();
}

bool TutorialMenuManager::IsOwnMenu(const Menu& menu, const std::vector<Handle<Menu>>& steps) const {
  // With a step that came at 12.00, a page first seen at 12.03 is its own whatever its name, while
  // one seen at 12.10 has to pass the tests below.
  if (Time::RealNow() - stepCameAt_ < kStepsFirstMoment) return true;
  const Handle<MenuManager> menus = MenuManager::Instance;
  for (const Handle<Menu> step : steps) {
    const Handle<TuRectPosMatch> pointer = step->GetNode()->GetComponent<TuRectPosMatch>();
    const Handle<Button> button = pointer && menus ? menus->GetNamedButton(pointer->buttonName) : nullptr;
    if (button && button->GetNode()->IsInside(menu.GetNode())) return true;
    const Handle<TutorialOwnMenus> own = step->GetNode()->GetComponent<TutorialOwnMenus>();
    if (own && std::ranges::count(own->menus, menu.Name())) return true;
  }
  return false;
}

void TutorialMenuManager::StandAsideUnderStrangers() {
  std::vector<Handle<Menu>> steps;
  for (const Handle<TutorialMenuPanel> panel : menuPanelPool) {
    for (const Handle<Menu> menu : panel->menuPool) {
      if (menu && menu->IsOpen()) steps.push_back(menu);
    }
  }
  // A step that was not open in the last pass restarts the first moment; one that merely closes
  // does not.
  if (std::ranges::any_of(steps, [&](Handle<Menu> step) { return !std::ranges::count(shownSteps_, step); }))
    stepCameAt_ = Time::RealNow();
  shownSteps_ = steps;

  std::vector<Handle<Menu>> open;
  if (MenuManager::Instance) {
    for (const Handle<Menu> menu : MenuManager::Instance->ActiveMenus()) {
      if (menu->IsOpen() && IsPageOrDialog(*menu)) open.push_back(menu);
    }
  }
  // A page that has closed is forgotten by both lists, so it is judged afresh when it opens again.
  std::erase_if(knownMenus_, [&](Handle<Menu> menu) { return !std::ranges::count(open, menu); });
  std::erase_if(strangers_, [&](Handle<Menu> menu) { return !std::ranges::count(open, menu); });
  for (const Handle<Menu> menu : open) {
    // The verdict is given once and holds while the page stays open. A shop opened with no step
    // shown goes to knownMenus_, and a step that comes later is drawn over it. Opened well into a
    // step that does not own it, the same shop goes to strangers_ and hides the steps until it
    // closes.
    if (std::ranges::count(knownMenus_, menu) || std::ranges::count(strangers_, menu)) continue;
    (steps.empty() || IsOwnMenu(*menu, steps) ? knownMenus_ : strangers_).push_back(menu);
  }
  TutorialMenuPanel::StandAside(!steps.empty() && !strangers_.empty());
}

void TutorialMenuManager::BackEventProc() {
  using enum MenuBackEventControlType;
  // The latest panel and its last menu are asked first. Menus with NoBackEvent are passed over, so
  // the key reaches the next open one, and the first that takes it ends the search.
  for (Handle<TutorialMenuPanel> panel : std::views::reverse(menuPanelPool)) {
    for (Handle<Menu> menu : std::views::reverse(panel->menuPool)) {
      if (!menu || !menu->IsOpen() || menu->backControl == NoBackEvent) continue;
      menu->backControl == CloseMenu ? menu->Close() : menu->GetNode()->Notify(&IMenuManagerEventHandler::OnBackEvent);
      return;
    }
  }
}

}  // namespace VellPackage
