/*
 * Puts the club's own step before the base class's at nightfall, where a new day starts, and at
 * daybreak.
 */
#include "club/town/TimeTickControlSB.h"

#include "core/fsm/FsmEntity.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void TimeTickControlSB::IntoNight() {
  StartNewDay();
  TimeTickControl::IntoNight();
}

void TimeTickControlSB::IntoDay() {
  FsmEntity::SendEvent("INTO_DAY");
  TimeTickControl::IntoDay();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
