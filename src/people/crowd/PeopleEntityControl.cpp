#include "people/crowd/PeopleEntityControl.h"

#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor {

void PeopleEntityControl::Describe(TypeBuilder<PeopleEntityControl>& type) {
  type.Base<UpdatableBehaviour>();
  type.Field<&PeopleEntityControl::fsm>();
}

}  // namespace VellPackage::Tycoon::Adoptor
