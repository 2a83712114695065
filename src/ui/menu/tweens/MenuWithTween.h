#pragma once

#include "ui/menu/Menu.h"
#include "ui/menu/tweens/TweenTarget.h"

namespace VellPackage {

// Is live when the longest of its opening tweens ends, and dead when the longest closing one does.
class TweenedMenu : public SmoothMenu {
 public:
  static void Describe(TypeBuilder<TweenedMenu>& type);

  void Opening() override;
  void Closing() override;
  void Disable() override;
  // "tweenFromUp", "tweenScale" and so on give the node in arg[0] that preset.
  void MenuAction(const std::string& action, const std::vector<Variant>& arg) override;

  TweenTarget& TryGetOrInsert(Handle<Node> target);
  void CleanUnusedTarget();

  std::vector<TweenTarget> menuTarget;

 protected:
  TweenedMenu() = default;
  void OnCreated() override;

 private:
  void CheckTargets();

  size_t _openActionIndex = 0;
  size_t _closeActionIndex = 0;
};

template <class T>
class MenuWithTween : public MenuOf<T, TweenedMenu> {};

// For screens without code of their own.
class MenuWithTweenCommon : public MenuWithTween<MenuWithTweenCommon> {};
class MenuTweenOpen : public MenuWithTween<MenuTweenOpen> {};

}  // namespace VellPackage
