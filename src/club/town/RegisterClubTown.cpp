/*
 * Registers the components of the club's town with the reflection layer; a new component type here
 * needs a line of its own.
 */
#include "club/town/FieldManagerSB.h"
#include "club/town/TimeTickControlSB.h"
#include "club/town/TrafficControl.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterClubTown() {
  Register<FieldManagerSB>();
  Register<TimeTickControlSB>();
  Register<TrafficControl>();
  Register<TrafficBus>();
  Register<MarkerBus>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
