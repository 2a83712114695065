/*
 * Sorts the cards of a strip between a drawn and an undrawn parent on each update, by whether they
 * overlap the span between two marks.
 */
#include "screens/hud/UIBuildingSlotClipTest.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIBuildingSlotClipTest::Describe(TypeBuilder<UIBuildingSlotClipTest>& type) {
  using T = UIBuildingSlotClipTest;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::mainAnchor, &T::noVisibleAnchor, &T::testRect, &T::pLeft, &T::pRight>();
}

void UIBuildingSlotClipTest::OnUpdate(float, float, float, float) {
  for (const Handle<Node> card : testRect) {
    const float half = card->Size().x * scale / 2;
    const float x = card->WorldPosition().x;
    // With marks at 0 and 100 and a half width of 20, a card at -10 reaches 10 and shows, while
    // one at -20 just touches the mark and does not.
    const bool isVisible = pLeft->WorldPosition().x < x + half && x - half < pRight->WorldPosition().x;
    if (card->Parent() == (isVisible ? noVisibleAnchor : mainAnchor)) {
      card->SetParent(isVisible ? mainAnchor : noVisibleAnchor);
    }
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
