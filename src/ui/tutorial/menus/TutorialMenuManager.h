#pragma once

#include "ui/menu/Menu.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage {

// A layer whose children are tutorial menus. They are known to the TutorialMenuManager while it is enabled.
class TutorialMenuPanel : public CanvasLayer {
 public:
  static void Describe(TypeBuilder<TutorialMenuPanel>& type);

  void PrepareMenu();
  void Register();
  // Keeps the tutorial menus from being drawn and touched, and lets them be again, without closing them: the game's
  // graph sets them aside under a screen that is no lesson's own, such as a notice of the clock.
  static void SetAside();
  static void BringBack();
  static bool IsSetAside() { return isSetAside; }

  std::vector<Handle<Menu>> menuPool;  // Left out: the children.

 private:
  void OnEnabled() override { Register(); }
  void OnDisabled() override;
  static void ShowPanels();

  static inline bool isSetAside = false;
};

// Opens and closes tutorial menus by name, beside the MenuManager, and hands them the back key while a tutorial runs or
// a tip is shown.
class TutorialMenuManager : public Component {
 public:
  static inline bool isTipPhase = false;

  // Made on first use; outlives scene loads.
  static Handle<TutorialMenuManager> Instance();

  virtual bool IsTutorialPhase() const { return false; }

  void RegisterMenuPanel(Handle<TutorialMenuPanel> panel);
  void DeregisterMenuPanel(Handle<TutorialMenuPanel> panel);

  // Opens the first menu of that name, but closes the first in every panel.
  Handle<Menu> OpenMenu(const std::string& name);
  void CloseMenu(const std::string& name);
  void CloseMenu(Handle<Node> trans);
  void CloseAllMenu();
  // Deactivates every child of the panels at once, without closing tweens; a menu among them can open again.
  void DisableAllMenu();

  void BackEventProc();
  const std::vector<Handle<TutorialMenuPanel>>& Panels() const { return menuPanelPool; }
  // Where the words of the tutorial menus that are shown lie on the screen, in pixels.
  std::vector<Rect> WordsOnScreen() const;

 private:
  void Update() override;
  std::vector<Handle<Node>> PanelChildren() const;

  std::vector<Handle<TutorialMenuPanel>> menuPanelPool;
};

}  // namespace VellPackage
