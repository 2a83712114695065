#pragma once

#include "core/events/VellAction.h"
#include "ui/menu/Menu.h"

namespace engine {
class Button;
}

namespace VellPackage {

class BackProcHandler;
class MenuPanel;

// Opens and closes the menus of a scene and hands the back key to the topmost. Where a menu is asked for by name, the
// empty name stands for the first one of class M.
class MenuManager : public Component {
 public:
  // Where a named element belongs.
  struct UIOrigin {
    Handle<Node> parentUI;
    int siblingIndex = 0;
    Handle<Node> ui;
  };

  static inline Handle<MenuManager> Instance;
  static inline bool blockBackEvent = false;
  static inline VellAction<std::string> OnNamedButtonClick;
  // Installed by the game: during a match it asks whether to give up, and answers true.
  static inline bool (*askToLeaveMatch)() = nullptr;

  static void Describe(TypeBuilder<MenuManager>& type);

  // The pooled menu, or else a new one from the folder "Menu". It is answered also when it was open already.
  template <class M = Menu>
  Handle<M> OpenMenu(const std::string& name = "") {
    return OpenByName(Is<M>, name).template As<M>();
  }
  // Always a new instance of the template.
  template <class M = Menu>
  Handle<M> OpenMenu(Handle<Node> menuObj) {
    return OpenTemplate(Is<M>, menuObj).template As<M>();
  }
  // The same for a template of the object dictionary.
  template <class M = Menu>
  Handle<M> OpenObject(const std::string& objectName) {
    return OpenMenu<M>(NamedObject(objectName));
  }
  template <class M = Menu>
  void CloseMenu(const std::string& name = "") {
    Close(FindMenuFromActived<M>(name));
  }
  template <class M = Menu>
  void CloseMenu(Handle<Node> menuObj) {
    if (menuObj) Close(menuObj->GetComponent<M>());
  }
  // These reach pooled menus only.
  template <class M = Menu>
  void StateChangeMenu(int stateNum, const std::string& name = "") {
    if (const Handle<Menu> menu = FindMenuFromPool<M>(name)) menu->StateChange(stateNum);
  }
  template <class M = Menu>
  void StateChangeMenu(const std::string& stateName, const std::string& name = "") {
    if (const Handle<Menu> menu = FindMenuFromPool<M>(name)) menu->StateChange(stateName);
  }
  void CloseAllMenuInPool();
  void DisableAllMenuInPool();

  template <class M = Menu>
  Handle<M> FindMenuFromPool(const std::string& name = "") const {
    return Find(_menuPool, Is<M>, name).template As<M>();
  }
  template <class M = Menu>
  Handle<M> FindMenuFromActived(const std::string& name = "") const {
    return Find(_menuActived, Is<M>, name).template As<M>();
  }
  template <class M = Menu>
  static Handle<M> FindMenuFromResources(const std::string& name = "") {
    return FindTemplate(Is<M>, name).template As<M>();
  }
  template <class M = Menu>
  Handle<M> InstanceMenuFromResources(const std::string& name = "") {
    return MakeFromFolder(Is<M>, name).template As<M>();
  }
  template <class M = Menu>
  Handle<M> PreloadMenuToPool(const std::string& name = "") {
    return Preload(Is<M>, name).template As<M>();
  }
  // Those opened through the manager, oldest first.
  std::vector<Handle<Menu>> ActiveMenus() const;
  Handle<MenuPanel> GetMenuPanel(const std::string& key) const;
  // The bottom panel is not searched.
  Handle<Menu> GetTopMenuOfPanel(bool ignoreMenuNoBackEvent) const;
  // Activates each pooled menu for a frame and then disables it. Open none before the callback.
  void PrecalculationMenu(Action callback);

  void BackEventProc();
  // What the back key does when no menu takes it.
  void PopDefaultBackEventMenu();

  // Buttons and elements that tutorials find by name.
  void RegisterNamedButton(const std::string& name, Handle<Button> button);
  void DeregisterNamedButton(const std::string& name);
  bool HasNamedButton(const std::string& name) const;
  Handle<Button> GetNamedButton(const std::string& name) const;
  void ClickNamedButton(const std::string& name);

  void RegisterNamedUI(const std::string& name, Handle<Node> parent, Handle<Node> ui);
  void RefreshNamedUIParent(const std::string& name);
  void DeregisterNamedUI(const std::string& name);
  bool HasNamedUI(const std::string& name) const;
  UIOrigin GetNamedUI(const std::string& name) const;
  void ReparentTo(const std::string& name, Handle<Node> newParent, bool refreshParent);
  void ReparentToOrigin(const std::string& name);

  Handle<MenuPanel> mainMenuPanel;
  std::vector<Handle<MenuPanel>> menuPanel;  // Bottom first. Left out: all of the scene.
  bool startAndAllMenuDisable = true;
  std::string defaultBackEventMenu;
  Handle<BackProcHandler> backProc;
  bool enableGetAppFocusMenu = false;

 private:
  using Filter = bool (*)(Menu*);
  using Menus = std::vector<Handle<Menu>>;

  template <class M>
  static bool Is(Menu* menu) {
    return dynamic_cast<M*>(menu) != nullptr;
  }
  static Handle<Menu> Find(const Menus& menus, Filter filter, const std::string& name);
  static Handle<Menu> FindTemplate(Filter filter, const std::string& name);
  static Handle<Node> NamedObject(const std::string& name);

  void OnCreated() override;
  void OnApplicationPause(bool paused) override;
  void Update() override;

  Handle<Menu> Make(Handle<Menu> original, Handle<MenuPanel> panel);
  Handle<Menu> MakeFromFolder(Filter filter, const std::string& name);
  Handle<Menu> Preload(Filter filter, const std::string& name);
  Handle<Menu> OpenByName(Filter filter, const std::string& name);
  Handle<Menu> OpenTemplate(Filter filter, Handle<Node> menuObj);
  void Open(Handle<Menu> menu);
  void Close(Handle<Menu> menu);
  void RaiseAlwaysTopMenus();
  Routine WarmUp(Action callback);

  Menus _menuPool;
  Menus _menuActived;
  // How many always-on-top menus this frame's pass has raised so far.
  int _alwaysTopMenuIndex = 0;
  Menus placedByScene_;
  OrderedMap<std::string, Handle<Button>> namedButton;
  OrderedMap<std::string, UIOrigin> namedUI;
};

}  // namespace VellPackage
