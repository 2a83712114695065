/*
 * Polls the save state on each update and switches the mark only when the two differ, so no event
 * is needed to show or clear it.
 */
#include "screens/hud/UISaveFailMark.h"

#include "club/career/GameCoreState.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UISaveFailMark::Describe(TypeBuilder<UISaveFailMark>& type) {
  type.Base<Component>();
  type.Fields<&UISaveFailMark::mark>();
}

void UISaveFailMark::Update() {
  const bool isFailing = GameCoreState::IsSaveFailing();
  if (mark->IsActiveSelf() != isFailing) mark->SetActive(isFailing);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
