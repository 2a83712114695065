#include "people/crowd/StreetPeopleControl.h"

#include "core/utility/Utility.h"
#include "people/crowd/PeopleManager.h"

namespace VellPackage::Tycoon::Adoptor {

void StreetPeopleControl::OnUpdate(float deltaTime, float, float, float) {
  MeasureSpeed(deltaTime);
  if (HasArrived()) Utility::DespawnToPool(PeopleManager::kPool, GetNode(), true);
}

}  // namespace VellPackage::Tycoon::Adoptor
