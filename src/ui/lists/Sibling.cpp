/*
 * Turns an index counted from either end into a real sibling index. It is worked out on enabling
 * only; OnUpdate restores that stored number and does not count the siblings again.
 */
#include "ui/lists/Sibling.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void SiblingPlace::TakePlace(Node& node) {
  const Handle<Node> parent = node.Parent();
  // Among five children, index 1 from the last gives 4, the last place.
  _siblingIndex = !fromLast ? index : parent ? parent->ChildCount() - index : 0;
  node.SetSiblingIndex(_siblingIndex);
}

void Sibling::Describe(TypeBuilder<Sibling>& type) {
  type.Base<Component>();
  type.Fields<&Sibling::index, &Sibling::fromLast>();
}

void SiblingUpdatable::Describe(TypeBuilder<SiblingUpdatable>& type) {
  type.Base<UpdatableBehaviour>();
  type.Fields<&SiblingUpdatable::index, &SiblingUpdatable::fromLast>();
}

void SiblingUpdatable::OnUpdate(float, float, float, float) {
  if (_trans->SiblingIndex() != _siblingIndex) _trans->SetSiblingIndex(_siblingIndex);
}

}  // namespace VellPackage
