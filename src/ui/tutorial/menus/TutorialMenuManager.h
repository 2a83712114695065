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
  // Also while a page or a dialog is open that is no step's own (see TutorialMenuManager).
  static bool IsSetAside() { return isSetAside || isStandingAside; }
  static void StandAside(bool aside);

  std::vector<Handle<Menu>> menuPool;  // Left out: the children.

 private:
  void OnEnabled() override { Register(); }
  void OnDisabled() override;
  static void ShowPanels();

  static inline bool isSetAside = false;
  static inline bool isStandingAside = false;
};

// Names on a tutorial menu the pages and dialogs that its words speak of and that come after it: it stays drawn over
// them, as over those that were open when it came and the one that holds the button that it points at.
class TutorialOwnMenus : public Component {
 public:
  static void Describe(TypeBuilder<TutorialOwnMenus>& type);

  std::vector<std::string> menus;  // object names of main menus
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
  void LateUpdate() override;
  std::vector<Handle<Node>> PanelChildren() const;
  // The tutorial menus step aside, neither drawn nor touched, while a page or a dialog of the main menus is open that
  // opened while one of them was shown and that is none of its own: a strength dialog or a shop that the player opened
  // in the middle of a step. Its own are those open when it came, those that open in its first moment (a page that the
  // same tap opened), the one that holds its button and those that it names.
  void StandAsideUnderStrangers();
  bool IsOwnMenu(const Menu& menu, const std::vector<Handle<Menu>>& steps) const;

  std::vector<Handle<TutorialMenuPanel>> menuPanelPool;
  std::vector<Handle<Menu>> shownSteps_, knownMenus_, strangers_;
  float stepCameAt_ = -1e9f;
};

}  // namespace VellPackage
