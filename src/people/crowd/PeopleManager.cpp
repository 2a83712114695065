#include "people/crowd/PeopleManager.h"

#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/crowd/PeopleEntityControl.h"

namespace VellPackage::Tycoon::Adoptor {

void PeopleManager::Describe(TypeBuilder<PeopleManager>& type) {
  type.Base<UpdatableBehaviour>();
  type.Field<&PeopleManager::peopleAnchor>();
}

void PeopleManager::ReleasePeopleFromActionPoint(int actionPointID) {
  for (const Handle<PeopleEntityControl> walker : peopleAnchor->GetComponentsInChildren<PeopleEntityControl>()) {
    if (walker->people->destinationID == actionPointID && walker->people->isInAction)
      walker->fsm->SendEvent("ACTION_END");
  }
}

}  // namespace VellPackage::Tycoon::Adoptor
