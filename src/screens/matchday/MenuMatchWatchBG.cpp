/*
 * Switches the field camera's cover on as the menu opens and off as it is disabled; the calls
 * belong together.
 */
#include "screens/matchday/MenuMatchWatchBG.h"

#include "town/camera/FieldCamControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuMatchWatchBG::Opening() {
  FieldCamControl::UpdateCoverBG(true);
  MenuImmediatly::Opening();
}

void MenuMatchWatchBG::OnDisabled() { FieldCamControl::UpdateCoverBG(false); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
