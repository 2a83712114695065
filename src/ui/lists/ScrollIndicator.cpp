/*
 * Switches the two arrows by comparing the strip's x position with a limit for each side. Init
 * must run before the first comparison, as it works out the right limit.
 */
#include "ui/lists/ScrollIndicator.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage {

namespace {

// An end this near needs no arrow.
constexpr float kSlack = 100;

}  // namespace

void ScrollIndicator::Describe(TypeBuilder<ScrollIndicator>& type) {
  using T = ScrollIndicator;
  type.Base<Component>();
  type.Fields<&T::leftArrowObj, &T::rightArrowObj, &T::contents>();
  type.Methods<&T::Init, &T::UpdateScrollSideArrow>();
}

void ScrollIndicator::Init() {
  categoryScrollWidth = MenuManager::Instance->mainMenuPanel->CanvasSize().x;
  // With a canvas 1000 wide and contents 2500 wide the limit is -1400, 100 short of the end at
  // -1500.
  categoryScrollRightX = categoryScrollWidth - contents->Size().x + kSlack;
}

void ScrollIndicator::UpdateScrollSideArrow() {
  const float x = contents->AnchoredPosition().x;
  // Exactly on a limit, the arrow keeps the state it had.
  if (x != -kSlack) leftArrowObj->SetActive(x < -kSlack);
  if (x != categoryScrollRightX) rightArrowObj->SetActive(x > categoryScrollRightX);
}

}  // namespace VellPackage
