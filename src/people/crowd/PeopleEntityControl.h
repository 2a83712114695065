#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "people/crowd/People.h"

namespace engine {
class StateMachine;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

// The figure that shows one person walking in the town or in a house.
class PeopleEntityControl : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<PeopleEntityControl>& type);

  // Decides the order of the walker's steps.
  Handle<StateMachine> fsm;
  Ref<People> people;
};

}  // namespace VellPackage::Tycoon::Adoptor
