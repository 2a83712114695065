/*
 * Gathers the match's registrations into one call; a new area needs its function declared and
 * called here.
 */
#include "match/RegisterMatch.h"

#include "match/swing/SwingGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterBroadcast();
void RegisterControls();
void RegisterStadium();

void RegisterMatch() {
  RegisterBroadcast();
  RegisterControls();
  RegisterStadium();
  Swing::RegisterSwing();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
