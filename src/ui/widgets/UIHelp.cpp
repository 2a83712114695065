/*
 * Keeps a page number and shows it on a page tab and an optional indicator. Both buttons and
 * enabling go through TurnTo, which brings the number into range before UpdateUI passes it on.
 */
#include "ui/widgets/UIHelp.h"

#include <algorithm>
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void UIHelp::Describe(TypeBuilder<UIHelp>& type) {
  using T = UIHelp;
  type.Base<Component>();
  type.Fields<&T::pageTab, &T::indicatorTab, &T::circularMode>();
  type.Methods<&T::UpdateUI, &T::OnButtonNext, &T::OnButtonPrev>();
}

void UIHelp::UpdateUI() {
  pageTab.Select(currentPage);
  if (indicatorTab.target) indicatorTab.Select(currentPage);
}

void UIHelp::TurnTo(int page) {
  // At least 1, so that an empty tab causes no division by zero and no upper limit of -1.
  const int pages = std::max(pageTab.GetLength(), 1);
  // Adding pages keeps the remainder from being negative: of 4 pages, -1 becomes 3 and 4 becomes
  // 0. Without circularMode they become 0 and 3.
  currentPage = circularMode ? (page + pages) % pages : Clamp(page, 0, pages - 1);
  UpdateUI();
}

}  // namespace VellPackage
