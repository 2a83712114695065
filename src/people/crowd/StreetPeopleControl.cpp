/*
 * Updates the pace first in each frame, since HasArrived reads it, then returns an arrived figure
 * to the pool.
 */
#include "people/crowd/StreetPeopleControl.h"

#include "core/utility/Utility.h"
#include "people/crowd/PeopleManager.h"

namespace VellPackage::Tycoon::Adoptor {

void StreetPeopleControl::OnUpdate(float, float smoothDeltaTime, float, float) {
  MeasureSpeed(smoothDeltaTime);
  if (HasArrived()) Utility::DespawnToPool(PeopleManager::kPool, GetNode(), true);
}

}  // namespace VellPackage::Tycoon::Adoptor
