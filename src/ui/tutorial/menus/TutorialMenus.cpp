/*
 * Steps an index through the pages of a tip, while the subclasses supply the page count, the
 * display and what follows the last page.
 */
#include "ui/tutorial/menus/TutorialMenus.h"

#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "ui/tutorial/menus/TuFsmEntity.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"

namespace VellPackage {

void PagedTip::Describe(TypeBuilder<PagedTip>& type) {
  type.Base<TweenedMenu>();
  type.Field<&PagedTip::endCode>();
  type.Methods<&PagedTip::OnButtonNext>();
}

void PagedTip::Opening() {
  TweenedMenu::Opening();
  currentIndex = 0;
  // A tip without pages shows none, which also keeps the at() in MenuTuto::ShowPage from throwing.
  if (PageCount() > 0) ShowPage();
}

void PagedTip::OnButtonNext() {
  if (LifeStep() != MenuLifeStep::Live) return;
  // With three pages the index runs 0, 1, 2; the third press makes it 3, which shows nothing and
  // goes on to the end event.
  if (++currentIndex < PageCount()) return ShowPage();
  if (!endCode.empty()) TuFsmEntity::SendEvent(endCode);
  OnLastPageLeft();
}

void MenuTuto::Describe(TypeBuilder<MenuTuto>& type) {
  type.Base<PagedTip>();
  type.Fields<&MenuTuto::tipText, &MenuTuto::endAndClose>();
  type.Field<&MenuTuto::contentsCode>().Names("text");
}

void MenuTuto::ShowPage() { tipText->SetText(Localization::Get(contentsCode.at(currentIndex))); }

void MenuTuto::OnLastPageLeft() {
  if (endAndClose) TutorialMenuManager::Instance()->CloseMenu(Name());
}

void MenuTutoPage::Describe(TypeBuilder<MenuTutoPage>& type) {
  type.Base<PagedTip>();
  type.Field<&MenuTutoPage::tab>();
}

}  // namespace VellPackage
