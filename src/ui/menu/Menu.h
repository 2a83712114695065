#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

enum class MenuLifeStep { Dead, Opening, Live, Closing };

// What becomes of a closed menu: its node is deactivated, it is destroyed, or only its canvas is switched off.
enum class MenuLifeType { Stay, Instant, CanvasLive };
void Describe(engine::EnumBuilder<MenuLifeType>& type);

enum class MenuIndexType { Stay, AlwaysTop };
void Describe(engine::EnumBuilder<MenuIndexType>& type);

// For a menu whose back control is InvokeBackEvent, or a component beside it.
class IMenuManagerEventHandler {
 public:
  virtual void OnBackEvent() = 0;

 protected:
  virtual ~IMenuManagerEventHandler() = default;
};

namespace VellPackage {

// What the back key does with the topmost menu: it passes it by, closes it, or sends it OnBackEvent.
enum class MenuBackEventControlType { NoBackEvent, CloseMenu, InvokeBackEvent };
void Describe(EnumBuilder<MenuBackEventControlType>& type);

// For components on a menu's own node that follow its life.
class IMenuEventHandler {
 public:
  virtual void OnMenuOpening() {}
  virtual void OnMenuLive() {}
  virtual void OnMenuStateChange() {}
  virtual void OnMenuClosing() {}

 protected:
  virtual ~IMenuEventHandler() = default;
};

// The root of a screen. A screen derives from one of the kinds, names itself, and calls its base in what it overrides:
//
//   class MenuTeam : public MenuWithTween<MenuTeam> { ... void Opening() override; };
//   void MenuTeam::Describe(TypeBuilder<MenuTeam>& type) { type.Base<MenuWithTween>(); ... }
//   void MenuTeam::Opening() { MenuWithTween::Opening(); Redraw(); }
class Menu : public Component {
 public:
  // While set, tweens that start run mirrored.
  static inline bool isReverseOpen = false;

  static void Describe(TypeBuilder<Menu>& type);

  // Here Open and Close only answer whether the step is allowed; the kinds also take it.
  virtual bool Open();
  virtual void Opening();
  virtual void Live();
  virtual bool Close();
  virtual void Closing();
  virtual void Dead();
  virtual void StateChange(int menuState);
  virtual void StateChange(const std::string& menuState);
  // Dead at once, without events or animation. Destroys nothing.
  virtual void Disable();
  virtual void MenuAction(const std::string& /*action*/, const std::vector<Variant>& /*arg*/) {}

  // The menu's own node, kept from the first use.
  Handle<Node> Transform() const;
  MenuLifeStep LifeStep() const { return _MenuLifeStep; }
  bool IsOpen() const { return _MenuLifeStep == MenuLifeStep::Opening || _MenuLifeStep == MenuLifeStep::Live; }
  int MenuState() const { return _menuState; }

  // Closes this very menu through the manager, if it is on the active list.
  void CloseMenu();

  MenuLifeType menuLifeType = MenuLifeType::Stay;
  MenuIndexType menuIndexType = MenuIndexType::Stay;
  MenuBackEventControlType backControl = MenuBackEventControlType::NoBackEvent;
  // The panel on which a menu of the folder "Menu" is made; the main one when the scene has none of that name.
  std::string panelName;

 protected:
  Menu() = default;

  MenuLifeStep _MenuLifeStep = MenuLifeStep::Dead;
  int _menuState = 0;

 private:
  mutable Handle<Node> _transform;

  void Hide();
};

// Gives the menu class T its Instance: the one created last, empty until its node has been active.
template <class T, class Kind = Menu>
class MenuOf : public Kind {
 public:
  static inline Handle<T> Instance;

 protected:
  void OnCreated() override {
    Kind::OnCreated();
    Instance = static_cast<T*>(this);
  }
};

// Opens and closes in two steps, of which the subclass takes the second by calling Live and Dead.
class SmoothMenu : public Menu {
 public:
  bool Open() override;
  bool Close() override;
};

template <class T>
class MenuSmoothly : public MenuOf<T, SmoothMenu> {};

// Opens and closes at once.
class ImmediateMenu : public SmoothMenu {
 public:
  bool Open() override;
  bool Close() override;
};

template <class T>
class MenuImmediatly : public MenuOf<T, ImmediateMenu> {};

// For a screen without code of its own.
class MenuImmediatlyCommon : public MenuImmediatly<MenuImmediatlyCommon> {};

}  // namespace VellPackage
