/*
 * Registers each point with the manager on creation, records who holds it, and passes the start
 * and end of an action on to the components beside it. Ownership is a flag with a person's uid,
 * and the manager's choice reads the flag to skip taken points.
 */
#include "people/actions/FieldActionPoint.h"

#include "core/utility/Utility.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/actions/FieldActionPointManager.h"
#include "people/crowd/PeopleEntityControl.h"

namespace VellPackage::Tycoon::Adoptor {

void FieldActionPoint::Describe(TypeBuilder<FieldActionPoint>& type) {
  using T = FieldActionPoint;
  type.Base<Component>();
  type.Fields<&T::isDebug, &T::entransPoint, &T::alignPoint, &T::isPlayerPointable>();
  type.OptionalFields<&T::pointMarkerAnchor>();
  type.Fields<&T::animationName, &T::animRandomStart, &T::isSuspended, &T::weight, &T::subWeight, &T::actionTime,
              &T::actionTimeSpread, &T::consumeCond>();
}

void FieldActionPoint::OnCreated() {
  // Without a manager the point keeps uid 0 and is in no list, so it can't be chosen at random.
  if (const Handle<FieldActionPointManager> manager = FieldActionPointManager::Instance())
    manager->RegistActionPoint(this);
}

Handle<Node> FieldActionPoint::EntrancePoint() const { return Utility::PickRandom(entransPoint); }

Handle<Node> FieldActionPoint::AlignPoint() const { return Utility::PickRandom(alignPoint); }

void FieldActionPoint::StartAction(Handle<PeopleEntityControl> people) {
  // The manager may have marked the point already when it was chosen. Marking again also covers a
  // person who came without that.
  MarkOwned(people->people->uid);
  for (const auto action : GetNode()->GetComponents<IFieldActionPoint>()) action->StartAction(people);
}

// If person 7 ends while person 9 holds the point, the mark of 9 stays, but the components are
// still told that 7 has ended.
void FieldActionPoint::EndAction(Handle<PeopleEntityControl> people) {
  // A point handed on to another person in the meantime stays theirs.
  if (!isOwned || ownedPeople == people->people->uid) Release();
  for (const auto action : GetNode()->GetComponents<IFieldActionPoint>()) action->EndAction(people);
}

void FieldActionPoint::MarkOwned(int peopleUID) {
  isOwned = true;
  ownedPeople = peopleUID;
}

void FieldActionPoint::Release() {
  isOwned = false;
  ownedPeople = 0;
}

}  // namespace VellPackage::Tycoon::Adoptor
