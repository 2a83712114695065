#pragma once

#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/TabKinds.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage {

// One step of a tutorial. The components beside it do the work.
class TutorialMenu : public MenuWithTween<TutorialMenu>, public ITutorialStep {
 public:
  void NextTutorial() override {}
  void BranchTutorial(int /*index*/) override {}

 protected:
  virtual void OnEnd() {}
};

// Turns pages by its button or the back key, and past the last one sends `endCode` to the tips' machine.
class PagedTip : public TweenedMenu, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<PagedTip>& type);

  void Opening() override;
  void OnButtonNext();
  void OnBackEvent() override { OnButtonNext(); }

  std::string endCode = "NEXT";

 protected:
  virtual int PageCount() const = 0;
  virtual void ShowPage() = 0;
  virtual void OnLastPageLeft() {}

  int currentIndex = 0;
};

// Each page is a text.
class MenuTuto : public MenuOf<MenuTuto, PagedTip> {
 public:
  static void Describe(TypeBuilder<MenuTuto>& type);

  Handle<Label> tipText;
  std::vector<std::string> contentsCode;
  bool endAndClose = false;

 private:
  int PageCount() const override { return static_cast<int>(contentsCode.size()); }
  void ShowPage() override;
  void OnLastPageLeft() override;
};

// Each page is a node.
class MenuTutoPage : public MenuOf<MenuTutoPage, PagedTip> {
 public:
  static void Describe(TypeBuilder<MenuTutoPage>& type);

  TabSelectValue tab;

 private:
  int PageCount() const override { return tab.GetLength(); }
  void ShowPage() override { tab.Select(currentIndex); }
};

}  // namespace VellPackage
