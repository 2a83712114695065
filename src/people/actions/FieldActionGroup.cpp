/*
 * Lets several action points be used as one by drawing one of them at random. The list is a
 * described field, and an exposed method can fill it from the node's children.
 */
#include "people/actions/FieldActionGroup.h"

#include "core/utility/Utility.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor {

void FieldActionGroup::Describe(TypeBuilder<FieldActionGroup>& type) {
  type.Base<Component>();
  type.Fields<&FieldActionGroup::actionPoint, &FieldActionGroup::pointMarkerAnchor>();
  type.Methods<&FieldActionGroup::GrabFieldActionPoint>();
}

Handle<FieldActionPoint> FieldActionGroup::GetPoint() const { return Utility::PickRandom(actionPoint); }

void FieldActionGroup::GrabFieldActionPoint() {
  // Assigns and doesn't append: a second call adds no duplicates, but entries set by hand are
  // lost.
  actionPoint = GetNode()->GetComponentsInChildren<FieldActionPoint>(true);
}

void FieldActionColliderLink::Describe(TypeBuilder<FieldActionColliderLink>& type) {
  type.Base<Component>();
  type.Field<&FieldActionColliderLink::actionPoint>().Shorthand();
}

}  // namespace VellPackage::Tycoon::Adoptor
